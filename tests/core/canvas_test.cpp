#include <gtest/gtest.h>

#include "boxtextrenderer.h"
#include "printers.h"
#include "platform/imagesurface.h"
#include "platform/linepixels.h"

#include <set>
#include <utility>
#include <vector>

namespace {

constexpr Colour kBlue{0xFF0000};  // blue in the third byte: reveals a red/blue swap

using Pixels = std::set<std::pair<int, int>>;

// Being a set, the result ignores the order of painting and does not show a pixel painted twice.
Pixels pixelsOf(const Bitmap& bitmap, Colour c) {
    Pixels found;
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x)
            if (bitmap.pixel(x, y) == c) found.insert({x, y});
    return found;
}

class CanvasTest : public ::testing::Test {
protected:
    BoxTextRenderer text;
    // Declared after the font engine it is given and before the canvas taken from it, as members
    // are initialised in this order.
    ImageSurface surface{20, 10, text};
    // Asking for the canvas also creates the bitmap, so bitmap() may dereference the pointer from
    // the start of each test.
    Canvas& canvas = surface.canvas();
    const Bitmap& bitmap() { return *surface.bitmap(); }
};

TEST(BitmapTest, StoresRedInTheLowByteOfAnOpaqueWord) {
    Bitmap bitmap(2, 1, clWhite);
    bitmap.setPixel(1, 0, clRed);
    // The top byte is the opacity, 0xFF, and the lowest is red, also 0xFF; green and blue between
    // them are 0.
    EXPECT_EQ(bitmap.data()[1], 0xFF0000FFu);
    EXPECT_EQ(bitmap.pixel(1, 0), clRed);
    EXPECT_EQ(bitmap.pixel(0, 0), clWhite);
    // Looking at the bytes one by one finds red first only on a little-endian machine.
    const auto* bytes = reinterpret_cast<const unsigned char*>(bitmap.data() + 1);
    EXPECT_EQ(bytes[0], 0xFF);  // red comes first in memory
    EXPECT_EQ(bytes[2], 0x00);
    EXPECT_EQ(bytes[3], 0xFF);
}

struct ClipCase {
    PixelRect in;
    std::optional<PixelRect> out;

    friend void PrintTo(const ClipCase& c, std::ostream* os) {
        *os << c.in.left << "," << c.in.top << "," << c.in.right << "," << c.in.bottom;
    }
};

class BitmapClipTest : public ::testing::TestWithParam<ClipCase> {};

TEST_P(BitmapClipTest, KeepsThePartInside) {
    const Bitmap bitmap(20, 10, clWhite);
    // Right and bottom bounds are exclusive. From 15, 8, 40, 30 the bitmap's 20 x 10 pixels leave
    // 15, 8, 20, 10; a rectangle with nothing inside gives no value rather than an empty one.
    EXPECT_EQ(bitmap.clip(GetParam().in), GetParam().out);
}

INSTANTIATE_TEST_SUITE_P(
    Rects, BitmapClipTest,
    ::testing::Values(ClipCase{{2, 3, 5, 7}, PixelRect{2, 3, 5, 7}},
                      ClipCase{{-5, -5, 3, 4}, PixelRect{0, 0, 3, 4}},
                      ClipCase{{15, 8, 40, 30}, PixelRect{15, 8, 20, 10}},
                      ClipCase{{-1000000, 2, 1000000, 3}, PixelRect{0, 2, 20, 3}},
                      ClipCase{{20, 0, 25, 5}, std::nullopt},   // right of the bitmap
                      ClipCase{{0, -5, 5, 0}, std::nullopt},    // above it
                      ClipCase{{5, 5, 5, 9}, std::nullopt},     // no width
                      ClipCase{{6, 5, 4, 9}, std::nullopt}));   // reversed

TEST_F(CanvasTest, RectanglePaintsHalfOpenBoundsWithOutlineAndInside) {
    canvas.setPenColor(kBlue);
    // Sets a position that the last check finds unchanged: a rectangle does not move it.
    canvas.moveTo(1, 1);
    canvas.rectangle(2, 3, 7, 8);  // x 2..6, y 3..7
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x) {
            const bool inside = x >= 2 && x < 7 && y >= 3 && y < 8;
            // The bounds are half-open, so the outline's last column is 7 − 1 = 6 and its last row
            // 8 − 1 = 7.
            const bool ring = inside && (x == 2 || x == 6 || y == 3 || y == 7);
            EXPECT_EQ(bitmap().pixel(x, y), ring ? kBlue : clWhite) << x << "," << y;
        }
    EXPECT_EQ(canvas.position(), (ImagePoint{1, 1}));
}

