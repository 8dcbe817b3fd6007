#include "raster/parallelwalk.h"
#include "raster/thickline.h"

void drawThickParallel(const ThickLine& line, CellPainter& painter, WalkObserver* observer) {
    walkThickParallel(line, painter, observer);
}
