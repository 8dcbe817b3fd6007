#include "animation/gifanimation.h"

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <numeric>

namespace {

// giflib hands the encoded bytes here.
int appendBytes(GifFileType* gif, const GifByteType* data, int length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(gif->UserData);
    out->insert(out->end(), data, data + length);
    return length;
}

const std::uint32_t* rowOf(const Bitmap& bitmap, int y) {
    return bitmap.data() + static_cast<std::ptrdiff_t>(y) * bitmap.width();
}

// Writes one frame, its control extension and its image, with the
// unchanged pixels as the slot `transparent` or, where it is NO_TRANSPARENT_COLOR,
// in their own colours.
bool putFrame(GifFileType* gif, const PixelRect& rect, int pixelScale,
              const std::vector<std::uint16_t>& pixels, int delayCentiseconds,
              const std::vector<GifPixelType>& slotOf,
              int transparent, std::uint16_t unchangedBit) {
    GraphicsControlBlock control{};
    control.DisposalMode = DISPOSE_DO_NOT;  // each frame lies over the one before
    control.UserInputFlag = false;
    control.DelayTime = delayCentiseconds;
    control.TransparentColor = transparent;
    std::array<GifByteType, 4> extension{};
    EGifGCBToExtension(&control, extension.data());
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    if (EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, extension.data()) != GIF_OK ||
        EGifPutImageDesc(gif, rect.left, rect.top, width, height, false, nullptr) != GIF_OK)
        return false;
    const int keptWidth = width / pixelScale;
    // Unchanged pixels go as the transparent slot where the frame has one.
    const std::uint16_t clearBit = transparent == NO_TRANSPARENT_COLOR ? 0 : unchangedBit;
    const auto clearSlot = static_cast<GifPixelType>(transparent);
    std::vector<GifPixelType> line(static_cast<std::size_t>(width));
    for (int y = 0; y < height; ++y) {
        // The rows of one enlarged pixel are the same line.
        if (y % pixelScale == 0) {
            const std::uint16_t* row = pixels.data() + static_cast<std::ptrdiff_t>(y / pixelScale) * keptWidth;
            for (int x = 0; x < width; ++x) {
                const std::uint16_t p = row[x / pixelScale];
                line[static_cast<std::size_t>(x)] = p & clearBit ? clearSlot : slotOf[p & ~unchangedBit];
            }
        }
        if (EGifPutLine(gif, line.data(), width) != GIF_OK) return false;
    }
    return true;
}

}  // namespace

std::optional<PixelRect> GifAnimation::changedRect(const Bitmap& picture, PixelRect within) const {
    const auto differs = [&](int y) {
        return !std::equal(rowOf(picture, y) + within.left, rowOf(picture, y) + within.right,
                           rowOf(*previous_, y) + within.left);
    };
    int top = within.top;
    while (top < within.bottom && !differs(top)) ++top;
    if (top == within.bottom) return std::nullopt;
    int bottom = within.bottom;
    while (!differs(bottom - 1)) --bottom;
    PixelRect r{within.right, top, within.left, bottom};
    for (int y = top; y < bottom; ++y) {
        const std::uint32_t* now = rowOf(picture, y);
        const std::uint32_t* before = rowOf(*previous_, y);
        int left = within.left;
        while (left < r.left && now[left] == before[left]) ++left;
        int right = within.right;
        while (right > r.right && now[right - 1] == before[right - 1]) --right;
        r.left = std::min(r.left, left);
        r.right = std::max(r.right, right);
    }
    return r;
}

std::uint16_t GifAnimation::colourIndex(std::uint32_t pixel) {
    const auto [at, added] = indexOf_.try_emplace(pixel, static_cast<std::uint16_t>(colours_.size()));
    // Past 256 colours the file cannot be written; the places stop growing.
    if (added && colours_.size() <= 256) colours_.push_back(pixel);
    return at->second;
}

