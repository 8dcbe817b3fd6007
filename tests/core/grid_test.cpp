/*
 * Checks how grid points map to image pixels and what DrawGrid leaves in the bitmap: frame, dots,
 * column and row numbers, font, pen position and the restarted cell count. Each test builds its
 * own GridFixture, changes the image or the drawing state first where needed, then draws and reads
 * single pixels back. Expected places follow from 25 pixels a cell: x = 10 + 25·column, y = 351 -
 * 25·row. Because later parts are painted over earlier ones, the expected colours also pin the
 * painting order.
 */
#include <gtest/gtest.h>

#include "printers.h"
#include "gridfixture.h"
#include "grid/drawgrid.h"
#include "grid/gridtoscreen.h"

namespace {

constexpr Colour kBlue{0xFF0000};

struct MappingCase {
    GridPoint grid;
    ImagePoint image;

    // Shows only the grid point, which is enough to tell which case failed.
    friend void PrintTo(const MappingCase& c, std::ostream* os) { PrintTo(c.grid, os); }
};

class GridToScreenTest : public ::testing::TestWithParam<MappingCase> {};

TEST_P(GridToScreenTest, MapsGridPointCentres) {
    GridFixture f;
    EXPECT_EQ(GridToScreen(f.view, GetParam().grid), GetParam().image);
}

// Column 2622 gives 10 + 25·2622 = 65560, which would come back as 24 if it were cut to 16 bits.
INSTANTIATE_TEST_SUITE_P(
    Points, GridToScreenTest,
    ::testing::Values(MappingCase{{0, 0}, {10, 351}}, MappingCase{{4, 2}, {110, 301}},
                      MappingCase{{20, 8}, {510, 151}}, MappingCase{{24, 14}, {610, 1}},
                      MappingCase{{25, 15}, {635, -24}}, MappingCase{{-1, -1}, {-15, 376}},
                      // Far points stay far: none of them wraps back into the picture.
                      MappingCase{{2621, 0}, {65535, 351}}, MappingCase{{2622, 0}, {65560, 351}},
                      MappingCase{{0, 2622}, {10, -65199}},
                      MappingCase{{-32768, 32767}, {-819190, -818824}}));

// Rows count up from the bottom, 10 pixels above the image's lower edge: 100 - 10 = 90. The
// column's x does not depend on the height.
TEST(GridToScreenTest, FollowsTheImageHeight) {
    GridFixture f;
    f.image.setHeight(100);
    EXPECT_EQ(GridToScreen(f.view, {0, 0}), (ImagePoint{10, 90}));
}

// Label boxes of the fixed-metric font: a label of n digits over grid point
// (gx, gy) covers 6n x 12 pixels from 4 left of and above the point.
bool underLabel(int x, int y, int sx, int sy, int digits) {
    return x >= sx - 4 && x < sx - 4 + digits * BoxTextRenderer::kCharWidth && y >= sy - 4 &&
           y < sy - 4 + BoxTextRenderer::kCharHeight;
}

TEST(DrawGridTest, DotsLieOnColumnNumbersAndUnderRowNumbers) {
    GridFixture f;
    DrawGrid(f.view);
    for (int i = 1; i <= 24; ++i)
        for (int j = 0; j <= 14; ++j) {
            const ImagePoint dot = GridToScreen(f.view, {static_cast<std::int16_t>(i),
                                                          static_cast<std::int16_t>(j)});
            EXPECT_EQ(f.bitmap().pixel(dot.x, dot.y), clBlack) << i << "," << j;
            // At column 24 the left neighbour is the frame at x = 609 and the right one, x = 611,
            // is outside the bitmap.
            if (i < 24) {  // column 24 lies beside the frame
                EXPECT_EQ(f.bitmap().pixel(dot.x + 1, dot.y), clWhite);
                EXPECT_EQ(f.bitmap().pixel(dot.x - 1, dot.y), clWhite);
            }
            // Only the pixel below is checked, since above row 14's dots (y = 1) lies the frame at
            // y = 0.
            EXPECT_EQ(f.bitmap().pixel(dot.x, dot.y + 1), clWhite);
        }
    // The row numbers come last: their boxes hide the dots of column 0.
    for (int j = 0; j <= 14; ++j) EXPECT_EQ(f.bitmap().pixel(10, 351 - 25 * j), clWhite) << j;
}

TEST(DrawGridTest, FramesInThePenColourAndLeavesTheLastColumnAndRow) {
    GridFixture f;
    Canvas& canvas = f.image.canvas();
    // Marks the last column and row beforehand, so that any wiping or framing there would show.
    for (int y = 0; y < 361; ++y) canvas.setPixel(610, y, kBlue);
    for (int x = 0; x < 611; ++x) canvas.setPixel(x, 360, kBlue);
    canvas.setPenColor(clGray);
    DrawGrid(f.view);

    const Bitmap& b = f.bitmap();
    for (int x = 0; x <= 609; ++x) {
        // The box of "14" spans x 6 to 17 and y -3 to 8, so it hides part of the top frame line.
        if (!underLabel(x, 0, 10, 1, 2)) {  // row 14's number
            EXPECT_EQ(b.pixel(x, 0), clGray) << x;
        }
        // No exception is needed here: the column numbers' boxes end at y = 358.
        EXPECT_EQ(b.pixel(x, 359), clGray) << x;
        EXPECT_EQ(b.pixel(x, 360), kBlue) << x;
    }
    for (int y = 0; y <= 359; ++y) {
        EXPECT_EQ(b.pixel(0, y), clGray) << y;
        if (!underLabel(609, y, 610, 351, 2)) {
            EXPECT_EQ(b.pixel(609, y), clGray) << y;
        }
    }
    for (int y = 0; y <= 360; ++y) {
        // The dots of column 24 fall on x = 610 itself, every 25 pixels up from y = 351.
        const bool dot = y <= 351 && (351 - y) % 25 == 0;
        if (!dot && !underLabel(610, y, 610, 351, 2)) {
            EXPECT_EQ(b.pixel(610, y), kBlue) << y;
        }
    }
    EXPECT_EQ(b.pixel(300, 200), clWhite);
}

TEST(DrawGridTest, WipesThePictureSetsTheFontAndRestartsNumbering) {
    GridFixture f;
    f.image.canvas().setPixel(300, 200, kBlue);
    f.state.seqno = 77;
    DrawGrid(f.view);
    EXPECT_EQ(f.bitmap().pixel(300, 200), clWhite);
    EXPECT_EQ(f.state.seqno, 0);
    EXPECT_EQ(f.image.canvas().font().name, "Times New Roman");
    EXPECT_EQ(f.image.canvas().font().size, 8);
    // After the last row number, "14" over grid point (0, 14).
    EXPECT_EQ(f.image.canvas().position(), (ImagePoint{6 + 12, -3}));
}

TEST(DrawGridTest, CreatesTheBitmapWithTheImageSizeOfThatMoment) {
    GridFixture f;
    f.image.setWidth(100);
    f.image.setHeight(50);
    // The first draw fixes the bitmap at 100 x 50; widening the image before the second draw must
    // not resize it.
    DrawGrid(f.view);
    f.image.setWidth(611);
    DrawGrid(f.view);
    EXPECT_EQ(f.bitmap().width(), 100);
    EXPECT_EQ(f.bitmap().height(), 50);
}

TEST(DrawGridTest, NegativeBoundsSkipTheirLoops) {
    GridFixture f;
    f.state.xmax = -1;
    f.state.seqno = 5;
    DrawGrid(f.view);
    EXPECT_EQ(f.state.seqno, 0);
    EXPECT_EQ(f.bitmap().pixel(35, 326), clWhite);  // no dot at grid point (1, 1)
    // Row numbers are still written: "0" over grid point (0, 0).
    EXPECT_EQ(f.bitmap().pixel(6, 347), clBlack);

    GridFixture g;
    g.state.ymax = -1;
    DrawGrid(g.view);
    EXPECT_EQ(g.bitmap().pixel(35, 351), clWhite);  // no dots
    EXPECT_EQ(g.bitmap().pixel(31, 347), clBlack);  // column number "1"
}

}  // namespace
