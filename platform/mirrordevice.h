/*
 * Forwards each painting call with unchanged arguments to the first device and then to the second,
 * while text measurement goes to the first alone. It keeps no state beyond the two references.
 */
#pragma once

#include "platform/canvasdevice.h"

// Paints every operation on two devices; the first one measures the text, so
// the second only takes the paintings.
class MirrorDevice final : public CanvasDevice {
public:
    MirrorDevice(CanvasDevice& first, PaintingDevice& second) : first_(first), second_(second) {}

    void paintRectangle(int x1, int y1, int x2, int y2, Colour pen, Colour brush) override {
        first_.paintRectangle(x1, y1, x2, y2, pen, brush);
        second_.paintRectangle(x1, y1, x2, y2, pen, brush);
    }
    // With a single source of widths, the second device cannot influence a layout computed from
    // them.
    int textWidth(std::u32string_view text, const CanvasFont& font) override {
        return first_.textWidth(text, font);
    }
    void paintText(ImagePoint at, std::u32string_view text, const CanvasFont& font,
                   Colour box) override {
        first_.paintText(at, text, font, box);
        second_.paintText(at, text, font, box);
    }
    void paintLine(ImagePoint from, ImagePoint to, Colour pen) override {
        first_.paintLine(from, to, pen);
        second_.paintLine(from, to, pen);
    }
    void paintPixel(ImagePoint at, Colour c) override {
        first_.paintPixel(at, c);
        second_.paintPixel(at, c);
    }

private:
    // Neither device is owned, and both must outlive this object. ImageSurface points its canvas
    // back at the log before it destroys the mirror, so the canvas is not left with a dangling
    // device.
    CanvasDevice& first_;
    PaintingDevice& second_;
};
