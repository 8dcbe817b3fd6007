#pragma once

#include "platform/colour.h"
#include "raster/gridpoint.h"

// The only way the rasterisers draw. The window's grid painters, the tests'
// recorders and the headless renderer implement it.
class CellPainter {
public:
    virtual ~CellPainter() = default;

    // Red link from the centre of previousStart to the centre of nextStart;
    // then previousStart := nextStart.
    virtual void LinkStart(GridPoint& previousStart, GridPoint nextStart) = 0;

    // Joining line in colour c from the current position to the centre of p.
    virtual void LineToPixel(GridPoint p, Colour c) = 0;

    // Numbered cell of p with outline colour c; the next cell gets the next
    // number.
    virtual void PlotPixel(GridPoint p, Colour c) = 0;
};
