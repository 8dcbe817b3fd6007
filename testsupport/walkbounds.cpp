#include "testsupport/walkbounds.h"

namespace {

// Every thickness limit is at most this, whatever the thickness.
constexpr std::int64_t kLimitCap = 32767;

}  // namespace

WalkBounds boundsFor(DrawingMethod method, const ThickLine& line) {
    // The differences wrap to 16 bits, as the walks take them.
    const std::int64_t dx = static_cast<std::int16_t>(line.end.x - line.start.x);
    const std::int64_t dy = static_cast<std::int16_t>(line.end.y - line.start.y);
    if (!(dx > dy && dy >= 0)) return {};

    switch (method) {
    case DrawingMethod::ThinLine:
        return {1, dx + 1};
    case DrawingMethod::ThickPerpendicular: {
        // A normal run per step and at most one extra run per step. A run
        // starts at most dx below the line and every move adds at least 2·dx
        // to its distance term, which may not pass the limit.
        const std::int64_t runs = 2 * (dx + 1);
        const std::int64_t cellsPerRun = (kLimitCap + 2 * dx) / (2 * dx) + 2;
        return {runs, runs * cellsPerRun};
    }
    case DrawingMethod::ThickParallel: {
        // Every step adds at least 2·dx to the distance term, which starts
        // at 0 and must stay below the limit; a step draws at most two runs.
        const std::int64_t steps = kLimitCap / (2 * dx) + 2;
        const std::int64_t runs = 2 * steps;
        return {runs, runs * (dx + 1)};
    }
    }
    return {};
}
