#pragma once

#include "platform/colour.h"
#include "raster/gridpoint.h"

// What a walk needs of the painter it is compiled for: the three calls of
// CellPainter with the same meaning and order (CellPainter itself is one).
// A painter whose calls the compiler can see is inlined into the walk.
template <class Painter>
concept CellPainting = requires(Painter& painter, GridPoint& previousStart, GridPoint p, Colour c) {
    painter.LinkStart(previousStart, p);
    painter.LineToPixel(p, c);
    painter.PlotPixel(p, c);
};

// A painter that wants the cells only: links and joining lines cost nothing,
// and LinkStart still moves the previous start as the protocol says. A
// derived painter adds PlotPixel.
struct CellsOnlyPainting {
    void LinkStart(GridPoint& previousStart, GridPoint nextStart) { previousStart = nextStart; }
    void LineToPixel(GridPoint, Colour) {}
};
