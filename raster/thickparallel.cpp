#include "raster/nowalkobserver.h"
#include "raster/parallelwalk.h"
#include "raster/thickline.h"

void drawThickParallel(const ThickLine& line, CellPainter& painter, WalkObserver* observer) {
    // Without an observer the walk compiled for none: its loops test nothing
    // for one.
    if (observer)
        walkThickParallel(line, painter, observer);
    else
        walkThickParallel(line, painter, static_cast<NoWalkObserver*>(nullptr));
}
