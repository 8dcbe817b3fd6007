#pragma once

#include "raster/gridpoint.h"

// True when dx > dy >= 0, with dx and dy the differences end minus start
// taken in 16-bit two's-complement arithmetic (they wrap around).
bool inFirstOctant(GridPoint start, GridPoint end);
