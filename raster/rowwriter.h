#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "raster/pixelbuffer.h"
#include "raster/rowbox.h"

// Writes row spans of one pixel into a buffer where the walk would paint
// their cells: the spans' coordinates are unwrapped (see ParallelRows), the
// walk's wrap to 16 bits.
template <class Pixel>
class RowWriter {
public:
    RowWriter(const PixelBuffer<Pixel>& buffer, Pixel pixel)
        : buffer_(buffer), lastColumn_(std::min(buffer.width - 1, 32767)) {
        std::array<Pixel, 16 / sizeof(Pixel)> pixels;
        pixels.fill(pixel);
        std::memcpy(&block_, pixels.data(), sizeof block_);
    }

    // Whether every span in box lies in the buffer as it stands, unwrapped.
    bool holds(const RowBox& box) const {
        return box.left >= 0 && box.right <= lastColumn_ && box.bottom >= 0 &&
               box.top < std::min(buffer_.height, 32768);
    }

    // A span anywhere.
    void clipped(std::int32_t y, std::int32_t left, std::int32_t right) const {
        const auto row = static_cast<std::int16_t>(y);
        if (row < 0 || row >= buffer_.height) return;
        Pixel* const pixels = buffer_.row(row);
        // Columns past 32767 wrap to negative ones, outside; those below
        // -32768 wrap to 65536 more.
        write(pixels, left, right);
        if (left < -32768) write(pixels, left + 65536, right + 65536);
    }

    // A span in a box the buffer holds.
    void inside(std::int32_t y, std::int32_t left, std::int32_t right) const {
        fill(reinterpret_cast<std::byte*>(buffer_.row(y) + left), (right - left + 1) * sizeof(Pixel));
    }

private:
    void write(Pixel* pixels, std::int32_t from, std::int32_t to) const {
        from = std::max(from, 0);
        to = std::min(to, lastColumn_);
        if (from <= to) fill(reinterpret_cast<std::byte*>(pixels + from), (to - from + 1) * sizeof(Pixel));
    }

    // Sixteen bytes a store, a row's spans in overlapping stores from both
    // ends rather than in a tail of single pixels: spans of about the same
    // length take the same branches, which a call of memset would cost more
    // than. Longer spans go 64 bytes a turn.
    void fill(std::byte* at, std::size_t bytes) const {
        // A copy the stores cannot alias, kept in a vector register.
        const Block block = block_;
        const auto store = [&](std::byte* to, std::size_t size) { std::memcpy(to, &block, size); };
        const auto store64 = [&](std::byte* to) {
            for (int i = 0; i < 4; ++i) store(to + 16 * i, 16);
        };
        if (bytes > 64) {
            std::byte* const last = at + bytes - 64;
            for (; at < last; at += 64) store64(at);
            store64(last);
        } else if (bytes >= 32) {
            store(at, 16);
            store(at + 16, 16);
            store(at + bytes - 32, 16);
            store(at + bytes - 16, 16);
        } else if (bytes >= 16) {
            store(at, 16);
            store(at + bytes - 16, 16);
        } else if (bytes >= 8) {
            store(at, 8);
            store(at + bytes - 8, 8);
        } else if (bytes >= 4) {
            store(at, 4);
            store(at + bytes - 4, 4);
        } else if (bytes >= 2) {
            // Only byte pixels come this short.
            store(at, 2);
            store(at + bytes - 2, 2);
        } else {
            store(at, 1);
        }
    }

    const PixelBuffer<Pixel> buffer_;
    const std::int32_t lastColumn_;
    // Sixteen bytes of pixels as one vector: as an array, the compiler
    // would split it into two 8-byte registers and store half as wide.
    using Block = std::uint8_t __attribute__((vector_size(16)));
    Block block_;
};