void GifAnimation::addFrame(const Bitmap& picture, int delayMs, std::optional<PixelRect> changed) {
    // An unchanged frame still needs a pixel of its own, of the file's, to
    // carry its delay.
    PixelRect rect{0, 0, width_, height_};
    bool carrier = false;
    if (previous_) {
        const auto within = picture.clip(changed.value_or(rect));
        const auto differs = within ? changedRect(picture, *within) : std::nullopt;
        carrier = !differs;
        rect = differs.value_or(PixelRect{0, 0, 1, 1});
    }
    const int pixelScale = carrier ? 1 : scale_;
    Frame frame{{rect.left * pixelScale, rect.top * pixelScale, rect.right * pixelScale, rect.bottom * pixelScale},
                pixelScale,
                {},
                false,
                std::max(0, (delayMs + 5) / 10)};
    frame.pixels.reserve(static_cast<std::size_t>((rect.right - rect.left) * (rect.bottom - rect.top)));
    std::uint32_t lastPixel = 0;
    std::uint16_t lastIndex = 0;
    bool any = false;
    for (int y = rect.top; y < rect.bottom; ++y) {
        const std::uint32_t* now = rowOf(picture, y);
        const std::uint32_t* before = previous_ ? rowOf(*previous_, y) : nullptr;
        for (int x = rect.left; x < rect.right; ++x) {
            // Neighbouring pixels mostly share their colour: look up only a
            // new one.
            if (!any || now[x] != lastPixel) {
                lastPixel = now[x];
                lastIndex = colourIndex(lastPixel);
                any = true;
            }
            const bool same = before && before[x] == now[x];
            frame.anyUnchanged = frame.anyUnchanged || same;
            frame.pixels.push_back(same ? static_cast<std::uint16_t>(lastIndex | kUnchanged) : lastIndex);
        }
    }
    frames_.push_back(std::move(frame));
    // The frame before, kept up to date where this one changed it.
    if (!previous_) {
        previous_ = picture;
        return;
    }
    for (int y = rect.top; y < rect.bottom; ++y)
        std::copy(rowOf(picture, y) + rect.left, rowOf(picture, y) + rect.right,
                  previous_->data() + static_cast<std::ptrdiff_t>(y) * width_ + rect.left);
}

GifAnimation::Result GifAnimation::encode() const {
    if (colours_.size() > 256) return {{}, "the frames use more than 256 colours"};

    // The table holds the colours in ascending order and, when there is room,
    // one slot more for the transparent pixels; its size is a power of two,
    // at least 2.
    const auto colourOf = [](std::uint32_t pixel) { return Colour{pixel & 0x00FFFFFFu}; };
    std::vector<std::size_t> order(colours_.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return colourOf(colours_[a]).ref < colourOf(colours_[b]).ref;
    });
    std::vector<GifPixelType> slotOf(colours_.size());
    for (std::size_t slot = 0; slot < order.size(); ++slot)
        slotOf[order[slot]] = static_cast<GifPixelType>(slot);
    // The slot after the colours, where there is one.
    const int transparent = colours_.size() < 256 ? static_cast<int>(colours_.size()) : NO_TRANSPARENT_COLOR;
    const int slots = static_cast<int>(colours_.size()) + (transparent != NO_TRANSPARENT_COLOR ? 1 : 0);
    int tableSize = 2;
    while (tableSize < slots) tableSize *= 2;
    std::vector<GifColorType> table(static_cast<std::size_t>(tableSize), GifColorType{0, 0, 0});
    for (std::size_t slot = 0; slot < order.size(); ++slot) {
        const Colour c = colourOf(colours_[order[slot]]);
        table[slot] = {c.red(), c.green(), c.blue()};
    }

    Result result;
    int error = 0;
    GifFileType* gif = EGifOpen(&result.bytes, appendBytes, &error);
    if (!gif) return {{}, GifErrorString(error)};
    // Frame delays are GIF89a; the version must be set before the header is
    // written with the screen descriptor.
    EGifSetGifVersion(gif, true);
    ColorMapObject* map = GifMakeMapObject(tableSize, table.data());
    bool written = map && EGifPutScreenDesc(gif, width_ * scale_, height_ * scale_, 8, 0, map) == GIF_OK;
    std::vector<std::uint8_t> transparentForm;
    for (const Frame& frame : frames_) {
        if (!written) break;
        const auto put = [&](int clear) {
            return putFrame(gif, frame.rect, frame.pixelScale, frame.pixels, frame.delayCentiseconds, slotOf,
                            clear, kUnchanged);
        };
        if (!frame.anyUnchanged || transparent == NO_TRANSPARENT_COLOR) {
            written = put(NO_TRANSPARENT_COLOR);
            continue;
        }
        // Both forms, keeping the shorter: giflib hands over all of an
        // image's bytes by its last line, so the first form can be taken
        // back out of the file.
        const std::size_t before = result.bytes.size();
        written = put(transparent);
        if (!written) break;
        transparentForm.assign(result.bytes.begin() + static_cast<std::ptrdiff_t>(before),
                               result.bytes.end());
        result.bytes.resize(before);
        written = put(NO_TRANSPARENT_COLOR);
        if (written && result.bytes.size() - before > transparentForm.size()) {
            result.bytes.resize(before);
            result.bytes.insert(result.bytes.end(), transparentForm.begin(), transparentForm.end());
        }
    }
    if (!written) error = gif->Error;
    if (EGifCloseFile(gif, &error) != GIF_OK) written = false;
    GifFreeMapObject(map);
    if (!written) return {{}, GifErrorString(error)};
    return result;
}
