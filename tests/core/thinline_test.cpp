/*
 * Checks which lines count as first-octant lines and which cells the thin line walk paints for
 * them. Each drawing goes through `recordThin`, whose recording holds the cells, the lines and a
 * string of call letters for the tests to compare. Short lines are checked against cell lists
 * written out by hand, long ones against a closed formula evaluated column by column. Coordinates
 * are 16-bit throughout, so several cases have differences that wrap, and the expected values wrap
 * in the same way.
 */
#include "raster/thinline.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "raster/octant.h"
#include "recording.h"

namespace {

// One line and the verdict expected for it. Both tests of the suite read the same `accepted`, so
// the predicate and the drawing cannot disagree unnoticed.
struct OctantCase {
    GridPoint start;
    GridPoint end;
    bool accepted;

    // GoogleTest finds this friend by argument-dependent lookup and uses it to show the line in
    // failure messages.
    friend void PrintTo(const OctantCase& c, std::ostream* os) {
        PrintTo(c.start, os);
        *os << " to ";
        PrintTo(c.end, os);
    }
};

class FirstOctantTest : public ::testing::TestWithParam<OctantCase> {};

TEST_P(FirstOctantTest, AcceptsExactlyTheFirstOctant) {
    const OctantCase& c = GetParam();
    EXPECT_EQ(inFirstOctant(c.start, c.end), c.accepted);
}

// A rejected line must leave the call string empty: not even its start cell is painted.
TEST_P(FirstOctantTest, ThinLineDrawsOnlyAcceptedLines) {
    const OctantCase& c = GetParam();
    EXPECT_EQ(recordThin(c.start, c.end).calls.empty(), !c.accepted);
}

// The accepted cases all satisfy 0 <= dy < dx after wrapping to 16 bits. From 30000 to -30000, dx
// is -60000 + 65536 = 5536, and dy = 7 lies below it, so the line is accepted although its end is
// left of its start.
INSTANTIATE_TEST_SUITE_P(
    Lines, FirstOctantTest,
    ::testing::Values(OctantCase{{4, 2}, {20, 8}, true},           // the default line
                      OctantCase{{2, 2}, {10, 2}, true},           // horizontal
                      OctantCase{{0, 0}, {3, 2}, true},            // one row short of the diagonal
                      OctantCase{{4, 2}, {4, 2}, false},           // a single point
                      OctantCase{{0, 0}, {5, 5}, false},           // the diagonal
                      OctantCase{{0, 0}, {2, 5}, false},           // steep
                      OctantCase{{5, 0}, {0, 0}, false},           // going left
                      OctantCase{{0, 5}, {5, 0}, false},           // going down
                      OctantCase{{30000, 0}, {-30000, 7}, true},   // dx wraps to 5536
                      OctantCase{{-1, 0}, {32767, 0}, false},      // dx wraps to -32768
                      OctantCase{{-32768, 0}, {32767, 0}, false},  // dx wraps to -1
                      OctantCase{{0, 0}, {32767, 32766}, true},
                      OctantCase{{0, 32767}, {10, -32768}, true},     // dy wraps to 1
                      OctantCase{{0, -32768}, {10, 32767}, false}));  // dy wraps to -1

// The calls of a thin line of n cells: a cell, then a line and a cell each.
std::string thinCalls(std::size_t n) {
    // Three cells give "PLPLP". The result starts with one cell even for n = 0, so it cannot
    // describe an empty drawing.
    std::string calls = "P";
    for (std::size_t i = 1; i < n; ++i) calls += "LP";
    return calls;
}

TEST(ThinLine, DrawsTheDefaultLineCellByCell) {
    // Here dx = 16 and dy = 6. Column 4 has the ideal height 4 · 6 / 16 = 1.5, a tie, so (8, 3)
    // stays one row above the start; column 5 has 1.875 and moves up to (9, 4).
    const std::vector<GridPoint> expected{{4, 2},  {5, 2},  {6, 3},  {7, 3},  {8, 3},  {9, 4},
                                          {10, 4}, {11, 5}, {12, 5}, {13, 5}, {14, 6}, {15, 6},
                                          {16, 6}, {17, 7}, {18, 7}, {19, 8}, {20, 8}};
    const Recording painter = recordThin({4, 2}, {20, 8});

    EXPECT_EQ(pointsOf(painter), expected);
    EXPECT_EQ(painter.calls, thinCalls(expected.size()));
    EXPECT_TRUE(wellFormed(painter, {4, 2}));
    for (const RecordedCell& cell : painter.cells) {
        EXPECT_EQ(cell.colour, clBlack) << "cell " << cell.number;
    }
    EXPECT_TRUE(painter.links.empty());
}

struct ThinCase {
    const char* name;
    GridPoint start;
    GridPoint end;
    std::vector<GridPoint> cells;

