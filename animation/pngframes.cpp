#include "animation/pngframes.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

namespace {

constexpr std::array<std::uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::uint8_t kSubFilter = 1;
// The zlib stream's header for the fastest level (CMF 0x78: deflate with a
// 32 KB window; FLG 0x01: the check bits, fastest).
constexpr std::array<std::uint8_t, 2> kZlibHeader{0x78, 0x01};
// An empty final block (fixed codes, end of block only), after the rows'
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

bool PngFrames::deflateRow(const Bitmap& frame, int y) {
    // Sub filter: each byte less the same channel of the pixel to its left.
    const std::uint32_t* pixels = frame.data() + static_cast<std::size_t>(y) * frame.width();
    filtered_.resize(1 + 3 * static_cast<std::size_t>(frame.width()));
    filtered_[0] = kSubFilter;
    std::uint32_t left = 0;
    for (int x = 0; x < frame.width(); ++x) {
        const std::uint32_t p = pixels[x];  // red in the low byte
        for (int c = 0; c < 3; ++c)
            filtered_[1 + 3 * static_cast<std::size_t>(x) + c] =
                static_cast<std::uint8_t>((p >> (8 * c)) - (left >> (8 * c)));
        left = p;
    }
    Row& row = rows_[static_cast<std::size_t>(y)];
    row.adler = static_cast<std::uint32_t>(
        adler32(1L, filtered_.data(), static_cast<uInt>(filtered_.size())));
    z_stream z{};
    // Raw deflate, so that the rows' blocks join into one stream.
    if (deflateInit2(&z, Z_BEST_SPEED, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) return false;
    row.deflated.resize(deflateBound(&z, static_cast<uLong>(filtered_.size())) + 16);
    z.next_in = filtered_.data();
    z.avail_in = static_cast<uInt>(filtered_.size());
    z.next_out = row.deflated.data();
    z.avail_out = static_cast<uInt>(row.deflated.size());
    // A full flush ends the row on a byte with no reference to what came
    // before; the block is not final.
    const int status = deflate(&z, Z_FULL_FLUSH);
    const bool done = status == Z_OK && z.avail_in == 0 && z.avail_out > 0;
    row.deflated.resize(row.deflated.size() - z.avail_out);
    deflateEnd(&z);
    return done;
}

std::optional<std::vector<std::uint8_t>> PngFrames::encode(const Bitmap& frame, PixelRect changed) {
    if (frame.width() != width_ || frame.height() != height_) {
        width_ = frame.width();
        height_ = frame.height();
        rows_.assign(static_cast<std::size_t>(height_), {});
        changed = {0, 0, width_, height_};
    }
    if (width_ <= 0 || height_ <= 0) return std::nullopt;
    const int top = std::max(changed.top, 0);
    const int bottom = std::min(changed.bottom, height_);
    if (!changed.empty())
        for (int y = top; y < bottom; ++y)
            if (!deflateRow(frame, y)) {
                width_ = -1;  // the rows are not all sound: the next frame starts afresh
                return std::nullopt;
            }

    std::size_t deflated = 0;
    for (const Row& row : rows_) deflated += row.deflated.size();
    std::vector<std::uint8_t> png(kSignature.begin(), kSignature.end());
    png.reserve(deflated + 128);
    putChunk(png, "IHDR", [this](std::vector<std::uint8_t>& out) {
        putBigEndian(out, static_cast<std::uint32_t>(width_));
        putBigEndian(out, static_cast<std::uint32_t>(height_));
        // 8 bits a channel, RGB, deflate, adaptive filters, no interlace.
        out.insert(out.end(), {8, 2, 0, 0, 0});
    });
    putChunk(png, "IDAT", [this](std::vector<std::uint8_t>& out) {
        out.insert(out.end(), kZlibHeader.begin(), kZlibHeader.end());
        uLong adler = 1;
        const auto rowLength = static_cast<z_off_t>(1 + 3 * static_cast<std::size_t>(width_));
        for (const Row& row : rows_) {
            out.insert(out.end(), row.deflated.begin(), row.deflated.end());
            adler = adler32_combine(adler, row.adler, rowLength);
        }
        out.insert(out.end(), kFinalBlock.begin(), kFinalBlock.end());
        putBigEndian(out, static_cast<std::uint32_t>(adler));
    });
    putChunk(png, "IEND", [](std::vector<std::uint8_t>&) {});
    return png;
}
