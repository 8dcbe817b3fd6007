#pragma once

#include <optional>
#include <vector>

#include "platform/colour.h"
#include "raster/cellpainter.h"
#include "raster/gridpoint.h"

// One call a rasteriser made. Link: from the previous start to the next,
// red. Line: from the current position (the point of the call before) to
// the target cell. Cell: from and to are the cell.
struct PaintCall {
    enum class Kind { Link, Line, Cell };

    Kind kind;
    GridPoint from;
    GridPoint to;
    Colour colour;

    friend bool operator==(const PaintCall&, const PaintCall&) = default;
};

// Records the whole call stream of a drawing, in order.
class PaintRecorder final : public CellPainter {
public:
    const std::vector<PaintCall>& calls() const { return calls_; }

protected:
    void paintLink(GridPoint from, GridPoint to) override;
    void paintLine(GridPoint to, Colour c) override;
    void paintCell(GridPoint p, Colour c) override;

private:
    GridPoint current() const { return calls_.empty() ? GridPoint{} : calls_.back().to; }

    std::vector<PaintCall> calls_;
};

// A painted cell with its number (its place in painting order, from 0) and
// its run (the run's place in drawing order, from 0, empty runs counted: the
// number of links before the cell).
struct RecordedCell {
    int number;
    GridPoint point;
    Colour colour;
    int run;
};

std::vector<RecordedCell> cellsOf(const std::vector<PaintCall>& calls);

// The points of the painted cells, in painting order, repeats kept.
std::vector<GridPoint> cellPoints(const std::vector<PaintCall>& calls);

// The calls of one kind, in order: the links or the joining lines.
std::vector<PaintCall> callsOf(const std::vector<PaintCall>& calls, PaintCall::Kind kind);

// The pen colour the calls leave on the canvas: the colour of the last call;
// none when there was no call.
std::optional<Colour> penAfter(const std::vector<PaintCall>& calls);
