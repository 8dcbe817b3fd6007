#include "grid/gridtoscreen.h"

namespace {
// Distance of column 0 from the left edge and of row 0 from the bottom edge.
constexpr int kMargin = 10;
}  // namespace

ImagePoint GridToScreen(const GridView& view, GridPoint p) {
    const int pitch = view.state.pixsize;
    return {p.x * pitch + kMargin, view.image.height() - p.y * pitch - kMargin};
}
