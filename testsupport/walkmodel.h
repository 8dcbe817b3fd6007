#pragma once

#include "testsupport/drawing.h"
#include "raster/drawingmethod.h"
#include "raster/thickline.h"

// The drawing a walk must make, worked out from closed forms of its rules
// (the rows of the thin line and of the spine, and each cell's distance
// from the ideal line) instead of by stepping error terms. Empty for a line
// outside the first octant.
Drawing expectedDrawing(DrawingMethod method, const ThickLine& line);
