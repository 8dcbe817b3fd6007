#include "raster/thinline.h"

#include <cstdint>

#include "raster/octant.h"

void drawThinLine(GridPoint start, GridPoint end, CellPainter& painter) {
    if (!inFirstOctant(start, end)) return;

    // 32-bit terms: 2·dx overflows 16 bits once dx reaches 16384, and a
    // 16-bit column counter could never pass dx = 32767.
    const std::int32_t dx = static_cast<std::int16_t>(end.x - start.x);
    const std::int32_t dy = static_cast<std::int16_t>(end.y - start.y);
    const std::int32_t squareIncrement = 2 * dy;
    const std::int32_t diagonalIncrement = 2 * dy - 2 * dx;
    const std::int32_t stepThreshold = dx - 2 * dy;

    // The error is 2·dx times the height of the ideal line above the centre
    // of the current cell. Coordinates wrap to 16 bits.
    GridPoint cell = start;
    std::int32_t error = 0;
    for (std::int32_t column = 0; column <= dx; ++column) {
        if (column != 0) painter.LineToPixel(cell, clBlack);
        painter.PlotPixel(cell, clBlack);
        // Midpoint test; a tie (the line exactly half a cell up) stays in the row.
        if (error > stepThreshold) {
            ++cell.x;
            ++cell.y;
            error += diagonalIncrement;
        } else {
            ++cell.x;
            error += squareIncrement;
        }
    }
}
