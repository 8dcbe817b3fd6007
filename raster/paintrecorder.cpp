/*
 * Keeps a drawing's paint calls as an ordered list of values, from which the free functions derive
 * cells, run numbers and the final pen colour.
 */
#include "raster/paintrecorder.h"

void PaintRecorder::paintLink(GridPoint from, GridPoint to) {
    calls_.push_back({PaintCall::Kind::Link, from, to, clRed});
}

void PaintRecorder::paintLine(GridPoint to, Colour c) {
    // The start is read before this call joins the list; for a first call it is a default
    // GridPoint.
    calls_.push_back({PaintCall::Kind::Line, current(), to, c});
}

void PaintRecorder::paintCell(GridPoint p, Colour c) {
    calls_.push_back({PaintCall::Kind::Cell, p, p, c});
}

std::vector<RecordedCell> cellsOf(const std::vector<PaintCall>& calls) {
    std::vector<RecordedCell> cells;
    int run = 0;
    for (const PaintCall& call : calls) {
        // Consecutive links skip run numbers: Cell, Link, Link, Cell gives the cells runs 0 and 2.
        if (call.kind == PaintCall::Kind::Link) ++run;
        if (call.kind == PaintCall::Kind::Cell)
            cells.push_back({static_cast<int>(cells.size()), call.to, call.colour, run});
    }
    return cells;
}

std::vector<GridPoint> cellPoints(const std::vector<PaintCall>& calls) {
    std::vector<GridPoint> points;
    for (const PaintCall& call : calls)
        if (call.kind == PaintCall::Kind::Cell) points.push_back(call.to);
    return points;
}

std::vector<PaintCall> callsOf(const std::vector<PaintCall>& calls, PaintCall::Kind kind) {
    std::vector<PaintCall> chosen;
    for (const PaintCall& call : calls)
        if (call.kind == kind) chosen.push_back(call);
    return chosen;
}

std::optional<Colour> penAfter(const std::vector<PaintCall>& calls) {
    // Calling back() on an empty vector is undefined, so this test comes first.
    if (calls.empty()) return std::nullopt;
    return calls.back().colour;
}
