#pragma once

#include "platform/bitmap.h"
#include "platform/canvasdevice.h"
#include "stepwin/picturesampling.h"
#include "stepwin/textcache.h"

// Paints a picture at a reduction on a bitmap, created white: bitmap pixel
// (u, v) takes what the picture's pixel (step·u + step / 2,
// step·v + step / 2) would take (PictureSampling from (0, 0)). Each
// operation writes only the pixels it reaches in the bitmap, so a picture
// zoomed out costs its bitmap's pixels, not the picture's. At step 1 it
// paints as a BitmapDevice does.
class SampledDevice final : public PaintingDevice {
public:
    // A bitmap for a picture of width x height pixels.
    SampledDevice(int width, int height, int step, TextCache& text);

    const Bitmap& bitmap() const { return bitmap_; }
    int step() const { return sampling_.step; }
    // Starts again on a white bitmap, keeping its memory where it is enough.
    void reset(int width, int height, int step);
    // Takes the pixels of rect, in bitmap pixels, from a device of the same
    // size.
    void copyFrom(const SampledDevice& other, PixelRect rect);

    void paintRectangle(int x1, int y1, int x2, int y2, Colour pen, Colour brush) override;
    void paintText(ImagePoint at, std::u32string_view text, const CanvasFont& font,
                   Colour box) override;
    void paintLine(ImagePoint from, ImagePoint to, Colour pen) override;
    void paintPixel(ImagePoint at, Colour c) override;

private:
    PictureSampling sampling_;
    Bitmap bitmap_;
    TextCache* text_;
};
