#include <gtest/gtest.h>

#include "core/boxtextrenderer.h"
#include "platform/bitmapdevice.h"
#include "platform/imagesurface.h"

namespace {

constexpr Colour kBlue{0xFF0000};

// Counts the operations painted on it, on top of a bitmap.
class CountingDevice final : public CanvasDevice {
public:
    CountingDevice(int width, int height, TextRenderer& text) : bitmap(width, height, text) {}

    void paintRectangle(int x1, int y1, int x2, int y2, Colour pen, Colour brush) override {
        ++operations;
        bitmap.paintRectangle(x1, y1, x2, y2, pen, brush);
    }
    int textWidth(std::u32string_view text, const CanvasFont& font) override {
        return bitmap.textWidth(text, font);
    }
    void paintText(ImagePoint at, std::u32string_view text, const CanvasFont& font,
                   Colour box) override {
        ++operations;
        bitmap.paintText(at, text, font, box);
    }
    void paintLine(ImagePoint from, ImagePoint to, Colour pen) override {
        ++operations;
        bitmap.paintLine(from, to, pen);
    }
    void paintPixel(ImagePoint at, Colour c) override {
        ++operations;
        bitmap.paintPixel(at, c);
    }

    BitmapDevice bitmap;
    int operations = 0;
};

TEST(ImageSurfacePictureTest, PaintsThePictureAgainFromTheLastWipeOn) {
    BoxTextRenderer text;
    ImageSurface surface(20, 10, text);
    surface.keepOperations();
    Canvas& canvas = surface.canvas();
    canvas.setPixel(3, 3, clRed);   // wiped away
    canvas.setPixel(19, 5, clRed);  // in the last column, which the wipe leaves
    canvas.setPixel(7, 9, kBlue);   // in the last row, painted over later
    canvas.rectangle(0, 0, 19, 9);  // the wipe: all but the last column and row
    canvas.setPixel(7, 9, clRed);
    canvas.textOut(2, 2, U"7");
    canvas.moveTo(0, 8);
    canvas.lineTo(12, 8);

    CountingDevice copy(20, 10, text);
    surface.paintPicture(copy);
    EXPECT_EQ(copy.bitmap.bitmap(), *surface.bitmap());
    // The one pixel left from before the wipe, then the wipe and the three
    // operations after it.
    EXPECT_EQ(copy.operations, 1 + 4);
}

TEST(ImageSurfacePictureTest, TellsItsObserverOfEveryOperation) {
    BoxTextRenderer text;
    ImageSurface surface(20, 10, text);
    int changes = 0;
    surface.setChangeObserver([&changes] { ++changes; });
    Canvas& canvas = surface.canvas();
    canvas.rectangle(0, 0, 19, 9);
    canvas.setPixel(1, 1, clRed);
    canvas.textOut(2, 2, U"7");
    canvas.moveTo(0, 8);  // paints nothing
    canvas.lineTo(12, 8);
    EXPECT_EQ(changes, 4);
}

}  // namespace
