/*
 * Keeps the pixels row by row in one vector, (x, y) at y * width + x, and sets the top byte on
 * every write so that whole bitmaps compare by value.
 */
#include "platform/bitmap.h"

#include <algorithm>
#include <cstddef>

// A negative size counts as 0 and gives an empty picture.
Bitmap::Bitmap(int width, int height, Colour fill)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_),
              fill.ref | kOpaque) {}

void Bitmap::reset(int width, int height, Colour fill) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill.ref | kOpaque);
}

bool Bitmap::contains(int x, int y) const {
    return x >= 0 && x < width_ && y >= 0 && y < height_;
}

// Checks no bounds, unlike setPixel: the caller must make sure that contains(x, y) holds.
Colour Bitmap::pixel(int x, int y) const {
    return Colour{pixels_[static_cast<std::size_t>(y) * width_ + x] & ~kOpaque};
}

void Bitmap::setPixel(int x, int y, Colour c) {
    if (contains(x, y)) pixels_[static_cast<std::size_t>(y) * width_ + x] = c.ref | kOpaque;
}

std::optional<PixelRect> Bitmap::clip(PixelRect r) const {
    // On a 10 x 5 bitmap {-2, 1, 4, 9} becomes {0, 1, 4, 5}; {12, 0, 15, 3} becomes {12, 0, 10,
    // 3}, which is empty.
    const PixelRect inside{std::max(r.left, 0), std::max(r.top, 0), std::min(r.right, width_),
                           std::min(r.bottom, height_)};
    if (inside.empty()) return std::nullopt;
    return inside;
}

void Bitmap::fill(PixelRect r, Colour c) {
    const auto inside = clip(r);
    if (!inside) return;
    for (int y = inside->top; y < inside->bottom; ++y) {
        auto row = pixels_.begin() + static_cast<std::ptrdiff_t>(y) * width_;
        std::fill(row + inside->left, row + inside->right, c.ref | kOpaque);
    }
}
