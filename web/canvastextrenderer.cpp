/*
 * Measures and draws text by calling the page's scripts with pointers into the module's memory.
 * The text goes with its length, so it needs no terminating zero, while the face name is read up
 * to its zero. Measuring and drawing both size the font through emPixels, so a measured width fits
 * the text later drawn.
 */
#include "web/canvastextrenderer.h"

#include <emscripten/emscripten.h>

#include <cstdint>

// The page's scripts give the module textWidth, fontBox and drawText
// (canvastext.js).
// Texts cross as code points; colours as 0x00BBGGRR.
EM_JS(int, pageTextWidth, (const char32_t* text, int length, const char* face, int em), {
    const codes = HEAPU32.subarray(text >> 2, (text >> 2) + length);
    return Module.textWidth(String.fromCodePoint(...codes), UTF8ToString(face), em);
});

// The pixel array is a view, not a copy, so what the script writes lands in the bitmap itself. It
// spans width * height * 4 bytes, which needs rows without padding.
EM_JS(void, pageDrawText,
      (std::uint32_t* pixels, int width, int height, int x, int y, const char32_t* text,
       int length, const char* face, int em, std::uint32_t colour, std::uint32_t box), {
    const codes = HEAPU32.subarray(text >> 2, (text >> 2) + length);
    const rgba = new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4);
    Module.drawText(rgba, width, height, x, y, String.fromCodePoint(...codes),
                    UTF8ToString(face), em, colour, box);
});

// HEAP32 counts in four-byte steps: a box at address 4096 gets its ascent at index 1024 and its
// height at 1025.
EM_JS(void, pageFontBox, (const char* face, int em, int* box), {
    const [ascent, height] = Module.fontBox(UTF8ToString(face), em);
    HEAP32[box >> 2] = ascent;
    HEAP32[(box >> 2) + 1] = height;
});

int CanvasTextRenderer::textWidth(std::u32string_view text, const CanvasFont& font) {
    return pageTextWidth(text.data(), static_cast<int>(text.size()), font.name.c_str(),
                         emPixels(font.size));
}

CanvasTextRenderer::FontBox CanvasTextRenderer::fontBox(const CanvasFont& font) {
    int box[2] = {0, 0};
    pageFontBox(font.name.c_str(), emPixels(font.size), box);
    return {box[0], box[1]};
}

void CanvasTextRenderer::drawText(Bitmap& bitmap, int x, int y, std::u32string_view text,
                                  const CanvasFont& font, Colour boxColour) {
    // No text reaches the bitmap from beyond its right or bottom edge; the
    // page clips the rest.
    if (x >= bitmap.width() || y >= bitmap.height()) return;
    pageDrawText(bitmap.data(), bitmap.width(), bitmap.height(), x, y, text.data(),
                 static_cast<int>(text.size()), font.name.c_str(), emPixels(font.size),
                 font.colour.ref, boxColour.ref);
}
