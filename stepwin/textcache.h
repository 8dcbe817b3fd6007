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
    // Where the text's picture lies in pictures_, kept or not; kEmpty for a
    // text too long to be kept.
    std::uint32_t pictureOf(std::u32string_view text, const CanvasFont& font, Colour boxColour);
    // The same for a text that is no integer, through the style's table.
    std::uint32_t hashedPictureOf(std::u32string_view text, const CanvasFont& font, Colour boxColour);
    // Draws the text's picture and keeps it, after starting afresh when the
    // cache is full; where it lies.
    std::uint32_t addPicture(std::u32string_view text, const CanvasFont& font, Colour boxColour);
    // Copies a kept text's pixels, drawn at (x, y), to a bitmap.
    static void paintKept(Bitmap& bitmap, int x, int y, const Picture& shape);
    // Copies them to a bitmap that samples the picture every step pixels,
    // through the text's sampled pixels at the phase where it lies.
    void paintSampled(Bitmap& bitmap, int step, int x, int y, std::uint32_t index);

    // A kept text's pixels as a bitmap that samples the picture every step
    // pixels shows them, the text drawn (phaseX, phaseY) picture pixels
    // right of and below the corner of a bitmap pixel's block: runs of one
    // colour along its rows, counted from that bitmap pixel. A text drawn
    // again at the same phase copies them alone, whatever its number of
    // pixels; one that reaches no sample has none.
    struct SampledRun {
        std::int16_t row = 0;
        std::int16_t from = 0;
        std::int16_t to = 0;
        Colour colour;
    };
    struct Sampled {
        int step = 0;  // 0: none made
        int phaseX = 0;
        int phaseY = 0;
        std::uint32_t first = 0;  // in runs_
        std::uint32_t count = 0;
    };
    // The last two phases a text was sampled at: a drag moves a cell's
    // number between two places.
    struct SampledForms {
        std::array<Sampled, 2> forms;
        std::uint8_t older = 0;
    };
    const Sampled& sampledForm(std::uint32_t index, int step, int phaseX, int phaseY);
    // The most sampled runs kept; past it they are made afresh.
    static constexpr std::size_t kMaxRuns = 1 << 20;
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
        // The pictures of the integers written as integerToText writes them,
        // by numberKey: a picture's numbers come in order, so their look-ups
        // read this in order too.
        std::vector<std::uint32_t> numbers;
    };
    // The integers whose keys lie below this are looked up by them.
    static constexpr std::size_t kNumberKeys = 1 << 20;
    // Where text lies in texts's table, or the free slot where it would go.
    static std::size_t slotOf(const Texts& texts, std::u32string_view text, std::uint32_t hash);
    Texts& textsOf(const CanvasFont& font, Colour boxColour);

    TextRenderer& engine_;
    std::vector<Texts> styles_;
    std::size_t lastStyle_ = 0;  // where the last look-up found its style
    std::vector<std::optional<Picture>> pictures_;
    std::vector<SampledForms> sampled_;  // by picture, as pictures_
    std::vector<SampledRun> runs_;
};
