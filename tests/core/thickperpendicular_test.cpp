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
// cells. Runs 4 and 11 are the extra runs of the double steps in steps 3
// and 9.
const std::vector<int> kDefaultSteps{0, 1, 2,  3,  3,  4,  5,  6,  7, 8,
                                     9, 9, 10, 11, 12, 13, 14, 15, 16};
const Runs kDefaultRuns{
    {{4, 2}, {4, 3}, {3, 4}, {3, 5}, {2, 6}, {2, 7}},
    {{5, 2}, {5, 3}, {4, 4}, {4, 5}, {3, 6}, {3, 7}},
    {{6, 3}, {5, 4}, {5, 5}, {4, 6}, {4, 7}},
    {{7, 3}, {6, 4}, {6, 5}, {5, 6}, {5, 7}, {5, 8}},
    {{7, 4}, {7, 5}, {6, 6}, {6, 7}, {6, 8}},
    {{8, 4}, {8, 5}, {7, 6}, {7, 7}, {7, 8}},
    {{9, 4}, {9, 5}, {8, 6}, {8, 7}, {8, 8}},
    {{10, 4}, {10, 5}, {9, 6}, {9, 7}, {9, 8}, {8, 9}},
    {{11, 5}, {10, 6}, {10, 7}, {10, 8}, {9, 9}},
    {{12, 5}, {11, 6}, {11, 7}, {11, 8}, {10, 9}, {10, 10}},
    {{13, 5}, {12, 6}, {12, 7}, {12, 8}, {11, 9}, {11, 10}},
    {{13, 6}, {13, 7}, {13, 8}, {12, 9}, {12, 10}},
    {{14, 6}, {14, 7}, {14, 8}, {13, 9}, {13, 10}, {13, 11}},
    {{15, 6}, {15, 7}, {15, 8}, {14, 9}, {14, 10}, {14, 11}},
    {{16, 7}, {16, 8}, {15, 9}, {15, 10}, {15, 11}},
    {{17, 7}, {17, 8}, {16, 9}, {16, 10}, {16, 11}},
    {{18, 7}, {18, 8}, {17, 9}, {17, 10}, {17, 11}, {16, 12}},
    {{19, 8}, {18, 9}, {18, 10}, {18, 11}, {17, 12}},
    {{20, 8}, {19, 9}, {19, 10}, {19, 11}, {18, 12}, {18, 13}},
};

std::vector<GridPoint> defaultStarts() {
    std::vector<GridPoint> starts;
    for (const auto& run : kDefaultRuns) starts.push_back(run.front());
    return starts;
}

TEST(ThickPerpendicular, DrawsTheDefaultLineRunByRun) {
    const Recording painter = recordPerpendicular(defaultLine(5.5f));

    ASSERT_EQ(runsOf(painter), kDefaultRuns);
    EXPECT_EQ(painter.cells.size(), 105u);
    for (const RecordedCell& cell : painter.cells) {
        EXPECT_EQ(cell.colour, clSilver) << "cell " << cell.number;
    }
    EXPECT_EQ(painter.links, linksBetween(defaultStarts()));
    EXPECT_TRUE(wellFormed(painter, {4, 2}));
}

TEST(ThickPerpendicular, ShowsOnlyStartPoints) {
    ThickLine line = defaultLine(5.5f);
    line.startPointsOnly = true;
    const Recording painter = recordPerpendicular(line);

    EXPECT_EQ(pointsOf(painter), defaultStarts());
    EXPECT_EQ(painter.links.size(), 18u);
    EXPECT_EQ(painter.calls.find('L'), std::string::npos);
    EXPECT_TRUE(wellFormed(painter, {4, 2}));
}

// Lines whose runs all go straight up: every column from start to end holds
// one run of `height` cells, drawn from the bottom.
struct ColumnCase {
    const char* name;
    ThickLine line;
    int height;

    friend void PrintTo(const ColumnCase& c, std::ostream* os) { *os << c.name; }
};

class ThickPerpendicularColumns : public ::testing::TestWithParam<ColumnCase> {};

TEST_P(ThickPerpendicularColumns, StacksOneRunPerColumn) {
    const ColumnCase& c = GetParam();
    Runs expected;
    for (int x = c.line.start.x; x <= c.line.end.x; ++x) {
        std::vector<GridPoint>& run = expected.emplace_back();
        for (int y = c.line.start.y; y < c.line.start.y + c.height; ++y) {
            run.push_back({static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)});
        }
    }
    const Recording painter = recordPerpendicular(c.line);
    EXPECT_EQ(runsOf(painter), expected);
    EXPECT_TRUE(wellFormed(painter, c.line.start));
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ThickPerpendicularColumns,
    ::testing::Values(ColumnCase{"Horizontal", {{4, 2}, {20, 2}, 5.5f}, 6},
                      ColumnCase{"Shortest", {{4, 2}, {5, 2}, 5.5f}, 6},
                      // Limit 2 · 1.5 · 1 = 3: the distance terms 0 and 2 pass.
                      ColumnCase{"ShortestThin", {{4, 2}, {5, 2}, 1.5f}, 2},
                      // Limit 2 · 2 · 1 = 4: a distance term equal to it is painted.
                      ColumnCase{"LimitMetExactly", {{4, 2}, {5, 2}, 2.0f}, 3}),
    [](const auto& info) { return std::string(info.param.name); });

// Drawings of the default points in which runs paint few cells or none;
// every run's link is drawn all the same.
struct SparseCase {
    const char* name;
    float thickness;
    float thickvar;
    std::vector<std::size_t> runSizes;
    std::vector<GridPoint> cells;

