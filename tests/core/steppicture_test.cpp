// The Step Through window's picture: the main window's grid grown to the
// drawing, negative columns included, and huge grids drawn where in view.

#include <gtest/gtest.h>

#include "boxtextrenderer.h"
#include "stepwin/steppicture.h"

namespace {

class StepPictureTest : public ::testing::Test {
protected:
    // The pixel of the picture at p, rendered with region covering it.
    Colour pixelAt(ImagePoint p) const {
        const PixelRect region = picture.region();
        return picture.bitmap()->pixel(p.x - region.left, p.y - region.top);
    }

    BoxTextRenderer text;
    StepPicture picture{text};
};

TEST_F(StepPictureTest, GridGrowsToTheCellsLeftOfColumnZero) {
    const TracedLine traced = traceLine(DrawingMethod::ThinLine, {{4, 2}, {-10, 5}});
    picture.setLine(traced);
    EXPECT_EQ(picture.lowest(), (GridPoint{-12, 0}));
    EXPECT_EQ(picture.highest(), (GridPoint{24, 14}));
    picture.render(picture.bounds(), static_cast<int>(traced.trace.cells.size()));
    // Dots on both sides of column 0, the row numbers' boxes over the
    // leftmost column's, and the last cell's black outline.
    EXPECT_EQ(pixelAt(picture.centre({-11, 9})), clBlack);
    EXPECT_EQ(pixelAt(picture.centre({20, 9})), clBlack);
    EXPECT_EQ(pixelAt(picture.centre({-12, 9})), clWhite);
    const ImagePoint end = picture.centre({-10, 5});
    EXPECT_EQ(pixelAt({end.x - 10, end.y}), clBlack);
    EXPECT_EQ(pixelAt({end.x - 5, end.y - 8}), clWhite);
}

TEST_F(StepPictureTest, GridPointAtFindsTheNearestCentre) {
    const TracedLine traced = traceLine(DrawingMethod::ThinLine, {{4, 2}, {20, 8}});
    picture.setLine(traced);
    const ImagePoint c = picture.centre({7, 3});
    EXPECT_EQ(picture.gridPointAt(c), (GridPoint{7, 3}));
    EXPECT_EQ(picture.gridPointAt({c.x + 12, c.y - 12}), (GridPoint{7, 3}));
    EXPECT_EQ(picture.gridPointAt({c.x + 13, c.y - 13}), (GridPoint{8, 4}));
    // Beyond the grid: its last grid point.
    EXPECT_EQ(picture.gridPointAt({-500, c.y}), (GridPoint{0, 3}));
}

TEST_F(StepPictureTest, AHugeGridIsDrawnWhereInView) {
    // 30001 columns by 30000 rows: far too many dots to draw them all.
    const TracedLine traced = traceLine(DrawingMethod::ThinLine, {{0, 0}, {30000, 29999}});
    picture.setLine(traced);
    const GridPoint middle = traced.trace.cells[15000].point;
    const ImagePoint c = picture.centre(middle);
    picture.render({c.x - 200, c.y - 200, c.x + 200, c.y + 200},
                   static_cast<int>(traced.trace.cells.size()));
    // A dot in view, and the outline of the cell in the middle.
    EXPECT_EQ(pixelAt(picture.centre({static_cast<std::int16_t>(middle.x + 3), middle.y})), clBlack);
    EXPECT_EQ(pixelAt({c.x - 10, c.y}), clBlack);
}

TEST_F(StepPictureTest, AGridGrownDownwardsAndLeftIsNumberedAndFramedOutsideTheDrawing) {
    const TracedLine traced = traceLine(DrawingMethod::ThinLine, {{4, 2}, {-10, -5}});
    picture.setLine(traced);
    ASSERT_EQ(picture.lowest(), (GridPoint{-12, -7}));
    picture.render(picture.bounds(), static_cast<int>(traced.trace.cells.size()));
    // A number's box begins 4 pixels left of and above its grid point, with
    // the stand-in font's one pixel of ink at its corner.
    const auto labelCorner = [this](GridPoint p) {
        const ImagePoint c = picture.centre(p);
        return pixelAt({c.x - 4, c.y - 4});
    };
    // Column numbers along the lowest row, row numbers along the lowest
    // column, covering their dots; none left on row 0 or column 0.
    EXPECT_EQ(labelCorner({15, -7}), clBlack);
    EXPECT_EQ(pixelAt(picture.centre({15, -7})), clWhite);
    EXPECT_EQ(labelCorner({-12, 10}), clBlack);
    EXPECT_EQ(pixelAt(picture.centre({-12, 10})), clWhite);
    EXPECT_EQ(labelCorner({15, 0}), clWhite);
    EXPECT_EQ(pixelAt(picture.centre({15, 0})), clBlack);
    EXPECT_EQ(labelCorner({0, 10}), clWhite);
    // The frame runs round the whole picture, not through it along the
    // main grid's left and bottom edges.
    const PixelRect bounds = picture.bounds();
    const ImagePoint between = picture.centre({-5, 10});
    EXPECT_EQ(pixelAt({bounds.left, between.y + 12}), clBlack);
    EXPECT_EQ(pixelAt({bounds.left + 1, between.y + 12}), clWhite);
    EXPECT_EQ(pixelAt({0, between.y + 12}), clWhite);
    const ImagePoint belowRowZero = picture.centre({15, 0});
    EXPECT_EQ(pixelAt({belowRowZero.x + 12, belowRowZero.y + 12}), clWhite);
    EXPECT_EQ(pixelAt({belowRowZero.x + 12, bounds.bottom - 2}), clBlack);
}

}  // namespace

// Stepping back paints from a checkpoint: after every step, forwards and
// backwards across several checkpoints, the picture is that of a fresh
// rendering of the same cells.
TEST(StepPictureCheckpoints, StepsBackPaintTheFreshPicture) {
    BoxTextRenderer text;
    const TracedLine traced = traceLine(DrawingMethod::ThickPerpendicular, {{2, 1}, {40, 13}, 6.0f, 3.0f, 3});
    const int cells = static_cast<int>(traced.trace.cells.size());
    ASSERT_GT(cells, 200);
    StepPicture stepped(text);
    stepped.setLine(traced);
    const PixelRect region{30, 20, 900, 380};
    stepped.render(region, cells);
    for (const int shown : {cells - 1, cells - 2, 150, 149, 64, 63, 200, 31, 0, 1, cells}) {
        stepped.render(region, shown);
        StepPicture fresh(text);
        fresh.setLine(traced);
        fresh.render(region, shown);
        EXPECT_EQ(stepped.shown(), shown);
        EXPECT_TRUE(*stepped.bitmap() == *fresh.bitmap()) << "after stepping to " << shown;
    }
}
