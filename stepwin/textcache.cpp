#include "stepwin/textcache.h"

#include <algorithm>

namespace {

// Two backgrounds no text of the picture is drawn in.
constexpr Colour kFirstBackground{0x123456};
constexpr Colour kSecondBackground{0xEDCBA9};

// 2n for a text that writes n >= 0 as integerToText does (digits, no
// leading zero), 2|n| - 1 for one that writes n < 0 (a minus, then n's
// digits); none for any other text, or for a key of limit or more.
std::optional<std::size_t> numberKey(std::u32string_view text, std::size_t limit) {
    const bool negative = !text.empty() && text.front() == U'-';
    const std::u32string_view digits = negative ? text.substr(1) : text;
    constexpr std::size_t kMostDigits = 9;
    if (digits.empty() || digits.size() > kMostDigits || (digits.front() == U'0' && (negative || digits.size() > 1)))
        return std::nullopt;
    std::size_t n = 0;
    for (const char32_t c : digits) {
        if (c < U'0' || c > U'9') return std::nullopt;
        n = 10 * n + static_cast<std::size_t>(c - U'0');
    }
    const std::size_t key = negative ? 2 * n - 1 : 2 * n;
    if (key >= limit) return std::nullopt;
    return key;
}

}  // namespace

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
    Picture picture{-em, -em, width, height, {}, {}};
    picture.rowStarts.reserve(static_cast<std::size_t>(height) + 1);
    for (int y = 0; y < height; ++y) {
        picture.rowStarts.push_back(picture.spans.size());
        for (int x = 0; x < width; ++x) {
            const Colour a = first.pixel(x, y);
            const Colour b = second.pixel(x, y);
            if (a == kFirstBackground && b == kSecondBackground) continue;
            const bool edge = x == 0 || y == 0 || x == width - 1 || y == height - 1;
            if (a != b || edge) return std::nullopt;
            const bool extends = picture.rowStarts.back() < picture.spans.size() &&
                                 picture.spans.back().to == x && picture.spans.back().colour == a;
            if (extends)
                ++picture.spans.back().to;
            else
                picture.spans.push_back({x, x + 1, a});
        }
    }
    picture.rowStarts.push_back(picture.spans.size());
    return picture;
}

TextCache::Texts& TextCache::textsOf(const CanvasFont& font, Colour boxColour) {
    // The texts of one picture come in runs of one style: the last one is
    // tried first.
    const auto sameStyle = [&](const Texts& texts) {
        return texts.style.box == boxColour && texts.style.font == font;
    };
    if (lastStyle_ >= styles_.size() || !sameStyle(styles_[lastStyle_])) {
        const auto found = std::find_if(styles_.begin(), styles_.end(), sameStyle);
        lastStyle_ = static_cast<std::size_t>(found - styles_.begin());
        if (found == styles_.end()) styles_.push_back({{font, boxColour}, {}, 0, {}});
    }
    return styles_[lastStyle_];
}

std::size_t TextCache::slotOf(const Texts& texts, std::u32string_view text, std::uint32_t hash) {
    const std::size_t mask = texts.table.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        const Slot& slot = texts.table[i];
        if (slot.picture == kEmpty ||
            (slot.hash == hash && slot.size == text.size() &&
             std::equal(text.begin(), text.end(), slot.text.begin())))
            return i;
    }
}

std::uint32_t TextCache::addPicture(std::u32string_view text, const CanvasFont& font, Colour boxColour) {
    if (pictures_.size() >= kMaxTexts) {
        for (Texts& kept : styles_) kept = {kept.style, std::vector<Slot>(1024), 0, {}};
        pictures_.clear();
        sampled_.clear();
        runs_.clear();
    }
    pictures_.push_back(drawnPicture(text, font, boxColour));
    sampled_.emplace_back();
    return static_cast<std::uint32_t>(pictures_.size() - 1);
}

