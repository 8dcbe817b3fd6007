#include "raster/parallelrows.h"

#include <algorithm>
#include <limits>
#include <span>

#include "raster/cellpainting.h"
#include "raster/nowalkobserver.h"
#include "raster/parallelwalk.h"
#include "raster/thinwalk.h"

namespace {

// The cells a walk paints, unwrapped: each cell is taken as the neighbour
// of the one before, which every cell of these walks is.
class UnwrappedCells : public CellsOnlyPainting {
public:
    struct Cell {
        std::int32_t x;
        std::int32_t y;
    };

    UnwrappedCells(GridPoint first, std::size_t expected)
        : last_{first.x, first.y}, cells_(std::max<std::size_t>(expected, 1)) {}

    void PlotPixel(GridPoint p, Colour) {
        last_ = {last_.x + static_cast<std::int16_t>(p.x - last_.x),
                 last_.y + static_cast<std::int16_t>(p.y - last_.y)};
        // Written by index into room made ahead: push_back costs more per
        // cell.
        if (count_ == cells_.size()) cells_.resize(2 * count_);
        cells_[count_++] = last_;
    }

    std::span<const Cell> cells() const { return {cells_.data(), count_}; }

private:
    Cell last_;
    std::vector<Cell> cells_;
    std::size_t count_ = 0;
};

}  // namespace

std::vector<RowSpan> parallelRowSpans(const ThickLine& line) {
    NoWalkObserver* const noObserver = nullptr;
    // The run starts: the walk with every run cut to its first cell, which
    // it always paints.
    ThickLine startsOnly = line;
    startsOnly.startPointsOnly = true;
    UnwrappedCells starts(line.start, 256);
    walkThickParallel(startsOnly, starts, noObserver);
    const auto s = starts.cells();
    if (s.empty()) return {};
    UnwrappedCells thin(line.start, static_cast<std::uint16_t>(line.end.x - line.start.x) + 1u);
    walkThinLine(line.start, line.end, thin, noObserver);
    const auto t = thin.cells();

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
