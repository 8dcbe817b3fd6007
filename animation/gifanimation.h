#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/bitmap.h"

// An animated GIF built frame by frame from whole pictures of one size,
// enlarged `scale` times (each pixel a scale x scale square). The
// file holds one exact palette of every colour the frames use (no
// dithering), so it can be written only while they use at most 256. Each
// frame after the first keeps only the rectangle that changed and lays it
// over the frame before; within that rectangle the pixels that did not
// change are written transparent when that makes the frame smaller. The
// animation plays once and rests on its last frame. The frames are kept at
// the pictures' own size until they are encoded, so their memory does not
// grow with the scale.
class GifAnimation {
public:
    GifAnimation(int width, int height, int scale = 1) : width_(width), height_(height), scale_(scale) {}

    // Adds picture (width x height) shown for delayMs milliseconds, kept to
    // the GIF's hundredths of a second. Only the part within `changed` is
    // compared with the frame before, when the caller knows that nothing
    // outside it changed.
    void addFrame(const Bitmap& picture, int delayMs, std::optional<PixelRect> changed = {});

    int frameCount() const { return static_cast<int>(frames_.size()); }

    // The GIF file, or the reason it cannot be written.
    struct Result {
        std::vector<std::uint8_t> bytes;
        std::optional<std::string> error;
    };
    Result encode() const;

private:
    // Marks a pixel of a frame that is the same as in the frame before.
    static constexpr std::uint16_t kUnchanged = 0x8000;

    struct Frame {
        PixelRect rect;  // in the file's pixels
        // The file's pixels a kept pixel stands for across and down: the
        // scale, or 1 for the pixel that carries an unchanged frame's delay.
        int pixelScale;
        // Each kept pixel's colour as its place in colours_, row by row,
        // with kUnchanged added where the frame before shows it already.
        std::vector<std::uint16_t> pixels;
        bool anyUnchanged = false;
        int delayCentiseconds;
    };

    std::optional<PixelRect> changedRect(const Bitmap& picture, PixelRect within) const;
    std::uint16_t colourIndex(std::uint32_t pixel);

    int width_;
    int height_;
    int scale_;
    std::vector<Frame> frames_;
    std::optional<Bitmap> previous_;
    // The colours in the order of their first use, as the bitmap holds them.
    std::vector<std::uint32_t> colours_;
    std::unordered_map<std::uint32_t, std::uint16_t> indexOf_;
};