std::uint32_t TextCache::pictureOf(std::u32string_view text, const CanvasFont& font, Colour boxColour) {
    if (text.size() > kLongest) return kEmpty;
    const std::optional<std::size_t> key = numberKey(text, kNumberKeys);
    if (!key) return hashedPictureOf(text, font, boxColour);
    // The styles keep their places when the pictures start afresh.
    Texts& texts = textsOf(font, boxColour);
    if (*key < texts.numbers.size() && texts.numbers[*key] != kEmpty) return texts.numbers[*key];
    const std::uint32_t index = addPicture(text, font, boxColour);
    if (*key >= texts.numbers.size()) texts.numbers.resize(std::max(*key + 1, 2 * texts.numbers.size()), kEmpty);
    texts.numbers[*key] = index;
    return index;
}

std::uint32_t TextCache::hashedPictureOf(std::u32string_view text, const CanvasFont& font, Colour boxColour) {
    // FNV-1a over the characters, its bits then mixed (MurmurHash3's
    // finaliser), since the table's index takes the low bits alone.
    std::uint32_t hash = 2166136261u;
    for (const char32_t c : text) hash = (hash ^ static_cast<std::uint32_t>(c)) * 16777619u;
    hash = (hash ^ (hash >> 16)) * 0x85EBCA6Bu;
    hash = (hash ^ (hash >> 13)) * 0xC2B2AE35u;
    hash ^= hash >> 16;
    Texts& texts = textsOf(font, boxColour);
    if (texts.table.empty()) texts.table.resize(1024);
    if (const std::size_t at = slotOf(texts, text, hash); texts.table[at].picture != kEmpty)
        return texts.table[at].picture;
    const std::uint32_t index = addPicture(text, font, boxColour);
    if (2 * (texts.used + 1) > texts.table.size()) {
        std::vector<Slot> old(2 * texts.table.size());
        old.swap(texts.table);
        for (const Slot& slot : old)
            if (slot.picture != kEmpty) texts.table[slotOf(texts, {slot.text.data(), slot.size}, slot.hash)] = slot;
    }
    Slot& slot = texts.table[slotOf(texts, text, hash)];
    slot = {hash, index, static_cast<std::uint8_t>(text.size()), {}};
    std::copy(text.begin(), text.end(), slot.text.begin());
    ++texts.used;
    return index;
}

void TextCache::drawText(Bitmap& bitmap, int x, int y, std::u32string_view text, const CanvasFont& font,
                         Colour boxColour) {
    // A kept text's ink lies within an em of its box (drawnPicture keeps no
    // other), and the engine draws nothing of a text whose line, less than
    // two ems high, lies outside the bitmap: the many numbers of a long
    // drawing outside the part in view cost no look-up.
    const int em = emPixels(font.size);
    if (y + 2 * em <= 0 || y - em >= bitmap.height() || x - em >= bitmap.width()) return;
    const std::uint32_t index = pictureOf(text, font, boxColour);
    if (index == kEmpty || !pictures_[index]) {
        engine_.drawText(bitmap, x, y, text, font, boxColour);
        return;
    }
    paintKept(bitmap, x, y, *pictures_[index]);
}

void TextCache::paintKept(Bitmap& bitmap, int x, int y, const Picture& shape) {
    const int left = x + shape.left;
    const int top = y + shape.top;
    const auto within = bitmap.clip({left, top, left + shape.width, top + shape.height});
    if (!within) return;
    for (int v = within->top; v < within->bottom; ++v) {
        const auto row = static_cast<std::size_t>(v - top);
        for (std::size_t i = shape.rowStarts[row]; i < shape.rowStarts[row + 1]; ++i) {
            const Picture::Span& span = shape.spans[i];
            bitmap.fill({left + span.from, v, left + span.to, v + 1}, span.colour);
        }
    }
}

