#include "grid/gridpainters.h"

#include "grid/gridtoscreen.h"
#include "platform/textconv.h"

namespace {
// Fixed pixel sizes, independent of the grid pitch: the square reaches 10
// pixels left of and above the centre and 9 right of and below it.
constexpr int kHalfSquare = 10;
constexpr int kNumberLeft = 3;
constexpr int kNumberUp = 6;
}  // namespace

void GridPainters::paintLink(GridPoint from, GridPoint to) {
    const ImagePoint start = GridToScreen(view_, from);
    view_.image.canvas().moveTo(start.x, start.y);
    paintLine(to, clRed);
}

void GridPainters::paintLine(GridPoint p, Colour c) {
    const ImagePoint centre = GridToScreen(view_, p);
    Canvas& canvas = view_.image.canvas();
    canvas.setPenColor(c);
    canvas.lineTo(centre.x, centre.y);
}

void GridPainters::paintCell(GridPoint p, Colour c) {
    const ImagePoint centre = GridToScreen(view_, p);
    Canvas& canvas = view_.image.canvas();
    canvas.setPenColor(c);
    canvas.rectangle(centre.x - kHalfSquare, centre.y - kHalfSquare, centre.x + kHalfSquare,
                     centre.y + kHalfSquare);
    canvas.textOut(centre.x - kNumberLeft, centre.y - kNumberUp, integerToText(view_.state.seqno));
    canvas.moveTo(centre.x, centre.y);
    ++view_.state.seqno;
}
