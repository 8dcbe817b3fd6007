#pragma once

// The recorder's call stream as the rasteriser tests read it, and helpers
// that draw into the recorder and check the record.

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "platform/colour.h"
#include "printers.h"
#include "raster/drawingmethod.h"
#include "raster/gridpoint.h"
#include "raster/paintrecorder.h"
#include "raster/thickline.h"

// A line drawn from one cell centre to another.
struct Segment {
    GridPoint from;
    GridPoint to;
    Colour colour;

    friend bool operator==(const Segment&, const Segment&) = default;

    friend void PrintTo(const Segment& s, std::ostream* os) {
        PrintTo(s.from, os);
        *os << "->";
        PrintTo(s.to, os);
        *os << ' ';
        PrintTo(s.colour, os);
    }
};

// A drawing's recorded call stream and the views of it the checks read.
struct Recording {
    explicit Recording(const std::vector<PaintCall>& stream) : cells(cellsOf(stream)) {
        for (const PaintCall& call : stream) {
            switch (call.kind) {
                case PaintCall::Kind::Link:
                    calls += 'K';
                    links.push_back({call.from, call.to, call.colour});
                    break;
                case PaintCall::Kind::Line:
                    calls += 'L';
                    lines.push_back({call.from, call.to, call.colour});
                    break;
                case PaintCall::Kind::Cell: calls += 'P'; break;
            }
        }
    }

    std::vector<RecordedCell> cells;
    std::vector<Segment> links;  // the red links between run starts
    std::vector<Segment> lines;  // the joining lines, each from the pen's position
    std::string calls;           // the calls in order: K LinkStart, L LineToPixel, P PlotPixel
};

inline Recording record(DrawingMethod method, const ThickLine& line) {
    PaintRecorder recorder;
    drawLine(method, line, recorder);
    return Recording(recorder.calls());
}

inline Recording recordThin(GridPoint start, GridPoint end) {
    return record(DrawingMethod::ThinLine, {start, end});
}

inline Recording recordPerpendicular(const ThickLine& line) {
    return record(DrawingMethod::ThickPerpendicular, line);
}

inline Recording recordParallel(const ThickLine& line) {
    return record(DrawingMethod::ThickParallel, line);
}

// The default line of the program with the given thickness, otherwise plain.
inline ThickLine defaultLine(float thickness) { return {{4, 2}, {20, 8}, thickness}; }

inline std::vector<GridPoint> pointsOf(const Recording& painter) {
    std::vector<GridPoint> points;
    for (const RecordedCell& cell : painter.cells) points.push_back(cell.point);
    return points;
}

// The number of runs drawn: none when nothing was drawn, else one more than
// the links.
inline std::size_t runCount(const Recording& painter) {
    return painter.calls.empty() ? 0 : painter.links.size() + 1;
}

// The cells of each run in drawing order, empty runs included.
inline std::vector<std::vector<GridPoint>> runsOf(const Recording& painter) {
    std::vector<std::vector<GridPoint>> runs(runCount(painter));
    for (const RecordedCell& cell : painter.cells) runs.at(cell.run).push_back(cell.point);
    return runs;
}

inline std::vector<std::size_t> runSizes(const Recording& painter) {
    std::vector<std::size_t> sizes;
    for (const auto& run : runsOf(painter)) sizes.push_back(run.size());
    return sizes;
}

// The start of each run in drawing order: the line's start, then the end of
// every link.
inline std::vector<GridPoint> runStarts(const Recording& painter, GridPoint start) {
    std::vector<GridPoint> starts;
    if (runCount(painter) == 0) return starts;
    starts.push_back(start);
    for (const Segment& link : painter.links) starts.push_back(link.to);
    return starts;
}

// The red links that join the given run starts in order.
inline std::vector<Segment> linksBetween(const std::vector<GridPoint>& starts) {
    std::vector<Segment> links;
    for (std::size_t i = 1; i < starts.size(); ++i) links.push_back({starts[i - 1], starts[i], clRed});
    return links;
}

