/*
 * Appends each call to a list, so that a cell's number is also its index in cells_.
 */
#include "render/drawingrecord.h"

void DrawingRecord::LinkStart(GridPoint& previousStart, GridPoint nextStart) {
    // The link is stored first, as the next line overwrites the caller's previousStart.
    links_.push_back({previousStart, nextStart});
    previousStart = nextStart;
    ++run_;
}

void DrawingRecord::PlotPixel(GridPoint p, Colour c) {
    cells_.push_back({static_cast<int>(cells_.size()), p, c, run_});
}
