/*
 * Forwards each painting to the target first, then records it if keeping is on and tells the
 * observer, which can therefore replay a log that includes the newest operation.
 */
#include "platform/canvaslog.h"

void CanvasLog::replay(PaintingDevice& device) const {
    // Oldest first, since later operations cover earlier ones.
    for (const Operation& operation : operations_) {
        if (const auto* r = std::get_if<Rectangle>(&operation)) {
            device.paintRectangle(r->x1, r->y1, r->x2, r->y2, r->pen, r->brush);
        } else if (const auto* t = std::get_if<Text>(&operation)) {
            device.paintText(t->at, t->text, t->font, t->box);
        } else if (const auto* l = std::get_if<Line>(&operation)) {
            device.paintLine(l->from, l->to, l->pen);
        } else if (const auto* p = std::get_if<Pixel>(&operation)) {
            device.paintPixel(p->at, p->colour);
        }
    }
}

void CanvasLog::paintRectangle(int x1, int y1, int x2, int y2, Colour pen, Colour brush) {
    // Both the ring and the inside are opaque, so what lies under them is gone.
    if (x1 <= 0 && y1 <= 0 && x2 >= width_ - 1 && y2 >= height_ - 1) operations_.clear();
    // In a 100 x 50 picture a rectangle from (0, 0) to (99, 49) is enough to clear the log; keep
    // then adds it as the first entry.
    target_.paintRectangle(x1, y1, x2, y2, pen, brush);
    keep(Rectangle{x1, y1, x2, y2, pen, brush});
}

void CanvasLog::paintText(ImagePoint at, std::u32string_view text, const CanvasFont& font,
                          Colour box) {
    target_.paintText(at, text, font, box);
    // The view may not outlive this call, so the log takes its own copy of the characters.
    keep(Text{at, std::u32string(text), font, box});
}

void CanvasLog::paintLine(ImagePoint from, ImagePoint to, Colour pen) {
    target_.paintLine(from, to, pen);
    keep(Line{from, to, pen});
}

void CanvasLog::paintPixel(ImagePoint at, Colour c) {
    target_.paintPixel(at, c);
    keep(Pixel{at, c});
}

void CanvasLog::keep(Operation operation) {
    if (keeping_) operations_.push_back(std::move(operation));
    // Called even when nothing is kept; an empty std::function would throw if called.
    if (changed_) changed_();
}
