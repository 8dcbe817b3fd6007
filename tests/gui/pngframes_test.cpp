// The renderer's frames as PNG files, each compressed again only in the rows
// its change reaches, read back by Qt's own PNG reader and held against the
// frame's pixels.

#include <gtest/gtest.h>

#include <QImage>

#include "animation/pngframes.h"

namespace {

// Every pixel of the PNG read back, against the bitmap's.
void expectPicture(const std::optional<std::vector<std::uint8_t>>& png, const Bitmap& frame, int step) {
    ASSERT_TRUE(png) << step;
    const QImage image =
        QImage::fromData(png->data(), static_cast<int>(png->size()), "PNG").convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(image.isNull()) << step;
    ASSERT_EQ(image.width(), frame.width()) << step;
    ASSERT_EQ(image.height(), frame.height()) << step;
    int differ = 0;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x) {
            const Colour c = frame.pixel(x, y);
            differ += image.pixel(x, y) != qRgb(c.red(), c.green(), c.blue());
        }
    EXPECT_EQ(differ, 0) << step;
}

TEST(PngFrames, EachFrameReadsBackAsItsPictureWhateverChanged) {
    PngFrames frames;
    // Colours whose channels differ, so that a swap or a wrong filter shows;
    // a row of many colours, where the filter's steps wrap around.
    Bitmap frame(37, 23, Colour{0x20B0F0});
    for (int x = 0; x < frame.width(); ++x) frame.setPixel(x, 5, Colour{static_cast<std::uint32_t>(x * 0x0B3D17)});
    expectPicture(frames.encode(frame, {0, 0, 37, 23}), frame, 0);
    // Changes, each within its rectangle: a square, a single pixel at the
    // last row's end, nothing, a whole row.
    const struct {
        PixelRect changed;
        Colour colour;
    } steps[] = {
        {{3, 4, 9, 11}, Colour{0x0000FF}},
        {{36, 22, 37, 23}, Colour{0x00FF00}},
        {{0, 0, 0, 0}, Colour{0}},
        {{0, 12, 37, 13}, Colour{0xFF0000}},
    };
    int step = 1;
    for (const auto& s : steps) {
        frame.fill(s.changed, s.colour);
        expectPicture(frames.encode(frame, s.changed), frame, step++);
    }
    // A frame of another size starts afresh, whatever the change says.
    Bitmap other(5, 40, Colour{0x123456});
    other.setPixel(4, 39, Colour{0xFEDCBA});
    expectPicture(frames.encode(other, {0, 0, 0, 0}), other, step++);
}

}  // namespace
