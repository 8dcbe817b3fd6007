#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/bitmap.h"

// Encodes the frames of an animation one after another as PNG files, each
// a whole picture enlarged `scale` times (each pixel a scale x scale
// square), compressing again only the bands of rows a frame changed.
//
// The file's rows are deflated in bands of kBandRows, each band from a
// reset compressor at zlib's fastest level and ended on a byte boundary, so
// the bands that did not change keep their bytes from the frame before.
// While the frames use at most 256 colours a pixel is a byte of the palette
// of the colours in the order of their first use (its places never change,
// so a new colour leaves the other bands as they were); past that, every
// frame from then on is 8-bit RGB, each row Sub-filtered.
class PngFrames {
public:
    static constexpr int kBandRows = 16;

    explicit PngFrames(int scale = 1);
    ~PngFrames();
    PngFrames(const PngFrames&) = delete;
    PngFrames& operator=(const PngFrames&) = delete;

    // The next frame, from picture, as PNG file data; changed (in the
    // picture's pixels) holds every pixel that differs from the frame before
    // (a picture of another size is compressed whole). A frame that changed
    // nothing shares the data of the frame before. Null when zlib fails.
    std::shared_ptr<const std::vector<std::uint8_t>> encode(const Bitmap& picture, PixelRect changed);

private:
    struct Band {
        std::vector<std::uint8_t> deflated;
        std::uint32_t adler = 1;  // of the band's filtered rows
        std::size_t length = 0;   // of the band's filtered rows
    };

    // Gives the colours within r their palette places and notes each
    // pixel's, or turns the frames into RGB when they do not fit the
    // palette; true when they turned.
    bool takeColours(const Bitmap& picture, PixelRect r);
    void filterRow(const Bitmap& picture, int sourceRow, std::uint8_t* out) const;
    bool deflateBand(const Bitmap& picture, int band);
    std::vector<std::uint8_t> file() const;

    int scale_;
    int width_ = -1;  // of the picture, not enlarged
    int height_ = -1;
    bool indexed_ = true;
    std::vector<std::uint32_t> palette_;  // pixels as the bitmap holds them
    std::unordered_map<std::uint32_t, std::uint8_t> placeOf_;
    // Each pixel's palette place, kept up to date where the frames changed;
    // empty once the frames are RGB.
    std::vector<std::uint8_t> places_;
    std::vector<Band> bands_;
    std::vector<std::uint8_t> filtered_;  // one band's filtered rows
    struct Compressor;  // zlib's stream, kept from band to band
    std::unique_ptr<Compressor> compressor_;
    std::shared_ptr<const std::vector<std::uint8_t>> last_;
};
