#pragma once

#include <cstdio>
#include <ostream>

#include "platform/colour.h"
#include "raster/gridpoint.h"

// How test messages show colours (#RRGGBB) and grid points.
inline void PrintTo(Colour c, std::ostream* os) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", c.red(), c.green(), c.blue());
    *os << text;
}

inline void PrintTo(GridPoint p, std::ostream* os) {
    *os << '(' << p.x << ", " << p.y << ')';
}
