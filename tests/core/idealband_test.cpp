#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "analysis/idealband.h"
#include "cellblock.h"
#include "printers.h"

namespace {

struct Widths {
    float thickness;
    float thickvar;
};

struct BandCase {
    std::string name;
    GridPoint start;
    GridPoint end;
    std::optional<Widths> thick;  // none: the thin band
    std::vector<GridPoint> cells;
    double area;

    friend void PrintTo(const BandCase& c, std::ostream* os) { *os << c.name; }
};

IdealBand makeBand(const BandCase& c) {
    auto band = c.thick ? IdealBand::thick(c.start, c.end, c.thick->thickness, c.thick->thickvar)
                        : IdealBand::thin(c.start, c.end);
    return std::get<IdealBand>(band);
}

const float kJustBelowTwo = std::nextafter(2.0f, 0.0f);
const float kSmallestNegative = -std::numeric_limits<float>::denorm_min();

// Cells counted by hand with the boundary rule: the start perpendicular and
// the far side hold their centres, the end perpendicular and the ideal line
// do not.
const BandCase kBandCases[] = {
    // Width 5 over 16 columns: rows 3..7 above the line in row 2; the line's
    // own row is a bottom edge, row 7 a top edge, column 20 a right edge.
    {"HorizontalIntegerThickness", {4, 2}, {20, 2}, Widths{5, 0}, cellBlock(4, 19, 3, 7), 80},
    // A 3-4-5 line: (2, 4) lies exactly on the far side, 2 from the line.
    {"FarSideThroughCentre",
     {0, 0},
     {4, 3},
     Widths{2, 0},
     {{0, 1}, {0, 2}, {1, 1}, {1, 2}, {1, 3}, {2, 2}, {2, 3}, {2, 4}, {3, 3}, {3, 4}},
     10},
    // One step of the single below 2 moves the far side under (2, 4).
    {"FarSideJustBelowCentre",
     {0, 0},
     {4, 3},
     Widths{kJustBelowTwo, 0},
     {{0, 1}, {0, 2}, {1, 1}, {1, 2}, {1, 3}, {2, 2}, {2, 3}, {3, 3}, {3, 4}},
     5.0 * kJustBelowTwo},
    // So does the smallest negative variation: 2^-149 of narrowing.
    {"FarSideNarrowedByDenormal",
     {0, 0},
     {4, 3},
     Widths{2, kSmallestNegative},
     {{0, 1}, {0, 2}, {1, 1}, {1, 2}, {1, 3}, {2, 2}, {2, 3}, {3, 3}, {3, 4}},
     10},
    {"NearDiagonal",
     {0, 0},
     {10, 9},
     Widths{2, 0},
     {{0, 1}, {0, 2}, {1, 1}, {1, 2}, {1, 3}, {2, 2}, {2, 3}, {2, 4}, {3, 3},
      {3, 4}, {3, 5}, {4, 4}, {4, 5}, {4, 6}, {5, 5}, {5, 6}, {5, 7}, {6, 6},
      {6, 7}, {6, 8}, {7, 7}, {7, 8}, {8, 8}, {8, 9}, {9, 9}, {9, 10}},
     2 * std::sqrt(181.0)},
    // Width 2 + x/4: a trapezoid whose far side, a left edge, meets the
    // centre (4, 3).
    {"WideningTrapezoid",
     {0, 0},
     {8, 0},
     Widths{2, 2},
     {{0, 1}, {0, 2}, {1, 1}, {1, 2}, {2, 1}, {2, 2}, {3, 1}, {3, 2}, {4, 1}, {4, 2},
      {4, 3}, {5, 1}, {5, 2}, {5, 3}, {6, 1}, {6, 2}, {6, 3}, {7, 1}, {7, 2}, {7, 3}},
     24},
    // Width 4 - x: a triangle whose far side falls to the right, so it is a
    // right edge and leaves (1, 3), (2, 2), (3, 1) and (0, 4) out.
    {"NarrowingToTriangle",
     {0, 0},
     {4, 0},
     Widths{4, -4},
     {{0, 1}, {0, 2}, {0, 3}, {1, 1}, {1, 2}, {2, 1}},
     8},
    // Width 5 narrowing by 3.75 on a 3-4-5 line: the far side runs level
    // along row 4 from (-3, 4) to (3.25, 4), a top edge that holds all seven
    // centres on it.
    {"LevelFarSideIsATopEdge",
     {0, 0},
     {4, 3},
     Widths{5, -3.75f},
     {{-3, 4}, {-2, 3}, {-2, 4}, {-1, 2}, {-1, 3}, {-1, 4}, {0, 1}, {0, 2}, {0, 3}, {0, 4},
      {1, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 2}, {2, 3}, {2, 4}, {3, 3}, {3, 4}},
     15.625},
    // The default line with width 2 - 4f: zero half way, nothing beyond.
    {"WidthFallingBelowZero",
     {4, 2},
     {20, 8},
     Widths{2, -4},
     {{4, 3}, {5, 3}, {5, 4}, {6, 3}, {6, 4}, {7, 4}, {8, 4}, {9, 4}},
     std::sqrt(292.0) / 2},
    {"ZeroThickness", {4, 2}, {20, 8}, Widths{0, 0}, {}, 0},
    {"NegativeThickness", {4, 2}, {20, 8}, Widths{-1, 0}, {}, 0},
    {"ThinHorizontal", {4, 2}, {20, 2}, std::nullopt, cellBlock(4, 19, 2, 2), 16},
    // Half a cell either side of the line: where the line passes midway
    // between two centres (x = 8 and x = 16) both lie within.
    {"ThinDefault",
     {4, 2},
     {20, 8},
     std::nullopt,
     {{4, 2}, {5, 2}, {6, 3}, {7, 3}, {8, 3}, {8, 4}, {9, 4}, {10, 4}, {11, 5},
      {12, 5}, {13, 5}, {14, 6}, {15, 6}, {16, 6}, {16, 7}, {17, 7}, {18, 7}, {19, 8}},
     std::sqrt(292.0)},
};

class BandCells : public ::testing::TestWithParam<BandCase> {};

TEST_P(BandCells, HoldsTheCellsCountedByHand) {
    const IdealBand band = makeBand(GetParam());
    EXPECT_EQ(band.cells(), GetParam().cells);
}

TEST_P(BandCells, HasTheAreaOfItsShape) {
    EXPECT_NEAR(makeBand(GetParam()).area(), GetParam().area, 1e-9);
}

// contains and cells agree on every centre around the band.
TEST_P(BandCells, ListsExactlyTheCentresItContains) {
    const IdealBand band = makeBand(GetParam());
    std::vector<GridPoint> scanned;
    for (int x = -30; x <= 40; ++x)
        for (int y = -30; y <= 40; ++y)
            if (band.contains({static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)}))
                scanned.push_back({static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)});
    EXPECT_EQ(scanned, band.cells());
}

