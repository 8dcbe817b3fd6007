#include "raster/parallelrows.h"

#include <algorithm>
#include <bit>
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

// The thin line's rises, one bit for each column after its first: the only
// thing the sweeps need of it, an eighth of a byte a column.
class ThinRises : public CellsOnlyPainting {
public:
    ThinRises(GridPoint start, std::size_t columns) : last_(start) { bits_.reserve(columns / 64 + 1); }

    void PlotPixel(GridPoint p, Colour) {
        if (count_ > 0) {
            if (count_ % 64 == 1) bits_.push_back(0);
            // Unwrapped, the next cell is one column on and no or one row up.
            if (static_cast<std::int16_t>(p.y - last_.y) != 0)
                bits_.back() |= std::uint64_t{1} << ((count_ - 1) % 64);
        }
        last_ = p;
        ++count_;
    }

    // Whether the line rises between its cells i and i + 1.
    bool rises(std::int32_t i) const {
        return (bits_[static_cast<std::size_t>(i) / 64] >> (static_cast<std::size_t>(i) % 64)) & 1;
    }
    // Its columns after the first: dx.
    std::int32_t steps() const { return static_cast<std::int32_t>(count_) - 1; }
    // How many of the rises 0 to i - 1 there are.
    std::int32_t risesBefore(std::int32_t i) const {
        std::int32_t count = 0;
        const auto whole = static_cast<std::size_t>(i) / 64;
        for (std::size_t w = 0; w < whole; ++w) count += std::popcount(bits_[w]);
        if (i % 64 != 0) count += std::popcount(bits_[whole] & ((std::uint64_t{1} << (i % 64)) - 1));
        return count;
    }
    // Visits the rises from..to - 1 that there are, upwards or downwards.
    template <class Visit>
    void forRises(std::int32_t from, std::int32_t to, bool upwards, Visit visit) const {
        if (from >= to) return;
        const auto firstWord = static_cast<std::size_t>(from) / 64;
        const auto lastWord = static_cast<std::size_t>(to - 1) / 64;
        const auto wordAt = [&](std::size_t w) {
            std::uint64_t word = bits_[w];
            if (w == firstWord) word &= ~std::uint64_t{0} << (from % 64);
            if (w == lastWord && to % 64 != 0) word &= (std::uint64_t{1} << (to % 64)) - 1;
            return word;
        };
        for (std::size_t k = 0; k <= lastWord - firstWord; ++k) {
            const std::size_t w = upwards ? firstWord + k : lastWord - k;
            for (std::uint64_t word = wordAt(w); word != 0;) {
                const int bit = upwards ? std::countr_zero(word) : 63 - std::countl_zero(word);
                word &= ~(std::uint64_t{1} << bit);
                visit(static_cast<std::int32_t>(w * 64) + bit);
            }
        }
    }

private:
    GridPoint last_;
    std::size_t count_ = 0;
    std::vector<std::uint64_t> bits_;
};

