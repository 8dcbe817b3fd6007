#pragma once

#include <optional>

#include "platform/bitmap.h"
#include "platform/canvasdevice.h"

// How a bitmap shows a region of the picture at a reduction: its pixel
// (u, v) shows the picture pixel (origin.x + step·u + step / 2,
// origin.y + step·v + step / 2), the middle pixel of its step x step block
// (the one whose area holds the block's centre, as a painter's aliased
// fill decides which pixel a shape covers). Step 1 shows every pixel.
struct PictureSampling {
    ImagePoint origin;
    int step = 1;

    // The picture pixel that bitmap pixel (u, v) shows.
    ImagePoint picturePixel(int u, int v) const {
        return {origin.x + step * u + step / 2, origin.y + step * v + step / 2};
    }
    // The bitmap pixel that shows picture pixel p, when one does.
    std::optional<ImagePoint> bitmapPixel(ImagePoint p) const {
        const int x = p.x - origin.x - step / 2;
        const int y = p.y - origin.y - step / 2;
        if (floorMod(x) != 0 || floorMod(y) != 0) return std::nullopt;
        return ImagePoint{floorDiv(x), floorDiv(y)};
    }
    // The bitmap pixels whose picture pixels lie in r (picture pixels).
    PixelRect bitmapRect(PixelRect r) const {
        return {firstAtOrAfter(r.left - origin.x), firstAtOrAfter(r.top - origin.y),
                firstAtOrAfter(r.right - origin.x), firstAtOrAfter(r.bottom - origin.y)};
    }
    // The bitmap pixels whose blocks reach into r: every pixel a change of r
    // may change.
    PixelRect blocksReaching(PixelRect r) const {
        return {floorDiv(r.left - origin.x), floorDiv(r.top - origin.y),
                floorDiv(r.right - origin.x - 1) + 1, floorDiv(r.bottom - origin.y - 1) + 1};
    }

private:
    int floorDiv(int a) const { return a >= 0 ? a / step : -((-a + step - 1) / step); }
    int floorMod(int a) const { return a - floorDiv(a) * step; }
    // The first u whose pixel lies at or after offset a from the origin.
    int firstAtOrAfter(int a) const { return floorDiv(a - step / 2 + step - 1); }
};