TEST_F(CanvasTest, RectangleOverPaintingFillsWithTheBrush) {
    canvas.setPenColor(kBlue);
    canvas.rectangle(0, 0, 20, 10);
    canvas.setPenColor(clRed);
    canvas.rectangle(5, 2, 9, 6);
    EXPECT_EQ(bitmap().pixel(6, 3), clWhite);
    EXPECT_EQ(bitmap().pixel(5, 2), clRed);
    EXPECT_EQ(bitmap().pixel(8, 5), clRed);
    EXPECT_EQ(bitmap().pixel(9, 6), clWhite);  // column x2 and row y2 stay
}

TEST_F(CanvasTest, RectanglePartlyOutsideIsClipped) {
    canvas.setPenColor(kBlue);
    canvas.rectangle(15, -3, 25, 5);  // right and top outlines are outside
    EXPECT_EQ(bitmap().pixel(15, 0), kBlue);
    EXPECT_EQ(bitmap().pixel(19, 0), clWhite);
    EXPECT_EQ(bitmap().pixel(16, 4), kBlue);
    // The left outline shows in rows 0 to 4, five pixels, and the bottom one adds columns 16 to
    // 19, four more.
    EXPECT_EQ(pixelsOf(bitmap(), kBlue).size(), 5u + 4u);
}

TEST_F(CanvasTest, LineToExcludesItsEndPointAndMovesThere) {
    canvas.setPenColor(kBlue);
    canvas.moveTo(2, 2);
    canvas.lineTo(6, 2);
    EXPECT_EQ(pixelsOf(bitmap(), kBlue), (Pixels{{2, 2}, {3, 2}, {4, 2}, {5, 2}}));
    EXPECT_EQ(canvas.position(), (ImagePoint{6, 2}));
}

TEST_F(CanvasTest, LineToTheCurrentPositionPaintsNothing) {
    canvas.moveTo(4, 4);
    canvas.lineTo(4, 4);
    EXPECT_TRUE(pixelsOf(bitmap(), clBlack).empty());
}

TEST_F(CanvasTest, LinesInEveryDirectionAreConnectedAndEndBeforeTheirEnd) {
    // Four ends along the axes, then four sloping ones, two of them steeper or flatter in opposite
    // directions; all fit in the 12 x 12 surface, so clipping takes no pixel from the count.
    const std::vector<ImagePoint> ends{{9, 5}, {1, 5}, {5, 9}, {5, 1}, {8, 7}, {2, 3}, {7, 0}, {0, 9}};
    for (const ImagePoint end : ends) {
        ImageSurface fresh(12, 12, text);
        fresh.canvas().moveTo(5, 5);
        fresh.canvas().lineTo(end.x, end.y);
        const Pixels drawn = pixelsOf(*fresh.bitmap(), clBlack);
        // One pixel for each step along the longer axis, the end left out: to (8, 7) from (5, 5)
        // that is max(3, 2) = 3.
        const int steps = std::max(std::abs(end.x - 5), std::abs(end.y - 5));
        EXPECT_EQ(drawn.size(), static_cast<std::size_t>(steps)) << end.x << "," << end.y;
        EXPECT_TRUE(drawn.count({5, 5}));
        EXPECT_FALSE(drawn.count({end.x, end.y}));
    }
}

TEST(LinePixelsTest, ClippedLineTakesTheSamePixelsAsTheWholeLine) {
    const ImagePoint from{-40, 31};
    const ImagePoint to{57, -9};
    Pixels whole;  // the same line shifted into a picture that holds all of it
    // Adding 100 moves the ends to (60, 131) and (157, 91), well inside 1000 x 1000, and the
    // callback takes the 100 off again.
    forEachLinePixel({from.x + 100, from.y + 100}, {to.x + 100, to.y + 100}, 1000, 1000,
                     [&](int x, int y) { whole.insert({x - 100, y - 100}); });
    Pixels clipped;
    forEachLinePixel(from, to, 20, 10, [&](int x, int y) { clipped.insert({x, y}); });
    Pixels expected;
    for (const auto& p : whole)
        if (p.first >= 0 && p.first < 20 && p.second >= 0 && p.second < 10) expected.insert(p);
    // Makes sure the line does cross the small picture; two empty sets would be equal too.
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(clipped, expected);
}

