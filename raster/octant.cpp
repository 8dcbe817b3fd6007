#include "raster/octant.h"

#include <cstdint>

bool inFirstOctant(GridPoint start, GridPoint end) {
    // The differences wrap to 16 bits, as every grid coordinate sum does.
    const auto dx = static_cast<std::int16_t>(end.x - start.x);
    const auto dy = static_cast<std::int16_t>(end.y - start.y);
    return dx > dy && dy >= 0;
}
