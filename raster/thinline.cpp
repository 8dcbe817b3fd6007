#include "raster/thinline.h"

#include "raster/thinwalk.h"

void drawThinLine(GridPoint start, GridPoint end, CellPainter& painter, WalkObserver* observer) {
    walkThinLine(start, end, painter, observer);
}
