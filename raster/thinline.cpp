#include "raster/thinline.h"

#include "raster/nowalkobserver.h"
#include "raster/thinwalk.h"

void drawThinLine(GridPoint start, GridPoint end, CellPainter& painter, WalkObserver* observer) {
    // Without an observer the walk compiled for none: its loops test nothing
    // for one.
    if (observer)
        walkThinLine(start, end, painter, observer);
    else
        walkThinLine(start, end, painter, static_cast<NoWalkObserver*>(nullptr));
}
