#include "stepwin/sampleddevice.h"

#include <algorithm>

#include "platform/linepixels.h"

namespace {

// The size of the bitmap that samples a picture of width x height pixels.
PixelRect sampledSize(int width, int height, int step) {
    return PictureSampling{{0, 0}, step}.bitmapRect({0, 0, width, height});
}

}  // namespace

SampledDevice::SampledDevice(int width, int height, int step, TextCache& text)
    : sampling_{{0, 0}, step},
      bitmap_(sampledSize(width, height, step).right, sampledSize(width, height, step).bottom, clWhite),
      text_(&text) {}

void SampledDevice::reset(int width, int height, int step) {
    sampling_.step = step;
    const PixelRect size = sampledSize(width, height, step);
    bitmap_.reset(size.right, size.bottom, clWhite);
}

void SampledDevice::copyFrom(const SampledDevice& other, PixelRect rect) {
    const auto within = bitmap_.clip(rect);
    if (!within) return;
    const std::uint32_t* from = other.bitmap_.data();
    std::uint32_t* to = bitmap_.data();
    const auto width = static_cast<std::size_t>(bitmap_.width());
    for (int y = within->top; y < within->bottom; ++y) {
        const std::size_t row = static_cast<std::size_t>(y) * width;
        std::copy(from + row + within->left, from + row + within->right, to + row + within->left);
    }
}

void SampledDevice::paintRectangle(int x1, int y1, int x2, int y2, Colour pen, Colour brush) {
    // The whole rectangle in the pen colour, then its inside in the brush
    // colour, leaves the 1-pixel ring in the pen colour.
    bitmap_.fill(sampling_.bitmapRect({x1, y1, x2, y2}), pen);
    bitmap_.fill(sampling_.bitmapRect({x1 + 1, y1 + 1, x2 - 1, y2 - 1}), brush);
}

void SampledDevice::paintText(ImagePoint at, std::u32string_view text, const CanvasFont& font,
                              Colour box) {
    text_->drawSampledText(bitmap_, sampling_.step, at.x, at.y, text, font, box);
}

void SampledDevice::paintLine(ImagePoint from, ImagePoint to, Colour pen) {
    const int step = sampling_.step;
    const int half = step / 2;
    // A line with no sample in its box, as most of the short lines between
    // cells at a reduction, paints nothing.
    const PixelRect box = sampling_.bitmapRect({std::min(from.x, to.x), std::min(from.y, to.y),
                                                std::max(from.x, to.x) + 1, std::max(from.y, to.y) + 1});
    if (box.empty()) return;
    // Only the line's pixels that fall on the bitmap's samples count; the
    // picture's extent keeps the walk to the part the bitmap shows.
    forEachLinePixel(from, to, bitmap_.width() * step, bitmap_.height() * step, [&](int x, int y) {
        if (x % step == half && y % step == half) bitmap_.setPixel(x / step, y / step, pen);
    });
}

void SampledDevice::paintPixel(ImagePoint at, Colour c) {
    if (const auto p = sampling_.bitmapPixel(at)) bitmap_.setPixel(p->x, p->y, c);
}
