#pragma once

#include <cstdint>

#include "platform/canvas.h"

// The pixels of a 1-pixel line from `from` up to, but not including, `to`.
// Step i of n = max(|dx|, |dy|) moves one pixel along the major axis; the
// minor offset is i * |minor extent| / n rounded half up, so a line and its
// parts always take the same pixels. Only the steps whose pixel lies in
// width x height are visited, so a long line off the picture costs at most
// one pass across it.
template <typename Visit>
void forEachLinePixel(ImagePoint from, ImagePoint to, int width, int height, Visit visit) {
    const std::int64_t dx = std::int64_t{to.x} - from.x;
    const std::int64_t dy = std::int64_t{to.y} - from.y;
    const bool xMajor = (dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy);
    const std::int64_t n = xMajor ? (dx < 0 ? -dx : dx) : (dy < 0 ? -dy : dy);
    if (n == 0) return;

    const std::int64_t majorStart = xMajor ? from.x : from.y;
    const std::int64_t majorStep = (xMajor ? dx : dy) < 0 ? -1 : 1;
    const std::int64_t majorLimit = xMajor ? width : height;
    const std::int64_t minorStart = xMajor ? from.y : from.x;
    const std::int64_t minorExtent = xMajor ? dy : dx;
    const std::int64_t minorStep = minorExtent < 0 ? -1 : 1;
    const std::int64_t minorMagnitude = minorExtent < 0 ? -minorExtent : minorExtent;
    const std::int64_t minorLimit = xMajor ? height : width;

    // Steps whose major coordinate lies in [0, majorLimit).
    std::int64_t first = 0;
    std::int64_t last = n - 1;
    if (majorStep > 0) {
        if (majorStart < 0) first = -majorStart;
        if (majorStart + last >= majorLimit) last = majorLimit - 1 - majorStart;
    } else {
        if (majorStart >= majorLimit) first = majorStart - (majorLimit - 1);
        if (majorStart - last < 0) last = majorStart;
    }
    for (std::int64_t i = first; i <= last; ++i) {
        const std::int64_t minor =
            minorStart + minorStep * ((2 * i * minorMagnitude + n) / (2 * n));
        if (minor < 0 || minor >= minorLimit) continue;
        const std::int64_t major = majorStart + majorStep * i;
        if (xMajor)
            visit(static_cast<int>(major), static_cast<int>(minor));
        else
            visit(static_cast<int>(minor), static_cast<int>(major));
    }
}
