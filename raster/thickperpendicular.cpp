#include "raster/nowalkobserver.h"
#include "raster/perpendicularwalk.h"
#include "raster/thickline.h"

void drawThickPerpendicular(const ThickLine& line, CellPainter& painter, WalkObserver* observer) {
    // Without an observer the walk compiled for none: its loops test nothing
    // for one.
    if (observer)
        walkThickPerpendicular(line, painter, observer);
    else
        walkThickPerpendicular(line, painter, static_cast<NoWalkObserver*>(nullptr));
}