// The points unwrapped: each taken as the neighbour of the one before, which
// every run start is.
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
    ThinRises thin(line.start, static_cast<std::uint16_t>(line.end.x - line.start.x) + 1u);
    walkThinLine(line.start, line.end, thin, noObserver);

    const auto runs = static_cast<std::int32_t>(s.size());
    const std::int32_t dx = thin.steps();
    const std::int32_t first = s.front().x;  // the thin line's first column
    const std::int32_t left = s.back().x;
    const std::int32_t right = first + dx;

    // The rows each column holds, stepped from column to column in either
    // direction. Run n passes through its start n rows above the thin line,
    // carried on to the left of the line's start through the run starts;
    // a column holds the runs whose start lies at most dx columns to its
    // left and not to its right: a range, since the starts only move left.
    struct Column {
        std::int32_t x;
        std::int32_t thinRow;
        std::int32_t lowest;   // the lowest run the column holds
        std::int32_t highest;  // the highest
        std::int32_t atStart;  // the last run that starts at or left of the column

        std::int32_t bottom() const { return thinRow + lowest; }
        std::int32_t top() const { return thinRow + highest; }
    };
    // The column's runs and thin row after a step right, after a step left,
    // or from any guess.
    const auto thinRowLeftOfStart = [&](Column& c) {
        if (c.x < first) {
            c.thinRow = s[c.atStart].y - c.atStart;
        } else if (c.x == first) {
            c.thinRow = s.front().y;
        }
    };
    const auto settleRight = [&](Column& c) {
        while (c.lowest > 0 && s[c.lowest - 1].x <= c.x) --c.lowest;
        while (c.highest > 0 && s[c.highest].x < c.x - dx) --c.highest;
        while (c.atStart > 0 && s[c.atStart].x < c.x) --c.atStart;
        thinRowLeftOfStart(c);
    };
    const auto settleLeft = [&](Column& c) {
        while (c.lowest < runs - 1 && s[c.lowest].x > c.x) ++c.lowest;
        while (c.highest < runs - 1 && s[c.highest + 1].x >= c.x - dx) ++c.highest;
        while (c.atStart < runs - 1 && s[c.atStart + 1].x >= c.x) ++c.atStart;
        thinRowLeftOfStart(c);
    };
    // Between the line's first column and the column dx beyond the last
    // start, every column holds the same runs.
    const auto changesRuns = [&](std::int32_t x) { return x <= first || x >= left + dx; };
    const auto stepRight = [&](Column& c) {
        if (c.x >= first) c.thinRow += thin.rises(c.x - first);
        ++c.x;
        if (changesRuns(c.x)) settleRight(c);
    };
    const auto stepLeft = [&](Column& c) {
        --c.x;
        if (c.x >= first) c.thinRow -= thin.rises(c.x - first);
        if (changesRuns(c.x)) settleLeft(c);
    };

    // From the line's first column to the column dx beyond the last start,
    // every column holds all runs, from the thin line's row up: there the
    // ends of the rows lie where the thin line rises, and the columns
    // between are skipped. Columns outside are stepped one by one.
    const std::int32_t middleEnd = std::min(left + dx, right);
    const bool middle = first < middleEnd;
    const auto columnAt = [&](std::int32_t x) {
        // The starts lie by falling column: each index is where a test on
        // the column turns.
        const auto turn = [&](auto test) {
            return static_cast<std::int32_t>(std::partition_point(s.begin(), s.end(), test) - s.begin());
        };
        Column c{x, 0, turn([&](const Cell& start) { return start.x > x; }),
                 turn([&](const Cell& start) { return start.x >= x - dx; }) - 1,
                 turn([&](const Cell& start) { return start.x >= x; }) - 1};
        if (x > first) c.thinRow = s.front().y + thin.risesBefore(x - first);
        thinRowLeftOfStart(c);
        return c;
    };
    const auto forColumns = [&](std::int32_t from, std::int32_t to, auto visit) {
        if (from > to) return;
        for (Column c = columnAt(from);; stepRight(c)) {
            visit(c);
            if (c.x == to) break;
        }
    };
    const auto forColumnsDown = [&](std::int32_t from, std::int32_t to, auto visit) {
        if (from < to) return;
        for (Column c = columnAt(from);; stepLeft(c)) {
            visit(c);
            if (c.x == to) break;
        }
    };
    // The columns visited one by one: all, or those outside the middle.
    const std::int32_t steppedTo = middle ? first : right;
    const std::int32_t steppedFrom = middle ? middleEnd : left;

    std::int32_t bottom = std::numeric_limits<std::int32_t>::max();
    std::int32_t top = std::numeric_limits<std::int32_t>::min();
    const auto bound = [&](const Column& c) {
        bottom = std::min(bottom, c.bottom());
        top = std::max(top, c.top());
    };
    forColumns(left, steppedTo, bound);
    if (middle) forColumns(steppedFrom, right, bound);

    // A row begins in the first column that reaches it and ends in the last.
    std::vector<RowSpan> rows(static_cast<std::size_t>(top - bottom + 1));
    for (std::int32_t y = bottom; y <= top; ++y) rows[y - bottom].y = y;
    std::int32_t reachedLow = 0;
    std::int32_t reachedHigh = 0;
    std::int32_t RowSpan::*end = &RowSpan::left;
    // Reached so far: none, an empty range at the first column's bottom.
    const auto startAt = [&](std::int32_t x, std::int32_t RowSpan::*which) {
        reachedLow = columnAt(x).bottom();
        reachedHigh = reachedLow - 1;
        end = which;
    };
    const auto reach = [&](const Column& c) {
        // The rows reached so far form one range, grown at its ends.
        for (std::int32_t y = c.bottom(); y < std::min(reachedLow, c.top() + 1); ++y)
            rows[y - bottom].*end = c.x;
        for (std::int32_t y = std::max(reachedHigh + 1, c.bottom()); y <= c.top(); ++y)
            rows[y - bottom].*end = c.x;
        reachedLow = std::min(reachedLow, c.bottom());
        reachedHigh = std::max(reachedHigh, c.top());
    };
    const std::int32_t middleRises = middle ? middleEnd - first : 0;

    startAt(left, &RowSpan::left);
    forColumns(left, steppedTo, reach);
    // Rightwards through the middle a row is new only at the top, in the
    // column after a rise of the thin line.
    std::int32_t risen = 0;
    thin.forRises(0, middleRises, true, [&](std::int32_t i) {
        const std::int32_t row = s.front().y + ++risen + runs - 1;
        if (row > reachedHigh) {
            rows[row - bottom].left = first + i + 1;
            reachedHigh = row;
        }
    });
    forColumns(middle ? middleEnd + 1 : right + 1, right, reach);

    startAt(right, &RowSpan::right);
    forColumnsDown(right, steppedFrom, reach);
    // Leftwards through the middle a row is new only at the bottom, in the
    // column before a rise of the thin line.
    risen = thin.risesBefore(middleRises);
    thin.forRises(0, middleRises, false, [&](std::int32_t i) {
        const std::int32_t row = s.front().y + --risen;
        if (row < reachedLow) {
            rows[row - bottom].right = first + i;
            reachedLow = row;
        }
    });
    forColumnsDown(middle ? first - 1 : left - 1, left, reach);
    return rows;
}
