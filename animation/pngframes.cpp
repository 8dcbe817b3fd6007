#include "animation/pngframes.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

namespace {

constexpr std::array<std::uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::uint8_t kNoFilter = 0;
constexpr std::uint8_t kSubFilter = 1;
constexpr std::size_t kPaletteSize = 256;
constexpr int kMemoryLevel = 5;
// The zlib stream's header for the fastest level (CMF 0x78: deflate with a
// 32 KB window; FLG 0x01: the check bits, fastest).
constexpr std::array<std::uint8_t, 2> kZlibHeader{0x78, 0x01};
// An empty final block (fixed codes, end of block only), after the bands'
// blocks, none of which is final.
constexpr std::array<std::uint8_t, 2> kFinalBlock{0x03, 0x00};

void putBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// A chunk: its length, type and data, and the CRC of type and data.
template <typename Fill>
void putChunk(std::vector<std::uint8_t>& out, std::string_view type, Fill fill) {
    const std::size_t lengthAt = out.size();
    putBigEndian(out, 0);
    const std::size_t typeAt = out.size();
    out.insert(out.end(), type.begin(), type.end());
    fill(out);
    const auto length = static_cast<std::uint32_t>(out.size() - typeAt - type.size());
    for (int i = 0; i < 4; ++i) out[lengthAt + i] = static_cast<std::uint8_t>(length >> (24 - 8 * i));
    const uLong crc = crc32(0L, out.data() + typeAt, static_cast<uInt>(out.size() - typeAt));
    putBigEndian(out, static_cast<std::uint32_t>(crc));
}

}  // namespace

struct PngFrames::Compressor {
    z_stream stream{};
    bool ready = false;
    ~Compressor() {
        if (ready) deflateEnd(&stream);
    }
};

PngFrames::PngFrames(int scale) : scale_(scale), compressor_(std::make_unique<Compressor>()) {}

PngFrames::~PngFrames() = default;

bool PngFrames::takeColours(const Bitmap& picture, PixelRect r) {
    if (!indexed_) return false;
    places_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
    std::uint32_t last = 0;
    std::uint8_t place = 0;
    bool any = false;
    for (int y = r.top; y < r.bottom; ++y) {
        const std::ptrdiff_t rowStart = static_cast<std::ptrdiff_t>(y) * width_;
        const std::uint32_t* row = picture.data() + rowStart;
        std::uint8_t* places = places_.data() + rowStart;
        for (int x = r.left; x < r.right; ++x) {
            // Neighbouring pixels mostly share their colour: look up only a new one.
            if (!any || row[x] != last) {
                last = row[x];
                any = true;
                const auto [at, added] = placeOf_.try_emplace(last, static_cast<std::uint8_t>(palette_.size()));
                if (added) {
                    if (palette_.size() == kPaletteSize) {
                        indexed_ = false;
                        places_ = {};
                        return true;
                    }
                    palette_.push_back(last);
                }
                place = at->second;
            }
            places[x] = place;
        }
    }
    return false;
}

void PngFrames::filterRow(const Bitmap& picture, int sourceRow, std::uint8_t* out) const {
    *out++ = indexed_ ? kNoFilter : kSubFilter;
    if (indexed_) {
        const std::uint8_t* places = places_.data() + static_cast<std::ptrdiff_t>(sourceRow) * width_;
        if (scale_ == 1) {
            std::memcpy(out, places, static_cast<std::size_t>(width_));
            return;
        }
        for (int x = 0; x < width_; ++x)
            for (int i = 0; i < scale_; ++i) *out++ = places[x];
        return;
    }
    const std::uint32_t* pixels = picture.data() + static_cast<std::ptrdiff_t>(sourceRow) * width_;
    // Sub filter: each byte less the same channel of the pixel to its left,
    // which within an enlarged pixel is the pixel itself.
    std::uint32_t left = 0;
    for (int x = 0; x < width_; ++x) {
        const std::uint32_t p = pixels[x];  // red in the low byte
        for (int i = 0; i < scale_; ++i) {
            for (int c = 0; c < 3; ++c) *out++ = static_cast<std::uint8_t>((p >> (8 * c)) - (left >> (8 * c)));
            left = p;
        }
    }
}

