#pragma once

#include <cstdint>

#include "raster/cellpainting.h"
#include "raster/lineterms.h"
#include "raster/octant.h"

// Bresenham's line from start to end, compiled for the painter and observer
// types: the window's painters go through CellPainter and WalkObserver, a
// caller that only wants the cells passes its own painter and a
// NoWalkObserver, and the compiler inlines both. An observer may be null.
template <CellPainting Painter, class Observer>
void walkThinLine(GridPoint start, GridPoint end, Painter& painter, Observer* observer) {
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
