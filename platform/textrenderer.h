#pragma once

#include <string_view>

#include "platform/bitmap.h"
#include "platform/canvasfont.h"

// Draws text into a bitmap with a real font engine, so that the canvas core
// stays free of any toolkit.
class TextRenderer {
public:
    virtual ~TextRenderer() = default;

    // Width in pixels of text in font.
    virtual int textWidth(std::u32string_view text, const CanvasFont& font) = 0;

    // Draws text with the top-left corner of its first character cell at
    // (x, y): glyphs in the font's colour on an opaque box of boxColour over
    // the text's character cells, clipped to the bitmap. Text that cannot
    // reach the bitmap costs next to nothing.
    virtual void drawText(Bitmap& bitmap, int x, int y, std::u32string_view text,
                          const CanvasFont& font, Colour boxColour) = 0;
};
