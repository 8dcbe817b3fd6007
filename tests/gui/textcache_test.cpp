// Numbers drawn through the Step Through picture's text cache against the
// same numbers drawn by the font engine itself, on a background that shows
// any pixel the cache would get wrong.

#include <gtest/gtest.h>

#include <string>

#include "platform/qt/qttextrenderer.h"
#include "platform/textconv.h"
#include "stepwin/textcache.h"

namespace {

// Stripes of three colours, so that an edge blended into the background
// or a pixel left out differs from the engine's.
Bitmap striped() {
    Bitmap bitmap(160, 90, clWhite);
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

}  // namespace
