#pragma once

#include <string_view>

#include "raster/gridpoint.h"

// Reads "X Y" into a grid point: x is the text before the first blank, y at
// most 99 characters after it; each is an integer text kept to its low 16
// bits, and 0 when it does not convert.
GridPoint ParsePoint(std::u32string_view text);

// Which coordinates of text ParsePoint reads as 0 because they do not convert.
struct PointFallbacks {
    bool x = false;
    bool y = false;
};
PointFallbacks pointFallbacks(std::u32string_view text);
