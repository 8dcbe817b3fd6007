// Numbers drawn through the Step Through picture's text cache against the
// same numbers drawn by the font engine itself, on a background that shows
// any pixel the cache would get wrong.

#include <gtest/gtest.h>

#include <string>

#include "platform/qt/qttextrenderer.h"
#include "platform/textconv.h"
#include "stepwin/picturesampling.h"
#include "stepwin/textcache.h"

namespace {

// Stripes of three colours, so that an edge blended into the background
// or a pixel left out differs from the engine's.
Bitmap striped(int width = 160, int height = 90) {
    Bitmap bitmap(width, height, clWhite);
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x)
            bitmap.setPixel(x, y, (x + 2 * y) % 3 == 0 ? clSilver : (x % 5 == 0 ? clRed : clWhite));
    return bitmap;
}

TEST(TextCache, DrawsTheEnginesPixelsAgainAndAgain) {
    QtTextRenderer engine;
    TextCache cache(engine);
    // The picture's font, and a larger one in red.
    for (const CanvasFont& font : {CanvasFont{"Times New Roman", 8}, CanvasFont{"", 12, clRed}}) {
        Bitmap direct = striped();
        Bitmap cached = striped();
        // Twice each: drawn into the cache, then copied from it; at the
        // edges, clipped; beyond them by up to two ems, left out.
        for (int round = 0; round < 2; ++round)
            for (int n = 0; n < 60; ++n) {
                const std::u32string text = integerToText(n * 37);
                const int x = (n * 23) % 220 - 40;
                const int y = (n * 11) % 150 - 32;
                engine.drawText(direct, x, y, text, font, n % 4 == 0 ? clSilver : clWhite);
                cache.drawText(cached, x, y, text, font, n % 4 == 0 ? clSilver : clWhite);
            }
        EXPECT_TRUE(direct == cached) << "font size " << font.size;
    }
}

// More texts than the cache's table first holds, and than the cache keeps
// before it starts afresh, each drawn twice: every one is the engine's text
// each time, so no text is ever taken for another.
TEST(TextCache, ManyTextsEachStayTheirOwn) {
    QtTextRenderer engine;
    TextCache cache(engine);
    const CanvasFont font{"Times New Roman", 8};
    for (int round = 0; round < 2; ++round)
        for (int n = 0; n < 17000; n += round == 0 ? 1 : 7) {
            const std::u32string text = integerToText(n);
            Bitmap direct(48, 24, clWhite);
            Bitmap cached(48, 24, clWhite);
            engine.drawText(direct, 3, 4, text, font, clWhite);
            cache.drawText(cached, 3, 4, text, font, clWhite);
            ASSERT_TRUE(direct == cached) << "round " << round << ", text " << n;
        }
}

// Texts that read as the same number, or as its negative, are each
// looked up as their own, drawn in turn twice.
TEST(TextCache, TextsThatReadAsOneNumberStayTheirOwn) {
    QtTextRenderer engine;
    TextCache cache(engine);
    const CanvasFont font{"Times New Roman", 8};
    for (int round = 0; round < 2; ++round)
        for (const std::u32string_view text : {U"7", U"07", U"-7", U"-07", U"0", U"-0", U"00", U"70", U"-1"}) {
            Bitmap direct(48, 24, clWhite);
            Bitmap cached(48, 24, clWhite);
            engine.drawText(direct, 3, 4, text, font, clWhite);
            cache.drawText(cached, 3, 4, text, font, clWhite);
            EXPECT_TRUE(direct == cached) << "round " << round << ", text " << std::string(text.begin(), text.end());
        }
}

// The pixels of whole that a bitmap sampling it every step pixels shows.
Bitmap sampledFrom(const Bitmap& whole, int step) {
    const PictureSampling sampling{{0, 0}, step};
    const PixelRect size = sampling.bitmapRect({0, 0, whole.width(), whole.height()});
    Bitmap sampled(size.right, size.bottom, clWhite);
    for (int v = 0; v < size.bottom; ++v)
        for (int u = 0; u < size.right; ++u) {
            const ImagePoint p = sampling.picturePixel(u, v);
            sampled.setPixel(u, v, whole.pixel(p.x, p.y));
        }
    return sampled;
}

// Numbers of one to five digits, as the i-th differs from the one before.
std::u32string numberOfDigits(int i) {
    constexpr int kFirst[] = {1, 10, 100, 1000, 10000};
    constexpr int kCount[] = {9, 90, 900, 9000, 90000};
    return integerToText(kFirst[i % 5] + (i * 7919) % kCount[i % 5]);
}

// Numbers of one to five digits drawn on a bitmap that samples the picture,
// at every phase of the sampling and across the bitmap's edges, then each
// again elsewhere at the same phase and at the next one: the bitmap shows
// the pixels of the numbers drawn on the whole picture.
TEST(TextCache, DrawsTheSampledPixelsOfTheWholePicture) {
    QtTextRenderer engine;
    const CanvasFont font{"Times New Roman", 8};
    for (const int step : {2, 3, 4, 5, 8}) {
        TextCache cache(engine);
        Bitmap whole = striped(400, 240);
        Bitmap sampled = sampledFrom(whole, step);
        for (int round = 0; round < 3; ++round)
            for (int i = 0; i < step * step; ++i) {
                const int phaseX = (i % step + (round == 2 ? 1 : 0)) % step;
                const int phaseY = i / step;
                // Blocks from left of and above the bitmap to beyond it.
                const int x = step * ((i * 37 + round * 11) % (440 / step) - 30 / step) + phaseX;
                const int y = step * ((i * 23 + round * 7) % (270 / step) - 15 / step) + phaseY;
                const Colour box = i % 3 == 0 ? clSilver : clWhite;
                const std::u32string text = numberOfDigits(i);
                engine.drawText(whole, x, y, text, font, box);
                cache.drawSampledText(sampled, step, x, y, text, font, box);
            }
        EXPECT_TRUE(sampled == sampledFrom(whole, step)) << "step " << step;
    }
}

}  // namespace
