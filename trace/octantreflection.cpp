/*
 * Carries lines of other octants into the first and painted points back. reflectionFor chooses
 * flags from the line's differences, and the two conversions apply them to offsets from an origin.
 * ReflectingPainter sends its points through back before calling its target.
 */
#include "trace/octantreflection.h"

#include <cstdint>
#include <cstdlib>
#include <utility>

namespace {

std::int16_t wrap(int value) { return static_cast<std::int16_t>(value); }

}  // namespace

GridPoint OctantReflection::toFirstOctant(GridPoint origin, GridPoint p) const {
    std::int16_t x = wrap(p.x - origin.x);
    std::int16_t y = wrap(p.y - origin.y);
    if (negateX) x = wrap(-x);
    if (negateY) y = wrap(-y);
    if (swapXY) std::swap(x, y);
    return {wrap(origin.x + x), wrap(origin.y + y)};
}

GridPoint OctantReflection::fromFirstOctant(GridPoint origin, GridPoint p) const {
    std::int16_t x = wrap(p.x - origin.x);
    std::int16_t y = wrap(p.y - origin.y);
    // Undoes toFirstOctant in reverse order. With negateX and swapXY, offset (-2, 5) became (5,
    // 2); swapping first restores (2, 5), then (-2, 5).
    if (swapXY) std::swap(x, y);
    if (negateX) x = wrap(-x);
    if (negateY) y = wrap(-y);
    return {wrap(origin.x + x), wrap(origin.y + y)};
}

std::optional<OctantReflection> reflectionFor(GridPoint start, GridPoint end) {
    const std::int16_t dx = wrap(end.x - start.x);
    const std::int16_t dy = wrap(end.y - start.y);
    // -32768 has no positive 16-bit counterpart, so it cannot be mirrored.
    if (dx == INT16_MIN || dy == INT16_MIN) return std::nullopt;
    const int ax = std::abs(dx);
    const int ay = std::abs(dy);
    if (ax == ay) return std::nullopt;
    return OctantReflection{.negateX = dx < 0, .negateY = dy < 0, .swapXY = ay > ax};
}

void ReflectingPainter::paintLink(GridPoint from, GridPoint to) {
    GridPoint reflectedFrom = back(from);
    target_.LinkStart(reflectedFrom, back(to));
}

void ReflectingPainter::paintLine(GridPoint to, Colour c) {
    target_.LineToPixel(back(to), c);
}

void ReflectingPainter::paintCell(GridPoint p, Colour c) {
    target_.PlotPixel(back(p), c);
}
