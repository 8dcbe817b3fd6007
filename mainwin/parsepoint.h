#pragma once

#include <string_view>

#include "raster/gridpoint.h"

// Reads "X Y" into a grid point: x is the text before the first blank, y at
// most 99 characters after it; each is an integer text kept to its low 16
// bits, and 0 when it does not convert.
GridPoint ParsePoint(std::u32string_view text);

// ParsePoint's reading, with whether each coordinate's text did not convert
// and gave 0, and whether it converted to a value outside -32768..32767,
// of which the point keeps the low 16 bits.
struct PointReading {
    GridPoint point;
    bool xFellBack = false;
    bool yFellBack = false;
    bool xOutOfRange = false;
    bool yOutOfRange = false;
};
PointReading readPoint(std::u32string_view text);
