/*
 * Checks the thick-line method that stacks copies of the thin line, called runs, side by side
 * until the thickness is reached. Each test records a drawing with recordParallel and compares its
 * runs, start points, links or colours with expected values. A run is drawn according to its
 * start's distance term, 2·((y - y0)·dx - (x - x0)·dy), held against a limit of
 * 2·length·thickness. Normal runs need a term below the limit, while extra runs, added where the
 * start also shifts a column left, may meet it exactly.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "raster/thickline.h"
#include "recording.h"

namespace {

using Runs = std::vector<std::vector<GridPoint>>;

// The default line with thickness 5.5: the step index of every run and its
// cells. Run 4 is the extra run of step 3.
const std::vector<int> kDefaultSteps{0, 1, 2, 3, 3, 4, 5};
// With dx = 16 and dy = 6 the limit is 2·√292·5.5, about 187.97. The starts have the terms 0, 32,
// 76, 108, 120, 152 and 184; the next start, (2, 8), has 216 and is not drawn. Each run holds dx +
// 1 = 17 cells, which makes 119 in all.
const Runs kDefaultRuns{
    {{4, 2}, {5, 2}, {6, 3}, {7, 3}, {8, 3}, {9, 4}, {10, 4}, {11, 5}, {12, 5},
     {13, 5}, {14, 6}, {15, 6}, {16, 6}, {17, 7}, {18, 7}, {19, 8}, {20, 8}},
    {{4, 3}, {5, 3}, {6, 4}, {7, 4}, {8, 4}, {9, 5}, {10, 5}, {11, 6}, {12, 6},
     {13, 6}, {14, 7}, {15, 7}, {16, 7}, {17, 8}, {18, 8}, {19, 9}, {20, 9}},
    {{3, 4}, {4, 4}, {5, 4}, {6, 5}, {7, 5}, {8, 5}, {9, 6}, {10, 6}, {11, 7},
     {12, 7}, {13, 7}, {14, 8}, {15, 8}, {16, 8}, {17, 9}, {18, 9}, {19, 10}},
    {{3, 5}, {4, 5}, {5, 5}, {6, 6}, {7, 6}, {8, 6}, {9, 7}, {10, 7}, {11, 8},
     {12, 8}, {13, 8}, {14, 9}, {15, 9}, {16, 9}, {17, 10}, {18, 10}, {19, 11}},
    {{2, 5}, {3, 6}, {4, 6}, {5, 6}, {6, 7}, {7, 7}, {8, 7}, {9, 8}, {10, 8},
     {11, 9}, {12, 9}, {13, 9}, {14, 10}, {15, 10}, {16, 10}, {17, 11}, {18, 11}},
    {{2, 6}, {3, 7}, {4, 7}, {5, 7}, {6, 8}, {7, 8}, {8, 8}, {9, 9}, {10, 9},
     {11, 10}, {12, 10}, {13, 10}, {14, 11}, {15, 11}, {16, 11}, {17, 12}, {18, 12}},
    {{2, 7}, {3, 8}, {4, 8}, {5, 8}, {6, 9}, {7, 9}, {8, 9}, {9, 10}, {10, 10},
     {11, 11}, {12, 11}, {13, 11}, {14, 12}, {15, 12}, {16, 12}, {17, 13}, {18, 13}},
};
// These are the first cells of the runs in kDefaultRuns, in drawing order, so the two tables must
// change together.
const std::vector<GridPoint> kDefaultStarts{{4, 2}, {4, 3}, {3, 4}, {3, 5}, {2, 5}, {2, 6}, {2, 7}};

TEST(ThickParallel, DrawsTheDefaultLineRunByRun) {
    const Recording painter = recordParallel(defaultLine(5.5f));

    ASSERT_EQ(runsOf(painter), kDefaultRuns);
    EXPECT_EQ(painter.cells.size(), 119u);
    for (const RecordedCell& cell : painter.cells) {
        EXPECT_EQ(cell.colour, clSilver) << "cell " << cell.number;
    }
    // The links join the run starts in drawing order, the extra run's start included.
    EXPECT_EQ(painter.links, linksBetween(kDefaultStarts));
    EXPECT_TRUE(wellFormed(painter, {4, 2}));
}

TEST(ThickParallel, ShowsOnlyStartPoints) {
    ThickLine line = defaultLine(5.5f);
    line.startPointsOnly = true;
    const Recording painter = recordParallel(line);

    // Leaving out the rest of each run must not change which runs are started, so the same seven
    // starts are expected as in the full drawing.
    EXPECT_EQ(pointsOf(painter), kDefaultStarts);
    EXPECT_EQ(painter.calls.find('L'), std::string::npos);
    EXPECT_TRUE(wellFormed(painter, {4, 2}));
}

// Horizontal lines: the runs are whole rows stacked upwards from the start.
struct RowCase {
    // Also used as the generated test's name, so it may hold no full stop: hence
    // "Thickness5point5".
    const char* name;
    ThickLine line;
    int rows;

    // GoogleTest finds this by argument-dependent lookup and shows the name in its messages
    // instead of the raw bytes.
    friend void PrintTo(const RowCase& c, std::ostream* os) { *os << c.name; }
};

class ThickParallelRows : public ::testing::TestWithParam<RowCase> {};

TEST_P(ThickParallelRows, StacksRowsWhileBelowTheThickness) {
    const RowCase& c = GetParam();
    Runs expected;
    // With dy = 0 the start never shifts sideways, so there are no extra runs and every run begins
    // in the start's column.
    for (int y = c.line.start.y; y < c.line.start.y + c.rows; ++y) {
        std::vector<GridPoint>& run = expected.emplace_back();
        for (int x = c.line.start.x; x <= c.line.end.x; ++x) {
            run.push_back({static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)});
        }
    }
    const Recording painter = recordParallel(c.line);
    EXPECT_EQ(runsOf(painter), expected);
    EXPECT_TRUE(wellFormed(painter, c.line.start));
}

// Row k lies at distance k and is drawn while k is below the thickness. Thickness 3 gives rows 0
// to 2, as row 3 only meets the limit; thickness 5.5 also takes row 5 and so gives six.
INSTANTIATE_TEST_SUITE_P(Lines, ThickParallelRows,
                         ::testing::Values(RowCase{"Thickness3", {{2, 2}, {10, 2}, 3.0f}, 3},
                                           RowCase{"Thickness5", {{2, 2}, {10, 2}, 5.0f}, 5},
                                           RowCase{"Thickness5point5", {{2, 2}, {10, 2}, 5.5f}, 6},
                                           RowCase{"Shortest", {{5, 5}, {6, 5}, 2.5f}, 3},
                                           RowCase{"Tiny", {{5, 5}, {6, 5}, 0.01f}, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ThickParallel, NoThicknessDrawsNothing) {
    for (const float thickness :
         {0.0f, -0.0f, -1.0f, -1e30f, -std::numeric_limits<float>::infinity()}) {
        // The first run has the distance term 0, which is not below a limit of zero or less. The
        // recorded calls must be empty too, not just the cells.
        EXPECT_TRUE(recordParallel(defaultLine(thickness)).calls.empty())
            << "thickness " << thickness;
    }
}

TEST(ThickParallel, TinyThicknessDrawsTheThinLine) {
    // The limit is about 0.34: above the first run's term 0, far below the second's 32.
    const Recording painter = recordParallel(defaultLine(0.01f));
    EXPECT_EQ(pointsOf(painter), pointsOf(recordThin({4, 2}, {20, 8})));
    EXPECT_EQ(runCount(painter), 1u);
    for (const RecordedCell& cell : painter.cells) EXPECT_EQ(cell.colour, clSilver);
}

// Start (4, 2), end (8, 5): length 5, so thickness t gives the limit 10·t.
// Step 0's extra run starts at distance term 6, step 1's at 20.
struct ExtraRunCase {
    const char* name;
    float thickness;
    std::vector<GridPoint> starts;

    friend void PrintTo(const ExtraRunCase& c, std::ostream* os) { *os << c.name; }
};

class ThickParallelExtraRun : public ::testing::TestWithParam<ExtraRunCase> {};

TEST_P(ThickParallelExtraRun, IsDrawnUpToTheLimitInclusive) {
    const ExtraRunCase& c = GetParam();
    // At thickness 2 the limit is 20, which step 1's extra run at (2, 3) just meets. At 1.9 the
    // limit is 19: the normal run at (3, 3), with term 14, is still drawn, but that extra run is
    // not.
    const Recording painter = recordParallel({{4, 2}, {8, 5}, c.thickness});
    EXPECT_EQ(runStarts(painter, {4, 2}), c.starts);
    // dx is 4, so every run has five cells, extra runs included.
    EXPECT_EQ(painter.cells.size(), 5 * c.starts.size());
    EXPECT_TRUE(wellFormed(painter, {4, 2}));
}

INSTANTIATE_TEST_SUITE_P(
    Limits, ThickParallelExtraRun,
    ::testing::Values(ExtraRunCase{"LimitMetExactly", 2.0f, {{4, 2}, {3, 2}, {3, 3}, {2, 3}}},
                      ExtraRunCase{"LimitJustMissed", 1.9f, {{4, 2}, {3, 2}, {3, 3}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The step index of a run is its cells' across coordinate, the place of a
// cell in its run its along coordinate.
TEST(ThickParallel, ColoursCellsByRunCoordinates) {
    for (const PatternRule& rule : kPatternRules) {
        ThickLine line = defaultLine(5.5f);
        line.patternIndex = rule.patternIndex;
        const Recording painter = recordParallel(line);
        ASSERT_EQ(painter.cells.size(), 119u);
        // kDefaultSteps turns the run number into the step index, giving runs 3 and 4 the same
        // across coordinate.
        EXPECT_TRUE(coloursFollow(painter, rule, kDefaultSteps, PlaceInRun::along));
    }
}

TEST(ThickParallel, LongitudinalStripesGiveTheExtraRunItsStepsColour) {
    ThickLine line = defaultLine(5.5f);
    line.patternIndex = 1;
    const Recording painter = recordParallel(line);
    // Even steps are grey and odd ones white. Runs 3 and 4 both belong to step 3, hence the two
    // whites in a row; colouring by run number would make run 4 grey.
    const std::vector<Colour> runColours{clGray,  clWhite, clGray, clWhite,
                                         clWhite, clGray,  clWhite};
    for (const RecordedCell& cell : painter.cells) {
        EXPECT_EQ(cell.colour, runColours.at(cell.run)) << "cell " << cell.number;
    }
}

TEST(ThickParallel, LargeThicknessRunsBeyondTheGrid) {
    // Normal runs start at (4 − a, 2 + k) with a = floor(6k / 16 + 1/2) for
    // k = 0 to 18; steps 3, 9 and 17 add an extra run one column left.
    const std::vector<GridPoint> starts{
        {4, 2},   {4, 3},   {3, 4},   {3, 5},   {2, 5},   {2, 6},   {2, 7},   {2, 8},
        {1, 9},   {1, 10},  {1, 11},  {0, 11},  {0, 12},  {0, 13},  {-1, 14}, {-1, 15},
        {-1, 16}, {-2, 17}, {-2, 18}, {-2, 19}, {-3, 19}, {-3, 20}};
    // The limit is about 683.5. Step 18 starts at (-3, 20) with the term 660 and is the last; step
    // 19 would have 692. Columns left of zero are drawn like any others.
    const Recording painter = recordParallel(defaultLine(20.0f));

    EXPECT_EQ(runStarts(painter, {4, 2}), starts);
    EXPECT_EQ(runSizes(painter), std::vector<std::size_t>(starts.size(), 17));
    EXPECT_TRUE(wellFormed(painter, {4, 2}));
}

TEST(ThickParallel, LimitsAbove32767ActAs32767) {
    // dx = 1, length 1: thickness 16383.5 gives the limit 32767 exactly, and
    // the steps with distance terms 0, 2, ... 32766 each draw a run.
    const std::vector<std::size_t> sizes(16384, 2);
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Infinity and NaN must end at the same 16384 runs as the exact limit, so neither may draw
    // nothing or run on without end.
    for (const float thickness : {16383.5f, 1e30f, 3e38f, inf, nan}) {
        EXPECT_EQ(runSizes(recordParallel({{0, 0}, {1, 0}, thickness})), sizes)
            << "thickness " << thickness;
    }
}

TEST(ThickParallel, RejectedLinesDrawNothing) {
    for (const auto& [start, end] : kRejectedLines) {
        // The thickness of 5.5 draws seven runs on the default line, so an empty recording here is
        // due to the end points alone.
        EXPECT_TRUE(recordParallel({start, end, 5.5f}).calls.empty());
    }
}

}  // namespace