    friend void PrintTo(const SparseCase& c, std::ostream* os) { *os << c.name; }
};

class ThickPerpendicularSparse : public ::testing::TestWithParam<SparseCase> {};

TEST_P(ThickPerpendicularSparse, PaintsOnlyCellsWithinTheThickness) {
    const SparseCase& c = GetParam();
    ThickLine line = defaultLine(c.thickness);
    line.thickvar = c.thickvar;
    const Recording painter = recordPerpendicular(line);

    EXPECT_EQ(runSizes(painter), c.runSizes);
    EXPECT_EQ(pointsOf(painter), c.cells);
    EXPECT_EQ(painter.links.size(), 18u);
    EXPECT_TRUE(wellFormed(painter, line.start));
}

INSTANTIATE_TEST_SUITE_P(
    DefaultPoints, ThickPerpendicularSparse,
    ::testing::Values(
        // Only spine cells on or below the ideal line.
        SparseCase{"ZeroThickness", 0.0f, 0.0f,
                   {1, 1, 0, 1, 0, 0, 0, 1, 0, 1, 1, 0, 0, 1, 0, 0, 1, 0, 1},
                   {{4, 2}, {5, 2}, {7, 3}, {10, 4}, {12, 5}, {13, 5}, {15, 6}, {18, 7}, {20, 8}}},
        SparseCase{"NegativeThickness", -0.3f, 0.0f,
                   {0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0},
                   {{5, 2}, {13, 5}}},
        SparseCase{"HalfACellBelowPaintsNothing", -0.5f, 0.0f, std::vector<std::size_t>(19, 0), {}},
        // The thickness falls from 2 at step 0 through 0 at step 8 to -2.
        SparseCase{"VariationTurnsNegative", 2.0f, -4.0f,
                   {2, 2, 1, 2, 1, 1, 1, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0},
                   {{4, 2}, {4, 3}, {5, 2}, {5, 3}, {6, 3}, {7, 3}, {6, 4},
                    {7, 4}, {8, 4}, {9, 4}, {10, 4}, {12, 5}, {13, 5}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ThickPerpendicular, VariationReachesItsFullValueAtTheEnd) {
    // dx = 1 and length 1: limits 2 · 2 = 4 at step 0 and 2 · (2 + 3) = 10 at
    // step 1, so 3 and 6 cells (distance terms 0, 2, ...).
    ThickLine line{{4, 2}, {5, 2}, 2.0f};
    line.thickvar = 3.0f;
    const std::vector<std::size_t> sizes{3, 6};
    EXPECT_EQ(runSizes(recordPerpendicular(line)), sizes);
}

TEST(ThickPerpendicular, LargeThicknessRunsBeyondTheGrid) {
    const Recording painter = recordPerpendicular(defaultLine(20.0f));
    const Runs runs = runsOf(painter);

    EXPECT_EQ(painter.cells.size(), 362u);
    ASSERT_EQ(runs.size(), 19u);
    for (const auto& run : runs) {
        EXPECT_GE(run.size(), 18u);
        EXPECT_LE(run.size(), 20u);
    }
    EXPECT_EQ(runs.front().back(), (GridPoint{-3, 20}));
    EXPECT_TRUE(wellFormed(painter, {4, 2}));
}

TEST(ThickPerpendicular, DoubleStepInTheLastStepDrawsAnExtraRunPastTheEnd) {
    const Recording painter = recordPerpendicular({{0, 0}, {3, 2}, 5.5f});
    const std::vector<GridPoint> starts{{0, 0}, {0, 1}, {1, 1}, {2, 1}, {3, 2}, {3, 3}};

    EXPECT_EQ(runStarts(painter, {0, 0}), starts);
    EXPECT_FALSE(runsOf(painter).back().empty());
    EXPECT_TRUE(wellFormed(painter, {0, 0}));
}

// The place of a cell in its run is its across coordinate, the step index
// of its run its along coordinate.
TEST(ThickPerpendicular, ColoursCellsByRunCoordinates) {
    for (const PatternRule& rule : kPatternRules) {
        ThickLine line = defaultLine(5.5f);
        line.patternIndex = rule.patternIndex;
        const Recording painter = recordPerpendicular(line);
        ASSERT_EQ(painter.cells.size(), 105u);
        EXPECT_TRUE(coloursFollow(painter, rule, kDefaultSteps, PlaceInRun::across));
    }
}

TEST(ThickPerpendicular, LimitsAbove32767ActAs32767) {
    // dx = 1, length 1: thickness 16383.5 gives the limit 32767 exactly, and
    // each run paints the distance terms 0, 2, ... 32766.
    const std::vector<std::size_t> sizes{16384, 16384};
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const float thickness : {16383.5f, 1e30f, 3e38f, inf, nan}) {
        EXPECT_EQ(runSizes(recordPerpendicular({{0, 0}, {1, 0}, thickness})), sizes)
            << "thickness " << thickness;
    }
    // The thickness at the last step overflows a single.
    EXPECT_EQ(runSizes(recordPerpendicular({{0, 0}, {1, 0}, 3e38f, 3e38f})), sizes);
}

TEST(ThickPerpendicular, RejectedLinesDrawNothing) {
    for (const auto& [start, end] : kRejectedLines) {
        EXPECT_TRUE(recordPerpendicular({start, end, 5.5f}).calls.empty());
    }
}

}  // namespace
