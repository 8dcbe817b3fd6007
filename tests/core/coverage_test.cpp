#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "analysis/drawinganalysis.h"
#include "analysis/methodanalysis.h"
#include "cellblock.h"
#include "printers.h"
#include "raster/drawingmethod.h"

namespace {

struct CoverageCase {
    std::string name;
    DrawingMethod method;
    ThickLine line;
    CoverageFigures figures;
    std::vector<GridPoint> missingCells;
    std::vector<GridPoint> extraCells;

    friend void PrintTo(const CoverageCase& c, std::ostream* os) { *os << c.name; }
};

const ThickLine kHorizontal5{{4, 2}, {20, 2}, 5.0f};
const ThickLine kWidening{{0, 0}, {8, 0}, 2.0f, 2.0f};
const ThickLine kDefault{{4, 2}, {20, 8}, 5.5f};
const double kDefaultLength = std::sqrt(292.0);

std::vector<GridPoint> joined(std::vector<GridPoint> a, const std::vector<GridPoint>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Figures counted by hand: {painted, ideal, missing, extra, repainted, area}.
// The cell lists are given where they are short.
const CoverageCase kCoverageCases[] = {
    // Rows 2..7 in columns 4..20: the line's own row and the end column lie
    // outside the band of rows 3..7, columns 4..19.
    {"PerpendicularHorizontal",
     DrawingMethod::ThickPerpendicular,
     kHorizontal5,
     {102, 80, 0, 22, 0, 80},
     {},
     joined(cellBlock(4, 19, 2, 2), cellBlock(20, 20, 2, 7))},
    // Five runs, rows 2..6: row 7 missing, row 2 and the end column extra.
    {"ParallelHorizontal",
     DrawingMethod::ThickParallel,
     kHorizontal5,
     {85, 80, 16, 21, 0, 80},
     cellBlock(4, 19, 7, 7),
     joined(cellBlock(4, 19, 2, 2), cellBlock(20, 20, 2, 6))},
    {"ThinHorizontal",
     DrawingMethod::ThinLine,
     kHorizontal5,
     {17, 16, 0, 1, 0, 16},
     {},
     {{20, 2}}},
    // Runs of 3, 3, 3, 3, 4, 4, 4, 4, 5 cells, width 2 + i/4 at step i.
    {"PerpendicularWideningTrapezoid",
     DrawingMethod::ThickPerpendicular,
     kWidening,
     {33, 20, 0, 13, 0, 24},
     {},
     joined(cellBlock(0, 7, 0, 0), cellBlock(8, 8, 0, 4))},
    // The parallel walk does not vary its width: its band is 2 wide.
    {"ParallelIgnoresTheVariation",
     DrawingMethod::ThickParallel,
     kWidening,
     {18, 16, 8, 10, 0, 16},
     cellBlock(0, 7, 2, 2),
     joined(cellBlock(0, 7, 0, 0), cellBlock(8, 8, 0, 1))},
    // The worked examples of the three buttons on the default input.
    {"ThinDefault",
     DrawingMethod::ThinLine,
     kDefault,
     {17, 18, 2, 1, 0, kDefaultLength},
     {{8, 4}, {16, 7}},
     {{20, 8}}},
    // The spine cells on or below the line, three cells behind the start
    // perpendicular, and two beyond the end one.
    {"PerpendicularDefault",
     DrawingMethod::ThickPerpendicular,
     kDefault,
     {105, 92, 0, 13, 0, 5.5 * kDefaultLength},
     {},
     {{2, 6}, {2, 7}, {3, 4}, {4, 2}, {5, 2}, {7, 3}, {10, 4}, {12, 5}, {13, 5}, {15, 6},
      {18, 7}, {19, 11}, {20, 8}}},
    {"ParallelDefault",
     DrawingMethod::ThickParallel,
     kDefault,
     {119, 92, 0, 27, 0, 5.5 * kDefaultLength},
     {},
     {{2, 5},  {2, 6},  {2, 7},   {3, 4},   {3, 8},  {4, 2},   {4, 8},   {5, 2},   {6, 9},
      {7, 3},  {7, 9},  {8, 3},   {9, 10},  {10, 4}, {11, 11}, {12, 5},  {12, 11}, {13, 5},
      {14, 12}, {15, 6}, {15, 12}, {16, 6}, {17, 13}, {18, 7}, {19, 11}, {20, 8}, {20, 9}}},
    // Thickness 0: the band is empty and the nine spine cells on or below
    // the line are all extra.
    {"PerpendicularZeroThickness",
     DrawingMethod::ThickPerpendicular,
     {{4, 2}, {20, 8}, 0.0f},
     {9, 0, 0, 9, 0, 0},
     {},
     {{4, 2}, {5, 2}, {7, 3}, {10, 4}, {12, 5}, {13, 5}, {15, 6}, {18, 7}, {20, 8}}},
    // Thickness 2 falling to -2: the band ends half way; (5, 4) lies within
    // the band's 1.62 there, but its run has only 1.5.
    {"PerpendicularVariationBelowZero",
     DrawingMethod::ThickPerpendicular,
     {{4, 2}, {20, 8}, 2.0f, -4.0f},
     {13, 8, 1, 6, 0, kDefaultLength / 2},
     {{5, 4}},
     {{4, 2}, {5, 2}, {7, 3}, {10, 4}, {12, 5}, {13, 5}}},
};

class Coverage : public ::testing::TestWithParam<CoverageCase> {};

TEST_P(Coverage, GivesTheFiguresCountedByHand) {
    const CoverageCase& c = GetParam();
    const auto result = analyseLine(c.method, c.line);
    ASSERT_TRUE(std::holds_alternative<DrawingAnalysis>(result));
    const DrawingAnalysis& analysis = std::get<DrawingAnalysis>(result);
    EXPECT_EQ(analysis.figures.painted, c.figures.painted);
    EXPECT_EQ(analysis.figures.ideal, c.figures.ideal);
    EXPECT_EQ(analysis.figures.missing, c.figures.missing);
    EXPECT_EQ(analysis.figures.extra, c.figures.extra);
    EXPECT_EQ(analysis.figures.repainted, c.figures.repainted);
    EXPECT_NEAR(analysis.figures.bandArea, c.figures.bandArea, 1e-9);
    EXPECT_EQ(analysis.missingCells, c.missingCells);
    EXPECT_EQ(analysis.extraCells, c.extraCells);
}

INSTANTIATE_TEST_SUITE_P(Drawings, Coverage, ::testing::ValuesIn(kCoverageCases),
                         [](const auto& info) { return info.param.name; });

TEST(Coverage, CountsACellPaintedTwiceOnceAsRepainted) {
    const IdealBand band = std::get<IdealBand>(IdealBand::thin({0, 0}, {3, 0}));
    const std::vector<GridPoint> painted{{1, 0}, {0, 0}, {1, 0}, {1, 0}, {5, 5}, {2, 0}, {5, 5}};
    const DrawingAnalysis analysis = analyseDrawing(band, painted);
    EXPECT_EQ(analysis.figures.painted, 7);
    EXPECT_EQ(analysis.figures.repainted, 2);
    EXPECT_EQ(analysis.coveredCells, (std::vector<GridPoint>{{0, 0}, {1, 0}, {2, 0}}));
    EXPECT_EQ(analysis.extraCells, (std::vector<GridPoint>{{5, 5}}));
    EXPECT_TRUE(analysis.missingCells.empty());
}

TEST(Coverage, PassesOnTheBandsRefusal) {
    const auto result = analyseLine(DrawingMethod::ThickParallel, {{4, 2}, {20, 8}, std::nanf("")});
    ASSERT_TRUE(std::holds_alternative<IdealBand::Refusal>(result));
    EXPECT_EQ(std::get<IdealBand::Refusal>(result), IdealBand::Refusal::notANumber);
}

// Whether the centre of cell lies inside the band by plain geometry in
// extended precision, or none when it lies too near an edge to tell.
std::optional<bool> plainlyInside(DrawingMethod method, const ThickLine& line, GridPoint cell) {
    const long double dx = line.end.x - line.start.x;
    const long double dy = line.end.y - line.start.y;
    const long double length = std::sqrt(dx * dx + dy * dy);
    const long double u = cell.x - line.start.x;
    const long double w = cell.y - line.start.y;
    const long double fraction = (u * dx + w * dy) / (length * length);
    const long double distance = (w * dx - u * dy) / length;
    const long double thickvar = method == DrawingMethod::ThickPerpendicular ? line.thickvar : 0;
    const long double width = line.thickness + fraction * thickvar;
    const long double lowest = method == DrawingMethod::ThinLine ? -0.5L : 0.0L;
    const long double highest = method == DrawingMethod::ThinLine ? 0.5L : width;
    const long double margins[] = {fraction * length, (1 - fraction) * length, distance - lowest,
                                   highest - distance};
    constexpr long double kNear = 1e-9L;
    bool inside = true;
    for (const long double margin : margins) {
        if (std::fabs(margin) < kNear) return std::nullopt;
        inside = inside && margin > 0;
    }
    return inside;
}

// Seeded random lines of the first octant, every method: the figures add
// up, no walk paints a cell twice, the lists are what they say, and the
// band's cells are exactly those plain geometry puts inside.
TEST(CoverageProperty, FiguresAddUpOverRandomLines) {
    std::mt19937 random(20261223);
    std::uniform_int_distribution<int> coordinate(-20, 20);
    std::uniform_int_distribution<int> extent(1, 40);
    std::uniform_real_distribution<float> thickness(-1.0f, 12.0f);
    std::uniform_real_distribution<float> variation(-10.0f, 10.0f);
    for (int i = 0; i < 300; ++i) {
        const int dx = extent(random);
        const int dy = std::uniform_int_distribution<int>(0, dx - 1)(random);
        const GridPoint start{static_cast<std::int16_t>(coordinate(random)),
                              static_cast<std::int16_t>(coordinate(random))};
        const GridPoint end{static_cast<std::int16_t>(start.x + dx),
                            static_cast<std::int16_t>(start.y + dy)};
        const ThickLine line{start, end, thickness(random), variation(random)};
        for (const DrawingMethod method : kDrawingMethods) {
            SCOPED_TRACE(std::string(methodKey(method)) + " line " + std::to_string(i));
            const auto result = analyseLine(method, line);
            ASSERT_TRUE(std::holds_alternative<DrawingAnalysis>(result));
            const DrawingAnalysis& analysis = std::get<DrawingAnalysis>(result);
            const CoverageFigures& f = analysis.figures;
            EXPECT_EQ(f.painted, f.ideal - f.missing + f.extra);
            EXPECT_EQ(f.repainted, 0);

            const IdealBand band = std::get<IdealBand>(idealBandOf(method, line));
            const std::vector<GridPoint> painted = paintedCells(method, line);
            const auto isPainted = [&](GridPoint p) {
                return std::find(painted.begin(), painted.end(), p) != painted.end();
            };
            for (const GridPoint p : analysis.missingCells)
                EXPECT_TRUE(band.contains(p) && !isPainted(p));
            for (const GridPoint p : analysis.extraCells)
                EXPECT_TRUE(!band.contains(p) && isPainted(p));

            std::int64_t inside = 0;
            for (int x = start.x - 30; x <= end.x + 30; ++x) {
                for (int y = start.y - 30; y <= end.y + 30; ++y) {
                    const GridPoint p{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
                    const bool contained = band.contains(p);
                    inside += contained;
                    if (const auto plain = plainlyInside(method, line, p)) {
                        ASSERT_EQ(contained, *plain) << x << ", " << y;
                    }
                }
            }
            EXPECT_EQ(inside, f.ideal);
        }
    }
}

}  // namespace
