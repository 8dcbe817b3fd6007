#pragma once

#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/textrenderer.h"

// A canvas on a bitmap, created white. Rectangles, lines and pixels are
// painted here exactly; text goes through the font engine.
class BitmapCanvas final : public Canvas {
public:
    BitmapCanvas(int width, int height, TextRenderer& text);

    const Bitmap& bitmap() const { return bitmap_; }

protected:
    void paintRectangle(int x1, int y1, int x2, int y2, Colour pen, Colour brush) override;
    int paintText(int x, int y, std::u32string_view text, const CanvasFont& font,
                  Colour box) override;
    void paintLine(ImagePoint from, ImagePoint to, Colour pen) override;
    void paintPixel(int x, int y, Colour c) override;

private:
    Bitmap bitmap_;
    TextRenderer* text_;
};
