#pragma once

#include <cstdint>
#include <vector>

#include "raster/thickline.h"

// One row of a drawing: the cells from column left to column right. The
// coordinates are unwrapped: they run on past the ends of the 16-bit range
// where the drawing's cells wrap around.
struct RowSpan {
    std::int32_t y;
    std::int32_t left;
    std::int32_t right;
};

// The cells of drawThickParallel(line) as one span per row, bottom to top;
// none when it draws nothing. Every row of a drawing by parallel runs is one
// span: run n is the thin line moved up by n rows, from the column of its
// start, and the starts move left by at most one column from run to run.
// Derived from the walk's run starts and the thin line.
std::vector<RowSpan> parallelRowSpans(const ThickLine& line);
