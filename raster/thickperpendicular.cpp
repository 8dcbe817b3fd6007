#include "raster/perpendicularwalk.h"
#include "raster/thickline.h"

void drawThickPerpendicular(const ThickLine& line, CellPainter& painter, WalkObserver* observer) {
    walkThickPerpendicular(line, painter, observer);
}
