#include "raster/parallelrows.h"

#include <algorithm>
#include <limits>

#include "raster/cellpainting.h"
#include "raster/nowalkobserver.h"
#include "raster/parallelwalk.h"
#include "raster/thinwalk.h"

namespace {

struct Cell {
    std::int32_t x;
    std::int32_t y;
};

// The start of every run of a walk whose runs paint their first cell: the
// line's start, then where each link leads; none when no cell was painted.
class RunStarts : public CellsOnlyPainting {
public:
    explicit RunStarts(GridPoint start) : starts_{start} { starts_.reserve(256); }

    void LinkStart(GridPoint& previousStart, GridPoint nextStart) {
        previousStart = nextStart;
        starts_.push_back(nextStart);
    }
    void PlotPixel(GridPoint, Colour) { painted_ = true; }

    bool painted() const { return painted_; }
    const std::vector<GridPoint>& starts() const { return starts_; }

private:
    std::vector<GridPoint> starts_;
    bool painted_ = false;
};

// The cells a walk paints.
class PaintedCells : public CellsOnlyPainting {
public:
    explicit PaintedCells(std::size_t expected) { cells_.reserve(expected); }

    void PlotPixel(GridPoint p, Colour) { cells_.push_back(p); }

    const std::vector<GridPoint>& cells() const { return cells_; }

private:
    std::vector<GridPoint> cells_;
};

// The points unwrapped: each taken as the neighbour of the one before, which
// every run start and every cell of a walk is.
std::vector<Cell> unwrapped(const std::vector<GridPoint>& points) {
    std::vector<Cell> cells(points.size());
    Cell last{points.front().x, points.front().y};
    for (std::size_t i = 0; i < points.size(); ++i) {
        last = {last.x + static_cast<std::int16_t>(points[i].x - last.x),
                last.y + static_cast<std::int16_t>(points[i].y - last.y)};
        cells[i] = last;
    }
    return cells;
}

}  // namespace

std::vector<RowSpan> parallelRowSpans(const ThickLine& line) {
    NoWalkObserver* const noObserver = nullptr;
    // The run starts, from the walk with every run cut to its first cell.
    ThickLine startsOnly = line;
    startsOnly.startPointsOnly = true;
    RunStarts runStarts(line.start);
    walkThickParallel(startsOnly, runStarts, noObserver);
    if (!runStarts.painted()) return {};
    const std::vector<Cell> s = unwrapped(runStarts.starts());
    PaintedCells thinCells(static_cast<std::uint16_t>(line.end.x - line.start.x) + 1u);
    walkThinLine(line.start, line.end, thinCells, noObserver);
    const std::vector<Cell> t = unwrapped(thinCells.cells());

    const auto runs = static_cast<std::int32_t>(s.size());
    const std::int32_t dx = static_cast<std::int32_t>(t.size()) - 1;
    const std::int32_t left = s.back().x;
    const std::int32_t columns = t.back().x - left + 1;
    // The row of the thin line, carried on to the left of the start, in
    // every column: run n passes through its start n rows above it.
    std::vector<std::int32_t> thinRow(static_cast<std::size_t>(columns));
    for (std::int32_t n = 0; n < runs; ++n) thinRow[s[n].x - left] = s[n].y - n;
    for (const auto& cell : t) thinRow[cell.x - left] = cell.y;

    // Each column holds the runs whose start lies at most dx columns to its
    // left and not to its right: a range, since the starts only move left.
    struct ColumnSpan {
        std::int32_t bottom;
        std::int32_t top;
    };
    std::vector<ColumnSpan> columnSpans(static_cast<std::size_t>(columns));
    std::int32_t lowest = runs - 1;
    std::int32_t highest = runs - 1;
    std::int32_t bottom = std::numeric_limits<std::int32_t>::max();
    std::int32_t top = std::numeric_limits<std::int32_t>::min();
    for (std::int32_t c = 0; c < columns; ++c) {
        const std::int32_t x = left + c;
        while (lowest > 0 && s[lowest - 1].x <= x) --lowest;
        while (highest > 0 && s[highest].x < x - dx) --highest;
        columnSpans[c] = {thinRow[c] + lowest, thinRow[c] + highest};
        bottom = std::min(bottom, columnSpans[c].bottom);
        top = std::max(top, columnSpans[c].top);
    }

    // A row begins in the first column that reaches it and ends in the last.
    std::vector<RowSpan> rows(static_cast<std::size_t>(top - bottom + 1));
    for (std::int32_t y = bottom; y <= top; ++y) rows[y - bottom].y = y;
    const auto sweep = [&](std::int32_t from, std::int32_t to, std::int32_t step,
                           std::int32_t RowSpan::*end) {
        // Reached so far: none, an empty range at the first column's bottom.
        std::int32_t reachedLow = columnSpans[from].bottom;
        std::int32_t reachedHigh = reachedLow - 1;
        for (std::int32_t c = from; c != to; c += step) {
            const ColumnSpan span = columnSpans[c];
            // The rows reached so far form one range, grown at its ends.
            for (std::int32_t y = span.bottom; y < std::min(reachedLow, span.top + 1); ++y)
                rows[y - bottom].*end = left + c;
            for (std::int32_t y = std::max(reachedHigh + 1, span.bottom); y <= span.top; ++y)
                rows[y - bottom].*end = left + c;
            reachedLow = std::min(reachedLow, span.bottom);
            reachedHigh = std::max(reachedHigh, span.top);
        }
    };
    sweep(0, columns, 1, &RowSpan::left);
    sweep(columns - 1, -1, -1, &RowSpan::right);
    return rows;
}
