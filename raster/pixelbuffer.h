#pragma once

#include <cstddef>
#include <cstdint>

// A caller's pixel buffer: height rows of width pixels of type Pixel, row 0
// at data and each next row stride bytes after the one before. Cell (x, y) of
// a drawing is pixel x of row y.
template <class Pixel>
struct PixelBuffer {
    Pixel* data = nullptr;
    int width = 0;
    int height = 0;
    std::ptrdiff_t stride = 0;

    // Whether the fields describe a buffer: data, a positive size, and a
    // stride of whole pixels that holds a row.
    bool valid() const {
        return data != nullptr && width > 0 && height > 0 &&
               stride % static_cast<std::ptrdiff_t>(sizeof(Pixel)) == 0 &&
               stride >= static_cast<std::ptrdiff_t>(sizeof(Pixel)) * width;
    }

    Pixel* row(int y) const {
        return reinterpret_cast<Pixel*>(reinterpret_cast<std::byte*>(data) + y * stride);
    }
};

// The pixel values the colours of a drawing's cells are written as: black
// for the thin line, the pattern colours for the thick lines.
template <class Pixel>
struct CellPixels {
    Pixel black;
    Pixel gray;
    Pixel silver;
    Pixel white;
};
