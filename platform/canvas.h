#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/canvasdevice.h"

// A drawing surface with a pen, a brush, a font and a current position, and
// the few operations the picture is made of. It keeps its state from one
// drawing to the next and paints through its device, which clips away
// everything outside the picture.
class Canvas {
public:
    explicit Canvas(CanvasDevice& device) : device_(&device) {}

    // Later operations paint on device; the state stays.
    void setDevice(CanvasDevice& device) { device_ = &device; }

    Colour penColor() const { return pen_; }
    void setPenColor(Colour c) { pen_ = c; }
    Colour brushColor() const { return clWhite; }  // solid white, never changed

    const CanvasFont& font() const { return font_; }
    void setFontName(std::string name) { font_.name = std::move(name); }
    void setFontSize(int points) { font_.size = points; }

    // After text output this is measured only when asked for, so that text
    // nobody follows costs no layout.
    ImagePoint position() const {
        if (!pendingText_) return position_;
        return {position_.x + device_->textWidth(*pendingText_, pendingFont_), position_.y};
    }

    // Paints x1 <= x < x2, y1 <= y < y2: the outermost ring in the pen colour
    // and the rest in the brush colour. The current position stays.
    void rectangle(int x1, int y1, int x2, int y2) {
        device_->paintRectangle(x1, y1, x2, y2, pen_, brushColor());
    }

    // Writes text with the top-left corner of its first character cell at
    // (x, y) on an opaque box in the brush colour; the current position
    // becomes (x + width of the text, y).
    void textOut(int x, int y, std::u32string_view text) {
        device_->paintText({x, y}, text, font_, brushColor());
        position_ = {x, y};
        pendingText_ = text;
        pendingFont_ = font_;
    }

    // Makes (x, y) the current position; paints nothing.
    void moveTo(int x, int y) { setPosition({x, y}); }

    // A line 1 pixel wide in the pen colour from the current position up to,
    // but not including, (x, y), which becomes the current position.
    void lineTo(int x, int y) {
        device_->paintLine(position(), {x, y}, pen_);
        setPosition({x, y});
    }

    // Sets one pixel; the current position stays.
    void setPixel(int x, int y, Colour c) { device_->paintPixel({x, y}, c); }

private:
    void setPosition(ImagePoint p) {
        position_ = p;
        pendingText_.reset();
    }

    CanvasDevice* device_;
    Colour pen_ = clBlack;
    CanvasFont font_;
    ImagePoint position_;
    // The last text output while the position stands at its end.
    std::optional<std::u32string> pendingText_;
    CanvasFont pendingFont_;
};