TEST(LinePixelsTest, FarAwayLineCostsOnePassAcrossThePicture) {
    int visits = 0;
    // The line is 1600000 columns long but stays in rows 5 and 6, so each of the picture's 20
    // columns gets one pixel.
    forEachLinePixel({-800000, 5}, {800000, 6}, 20, 10, [&](int, int) { ++visits; });
    EXPECT_EQ(visits, 20);
}

TEST_F(CanvasTest, SetPixelOutsideIsClippedAndKeepsThePosition) {
    canvas.moveTo(3, 3);
    // The first two points lie one column outside on either side; the third is the last pixel of
    // the bitmap.
    canvas.setPixel(-1, 0, kBlue);
    canvas.setPixel(20, 9, kBlue);
    canvas.setPixel(19, 9, kBlue);
    EXPECT_EQ(pixelsOf(bitmap(), kBlue), (Pixels{{19, 9}}));
    EXPECT_EQ(canvas.position(), (ImagePoint{3, 3}));
}

TEST_F(CanvasTest, TextOutDrawsOnTheBrushAndMovesToTheEndOfTheText) {
    canvas.setFontName("Times New Roman");
    canvas.setFontSize(8);
    canvas.textOut(4, 1, U"12");
    // Two characters of 6 pixels each move x from 4 to 16, while y stays.
    EXPECT_EQ(canvas.position(), (ImagePoint{4 + 2 * BoxTextRenderer::kCharWidth, 1}));
    EXPECT_EQ(text.lastFont.name, "Times New Roman");
    EXPECT_EQ(text.lastFont.size, 8);
    EXPECT_EQ(bitmap().pixel(4, 1), clBlack);  // the font's colour
}

TEST(ImageSurfaceTest, MirrorsEveryOperationOnASecondDevice) {
    BoxTextRenderer text;
    ImageSurface surface(20, 10, text);
    Canvas& canvas = surface.canvas();
    canvas.setPenColor(kBlue);
    canvas.setPixel(0, 0, clRed);  // before the mirror: not on the copy
    BitmapDevice copy(20, 10, text);
    surface.mirrorTo(copy);
    // Painted by hand to make up for the pixel set before mirroring began, so that the whole
    // bitmaps can be compared.
    copy.paintPixel({0, 0}, clRed);
    canvas.rectangle(1, 1, 8, 6);
    canvas.textOut(10, 2, U"42");
    canvas.moveTo(0, 9);
    canvas.lineTo(19, 7);
    canvas.setPixel(15, 0, clRed);
    EXPECT_EQ(copy.bitmap(), *surface.bitmap());
    // The red pixels at (0, 0) and (15, 0), neither covered by the drawing in between.
    EXPECT_EQ(pixelsOf(copy.bitmap(), clRed).size(), 2u);
}

TEST(ImageSurfaceTest, CreatesTheBitmapAtTheFirstRequestAndKeepsIt) {
    BoxTextRenderer text;
    ImageSurface surface(600, 361, text);
    EXPECT_EQ(surface.bitmap(), nullptr);
    // A width set before the canvas is first asked for still counts; the height set after it does
    // not, so the bitmap is 611 x 361.
    surface.setWidth(611);
    Canvas& canvas = surface.canvas();
    surface.setHeight(10);
    EXPECT_EQ(&surface.canvas(), &canvas);
    EXPECT_EQ(surface.bitmap()->width(), 611);
    EXPECT_EQ(surface.bitmap()->height(), 361);
}

TEST_F(CanvasTest, PenStartsBlackAndKeepsItsColour) {
    EXPECT_EQ(canvas.penColor(), clBlack);
    canvas.setPenColor(kBlue);
    canvas.rectangle(0, 0, 3, 3);
    canvas.textOut(0, 5, U"x");
    EXPECT_EQ(canvas.penColor(), kBlue);
    EXPECT_EQ(canvas.brushColor(), clWhite);
}

TEST(CanvasFontTest, EightPointsIsAnElevenPixelEm) {
    // At 96 pixels to the inch and 72 points to the inch, 8 points are 10.67 pixels, rounded to
    // 11; 12 points are exactly 16, and 10 points are 13.33, rounded to 13.
    EXPECT_EQ(emPixels(8), 11);
    EXPECT_EQ(emPixels(12), 16);
    EXPECT_EQ(emPixels(10), 13);
}

}  // namespace
