#pragma once

#include <cstdint>

#include "raster/gridpoint.h"

// The most a thick walk's thickness limit 2·t·length can be: a larger
// limit, infinite or NaN, acts as this one, so that the walk ends after a
// bounded number of steps, far from overflowing a term.
inline constexpr float kThicknessLimitCap = 32767.0f;

// The limit as the walks use it: one above the cap, or not a number, is the cap.
inline float cappedThicknessLimit(float limit) {
    return limit <= kThicknessLimitCap ? limit : kThicknessLimitCap;
}

// The integer terms of a Bresenham walk over a line in the first octant.
// They are 32-bit: 2·dx and the error terms overflow 16 bits once dx, which
// may be as large as 32767, reaches 16384.
struct LineTerms {
    constexpr LineTerms(GridPoint start, GridPoint end)
        : dx(static_cast<std::int16_t>(end.x - start.x)),  // the differences wrap to 16 bits
          dy(static_cast<std::int16_t>(end.y - start.y)),
          twoDx(2 * dx),
          squareIncrement(2 * dy),
          diagonalIncrement(2 * dy - 2 * dx),
          stepThreshold(dx - 2 * dy) {}

    std::int32_t dx;
    std::int32_t dy;
    std::int32_t twoDx;
    std::int32_t squareIncrement;    // 2·dy
    std::int32_t diagonalIncrement;  // 2·dy - 2·dx, negative
    std::int32_t stepThreshold;      // dx - 2·dy, which every error term is compared with
};
