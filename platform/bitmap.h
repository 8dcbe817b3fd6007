#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/colour.h"

// A half-open pixel rectangle: left <= x < right, top <= y < bottom.
struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool empty() const { return right <= left || bottom <= top; }
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// A picture of width x height pixels; (0, 0) is the top-left pixel, x grows
// to the right and y downwards.
//
// Each pixel is a 32-bit word holding a Colour (red in the low byte) with the
// top byte set to 0xFF, so that the memory reads R, G, B, 0xFF: the layout of
// an RGBX image, which font engines can draw into directly. pixel() hands
// back the plain Colour without that byte.
class Bitmap {
public:
    Bitmap(int width, int height, Colour fill);

    // Makes it a picture of width x height pixels of fill, in the memory it
    // holds where that is large enough.
    void reset(int width, int height, Colour fill);

    int width() const { return width_; }
    int height() const { return height_; }
    bool contains(int x, int y) const;

    Colour pixel(int x, int y) const;
    void setPixel(int x, int y, Colour c);  // a pixel outside is left alone

    // The part of r inside the bitmap, or nothing when no pixel of r lies
    // inside: the clipping of fill. Pixels clip in setPixel, lines keep to
    // the bitmap's steps (forEachLinePixel) and text clips in the font
    // engine's painter.
    std::optional<PixelRect> clip(PixelRect r) const;

    void fill(PixelRect r, Colour c);  // clipped by clip

    std::uint32_t* data() { return pixels_.data(); }
    const std::uint32_t* data() const { return pixels_.data(); }
    int bytesPerLine() const { return width_ * 4; }

    friend bool operator==(const Bitmap&, const Bitmap&) = default;

private:
    static constexpr std::uint32_t kOpaque = 0xFF000000u;

    int width_;
    int height_;
    std::vector<std::uint32_t> pixels_;
};
