#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/textrenderer.h"
#include "stepwin/picturesampling.h"

// A font engine that keeps the pixels of every text it has drawn, so that
// the same number in the same font on the same box is drawn again by
// copying them. A text is kept only when its pixels are the same on any
// background: drawn once over two backgrounds, it is kept where no pixel
// came out between them (an edge blended into what lay below); other texts
// go to the engine every time. Copied or drawn, the pixels are the same.
class TextCache final : public TextRenderer {
public:
    explicit TextCache(TextRenderer& engine) : engine_(engine) {}

    int textWidth(std::u32string_view text, const CanvasFont& font) override {
        return engine_.textWidth(text, font);
    }
    void drawText(Bitmap& bitmap, int x, int y, std::u32string_view text, const CanvasFont& font,
                  Colour boxColour) override;
    // The same on a bitmap that samples the picture every step pixels
    // (SampledDevice): bitmap pixel (u, v) takes what picture pixel
    // (step·u + step / 2, step·v + step / 2) would take, with the text at
    // (x, y) in picture pixels.
    void drawSampledText(Bitmap& bitmap, int step, int x, int y, std::u32string_view text,
                         const CanvasFont& font, Colour boxColour);

private:
    // The font and box that texts are drawn in: a picture has but a few.
    struct Style {
        CanvasFont font;
        Colour box;
        friend bool operator==(const Style&, const Style&) = default;
    };
    // The pixels a text paints, relative to where it is drawn.
    struct Picture {
        // A run of pixels of one colour along a row, from..to, columns and
        // rows counted from the picture's corner.
        struct Span {
            int from = 0;
            int to = 0;
            Colour colour;
        };
        int left = 0;
        int top = 0;
        int width = 0;
        int height = 0;
        std::vector<Span> spans;           // row by row, left to right
        std::vector<std::size_t> rowStarts;  // row r's spans from rowStarts[r] to rowStarts[r + 1]
    };

    // The most texts kept; past it the cache starts afresh.
    static constexpr std::size_t kMaxTexts = 1 << 14;

    std::optional<Picture> drawnPicture(std::u32string_view text, const CanvasFont& font, Colour boxColour);
    // The text's kept picture, none when it goes to the engine every time.
    const std::optional<Picture>& picture(std::u32string_view text, const CanvasFont& font, Colour boxColour);
    // Copies a kept text's pixels, drawn at (x, y), to a bitmap that samples
    // the picture every step pixels.
    static void paintKept(Bitmap& bitmap, int step, int x, int y, const Picture& shape);
    // A text the engine draws over what lies below, on a sampling bitmap.
    void drawSampledByEngine(Bitmap& bitmap, int step, int x, int y, std::u32string_view text,
                             const CanvasFont& font, Colour boxColour);

    // The longest text kept, in characters: any number of the picture.
    static constexpr std::size_t kLongest = 11;
    static constexpr std::uint32_t kEmpty = 0xFFFFFFFFu;
    // A slot of a style's table, open-addressed: the text held in the slot
    // itself, so that a look-up reads the slot and the picture alone.
    struct Slot {
        std::uint32_t hash = 0;
        std::uint32_t picture = kEmpty;  // in pictures_; kEmpty: a free slot
        std::uint8_t size = 0;
        std::array<char32_t, kLongest> text{};
    };
    struct Texts {
        Style style;
        std::vector<Slot> table;  // a power of two of them, at most half in use
        std::size_t used = 0;
    };
    // Where text lies in texts's table, or the free slot where it would go.
    static std::size_t slotOf(const Texts& texts, std::u32string_view text, std::uint32_t hash);
    Texts& textsOf(const CanvasFont& font, Colour boxColour);

    TextRenderer& engine_;
    std::vector<Texts> styles_;
    std::size_t lastStyle_ = 0;  // where the last look-up found its style
    std::vector<std::optional<Picture>> pictures_;
};
