// The renderer's frames as PNG files, each compressed again only in the rows
// its change reaches, read back by Qt's own PNG reader and held against the
// frame's pixels.

#include <gtest/gtest.h>

#include <QImage>
#include <memory>
#include <vector>

#include "animation/pngframes.h"

namespace {

using Png = std::shared_ptr<const std::vector<std::uint8_t>>;

QImage readBack(const Png& png) {
    return QImage::fromData(png->data(), static_cast<int>(png->size()), "PNG");
}

// Every pixel of the PNG read back, against the bitmap's enlarged scale times.
void expectPicture(const Png& png, const Bitmap& frame, int step, int scale = 1) {
    ASSERT_TRUE(png) << step;
    const QImage image = readBack(png).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(image.isNull()) << step;
    ASSERT_EQ(image.width(), frame.width() * scale) << step;
    ASSERT_EQ(image.height(), frame.height() * scale) << step;
    int differ = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const Colour c = frame.pixel(x / scale, y / scale);
            differ += image.pixel(x, y) != qRgb(c.red(), c.green(), c.blue());
        }
    EXPECT_EQ(differ, 0) << step;
}

TEST(PngFrames, EachFrameReadsBackAsItsPictureWhateverChanged) {
    PngFrames frames;
    // Taller than a band of rows, so that the bands left alone keep their bytes.
    static_assert(23 > PngFrames::kBandRows);
    // Colours whose channels differ, so that a swap or a wrong filter shows;
    // a row of many colours, where the filter's steps wrap around, as the
    // last row of the first band.
    Bitmap frame(37, 23, Colour{0x20B0F0});
    for (int x = 0; x < frame.width(); ++x)
        frame.setPixel(x, PngFrames::kBandRows - 1, Colour{static_cast<std::uint32_t>(x * 0x0B3D17)});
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

TEST(PngFrames, AFrameThatChangedNothingSharesTheDataOfTheOneBefore) {
    PngFrames frames;
    Bitmap frame(9, 40, Colour{0x20B0F0});
    const Png first = frames.encode(frame, {0, 0, 9, 40});
    EXPECT_EQ(frames.encode(frame, {0, 0, 0, 0}), first);
    // A change outside the picture is none.
    EXPECT_EQ(frames.encode(frame, {9, 0, 12, 40}), first);
    frame.setPixel(8, 39, Colour{0x0000FF});
    expectPicture(frames.encode(frame, {8, 39, 9, 40}), frame, 1);
}

TEST(PngFrames, EnlargedFramesAreTheirPicturesEachPixelASquare) {
    PngFrames frames(3);
    Bitmap frame(11, 9, Colour{0xFFFFFF});
    frame.setPixel(0, 0, Colour{0x0000FF});
    expectPicture(frames.encode(frame, {0, 0, 11, 9}), frame, 0, 3);
    // The changed rows' enlargement crosses the bands' boundary (row 16).
    frame.fill({2, 5, 7, 6}, Colour{0x00FF00});
    frame.setPixel(10, 8, Colour{0xFF0000});
    expectPicture(frames.encode(frame, {2, 5, 11, 9}), frame, 1, 3);
}

// The palette holds 256 colours; the first frame with one more turns the
// files to RGB, every band of them.
TEST(PngFrames, FramesOfMoreThanTheColoursOfAPaletteTurnToRgb) {
    PngFrames frames;
    Bitmap frame(16, 40, Colour{0});
    for (int i = 0; i < 255; ++i) frame.setPixel(i % 16, i / 16, Colour{static_cast<std::uint32_t>(i + 1) * 0x010101u});
    const Png indexed = frames.encode(frame, {0, 0, 16, 40});
    expectPicture(indexed, frame, 0);
    EXPECT_EQ(readBack(indexed).format(), QImage::Format_Indexed8);
    frame.setPixel(5, 39, Colour{0xABCDEF});
    const Png rgb = frames.encode(frame, {5, 39, 6, 40});
    expectPicture(rgb, frame, 1);
    EXPECT_NE(readBack(rgb).format(), QImage::Format_Indexed8);
    frame.setPixel(1, 1, Colour{0x123456});
    expectPicture(frames.encode(frame, {1, 1, 2, 2}), frame, 2);
}

}  // namespace
