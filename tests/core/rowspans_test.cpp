// The row spans of the thick drawings hold exactly the walk's cells, each
// once, for every line: all octants, thicknesses from negative to past the
// cap, and coordinates at the ends of the 16-bit range, where they wrap.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "randomlines.h"
#include "raster/cellpainting.h"
#include "raster/drawingmethod.h"
#include "raster/inlinedrawing.h"
#include "raster/parallelrows.h"
#include "raster/perpendicularrows.h"

namespace {

std::vector<GridPoint> sorted(std::vector<GridPoint> cells) {
    std::sort(cells.begin(), cells.end());
    return cells;
}

std::vector<GridPoint> walkedCells(DrawingMethod method, const ThickLine& line) {
    struct Cells : CellsOnlyPainting {
        void PlotPixel(GridPoint p, Colour) { cells.push_back(p); }
        std::vector<GridPoint> cells;
    } painter;
    drawLineInline(method, line, painter);
    return sorted(std::move(painter.cells));
}

// The spans' cells at their coordinates wrapped to 16 bits, as the walk's
// are; a cell in two spans comes twice.
std::vector<GridPoint> spannedCells(DrawingMethod method, const ThickLine& line) {
    std::vector<GridPoint> cells;
    std::int32_t lastRow = std::numeric_limits<std::int32_t>::min();
    bool ordered = true;
    bool inside = true;
    const auto emit = [&](std::int32_t y, std::int32_t left, std::int32_t right) {
        ordered = ordered && y > lastRow && left <= right;
        lastRow = y;
        for (std::int32_t x = left; x <= right; ++x)
            cells.push_back({static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)});
    };
    RowBox box{};
    const auto inBox = [&](std::int32_t y, std::int32_t left, std::int32_t right) {
        inside = inside && y >= box.bottom && y <= box.top && left >= box.left && right <= box.right;
        emit(y, left, right);
    };
    if (method == DrawingMethod::ThickPerpendicular) {
        const PerpendicularRows rows(line);
        box = rows.bounds();
        rows.forEach(inBox);
    } else {
        const ParallelRows rows(line);
        box = rows.bounds();
        rows.forEach(inBox);
    }
    EXPECT_TRUE(ordered) << "spans not one a row, bottom to top, left to right";
    EXPECT_TRUE(inside) << "a span outside the bounds";
    return sorted(std::move(cells));
}

::testing::AssertionResult spansAsTheWalk(DrawingMethod method, ThickLine line) {
    if (method == DrawingMethod::ThickPerpendicular) line.thickvar = 0.0f;
    line.startPointsOnly = false;
    const std::vector<GridPoint> walked = walkedCells(method, line);
    const std::vector<GridPoint> spanned = spannedCells(method, line);
    if (walked == spanned) return ::testing::AssertionSuccess();
    const auto [w, s] = std::mismatch(walked.begin(), walked.end(), spanned.begin(), spanned.end());
    auto failure = ::testing::AssertionFailure();
    failure << "line (" << line.start.x << ", " << line.start.y << ") to (" << line.end.x << ", "
            << line.end.y << "), thickness " << line.thickness << ": walk " << walked.size()
            << " cells, spans " << spanned.size();
    if (w != walked.end()) failure << "; first walk cell not spanned (" << w->x << ", " << w->y << ")";
    if (s != spanned.end()) failure << "; first spanned cell not walked (" << s->x << ", " << s->y << ")";
    return failure;
}

class RowSpans : public ::testing::TestWithParam<DrawingMethod> {};

// Every short line in the first octant with thicknesses that end runs on
// ties, on the spine, below it and far above it.
TEST_P(RowSpans, HoldEveryShortLinesCells) {
    constexpr float kThicknesses[] = {-0.6f, -0.3f, 0.0f, 0.01f, 0.5f, 1.0f, 1.5f,
                                      2.0f,  2.5f,  3.7f, 5.5f,  9.0f, 20.0f};
    for (std::int16_t dx = 1; dx <= 24; ++dx)
        for (std::int16_t dy = 0; dy < dx; ++dy)
            for (const float thickness : kThicknesses) {
                const ThickLine line{.start = {3, -2},
                                     .end = {static_cast<std::int16_t>(3 + dx),
                                             static_cast<std::int16_t>(-2 + dy)},
                                     .thickness = thickness};
                ASSERT_TRUE(spansAsTheWalk(GetParam(), line));
            }
}

// Seeded random lines: short and long, near the ends of the 16-bit range,
// outside the first octant (no spans), any thickness.
TEST_P(RowSpans, HoldRandomLinesCells) {
    RandomLines lines(0x5ba115u + static_cast<unsigned>(methodIndex(GetParam())));
    for (int i = 0; i < 1200; ++i) ASSERT_TRUE(spansAsTheWalk(GetParam(), lines.next())) << "case " << i;
}

// The widest lines the 16-bit grid holds, where the terms are largest and
// the drawings wrap around the range's ends.
TEST_P(RowSpans, HoldTheWidestLinesCells) {
    struct Case {
        GridPoint start;
        GridPoint end;
        float thickness;
    };
    const Case cases[] = {
        {{-16384, -5}, {16383, 0}, 3.0f},          {{-16384, 0}, {16383, 300}, 2.5f},
        {{0, 0}, {32767, 32766}, 1.5f},            {{-32768, -32768}, {-1, 16383}, 4.0f},
        {{32000, 32000}, {-32000, -32500}, 2.0f}, {{-200, 32700}, {32567, 32701}, 1e9f},
        {{100, -32768}, {32767, 0}, 0.75f},        {{-32768, 32767}, {-1, 32767}, 6.0f},
        {{0, 0}, {3, 2}, std::numeric_limits<float>::infinity()},
        {{0, 0}, {1, 0}, std::numeric_limits<float>::quiet_NaN()},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(spansAsTheWalk(GetParam(), {.start = c.start, .end = c.end, .thickness = c.thickness}));
}

// Lines that draw nothing give no spans, the vertical ones and the single
// points among them.
TEST_P(RowSpans, OfLinesOutsideTheFirstOctantAreNone) {
    const GridPoint ends[][2] = {{{3, 3}, {3, 3}},   {{3, 3}, {3, 9}},   {{3, 3}, {3, -9}},
                                 {{3, 3}, {9, 9}},   {{3, 3}, {9, 10}},  {{3, 3}, {9, 2}},
                                 {{3, 3}, {-9, 5}},  {{0, 0}, {-32768, 0}}};
    for (const auto& [start, end] : ends)
        EXPECT_TRUE(spannedCells(GetParam(), {.start = start, .end = end, .thickness = 5.0f}).empty())
            << "(" << start.x << ", " << start.y << ") to (" << end.x << ", " << end.y << ")";
}

INSTANTIATE_TEST_SUITE_P(ThickMethods, RowSpans,
                         ::testing::Values(DrawingMethod::ThickPerpendicular, DrawingMethod::ThickParallel),
                         [](const auto& info) { return std::string(methodKey(info.param)); });

}  // namespace
