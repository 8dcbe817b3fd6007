/*
 * Passes each operation on with the current pen, brush or font; text and lines also move the
 * position, which the next line starts from.
 */
#include "platform/canvas.h"

void Canvas::rectangle(int x1, int y1, int x2, int y2) {
    paintRectangle(x1, y1, x2, y2, pen_, brushColor());
}

void Canvas::textOut(int x, int y, std::u32string_view text) {
    const int width = paintText(x, y, text, font_, brushColor());
    position_ = {x + width, y};
}

void Canvas::lineTo(int x, int y) {
    paintLine(position_, {x, y}, pen_);
    position_ = {x, y};
}

void Canvas::setPixel(int x, int y, Colour c) {
    paintPixel(x, y, c);
}
