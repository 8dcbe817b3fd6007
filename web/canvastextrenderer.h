#pragma once

#include "platform/textrenderer.h"

// Text through the browser's canvas: the page measures it with its own
// fonts and draws it, box and glyphs, into the bitmap's memory, so that text
// takes its place in the painting order like every other operation.
class CanvasTextRenderer final : public TextRenderer {
public:
    int textWidth(std::u32string_view text, const CanvasFont& font) override;
    void drawText(Bitmap& bitmap, int x, int y, std::u32string_view text, const CanvasFont& font,
                  Colour boxColour) override;

    // The box the page draws a text on, as high as the face and with its
    // baseline at the face's ascent, in pixels.
    struct FontBox {
        int ascent;
        int height;
    };
    FontBox fontBox(const CanvasFont& font);
};
