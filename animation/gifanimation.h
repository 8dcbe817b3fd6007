#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/bitmap.h"

// An animated GIF built frame by frame from whole pictures of one size. The
// file holds one exact palette of every colour the frames use (no
// dithering), so it can be written only while they use at most 256. Each
// frame after the first keeps only the rectangle that changed and lays it
// over the frame before; the animation plays once and rests on its last
// frame.
class GifAnimation {
public:
    GifAnimation(int width, int height) : width_(width), height_(height) {}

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
    struct Frame {
        PixelRect rect;
        std::vector<std::uint32_t> pixels;  // Colour values, row by row
        int delayCentiseconds;
    };

    int width_;
    int height_;
    std::vector<Frame> frames_;
    std::optional<Bitmap> previous_;
};

// The picture enlarged factor times, each pixel a factor x factor square.
Bitmap enlarged(const Bitmap& picture, int factor);
