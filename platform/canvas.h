#pragma once

#include <string>
#include <string_view>

#include "platform/canvasfont.h"
#include "platform/colour.h"

// An image position in pixels: x grows to the right, y downwards.
struct ImagePoint {
    int x = 0;
    int y = 0;

    friend bool operator==(ImagePoint, ImagePoint) = default;
};

// A drawing surface with a pen, a brush, a font and a current position, and
// the few operations the picture is made of. It keeps its state from one
// drawing to the next. Everything outside the surface is clipped away.
//
// The state lives here; a backend (a bitmap, a vector file) supplies the
// painting itself.
class Canvas {
public:
    virtual ~Canvas() = default;

    Colour penColor() const { return pen_; }
    void setPenColor(Colour c) { pen_ = c; }
    Colour brushColor() const { return clWhite; }  // solid white, never changed

    const CanvasFont& font() const { return font_; }
    void setFontName(std::string name) { font_.name = std::move(name); }
    void setFontSize(int points) { font_.size = points; }

    ImagePoint position() const { return position_; }

    // Paints x1 <= x < x2, y1 <= y < y2: the outermost ring in the pen colour
    // and the rest in the brush colour. The current position stays.
    void rectangle(int x1, int y1, int x2, int y2);

    // Writes text with the top-left corner of its first character cell at
    // (x, y) on an opaque box in the brush colour; the current position
    // becomes (x + width of the text, y).
    void textOut(int x, int y, std::u32string_view text);

    // Makes (x, y) the current position; paints nothing.
    void moveTo(int x, int y) { position_ = {x, y}; }

    // A line 1 pixel wide in the pen colour from the current position up to,
    // but not including, (x, y), which becomes the current position.
    void lineTo(int x, int y);

    // Sets one pixel; the current position stays.
    void setPixel(int x, int y, Colour c);

protected:
    virtual void paintRectangle(int x1, int y1, int x2, int y2, Colour pen, Colour brush) = 0;
    virtual int paintText(int x, int y, std::u32string_view text, const CanvasFont& font,
                          Colour box) = 0;  // returns the text's width
    virtual void paintLine(ImagePoint from, ImagePoint to, Colour pen) = 0;
    virtual void paintPixel(int x, int y, Colour c) = 0;

private:
    Colour pen_ = clBlack;
    CanvasFont font_;
    ImagePoint position_;
};
