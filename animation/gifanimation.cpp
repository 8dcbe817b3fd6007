#include "animation/gifanimation.h"

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <map>

namespace {

// giflib hands the encoded bytes here.
int appendBytes(GifFileType* gif, const GifByteType* data, int length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(gif->UserData);
    out->insert(out->end(), data, data + length);
    return length;
}

// The part of the picture within `within` that differs from previous; none
// when nothing does.
std::optional<PixelRect> changedRect(const Bitmap& picture, const Bitmap& previous,
                                     PixelRect within) {
    PixelRect r{picture.width(), picture.height(), 0, 0};
    for (int y = within.top; y < within.bottom; ++y)
        for (int x = within.left; x < within.right; ++x)
            if (!(picture.pixel(x, y) == previous.pixel(x, y))) {
                r.left = std::min(r.left, x);
                r.top = std::min(r.top, y);
                r.right = std::max(r.right, x + 1);
                r.bottom = std::max(r.bottom, y + 1);
            }
    if (r.empty()) return std::nullopt;
    return r;
}

}  // namespace

void GifAnimation::addFrame(const Bitmap& picture, int delayMs, std::optional<PixelRect> changed) {
    // An unchanged frame still needs a pixel of its own to carry its delay.
    PixelRect rect{0, 0, width_, height_};
    if (previous_) {
        const auto within = picture.clip(changed.value_or(rect));
        const auto differs = within ? changedRect(picture, *previous_, *within) : std::nullopt;
        rect = differs.value_or(PixelRect{0, 0, 1, 1});
    }
    Frame frame{rect, {}, std::max(0, (delayMs + 5) / 10)};
    frame.pixels.reserve(static_cast<std::size_t>((rect.right - rect.left) * (rect.bottom - rect.top)));
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x) frame.pixels.push_back(picture.pixel(x, y).ref);
    frames_.push_back(std::move(frame));
    // The frame before, kept up to date where this one changed it.
    if (!previous_) {
        previous_ = picture;
        return;
    }
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x) previous_->setPixel(x, y, picture.pixel(x, y));
}

GifAnimation::Result GifAnimation::encode() const {
    std::map<std::uint32_t, int> palette;
    for (const Frame& frame : frames_)
        for (const std::uint32_t colour : frame.pixels) palette.emplace(colour, 0);
    if (palette.size() > 256) return {{}, "the frames use more than 256 colours"};

    // The colour table's size is a power of two, at least 2.
    int tableSize = 2;
    while (tableSize < static_cast<int>(palette.size())) tableSize *= 2;
    std::vector<GifColorType> colours(static_cast<std::size_t>(tableSize), GifColorType{0, 0, 0});
    int index = 0;
    for (auto& [ref, slot] : palette) {
        const Colour c{ref};
        colours[static_cast<std::size_t>(index)] = {c.red(), c.green(), c.blue()};
        slot = index++;
    }

    Result result;
    int error = 0;
    GifFileType* gif = EGifOpen(&result.bytes, appendBytes, &error);
    if (!gif) return {{}, GifErrorString(error)};
    // Frame delays are GIF89a; the version must be set before the header is
    // written with the screen descriptor.
    EGifSetGifVersion(gif, true);
    ColorMapObject* map = GifMakeMapObject(tableSize, colours.data());
    bool written = map && EGifPutScreenDesc(gif, width_, height_, 8, 0, map) == GIF_OK;
    for (const Frame& frame : frames_) {
        if (!written) break;
        GraphicsControlBlock control{};
        control.DisposalMode = DISPOSE_DO_NOT;  // each frame lies over the one before
        control.UserInputFlag = false;
        control.DelayTime = frame.delayCentiseconds;
        control.TransparentColor = NO_TRANSPARENT_COLOR;
        std::array<GifByteType, 4> extension{};
        EGifGCBToExtension(&control, extension.data());
        const int width = frame.rect.right - frame.rect.left;
        const int height = frame.rect.bottom - frame.rect.top;
        written = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, extension.data()) == GIF_OK &&
                  EGifPutImageDesc(gif, frame.rect.left, frame.rect.top, width, height, false,
                                   nullptr) == GIF_OK;
        std::vector<GifPixelType> line(static_cast<std::size_t>(width));
        for (int y = 0; written && y < height; ++y) {
            for (int x = 0; x < width; ++x)
                line[static_cast<std::size_t>(x)] = static_cast<GifPixelType>(
                    palette.at(frame.pixels[static_cast<std::size_t>(y * width + x)]));
            written = EGifPutLine(gif, line.data(), width) == GIF_OK;
        }
    }
    if (!written) error = gif->Error;
    if (EGifCloseFile(gif, &error) != GIF_OK) written = false;
    GifFreeMapObject(map);
    if (!written) return {{}, GifErrorString(error)};
    return result;
}

Bitmap enlarged(const Bitmap& picture, int factor) {
    if (factor == 1) return picture;
    Bitmap big(picture.width() * factor, picture.height() * factor, clWhite);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            big.fill({x * factor, y * factor, (x + 1) * factor, (y + 1) * factor}, picture.pixel(x, y));
    return big;
}
