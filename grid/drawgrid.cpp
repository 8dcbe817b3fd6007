#include "grid/drawgrid.h"

#include "grid/gridtoscreen.h"
#include "platform/textconv.h"

namespace {
constexpr int kLabelOffset = 4;
constexpr char kPictureFont[] = "Times New Roman";
constexpr int kPictureFontSize = 8;
}  // namespace

void DrawLabel(const GridView& view, std::int16_t gx, std::int16_t gy, std::u32string_view text) {
    const ImagePoint centre = GridToScreen(view, {gx, gy});
    view.image.canvas().textOut(centre.x - kLabelOffset, centre.y - kLabelOffset, text);
}

void DrawGrid(const GridView& view) {
    Canvas& canvas = view.image.canvas();
    canvas.rectangle(0, 0, view.image.width() - 1, view.image.height() - 1);
    canvas.setFontName(kPictureFont);
    canvas.setFontSize(kPictureFontSize);

    // Each column's number goes before its dots, so the dot of the bottom
    // row lies on the number; the row numbers come last and their boxes
    // cover the dots of the left column.
    const DrawState& state = view.state;
    for (int i = 0; i <= state.xmax; ++i) {
        const auto column = static_cast<std::int16_t>(i);
        DrawLabel(view, column, 0, integerToText(i));
        for (int j = 0; j <= state.ymax; ++j) {
            const ImagePoint dot = GridToScreen(view, {column, static_cast<std::int16_t>(j)});
            canvas.setPixel(dot.x, dot.y, clBlack);
        }
    }
    for (int j = 0; j <= state.ymax; ++j)
        DrawLabel(view, 0, static_cast<std::int16_t>(j), integerToText(j));

    view.state.seqno = 0;
}
