#pragma once

#include <string_view>

#include "platform/canvasfont.h"
#include "platform/colour.h"

// An image position in pixels: x grows to the right, y downwards.
struct ImagePoint {
    int x = 0;
    int y = 0;

    friend bool operator==(ImagePoint, ImagePoint) = default;
};

// Takes the canvas's paintings: a bitmap, a vector file, or several at once.
// Each operation clips to the device's picture.
class PaintingDevice {
public:
    virtual ~PaintingDevice() = default;

    // x1 <= x < x2, y1 <= y < y2: the outermost ring in pen, the rest in brush.
    virtual void paintRectangle(int x1, int y1, int x2, int y2, Colour pen, Colour brush) = 0;

    // Text with the top-left corner of its first character cell at `at`, on
    // an opaque box of colour box.
    virtual void paintText(ImagePoint at, std::u32string_view text, const CanvasFont& font,
                           Colour box) = 0;

    // A 1-pixel line from `from` up to, but not including, `to`.
    virtual void paintLine(ImagePoint from, ImagePoint to, Colour pen) = 0;

    virtual void paintPixel(ImagePoint at, Colour c) = 0;
};

// What a canvas paints on: a painting device that also measures text, so
// that the canvas knows where its text output ends.
class CanvasDevice : public PaintingDevice {
public:
    // Width in pixels of text in font.
    virtual int textWidth(std::u32string_view text, const CanvasFont& font) = 0;
};
