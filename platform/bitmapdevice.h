#pragma once

#include "platform/bitmap.h"
#include "platform/canvasdevice.h"
#include "platform/textrenderer.h"

// Paints on a bitmap, created white. Rectangles, lines and pixels are
// painted here exactly; text goes through the font engine.
class BitmapDevice final : public CanvasDevice {
public:
    BitmapDevice(int width, int height, TextRenderer& text);

    const Bitmap& bitmap() const { return bitmap_; }
    // Starts again on a white bitmap of width x height pixels.
    void reset(int width, int height) { bitmap_.reset(width, height, clWhite); }

    void paintRectangle(int x1, int y1, int x2, int y2, Colour pen, Colour brush) override;
    int textWidth(std::u32string_view text, const CanvasFont& font) override;
    void paintText(ImagePoint at, std::u32string_view text, const CanvasFont& font,
                   Colour box) override;
    void paintLine(ImagePoint from, ImagePoint to, Colour pen) override;
    void paintPixel(ImagePoint at, Colour c) override;

private:
    Bitmap bitmap_;
    TextRenderer* text_;
};
