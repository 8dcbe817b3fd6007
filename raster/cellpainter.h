#pragma once

#include "platform/colour.h"
#include "raster/gridpoint.h"

// The only way the rasterisers draw. The window's grid painters, the
// recorder and the checkers implement it.
//
// How a rasteriser calls it: a drawing is a sequence of runs; the first run
// starts at the line's start, and every later run is announced by one
// LinkStart from the start of the run before to its own start. A run paints
// its cells with PlotPixel, and every cell but the run's first is reached by
// a LineToPixel to that same cell just before it is painted. A run may paint
// nothing. Cells are numbered in painting order.
//
// The public calls are the fixed entry points: a painter implements the
// protected paint functions and cannot forget to move the previous start.
class CellPainter {
public:
    virtual ~CellPainter() = default;

    // Red link from the centre of previousStart to the centre of nextStart;
    // then previousStart := nextStart.
    void LinkStart(GridPoint& previousStart, GridPoint nextStart) {
        paintLink(previousStart, nextStart);
        previousStart = nextStart;
    }

    // Joining line in colour c from the current position to the centre of p.
    void LineToPixel(GridPoint p, Colour c) { paintLine(p, c); }

    // Numbered cell of p with outline colour c; the next cell gets the next
    // number.
    void PlotPixel(GridPoint p, Colour c) { paintCell(p, c); }

protected:
    virtual void paintLink(GridPoint from, GridPoint to) = 0;
    virtual void paintLine(GridPoint to, Colour c) = 0;
    virtual void paintCell(GridPoint p, Colour c) = 0;
};
