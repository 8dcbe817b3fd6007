#include "stepwin/textcache.h"

#include <functional>

namespace {

// Two backgrounds no text of the picture is drawn in.
constexpr Colour kFirstBackground{0x123456};
constexpr Colour kSecondBackground{0xEDCBA9};

}  // namespace

std::size_t TextCache::KeyHash::operator()(const Key& key) const {
    std::size_t hash = std::hash<std::u32string>{}(key.text);
    for (const std::size_t part : {std::hash<std::string>{}(key.font.name), std::size_t(key.font.size),
                                   std::size_t(key.font.colour.ref), std::size_t(key.box.ref)})
        hash = hash * 31 + part;
    return hash;
}

std::optional<TextCache::Picture> TextCache::drawnPicture(std::u32string_view text, const CanvasFont& font,
                                                          Colour boxColour) {
    // Room of an em all round the text's box, which holds every glyph's ink
    // unless it reaches the edge, when the text is not kept.
    const int em = emPixels(font.size);
    const int width = engine_.textWidth(text, font) + 2 * em;
    const int height = 3 * em;
    Bitmap first(width, height, kFirstBackground);
    Bitmap second(width, height, kSecondBackground);
    engine_.drawText(first, em, em, text, font, boxColour);
    engine_.drawText(second, em, em, text, font, boxColour);
    Picture picture{-em, -em, width, {}};
    picture.pixels.reserve(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const Colour a = first.pixel(x, y);
            const Colour b = second.pixel(x, y);
            if (a == kFirstBackground && b == kSecondBackground) {
                picture.pixels.emplace_back();
                continue;
            }
            const bool edge = x == 0 || y == 0 || x == width - 1 || y == height - 1;
            if (a != b || edge) return std::nullopt;
            picture.pixels.emplace_back(a);
        }
    return picture;
}

void TextCache::drawText(Bitmap& bitmap, int x, int y, std::u32string_view text, const CanvasFont& font,
                         Colour boxColour) {
    // A kept text's ink lies within an em of its box (drawnPicture keeps no
    // other), and the engine draws nothing of a text whose line, less than
    // two ems high, lies outside the bitmap: the many numbers of a long
    // drawing outside the part in view cost no look-up.
    const int em = emPixels(font.size);
    if (y + 2 * em <= 0 || y - em >= bitmap.height() || x - em >= bitmap.width()) return;
    Key key{std::u32string(text), font, boxColour};
    auto found = pictures_.find(key);
    if (found == pictures_.end()) {
        if (pictures_.size() >= kMaxTexts) pictures_.clear();
        found = pictures_.emplace(std::move(key), drawnPicture(text, font, boxColour)).first;
    }
    if (!found->second) {
        engine_.drawText(bitmap, x, y, text, font, boxColour);
        return;
    }
    const Picture& picture = *found->second;
    const int left = x + picture.left;
    const int top = y + picture.top;
    const int height = static_cast<int>(picture.pixels.size()) / std::max(picture.width, 1);
    const auto within = bitmap.clip({left, top, left + picture.width, top + height});
    if (!within) return;
    for (int row = within->top; row < within->bottom; ++row)
        for (int column = within->left; column < within->right; ++column)
            if (const auto& c = picture.pixels[static_cast<std::size_t>((row - top) * picture.width +
                                                                        (column - left))])
                bitmap.setPixel(column, row, *c);
}
