#pragma once

#include <cstdint>
#include <vector>

#include "raster/gridpoint.h"

// The cells of columns x0..x1 and rows y0..y1, by column from left to right
// and upwards within a column: the order in which a band and an analysis
// list their cells.
inline std::vector<GridPoint> cellBlock(int x0, int x1, int y0, int y1) {
    std::vector<GridPoint> cells;
    for (int x = x0; x <= x1; ++x)
        for (int y = y0; y <= y1; ++y)
            cells.push_back({static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)});
    return cells;
}
