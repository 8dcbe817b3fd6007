#pragma once

#include "raster/cellpainter.h"
#include "raster/gridpoint.h"

// Bresenham's line from start to end as black cells joined by black lines,
// one cell per column. Draws nothing unless inFirstOctant(start, end).
void drawThinLine(GridPoint start, GridPoint end, CellPainter& painter);
