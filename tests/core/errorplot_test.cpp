// The chart data of the Step Through window's error terms: one value for
// every cell, in painting order, of the terms the walk held at that cell.

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "stepwin/errorplot.h"

namespace {

TEST(ErrorPlotTest, ThinLineGivesItsErrorAtEveryColumnAndItsThreshold) {
    // The default line's errors before each step, worked out by hand.
    const std::vector<double> errors{0, 12, -8, 4, 16, -4, 8, -12, 0, 12, -8, 4, 16, -4, 8, -12, 0};
    const ErrorPlot plot = errorPlot(traceLine(DrawingMethod::ThinLine, {{4, 2}, {20, 8}}));
    ASSERT_EQ(plot.errors.size(), 1u);
    EXPECT_EQ(plot.errors[0].name, U"Error term");
    EXPECT_EQ(plot.errors[0].values, errors);
    EXPECT_EQ(plot.threshold, 4.0);
    EXPECT_EQ(plot.cellCount(), 17u);
    EXPECT_TRUE(plot.distance.values.empty());
    EXPECT_TRUE(plot.limit.values.empty());
}

TEST(ErrorPlotTest, PerpendicularCellCarriesItsRunsSpineErrorAndItsOwnDistance) {
    // Cell 6 at (5, 2), the first of run 2: the spine handed it the line
    // error 12; its distance term is -12 against the limit 2·5.5·√(16² + 6²).
    const ErrorPlot plot =
        errorPlot(traceLine(DrawingMethod::ThickPerpendicular, {{4, 2}, {20, 8}, 5.5f}));
    ASSERT_EQ(plot.cellCount(), 105u);
    ASSERT_EQ(plot.errors.size(), 2u);
    EXPECT_EQ(plot.errors[0].name, U"Line error (spine)");
    EXPECT_EQ(plot.errors[0].values[6], 12.0);
    EXPECT_EQ(plot.errors[1].name, U"Run error");
    EXPECT_EQ(plot.distance.values[6], -12.0);
    EXPECT_EQ(plot.limit.values[6], 187.96807861328125);
    EXPECT_EQ(plot.threshold, 4.0);
}

TEST(ErrorPlotTest, EveryPaintedCellLiesWithinTheLimit) {
    // Both thick walks paint only while the distance term has not gone
    // beyond the limit; a narrowing variation moves the limit along.
    struct Case {
        DrawingMethod method;
        ThickLine line;
    };
    const Case cases[] = {
        {DrawingMethod::ThickPerpendicular, {{4, 2}, {20, 8}, 5.5f}},
        {DrawingMethod::ThickPerpendicular, {{0, 0}, {30, 7}, 6.0f, -4.0f}},
        {DrawingMethod::ThickParallel, {{4, 2}, {20, 8}, 5.5f}},
        {DrawingMethod::ThickParallel, {{-3, 1}, {25, 20}, 3.0f}},
    };
    for (const Case& c : cases) {
        const ErrorPlot plot = errorPlot(traceLine(c.method, c.line));
        ASSERT_GT(plot.cellCount(), 0u);
        ASSERT_EQ(plot.distance.values.size(), plot.cellCount());
        ASSERT_EQ(plot.limit.values.size(), plot.cellCount());
        for (std::size_t i = 0; i < plot.cellCount(); ++i)
            EXPECT_LE(plot.distance.values[i], plot.limit.values[i]) << i;
    }
    const ErrorPlot narrowing =
        errorPlot(traceLine(DrawingMethod::ThickPerpendicular, {{0, 0}, {30, 7}, 6.0f, -4.0f}));
    EXPECT_GT(narrowing.limit.values.front(), narrowing.limit.values.back());
}

TEST(ErrorPlotTest, LineNotDrawnGivesNoValues) {
    const ErrorPlot plot = errorPlot(traceLine(DrawingMethod::ThickParallel, {{3, 3}, {9, 9}, 2.0f}));
    EXPECT_EQ(plot.cellCount(), 0u);
}

TEST(ErrorPlotTest, PlottedCellsKeepEachColumnsEndsAndExtremesInOrder) {
    struct Case {
        std::vector<double> values;
        std::size_t columns;
        std::vector<std::size_t> cells;
    };
    const Case cases[] = {
        // Cells 0-5 in the first column, 6-11 in the second; the least
        // value of a column comes before its greatest in the second.
        {{3, 8, 1, 4, 6, 5, 2, 2, 9, 2, 0, 2}, 2, {0, 1, 2, 5, 6, 8, 10, 11}},
        // A column of equal values keeps its ends; a tie keeps the first.
        {{4, 4, 4, 4, 1, 7, 7, 1}, 2, {0, 3, 4, 5, 7}},
        // Columns of a cell each, or wider than the cells: every cell.
        {{1, -2, 3}, 3, {0, 1, 2}},
        {{1, -2, 3}, 10, {0, 1, 2}},
        // Three columns over ten cells: cells 0-3, 4-6 and 7-9.
        {{5, 9, 1, 5, 2, 2, 2, 0, 7, 3}, 3, {0, 1, 2, 3, 4, 6, 7, 8, 9}},
        {{}, 4, {}},
        {{1, 2}, 0, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(plottedCells(c.values, c.columns), c.cells) << c.values.size() << " " << c.columns;
}

}  // namespace