// Checks how the calls fit together: the links form one chain from the
// line's start; the first cell of every run is painted without a joining
// line and lies on the run's start; every further cell is reached by a black
// line from the cell before it in the same run.
inline ::testing::AssertionResult wellFormed(const Recording& painter, GridPoint start) {
    GridPoint chainEnd = start;
    for (std::size_t i = 0; i < painter.links.size(); ++i) {
        if (!(painter.links[i].from == chainEnd)) {
            return ::testing::AssertionFailure() << "link " << i << " leaves the chain";
        }
        chainEnd = painter.links[i].to;
    }
    const std::vector<GridPoint> starts = runStarts(painter, start);
    std::size_t cell = 0;
    std::size_t line = 0;
    for (std::size_t i = 0; i < painter.calls.size(); ++i) {
        if (painter.calls[i] == 'L') {
            if (i == 0 || painter.calls[i - 1] != 'P' || i + 1 == painter.calls.size() ||
                painter.calls[i + 1] != 'P') {
                return ::testing::AssertionFailure()
                       << "call " << i << ": a line not between cells";
            }
            ++line;
        } else if (painter.calls[i] == 'P') {
            const RecordedCell& current = painter.cells[cell];
            if (i > 0 && painter.calls[i - 1] == 'L') {
                const RecordedCell& previous = painter.cells[cell - 1];
                const Segment expected{previous.point, current.point, clBlack};
                if (previous.run != current.run || !(painter.lines[line - 1] == expected)) {
                    return ::testing::AssertionFailure()
                           << "cell " << cell << ": wrong joining line";
                }
            } else if ((cell > 0 && painter.cells[cell - 1].run == current.run) ||
                       !(current.point == starts.at(current.run))) {
                return ::testing::AssertionFailure() << "cell " << cell << ": not its run's start";
            }
            ++cell;
        }
    }
    return ::testing::AssertionSuccess();
}

// Patterns whose colours tell the two run coordinates apart, and no pattern.
struct PatternRule {
    int patternIndex;
    Colour (*colour)(int across, int along);
};

inline constexpr PatternRule kPatternRules[] = {
    {-1, [](int, int) { return clWhite; }},
    {6, [](int, int) { return clWhite; }},
    {1, [](int across, int) { return across % 2 == 0 ? clGray : clWhite; }},
    {2, [](int, int along) { return along % 2 == 0 ? clGray : clWhite; }},
};

// Which run coordinate a cell's place in its run is; the step index of its
// run is the other.
enum class PlaceInRun { across, along };

// Checks every cell's colour against the rule, given the step index of every
// run.
inline ::testing::AssertionResult coloursFollow(const Recording& painter,
                                                const PatternRule& rule,
                                                const std::vector<int>& stepOfRun,
                                                PlaceInRun place) {
    int placeInRun = 0;
    for (std::size_t i = 0; i < painter.cells.size(); ++i) {
        const RecordedCell& cell = painter.cells[i];
        const bool sameRun = i > 0 && painter.cells[i - 1].run == cell.run;
        placeInRun = sameRun ? placeInRun + 1 : 0;
        const int step = stepOfRun.at(cell.run);
        const Colour expected = place == PlaceInRun::across ? rule.colour(placeInRun, step)
                                                            : rule.colour(step, placeInRun);
        if (!(cell.colour == expected)) {
            return ::testing::AssertionFailure()
                   << "pattern " << rule.patternIndex << ", cell " << i << ": wrong colour";
        }
    }
    return ::testing::AssertionSuccess();
}

// Lines outside the first octant: a point, the diagonal, one going left and
// one whose dx wraps to -32768.
inline const std::pair<GridPoint, GridPoint> kRejectedLines[] = {
    {{4, 2}, {4, 2}}, {{0, 0}, {5, 5}}, {{20, 8}, {4, 2}}, {{-1, 0}, {32767, 0}}};