const TextCache::Sampled& TextCache::sampledForm(std::uint32_t index, int step, int phaseX, int phaseY) {
    SampledForms& kept = sampled_[index];
    for (const Sampled& form : kept.forms)
        if (form.step == step && form.phaseX == phaseX && form.phaseY == phaseY) return form;
    if (runs_.size() >= kMaxRuns) {
        runs_.clear();
        std::fill(sampled_.begin(), sampled_.end(), SampledForms{});
    }
    Sampled& form = kept.forms[kept.older];
    kept.older ^= 1;
    form = {step, phaseX, phaseY, static_cast<std::uint32_t>(runs_.size()), 0};
    const Picture& shape = *pictures_[index];
    // Bitmap pixel (u, v), counted from the one whose block holds the text's
    // origin, shows the text's pixel (step·u + step / 2 - phaseX - left,
    // step·v + step / 2 - phaseY - top).
    const PictureSampling sampling{{-phaseX - shape.left, -phaseY - shape.top}, step};
    const PixelRect rows = sampling.bitmapRect({0, 0, shape.width, shape.height});
    for (int v = rows.top; v < rows.bottom; ++v) {
        const auto row = static_cast<std::size_t>(sampling.picturePixel(0, v).y);
        for (std::size_t i = shape.rowStarts[row]; i < shape.rowStarts[row + 1]; ++i) {
            const Picture::Span& span = shape.spans[i];
            const PixelRect columns = sampling.bitmapRect({span.from, 0, span.to, 0});
            if (columns.left >= columns.right) continue;
            // A span left without samples may join the runs either side.
            if (form.count > 0 && runs_.back().row == v && runs_.back().to == columns.left &&
                runs_.back().colour == span.colour) {
                runs_.back().to = static_cast<std::int16_t>(columns.right);
                continue;
            }
            runs_.push_back({static_cast<std::int16_t>(v), static_cast<std::int16_t>(columns.left),
                             static_cast<std::int16_t>(columns.right), span.colour});
            ++form.count;
        }
    }
    return form;
}

void TextCache::paintSampled(Bitmap& bitmap, int step, int x, int y, std::uint32_t index) {
    // The bitmap pixel whose block holds the text's origin.
    const PixelRect block = PictureSampling{{0, 0}, step}.blocksReaching({x, y, x + 1, y + 1});
    const Sampled& form = sampledForm(index, step, x - step * block.left, y - step * block.top);
    for (std::uint32_t i = form.first; i < form.first + form.count; ++i) {
        const SampledRun& run = runs_[i];
        bitmap.fill({block.left + run.from, block.top + run.row, block.left + run.to, block.top + run.row + 1},
                    run.colour);
    }
}

void TextCache::drawSampledText(Bitmap& bitmap, int step, int x, int y, std::u32string_view text,
                                const CanvasFont& font, Colour boxColour) {
    if (step == 1) {
        drawText(bitmap, x, y, text, font, boxColour);
        return;
    }
    const int em = emPixels(font.size);
    if (y + 2 * em <= 0 || y - em >= bitmap.height() * step || x - em >= bitmap.width() * step) return;
    const std::uint32_t index = pictureOf(text, font, boxColour);
    if (index == kEmpty || !pictures_[index]) {
        drawSampledByEngine(bitmap, step, x, y, text, font, boxColour);
        return;
    }
    paintSampled(bitmap, step, x, y, index);
}

void TextCache::drawSampledByEngine(Bitmap& bitmap, int step, int x, int y, std::u32string_view text,
                                    const CanvasFont& font, Colour boxColour) {
    // The engine draws each pixel from that pixel alone, so the text drawn at
    // full size over the bitmap's samples, each spread over its block, and
    // sampled again gives the pixels it gives in the whole picture. Two ems
    // all round hold its ink.
    const int em = emPixels(font.size);
    const PixelRect area{x - 2 * em, y - 2 * em, x + engine_.textWidth(text, font) + 2 * em, y + 3 * em};
    const PictureSampling sampling{{0, 0}, step};
    const auto within = bitmap.clip(sampling.blocksReaching(area));
    if (!within) return;
    const PixelRect full{within->left * step, within->top * step, within->right * step, within->bottom * step};
    Bitmap below(full.right - full.left, full.bottom - full.top, clWhite);
    for (int v = within->top; v < within->bottom; ++v)
        for (int u = within->left; u < within->right; ++u)
            below.fill({u * step - full.left, v * step - full.top, (u + 1) * step - full.left,
                        (v + 1) * step - full.top},
                       bitmap.pixel(u, v));
    engine_.drawText(below, x - full.left, y - full.top, text, font, boxColour);
    for (int v = within->top; v < within->bottom; ++v)
        for (int u = within->left; u < within->right; ++u) {
            const ImagePoint p = sampling.picturePixel(u, v);
            bitmap.setPixel(u, v, below.pixel(p.x - full.left, p.y - full.top));
        }
}
