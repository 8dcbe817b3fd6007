#include "raster/thinline.h"

#include <cstdint>

#include "raster/lineterms.h"
#include "raster/octant.h"

void drawThinLine(GridPoint start, GridPoint end, CellPainter& painter, WalkObserver* observer) {
    if (!inFirstOctant(start, end)) return;

    const LineTerms terms(start, end);

    // The error is 2·dx times the height of the ideal line above the centre
    // of the current cell. Coordinates wrap to 16 bits.
    GridPoint cell = start;
    std::int32_t error = 0;
    // A 32-bit column counter: a 16-bit one could never pass dx = 32767.
    for (std::int32_t column = 0; column <= terms.dx; ++column) {
        if (observer) observer->cellBegins({error, 0});
        if (column != 0) painter.LineToPixel(cell, clBlack);
        painter.PlotPixel(cell, clBlack);
        // Midpoint test; a tie (the line exactly half a cell up) stays in the row.
        if (error > terms.stepThreshold) {
            ++cell.x;
            ++cell.y;
            error += terms.diagonalIncrement;
        } else {
            ++cell.x;
            error += terms.squareIncrement;
        }
    }
}
