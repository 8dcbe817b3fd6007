// A traced drawing held against its ideal band where the Step Through window
// shows it, the cells only one of two drawings paints, and the pairs of
// methods compared.

#include <gtest/gtest.h>

#include <algorithm>
#include <variant>
#include <vector>

#include "printers.h"
#include "stepwin/stepanalysis.h"

namespace {

StepAnalysis analysed(DrawingMethod method, const ThickLine& line) {
    auto result = analyseTracedLine(traceLine(method, line));
    EXPECT_TRUE(std::holds_alternative<StepAnalysis>(result));
    return std::holds_alternative<StepAnalysis>(result) ? std::get<StepAnalysis>(result)
                                                        : StepAnalysis{};
}

// The default thin line, (4, 2) -> (20, 8), paints 17 cells against 18
// ideal ones, leaves out (8, 4) and (16, 7) and paints its end cell (20, 8)
// beyond the band. Drawn in other octants about the same start, the same
// cells move with the reflection: offsets (4, 2), (12, 5) and (16, 6) from
// the start.
TEST(AnalyseTracedLine, ReflectedThinLineHasTheFiguresAndCellsOfItsFirstOctantDrawing) {
    struct Case {
        GridPoint end;
        std::vector<GridPoint> missing;
        std::vector<GridPoint> extra;
    };
    const Case cases[] = {
        {{20, 8}, {{8, 4}, {16, 7}}, {{20, 8}}},
        // Swapped, then x negated: (x, y) -> (-y, x).
        {{-2, 18}, {{-1, 14}, {2, 6}}, {{-2, 18}}},
        // Both negated: (x, y) -> (-x, -y).
        {{-12, -4}, {{-8, -3}, {0, 0}}, {{-12, -4}}},
        // Swapped, then y negated: (x, y) -> (y, -x).
        {{10, -14}, {{6, -2}, {9, -10}}, {{10, -14}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "end " << c.end.x << ", " << c.end.y);
        const StepAnalysis result = analysed(DrawingMethod::ThinLine, {{4, 2}, c.end, 1.0f});
        EXPECT_EQ(result.analysis.figures.painted, 17);
        EXPECT_EQ(result.analysis.figures.ideal, 18);
        EXPECT_EQ(result.analysis.figures.missing, 2);
        EXPECT_EQ(result.analysis.figures.extra, 1);
        EXPECT_EQ(result.analysis.figures.repainted, 0);
        EXPECT_EQ(result.analysis.missingCells, c.missing);
        EXPECT_EQ(result.analysis.extraCells, c.extra);
        EXPECT_EQ(result.analysis.coveredCells.size(), 16u);
        EXPECT_TRUE(std::is_sorted(result.analysis.coveredCells.begin(),
                                   result.analysis.coveredCells.end()));
        EXPECT_EQ(result.lineStart.x, 4.0);
        EXPECT_EQ(result.lineStart.y, 2.0);
        EXPECT_EQ(result.lineEnd.x, c.end.x);
        EXPECT_EQ(result.lineEnd.y, c.end.y);
    }
}

bool cornerBefore(const BandCorner& a, const BandCorner& b) {
    return a.x < b.x || (a.x == b.x && a.y < b.y);
}

// A band without variation is the rectangle between the line, its parallel
// at the thickness on the band's side and the two end perpendiculars. For
// (0, 0) -> (4, 3), thickness 5 (length 5), the parallel lies at (-3, 4)
// from the line; a steep line is that band swapped and negated back.
TEST(AnalyseTracedLine, BandOutlineOfReflectedLinesIsMappedBackWithThem) {
    struct Case {
        GridPoint end;
        std::vector<BandCorner> corners;  // in cornerBefore order
    };
    const Case cases[] = {
        {{4, 3}, {{-3, 4}, {0, 0}, {1, 7}, {4, 3}}},
        {{3, 4}, {{0, 0}, {3, 4}, {4, -3}, {7, 1}}},
        {{3, -4}, {{0, 0}, {3, -4}, {4, 3}, {7, -1}}},
        {{-3, 4}, {{-7, 1}, {-4, -3}, {-3, 4}, {0, 0}}},
        {{-4, -3}, {{-4, -3}, {-1, -7}, {0, 0}, {3, -4}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "end " << c.end.x << ", " << c.end.y);
        for (DrawingMethod method : {DrawingMethod::ThickPerpendicular, DrawingMethod::ThickParallel}) {
            SCOPED_TRACE(methodKey(method));
            std::vector<BandCorner> outline = analysed(method, {{0, 0}, c.end, 5.0f}).outline;
            std::sort(outline.begin(), outline.end(), cornerBefore);
            ASSERT_EQ(outline.size(), c.corners.size());
            for (std::size_t i = 0; i < outline.size(); ++i) {
                EXPECT_NEAR(outline[i].x, c.corners[i].x, 1e-6) << "corner " << i;
                EXPECT_NEAR(outline[i].y, c.corners[i].y, 1e-6) << "corner " << i;
            }
        }
    }
}

TEST(AnalyseTracedLine, LineThatIsNotDrawnIsNotAnalysed) {
    for (GridPoint end : {GridPoint{3, 3}, GridPoint{-3, 3}, GridPoint{0, 0}}) {
        const auto result = analyseTracedLine(traceLine(DrawingMethod::ThickPerpendicular,
                                                        {{0, 0}, end, 3.0f}));
        ASSERT_TRUE(std::holds_alternative<IdealBand::Refusal>(result)) << end.x << ", " << end.y;
        EXPECT_EQ(std::get<IdealBand::Refusal>(result), IdealBand::Refusal::notFirstOctant);
    }
}

TracedLine paintedAt(std::vector<GridPoint> points) {
    TracedLine traced;
    for (GridPoint p : points) {
        TraceCell cell;
        cell.point = p;
        traced.trace.cells.push_back(cell);
    }
    return traced;
}

TEST(CellsOnlyIn, ListsEachCellOfTheFirstThatTheSecondLacksOnceByColumnAndUpwards) {
    // (1, 1) is painted twice by the first drawing.
    const TracedLine first = paintedAt({{3, 0}, {1, 1}, {0, 2}, {1, 1}, {1, 0}, {-2, 5}});
    const TracedLine second = paintedAt({{5, 5}, {3, 0}, {-2, 5}});
    EXPECT_EQ(cellsOnlyIn(first, second), (std::vector<GridPoint>{{0, 2}, {1, 0}, {1, 1}}));
    EXPECT_EQ(cellsOnlyIn(second, first), (std::vector<GridPoint>{{5, 5}}));
    EXPECT_EQ(cellsOnlyIn(first, paintedAt({})),
              (std::vector<GridPoint>{{-2, 5}, {0, 2}, {1, 0}, {1, 1}, {3, 0}}));
    EXPECT_TRUE(cellsOnlyIn(first, first).empty());
}

// Compare Methods offers every two methods once, in the buttons' order,
// and names each in its legend by its caption.
TEST(ComparedMethods, EveryPairOnceInListOrderWithItsLegends) {
    using DM = DrawingMethod;
    EXPECT_EQ(methodPairs(), (std::vector<ComparedMethods>{{DM::ThinLine, DM::ThickPerpendicular},
                                                           {DM::ThinLine, DM::ThickParallel},
                                                           {DM::ThickPerpendicular, DM::ThickParallel}}));
    EXPECT_EQ(onlyPaintedLegend(DM::ThickPerpendicular), "Painted by Thick (perp) only");
    EXPECT_EQ(onlyPaintedLegend(DM::ThickParallel), "Painted by Thick (par) only");
    EXPECT_EQ(onlyPaintedLegend(DM::ThinLine), "Painted by Thin Line only");
    EXPECT_EQ(comparedCaption({DM::ThinLine, DM::ThickParallel}), "Thin Line and Thick (par)");
    EXPECT_EQ(comparedCaption(kDefaultComparison), "Thick (perp) and Thick (par)");
}

}  // namespace
