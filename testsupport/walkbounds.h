#pragma once

#include <cstdint>

#include "testsupport/drawing.h"
#include "raster/drawingmethod.h"
#include "raster/thickline.h"

// The most runs and cells a walk may draw for a line, as its termination
// rules imply; both 0 for a line outside the first octant.
struct WalkBounds {
    std::int64_t runs = 0;
    std::int64_t cells = 0;
};

WalkBounds boundsFor(DrawingMethod method, const ThickLine& line);
