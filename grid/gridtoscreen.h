#pragma once

#include "grid/gridview.h"
#include "platform/canvas.h"
#include "raster/gridpoint.h"

// Centre of grid point p in image pixels: x = gx * pixsize + 10 and
// y = H - gy * pixsize - 10, with H the image's height. Computed in 32 bits,
// so a point far outside the grid stays outside the picture.
ImagePoint GridToScreen(const GridView& view, GridPoint p);
