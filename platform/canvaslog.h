#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "platform/canvasdevice.h"

// Paints every operation on a target device and, once asked to, keeps the
// operations that made the current picture, so that they can be painted
// again on another device. A rectangle that covers the whole picture, or all of it but its
// last column and row, hides everything before it: the log starts afresh
// there.
class CanvasLog final : public CanvasDevice {
public:
    CanvasLog(CanvasDevice& target, int width, int height)
        : target_(target), width_(width), height_(height) {}

    // Keeps the operations from now on. Keeping them costs about as much as
    // painting them, so only a picture that is painted again asks for it.
    void startKeeping() { keeping_ = true; }

    // Called after every painting operation.
    void setObserver(std::function<void()> changed) { changed_ = std::move(changed); }

    // Paints the operations since the last restart on device.
    void replay(PaintingDevice& device) const;

    void paintRectangle(int x1, int y1, int x2, int y2, Colour pen, Colour brush) override;
    int textWidth(std::u32string_view text, const CanvasFont& font) override {
        return target_.textWidth(text, font);
    }
    void paintText(ImagePoint at, std::u32string_view text, const CanvasFont& font,
                   Colour box) override;
    void paintLine(ImagePoint from, ImagePoint to, Colour pen) override;
    void paintPixel(ImagePoint at, Colour c) override;

private:
    struct Rectangle {
        int x1, y1, x2, y2;
        Colour pen, brush;
    };
    struct Text {
        ImagePoint at;
        std::u32string text;
        CanvasFont font;
        Colour box;
    };
    struct Line {
        ImagePoint from, to;
        Colour pen;
    };
    struct Pixel {
        ImagePoint at;
        Colour colour;
    };
    using Operation = std::variant<Rectangle, Text, Line, Pixel>;

    void keep(Operation operation);

    CanvasDevice& target_;
    int width_;
    int height_;
    bool keeping_ = false;
    std::vector<Operation> operations_;
    std::function<void()> changed_;
};
