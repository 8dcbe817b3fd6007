#pragma once

#include <algorithm>
#include <climits>

#include "platform/bitmap.h"
#include "platform/canvasdevice.h"
#include "platform/canvasfont.h"

// Takes paintings without painting them and gathers the rectangle they can
// reach, so that a caller knows which part of a picture may have changed.
// The rectangle is a bound, not exact: a text is taken as reaching two ems
// per character and one em beyond its first character cell all round,
// wider than the ink of any glyph the font engine draws.
class BoundsDevice final : public PaintingDevice {
public:
    // The rectangle reached since the last call (empty when nothing was
    // painted), and a fresh start.
    PixelRect take() {
        const PixelRect reached = reached_;
        reached_ = kNothing;
        return reached.empty() ? PixelRect{} : reached;
    }

    void paintRectangle(int x1, int y1, int x2, int y2, Colour, Colour) override {
        include({x1, y1, x2, y2});
    }
    void paintText(ImagePoint at, std::u32string_view text, const CanvasFont& font, Colour) override {
        const long long em = emPixels(font.size);
        include({clampToInt(at.x - em), clampToInt(at.y - em),
                 clampToInt(at.x + em * (2 * static_cast<long long>(text.size()) + 1)),
                 clampToInt(at.y + 2 * em)});
    }
    void paintLine(ImagePoint from, ImagePoint to, Colour) override {
        include({std::min(from.x, to.x), std::min(from.y, to.y), clampToInt(std::max(from.x, to.x) + 1LL),
                 clampToInt(std::max(from.y, to.y) + 1LL)});
    }
    void paintPixel(ImagePoint at, Colour) override {
        include({at.x, at.y, clampToInt(at.x + 1LL), clampToInt(at.y + 1LL)});
    }

private:
    static constexpr PixelRect kNothing{INT_MAX, INT_MAX, INT_MIN, INT_MIN};

    static int clampToInt(long long value) {
        return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
    }

    void include(PixelRect r) {
        if (r.empty()) return;
        reached_.left = std::min(reached_.left, r.left);
        reached_.top = std::min(reached_.top, r.top);
        reached_.right = std::max(reached_.right, r.right);
        reached_.bottom = std::max(reached_.bottom, r.bottom);
    }

    PixelRect reached_ = kNothing;
};
