#pragma once

#include <string>

#include "platform/textrenderer.h"

// A stand-in font engine with fixed metrics: every character is a cell of
// kCharWidth x kCharHeight pixels, drawn as the opaque box with one pixel of
// the font colour at its top-left corner.
class BoxTextRenderer final : public TextRenderer {
public:
    static constexpr int kCharWidth = 6;
    static constexpr int kCharHeight = 12;

    int textWidth(std::u32string_view text, const CanvasFont&) override {
        return kCharWidth * static_cast<int>(text.size());
    }

    void drawText(Bitmap& bitmap, int x, int y, std::u32string_view text, const CanvasFont& font,
                  Colour boxColour) override {
        const int width = textWidth(text, font);
        bitmap.fill({x, y, x + width, y + kCharHeight}, boxColour);
        if (!text.empty()) bitmap.setPixel(x, y, font.colour);
        lastFont = font;
        lastText = text;
    }

    CanvasFont lastFont;
    std::u32string lastText;
};