INSTANTIATE_TEST_SUITE_P(Shapes, BandCells, ::testing::ValuesIn(kBandCases),
                         [](const auto& info) { return info.param.name; });

TEST(BandOutline, RunsAnticlockwiseFromTheStartOfTheLine) {
    const IdealBand band = std::get<IdealBand>(IdealBand::thick({4, 2}, {20, 2}, 5, 2));
    ASSERT_EQ(band.outline().size(), 4u);
    const double expected[4][2] = {{4, 2}, {20, 2}, {20, 9}, {4, 7}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(band.outline()[i].x, expected[i][0]) << i;
        EXPECT_DOUBLE_EQ(band.outline()[i].y, expected[i][1]) << i;
    }
}

TEST(BandOutline, IsATriangleWhereTheWidthReachesZero) {
    const IdealBand band = std::get<IdealBand>(IdealBand::thick({0, 0}, {8, 0}, 2, -4));
    ASSERT_EQ(band.outline().size(), 3u);
    EXPECT_DOUBLE_EQ(band.outline()[1].x, 4);
    EXPECT_DOUBLE_EQ(band.outline()[2].y, 2);
}

TEST(BandOutline, IsEmptyWithoutWidth) {
    EXPECT_TRUE(std::get<IdealBand>(IdealBand::thick({4, 2}, {20, 8}, 0, 0)).outline().empty());
    EXPECT_TRUE(std::get<IdealBand>(IdealBand::thick({4, 2}, {20, 8}, -1, 0.5f)).outline().empty());
}

struct RefusalCase {
    std::string name;
    GridPoint start;
    GridPoint end;
    float thickness;
    float thickvar;
    IdealBand::Refusal refusal;

    friend void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }
};

const RefusalCase kRefusalCases[] = {
    {"Point", {4, 2}, {4, 2}, 1, 0, IdealBand::Refusal::notFirstOctant},
    {"Diagonal", {0, 0}, {5, 5}, 1, 0, IdealBand::Refusal::notFirstOctant},
    {"NaNThickness", {4, 2}, {20, 8}, std::nanf(""), 0, IdealBand::Refusal::notANumber},
    {"NaNVariation", {4, 2}, {20, 8}, 1, std::nanf(""), IdealBand::Refusal::notANumber},
    {"InfiniteThickness", {4, 2}, {20, 8}, std::numeric_limits<float>::infinity(), 0,
     IdealBand::Refusal::tooLarge},
    {"HugeVariation", {4, 2}, {20, 8}, 1, 1e30f, IdealBand::Refusal::tooLarge},
    {"MoreCellsThanEnumerated", {4, 2}, {20, 8}, 1e6f, 0, IdealBand::Refusal::tooLarge},
    {"BeyondTheGrid", {-32768, 0}, {-32760, 5}, 3, 0, IdealBand::Refusal::tooLarge},
};

class BandRefusals : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(BandRefusals, NamesTheReason) {
    const RefusalCase& c = GetParam();
    const auto band = IdealBand::thick(c.start, c.end, c.thickness, c.thickvar);
    ASSERT_TRUE(std::holds_alternative<IdealBand::Refusal>(band));
    EXPECT_EQ(std::get<IdealBand::Refusal>(band), c.refusal);
}

INSTANTIATE_TEST_SUITE_P(Inputs, BandRefusals, ::testing::ValuesIn(kRefusalCases),
                         [](const auto& info) { return info.param.name; });

TEST(ThinBand, RefusesALineOutsideTheFirstOctant) {
    EXPECT_TRUE(std::holds_alternative<IdealBand::Refusal>(IdealBand::thin({20, 8}, {4, 2})));
}

TEST(ThinBand, ReachesTheEdgeOfTheGrid) {
    const auto band = IdealBand::thin({-32768, 0}, {-1, 0});
    ASSERT_TRUE(std::holds_alternative<IdealBand>(band));
    const std::vector<GridPoint> cells = std::get<IdealBand>(band).cells();
    ASSERT_EQ(cells.size(), 32767u);
    EXPECT_EQ(cells.front(), (GridPoint{-32768, 0}));
}

}  // namespace
