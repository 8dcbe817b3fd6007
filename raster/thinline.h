#pragma once

#include "raster/cellpainter.h"
#include "raster/gridpoint.h"
#include "raster/walkobserver.h"

// Bresenham's line from start to end as black cells joined by black lines,
// one cell per column. Draws nothing unless inFirstOctant(start, end).
// An observer is told the error term before every cell.
void drawThinLine(GridPoint start, GridPoint end, CellPainter& painter,
                  WalkObserver* observer = nullptr);
