#include "raster/parallelrows.h"

#include <cmath>

#include "raster/linelength.h"
#include "raster/octant.h"
#include "raster/thicknessat.h"

ParallelRows::ParallelRows(const ThickLine& line)
    : terms_(line.start, line.end),
      dx_(terms_.dx),
      dy_(terms_.dy),
      x1_(line.start.x),
      y1_(line.start.y) {
    if (!inFirstOctant(line.start, line.end)) return;
    const float limit = cappedThicknessLimit(thicknessLimit(
        line.thickness, LineLength(static_cast<std::int16_t>(dx_), static_cast<std::int16_t>(dy_))));
    // The distance terms start at 0 and grow; the walk compares them exactly
    // with the single: below it to go on, not above it for an extra run.
    if (!(0.0f < limit)) return;
    const auto lastBelow = static_cast<std::int64_t>(std::ceil(static_cast<double>(limit))) - 1;
    const std::int64_t lastWithin = lastTermWithin(limit);
    // The distance term of step k, 2(k·dx + shift·dy), within dy of
    // 2k(dx² + dy²) / dx: the estimate of the last step is off by a step or so.
    const auto distanceAt = [&](std::int64_t k) { return 2 * (k * dx_ + shiftAt(k) * dy_); };
    std::int64_t last = lastBelow * dx_ / (2 * (dx_ * dx_ + dy_ * dy_));
    while (last > 0 && distanceAt(last) > lastBelow) --last;
    while (distanceAt(last + 1) <= lastBelow) ++last;
    steps_ = last + 1;
    // An extra run lies 2dy beyond its step's start, and before the last
    // step within the next step's distance term.
    lastExtraRun_ = distanceAt(last) + 2 * dy_ <= lastWithin;
}

RowBox ParallelRows::bounds() const {
    if (steps_ == 0) return {0, -1, 0, -1};
    return {static_cast<std::int32_t>(x1_ - shiftAt(steps_)), static_cast<std::int32_t>(x1_ + dx_), y1_,
            static_cast<std::int32_t>(y1_ + steps_ - 1 + dy_)};
}
