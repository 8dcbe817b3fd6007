#pragma once

#include "raster/cellpainter.h"
#include "trace/walktrace.h"

// Paints the trace's runs and cells with the calls the walk made, in the
// same order.
void replayTrace(const WalkTrace& trace, CellPainter& painter);

// Paints what the walk painted after its first `from` cells up to its first
// `to` cells (-1 <= from <= to <= the cell count n; -1 is nothing painted
// yet): those cells, and the red links of the runs that come into view on
// the way. A run comes into view with its first cell, an empty run before a
// cell with that cell, and the empty runs at the end when all n cells are
// shown. Painting -1 to k, then k to n, gives the same calls as
// replayTrace.
void replayCells(const WalkTrace& trace, CellPainter& painter, int from, int to);
