#pragma once

#include "platform/canvasdevice.h"

// Paints on target with every position moved by -origin: target's pixel
// (0, 0) shows the picture's pixel origin. Text, boxes included, can be
// left out.
class OffsetDevice final : public PaintingDevice {
public:
    OffsetDevice(PaintingDevice& target, ImagePoint origin) : target_(target), origin_(origin) {}

    void paintRectangle(int x1, int y1, int x2, int y2, Colour pen, Colour brush) override {
        target_.paintRectangle(x1 - origin_.x, y1 - origin_.y, x2 - origin_.x, y2 - origin_.y, pen,
                               brush);
    }
    void paintText(ImagePoint at, std::u32string_view text, const CanvasFont& font,
                   Colour box) override {
        if (textDrawn_) target_.paintText(moved(at), text, font, box);
    }
    void paintLine(ImagePoint from, ImagePoint to, Colour pen) override {
        target_.paintLine(moved(from), moved(to), pen);
    }
    void paintPixel(ImagePoint at, Colour c) override { target_.paintPixel(moved(at), c); }

    void setTextDrawn(bool drawn) { textDrawn_ = drawn; }

private:
    ImagePoint moved(ImagePoint p) const { return {p.x - origin_.x, p.y - origin_.y}; }

    PaintingDevice& target_;
    ImagePoint origin_;
    bool textDrawn_ = true;
};
