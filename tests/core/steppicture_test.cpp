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

// Numbers turned off or on after steps back paint the picture afresh, not
// from checkpoints painted with the numbers as they were.
TEST(StepPictureCheckpoints, NumbersTurnedOffAfterAStepBackLeaveTheCells) {
    BoxTextRenderer text;
    const TracedLine traced = traceLine(DrawingMethod::ThickPerpendicular, {{2, 1}, {40, 13}, 6.0f, 3.0f, 3});
    const int cells = static_cast<int>(traced.trace.cells.size());
    const PixelRect region{30, 20, 900, 380};
    StepPicture stepped(text);
    stepped.setLine(traced);
    stepped.render(region, cells);
    stepped.render(region, cells - 1);
    stepped.render(region, cells - 2);
    for (const bool drawn : {false, true}) {
        stepped.setNumbersDrawn(drawn);
        stepped.render(region, cells - 2);
        StepPicture fresh(text);
        fresh.setLine(traced);
        fresh.setNumbersDrawn(drawn);
        fresh.render(region, cells - 2);
        EXPECT_TRUE(*stepped.bitmap() == *fresh.bitmap()) << "numbers drawn " << drawn;
    }
}

namespace {

// A stand-in font engine whose text blends into what lies below it: the
// box of BoxTextRenderer, and beyond its right end one pixel halfway
// between the font colour and the pixel below, so that the text cache
// cannot keep it and sends it to the engine every time.
class BlendingTextRenderer final : public TextRenderer {
public:
    int textWidth(std::u32string_view text, const CanvasFont& font) override { return box_.textWidth(text, font); }
    void drawText(Bitmap& bitmap, int x, int y, std::u32string_view text, const CanvasFont& font,
                  Colour boxColour) override {
        box_.drawText(bitmap, x, y, text, font, boxColour);
        const int end = x + textWidth(text, font);
        if (!bitmap.contains(end, y)) return;
        const Colour below = bitmap.pixel(end, y);
        const auto half = [](unsigned a, unsigned b) { return (a + b) / 2; };
        const Colour ink = font.colour;
        bitmap.setPixel(end, y, Colour{half(below.red(), ink.red()) | half(below.green(), ink.green()) << 8 |
                                       half(below.blue(), ink.blue()) << 16});
    }

private:
    BoxTextRenderer box_;
};

// The pixels of the whole picture at the samples' places: what a sampled
// rendering must show. Samples beyond the picture stay white.
Bitmap sampledFrom(const Bitmap& whole, PixelRect region, int step, int width, int height) {
    const PictureSampling sampling{{region.left, region.top}, step};
    Bitmap sampled(width, height, clWhite);
    for (int v = 0; v < height; ++v)
        for (int u = 0; u < width; ++u) {
            const ImagePoint p = sampling.picturePixel(u, v);
            if (whole.contains(p.x - region.left, p.y - region.top))
                sampled.setPixel(u, v, whole.pixel(p.x - region.left, p.y - region.top));
        }
    return sampled;
}

}  // namespace

// Zoomed out, the picture is painted at a reduction: each bitmap pixel is
// the picture pixel in the middle of its block, as the whole picture has
// it, texts kept by the text cache and texts that blend into what lies
// below alike, and so after steps back from the checkpoints.
TEST(StepPictureSampling, EveryPixelIsThePicturesPixelAtItsSample) {
    BoxTextRenderer kept;
    BlendingTextRenderer blending;
    // Grown to negative columns, so framed as a whole.
    const TracedLine traced =
        traceLine(DrawingMethod::ThickPerpendicular, {{2, 1}, {-40, 13}, 6.0f, 3.0f, 3});
    const int cells = static_cast<int>(traced.trace.cells.size());
    ASSERT_GT(cells, 200);
    const PixelRect region{-1037, 13, 611, 431};
    for (TextRenderer* text : std::initializer_list<TextRenderer*>{&kept, &blending})
        for (const int step : {2, 3, 4, 6, 8}) {
            StepPicture sampled(*text);
            sampled.setLine(traced);
            sampled.render(region, cells, step);
            for (const int shown : {cells, cells - 1, 150, 149, 31, 0, 200}) {
                sampled.render(region, shown, step);
                StepPicture whole(*text);
                whole.setLine(traced);
                whole.render(region, shown);
                const Bitmap& bitmap = *sampled.bitmap();
                EXPECT_EQ(bitmap.width(), (region.right - region.left - step / 2 + step - 1) / step);
                EXPECT_TRUE(bitmap ==
                            sampledFrom(*whole.bitmap(), region, step, bitmap.width(), bitmap.height()))
                    << "step " << step << ", " << shown << " cells, blending " << (text == &blending);
            }
        }
}

// A drag renders the picture again and again for lines whose grids differ
// by a column, at one region: each rendering, its grid copied from an
// earlier one or painted, is the fresh picture of its line.
TEST(StepPictureSampling, LinesRenderedInTurnAreEachTheirFreshPicture) {
    BoxTextRenderer text;
    const TracedLine shorter = traceLine(DrawingMethod::ThickPerpendicular, {{0, 0}, {30, 8}, 5.0f, 0.0f, 3});
    const TracedLine longer = traceLine(DrawingMethod::ThickPerpendicular, {{0, 0}, {31, 8}, 5.0f, 0.0f, 3});
    const TracedLine grown = traceLine(DrawingMethod::ThickPerpendicular, {{0, 0}, {-12, 8}, 5.0f, 0.0f, 3});
    const PixelRect region{-340, 0, 820, 330};
    for (const int step : {1, 3, 8}) {
        StepPicture dragged(text);
        for (const TracedLine* line : {&shorter, &longer, &shorter, &longer, &grown, &shorter, &grown}) {
            const int cells = static_cast<int>(line->trace.cells.size());
            dragged.setLine(*line);
            dragged.render(region, cells, step);
            StepPicture fresh(text);
            fresh.setLine(*line);
            fresh.render(region, cells, step);
            EXPECT_TRUE(*dragged.bitmap() == *fresh.bitmap())
                << "step " << step << ", " << cells << " cells to " << line->line.end.x;
        }
    }
}