bool PngFrames::deflateBand(const Bitmap& picture, int band) {
    const int outHeight = height_ * scale_;
    const int top = band * kBandRows;
    const int bottom = std::min(top + kBandRows, outHeight);
    const std::size_t rowLength = 1 + static_cast<std::size_t>(width_) * scale_ * (indexed_ ? 1 : 3);
    filtered_.resize(rowLength * static_cast<std::size_t>(bottom - top));
    for (int y = top; y < bottom; ++y) {
        std::uint8_t* row = filtered_.data() + rowLength * static_cast<std::size_t>(y - top);
        // The rows of one enlarged pixel are the same.
        if (y > top && y / scale_ == (y - 1) / scale_)
            std::memcpy(row, row - rowLength, rowLength);
        else
            filterRow(picture, y / scale_, row);
    }
    Band& out = bands_[static_cast<std::size_t>(band)];
    out.length = filtered_.size();
    out.adler = static_cast<std::uint32_t>(adler32(1L, filtered_.data(), static_cast<uInt>(filtered_.size())));

    z_stream& z = compressor_->stream;
    if (!compressor_->ready) {
        // Raw deflate, so that the bands' blocks join into one stream; a
        // small hash table (memory level 5), since every band clears it and
        // a larger one finds no more in a band's few kilobytes.
        if (deflateInit2(&z, Z_BEST_SPEED, Z_DEFLATED, -15, kMemoryLevel, Z_DEFAULT_STRATEGY) != Z_OK) return false;
        compressor_->ready = true;
    } else if (deflateReset(&z) != Z_OK) {
        return false;
    }
    out.deflated.resize(deflateBound(&z, static_cast<uLong>(filtered_.size())) + 16);
    z.next_in = filtered_.data();
    z.avail_in = static_cast<uInt>(filtered_.size());
    z.next_out = out.deflated.data();
    z.avail_out = static_cast<uInt>(out.deflated.size());
    // A full flush ends the band on a byte with no reference to what came
    // before; the block is not final.
    const int status = deflate(&z, Z_FULL_FLUSH);
    const bool done = status == Z_OK && z.avail_in == 0 && z.avail_out > 0;
    out.deflated.resize(out.deflated.size() - z.avail_out);
    return done;
}

std::vector<std::uint8_t> PngFrames::file() const {
    std::size_t deflated = 0;
    for (const Band& band : bands_) deflated += band.deflated.size();
    std::vector<std::uint8_t> png(kSignature.begin(), kSignature.end());
    png.reserve(deflated + 3 * palette_.size() + 128);
    putChunk(png, "IHDR", [this](std::vector<std::uint8_t>& out) {
        putBigEndian(out, static_cast<std::uint32_t>(width_ * scale_));
        putBigEndian(out, static_cast<std::uint32_t>(height_ * scale_));
        // 8 bits a sample, palette or RGB, deflate, adaptive filters, no interlace.
        out.insert(out.end(), {8, static_cast<std::uint8_t>(indexed_ ? 3 : 2), 0, 0, 0});
    });
    if (indexed_)
        putChunk(png, "PLTE", [this](std::vector<std::uint8_t>& out) {
            for (const std::uint32_t p : palette_)
                out.insert(out.end(), {static_cast<std::uint8_t>(p), static_cast<std::uint8_t>(p >> 8),
                                       static_cast<std::uint8_t>(p >> 16)});
        });
    putChunk(png, "IDAT", [this](std::vector<std::uint8_t>& out) {
        out.insert(out.end(), kZlibHeader.begin(), kZlibHeader.end());
        uLong adler = 1;
        for (const Band& band : bands_) {
            out.insert(out.end(), band.deflated.begin(), band.deflated.end());
            adler = adler32_combine(adler, band.adler, static_cast<z_off_t>(band.length));
        }
        out.insert(out.end(), kFinalBlock.begin(), kFinalBlock.end());
        putBigEndian(out, static_cast<std::uint32_t>(adler));
    });
    putChunk(png, "IEND", [](std::vector<std::uint8_t>&) {});
    return png;
}

std::shared_ptr<const std::vector<std::uint8_t>> PngFrames::encode(const Bitmap& picture, PixelRect changed) {
    if (picture.width() != width_ || picture.height() != height_) {
        width_ = picture.width();
        height_ = picture.height();
        const int outHeight = height_ * scale_;
        bands_.assign(static_cast<std::size_t>((outHeight + kBandRows - 1) / kBandRows), {});
        last_.reset();
        changed = {0, 0, width_, height_};
    }
    if (width_ <= 0 || height_ <= 0) return nullptr;
    const std::optional<PixelRect> within = picture.clip(changed);
    if (!within && last_) return last_;
    // The first frame is compressed whole, whatever changed says.
    const PixelRect rows = within && last_ ? *within : PixelRect{0, 0, width_, height_};
    const bool turnedRgb = takeColours(picture, rows);
    const int firstBand = turnedRgb ? 0 : rows.top * scale_ / kBandRows;
    const int endBand =
        turnedRgb ? static_cast<int>(bands_.size()) : (rows.bottom * scale_ + kBandRows - 1) / kBandRows;
    for (int band = firstBand; band < endBand; ++band)
        if (!deflateBand(picture, band)) {
            width_ = -1;  // the bands are not all sound: the next frame starts afresh
            return nullptr;
        }
    last_ = std::make_shared<const std::vector<std::uint8_t>>(file());
    return last_;
}
