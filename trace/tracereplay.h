#pragma once

#include "raster/cellpainter.h"
#include "trace/walktrace.h"

// Paints the trace's runs and cells with the calls the walk made, in the
// same order. With cellLimit, only the first cellLimit cells (and the runs
// announced before the next one) are painted.
void replayTrace(const WalkTrace& trace, CellPainter& painter, int cellLimit = -1);
