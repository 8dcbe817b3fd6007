/*
 * Draws text through QtTextRenderer onto an ImageSurface and checks the pixels and the canvas
 * position afterwards. The expected advance comes from textWidth with the canvas's own font, so no
 * test fixes an exact glyph width.
 */
#include <gtest/gtest.h>

#include "printers.h"
#include "platform/imagesurface.h"
#include "platform/qt/qttextrenderer.h"

namespace {

TEST(QtTextTest, DrawsDarkGlyphsOnAnOpaqueBoxAndAdvancesByTheTextWidth) {
    QtTextRenderer text;
    ImageSurface surface(60, 30, text);
    Canvas& canvas = surface.canvas();
    canvas.setFontName("Times New Roman");
    canvas.setFontSize(8);
    // A blue background shows where the opaque box lies.
    canvas.setPenColor(Colour{0xFF0000});
    for (int y = 0; y < 30; ++y) {
        canvas.moveTo(0, y);
        canvas.lineTo(60, y);
    }
    canvas.textOut(5, 5, U"88");

    const int width = text.textWidth(U"88", canvas.font());
    EXPECT_GT(width, 4);
    EXPECT_LT(width, 20);
    EXPECT_EQ(canvas.position(), (ImagePoint{5 + width, 5}));

    const Bitmap& b = *surface.bitmap();
    int dark = 0;
    for (int y = 5; y < 5 + 11; ++y)
        for (int x = 5; x < 5 + width; ++x) {
            EXPECT_NE(b.pixel(x, y), (Colour{0xFF0000})) << x << "," << y;
            // Pure blue has no red either and would count as dark, so the count speaks for the
            // glyphs only because the check above finds no blue in the box.
            if (b.pixel(x, y).red() < 0x60) ++dark;
        }
    EXPECT_GT(dark, 6);
    // The columns just left and right are still blue, so the box is exactly width wide.
    EXPECT_EQ(b.pixel(4, 5), (Colour{0xFF0000}));
    EXPECT_EQ(b.pixel(5 + width, 5), (Colour{0xFF0000}));
}

TEST(QtTextTest, TextOutsideTheBitmapDrawsNothingButStillAdvances) {
    QtTextRenderer text;
    ImageSurface surface(20, 20, text);
    Canvas& canvas = surface.canvas();
    const Bitmap before = *surface.bitmap();
    canvas.setFontSize(8);
    canvas.textOut(100, -50, U"123");
    EXPECT_EQ(*surface.bitmap(), before);
    EXPECT_EQ(canvas.position().x, 100 + text.textWidth(U"123", canvas.font()));
}

}  // namespace
