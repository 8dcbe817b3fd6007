#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/bitmap.h"

// Encodes the frames of an animation one after another as PNG files, each
// a whole picture (8-bit RGB), compressing again only the rows a frame
// changed: every row is filtered (Sub) and deflated on its own, at zlib's
// fastest level, from a reset compressor, so the other rows keep their
// bytes from the frame before.
class PngFrames {
public:
    // The next frame as PNG file data; changed holds every pixel that differs
    // from the frame before (a frame of another size is compressed whole).
    // No value when zlib fails.
    std::optional<std::vector<std::uint8_t>> encode(const Bitmap& frame, PixelRect changed);

private:
    struct Row {
        std::vector<std::uint8_t> deflated;
        std::uint32_t adler = 1;  // of the row's filtered bytes
    };
    bool deflateRow(const Bitmap& frame, int y);

    int width_ = -1;
    int height_ = -1;
    std::vector<Row> rows_;
    std::vector<std::uint8_t> filtered_;  // one row's filter type and bytes
};
