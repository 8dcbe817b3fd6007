// Lines in every direction drawn by reflecting them into the first octant.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "printers.h"
#include "raster/paintrecorder.h"
#include "raster/thinline.h"
#include "trace/octantreflection.h"
#include "trace/tracedline.h"

namespace {

// The cells of a thin line drawn through its reflection.
std::vector<GridPoint> reflectedThinCells(GridPoint start, GridPoint end) {
    const auto reflection = reflectionFor(start, end);
    if (!reflection) return {};
    PaintRecorder recorder;
    ReflectingPainter painter(*reflection, start, recorder);
    drawThinLine(start, reflection->toFirstOctant(start, end), painter);
    std::vector<GridPoint> points;
    for (const RecordedCell& cell : cellsOf(recorder.calls())) points.push_back(cell.point);
    return points;
}

TEST(OctantReflection, EachOctantHasItsReflectionAndBandSide) {
    struct Case {
        GridPoint end;
        OctantReflection reflection;
        bool bandOnLeft;
    };
    // From (0, 0): the eight octants, anticlockwise from the first.
    const Case cases[] = {
        {{5, 2}, {}, true},
        {{2, 5}, {.swapXY = true}, false},
        {{-2, 5}, {.negateX = true, .swapXY = true}, true},
        {{-5, 2}, {.negateX = true}, false},
        {{-5, -2}, {.negateX = true, .negateY = true}, true},
        {{-2, -5}, {.negateX = true, .negateY = true, .swapXY = true}, false},
        {{2, -5}, {.negateY = true, .swapXY = true}, true},
        {{5, -2}, {.negateY = true}, false},
    };
    for (const Case& c : cases) {
        const auto reflection = reflectionFor({0, 0}, c.end);
        ASSERT_TRUE(reflection) << c.end.x << ", " << c.end.y;
        EXPECT_EQ(*reflection, c.reflection) << c.end.x << ", " << c.end.y;
        EXPECT_EQ(reflection->bandOnLeft(), c.bandOnLeft) << c.end.x << ", " << c.end.y;
        EXPECT_EQ(reflection->toFirstOctant({0, 0}, c.end), (GridPoint{5, 2}));
        EXPECT_EQ(reflection->fromFirstOctant({0, 0}, {5, 2}), c.end);
    }
}

// The cells of a thick line traced in any direction, by column and upwards.
std::vector<GridPoint> tracedCells(DrawingMethod method, const ThickLine& line) {
    std::vector<GridPoint> points;
    for (const TraceCell& cell : traceLine(method, line).trace.cells) points.push_back(cell.point);
    std::sort(points.begin(), points.end());
    return points;
}

// Level and upright lines from (0, 0), 4 cells long, thickness 1.5: in the
// first octant two rows of 5 cells, rows 0 and 1 (the distance terms 0 and 8
// lie within the limit 12, the next, 16, does not). Reflected, the band
// stays on the start's row or column and covers the next one on the side
// the reflection puts it: above a line drawn to the left, to the right of
// one drawn upwards or downwards.
TEST(OctantReflection, LevelAndUprightThickLinesKeepTheirBandBesideTheLine) {
    struct Case {
        GridPoint end;
        OctantReflection reflection;
        std::vector<GridPoint> cells;
    };
    const Case cases[] = {
        {{4, 0}, {}, {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}, {2, 1}, {3, 0}, {3, 1}, {4, 0}, {4, 1}}},
        {{-4, 0},
         {.negateX = true},
         {{-4, 0}, {-4, 1}, {-3, 0}, {-3, 1}, {-2, 0}, {-2, 1}, {-1, 0}, {-1, 1}, {0, 0}, {0, 1}}},
        {{0, 4},
         {.swapXY = true},
         {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}}},
        {{0, -4},
         {.negateY = true, .swapXY = true},
         {{0, -4}, {0, -3}, {0, -2}, {0, -1}, {0, 0}, {1, -4}, {1, -3}, {1, -2}, {1, -1}, {1, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "end " << c.end.x << ", " << c.end.y);
        EXPECT_EQ(reflectionFor({0, 0}, c.end), c.reflection);
        for (DrawingMethod method : {DrawingMethod::ThickPerpendicular, DrawingMethod::ThickParallel})
            EXPECT_EQ(tracedCells(method, {{0, 0}, c.end, 1.5f}), c.cells)
                << methodKey(method);
    }
}

TEST(OctantReflection, NoReflectionForPointsDiagonalsAndUnnegatableDifferences) {
    EXPECT_FALSE(reflectionFor({3, 3}, {3, 3}));
    EXPECT_FALSE(reflectionFor({0, 0}, {4, 4}));
    EXPECT_FALSE(reflectionFor({0, 0}, {-4, 4}));
    EXPECT_FALSE(reflectionFor({0, 0}, {-32768, 0}));
    EXPECT_FALSE(reflectionFor({0, 1}, {5, -32767}));
}

TEST(OctantReflection, FirstOctantDrawingIsUnchanged) {
    const std::vector<GridPoint> expected = {{0, 0}, {1, 1}, {2, 1}, {3, 2}};
    EXPECT_EQ(reflectedThinCells({0, 0}, {3, 2}), expected);
}

// Worked by hand from the first-octant line (0, 0) -> (3, 2), whose cells
// are (0, 0), (1, 1), (2, 1), (3, 2).
TEST(OctantReflection, CellsAreMappedBackAboutTheStart) {
    EXPECT_EQ(reflectedThinCells({0, 0}, {-3, -2}),
              (std::vector<GridPoint>{{0, 0}, {-1, -1}, {-2, -1}, {-3, -2}}));
    EXPECT_EQ(reflectedThinCells({10, 10}, {12, 13}),
              (std::vector<GridPoint>{{10, 10}, {11, 11}, {11, 12}, {12, 13}}));
    EXPECT_EQ(reflectedThinCells({10, 10}, {7, 12}),
              (std::vector<GridPoint>{{10, 10}, {9, 11}, {8, 11}, {7, 12}}));
}

TEST(OctantReflection, ReflectingPainterMapsLinksAndKeepsTheWalksPreviousStart) {
    PaintRecorder recorder;
    ReflectingPainter painter({.negateX = true}, {10, 0}, recorder);
    GridPoint previous{10, 0};
    painter.LinkStart(previous, {12, 1});
    EXPECT_EQ(previous, (GridPoint{12, 1}));
    painter.LineToPixel({11, 3}, clBlack);
    painter.PlotPixel({13, 4}, clGray);
    const std::vector<PaintCall> expected = {{PaintCall::Kind::Link, {10, 0}, {8, 1}, clRed},
                                             {PaintCall::Kind::Line, {8, 1}, {9, 3}, clBlack},
                                             {PaintCall::Kind::Cell, {7, 4}, {7, 4}, clGray}};
    EXPECT_EQ(recorder.calls(), expected);
}

}  // namespace