    friend void PrintTo(const ThinCase& c, std::ostream* os) { *os << c.name; }
};

class ThinLineCases : public ::testing::TestWithParam<ThinCase> {};

TEST_P(ThinLineCases, PaintsTheListedCells) {
    const ThinCase& c = GetParam();
    const Recording painter = recordThin(c.start, c.end);
    EXPECT_EQ(pointsOf(painter), c.cells);
    // The point list alone would not show a missing or misplaced connecting line; the call string
    // fixes the order too.
    EXPECT_EQ(painter.calls, thinCalls(c.cells.size()));
}

INSTANTIATE_TEST_SUITE_P(
    EdgeCases, ThinLineCases,
    ::testing::Values(
        ThinCase{"Horizontal", {2, 3}, {9, 3},
                 {{2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 3}, {7, 3}, {8, 3}, {9, 3}}},
        ThinCase{"Shortest", {4, 2}, {5, 2}, {{4, 2}, {5, 2}}},
        ThinCase{"OneRowShortOfTheDiagonal", {0, 0}, {3, 2}, {{0, 0}, {1, 1}, {2, 1}, {3, 2}}},
        // At the middle column the ideal line is exactly half a cell up.
        ThinCase{"TieStaysInTheRow", {0, 0}, {2, 1}, {{0, 0}, {1, 0}, {2, 1}}},
        ThinCase{"BeyondTheGrid", {-3, 16}, {2, 18},
                 {{-3, 16}, {-2, 16}, {-1, 17}, {0, 17}, {1, 18}, {2, 18}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Row offset of column k of Bresenham's line with the tie staying in the row:
// ceil(k·dy/dx − 1/2) = ceil((2k·dy − dx) / 2dx) = floor((2k·dy + dx − 1) / 2dx),
// whose numerator is never negative.
std::int64_t bresenhamRow(std::int64_t k, std::int64_t dx, std::int64_t dy) {
    // Because the numerator is not negative, integer division is the floor. dx must be positive.
    // For k = dx the result is exactly dy, since the remainder dx − 1 is less than 2dx.
    return (2 * k * dy + dx - 1) / (2 * dx);
}

struct LongLine {
    const char* name;
    GridPoint start;
    GridPoint end;

    friend void PrintTo(const LongLine& c, std::ostream* os) { *os << c.name; }
};

class ThinLineClosedForm : public ::testing::TestWithParam<LongLine> {};

TEST_P(ThinLineClosedForm, FollowsBresenhamToTheEnd) {
    const LongLine& c = GetParam();
    const Recording painter = recordThin(c.start, c.end);
    // The subtraction is done in int and then narrowed: from 32760 to -32760 it gives -65520,
    // which becomes 16, so that line has 17 cells.
    const std::int64_t dx = static_cast<std::int16_t>(c.end.x - c.start.x);
    const std::int64_t dy = static_cast<std::int16_t>(c.end.y - c.start.y);

    // Stops the test on a wrong count, so the loop below cannot index past the recorded cells.
    ASSERT_EQ(painter.cells.size(), static_cast<std::size_t>(dx + 1));
    for (std::int64_t k = 0; k <= dx; ++k) {
        // Coordinates wrap to 16 bits.
        const GridPoint expected{static_cast<std::int16_t>(c.start.x + k),
                                 static_cast<std::int16_t>(c.start.y + bresenhamRow(k, dx, dy))};
        ASSERT_EQ(painter.cells[k].point, expected) << "column " << k;
    }
    EXPECT_EQ(painter.cells.back().point, c.end);
    EXPECT_EQ(painter.lines.size(), static_cast<std::size_t>(dx));
}

// Two of the lines reach dx = 32767, the largest 16-bit difference. In the wrapping one, column 8
// steps from x = 32767 to -32768.
INSTANTIATE_TEST_SUITE_P(
    Lines, ThinLineClosedForm,
    ::testing::Values(LongLine{"Default", {4, 2}, {20, 8}},
                      LongLine{"OffTheGrid", {-40, -7}, {31, 45}},
                      LongLine{"Longest16BitSafe", {0, 0}, {16383, 9999}},
                      LongLine{"LongSloped", {-16384, -8000}, {16383, 9001}},
                      LongLine{"AlmostDiagonalLongest", {-16384, -16384}, {16383, 16382}},
                      LongLine{"WrapsAroundX", {32760, 100}, {-32760, 103}}),
    [](const auto& info) { return std::string(info.param.name); });

// The end is the largest 16-bit x, so a 16-bit loop condition `x <= end` would hold forever. Cells
// are numbered from 0, which makes the last of the 32768 cells number 32767.
TEST(ThinLine, LongestHorizontalLineEnds) {
    const Recording painter = recordThin({0, 0}, {32767, 0});
    ASSERT_EQ(painter.cells.size(), 32768u);
    EXPECT_EQ(painter.cells.back().point, (GridPoint{32767, 0}));
    EXPECT_EQ(painter.cells.back().number, 32767);
}

}  // namespace
