#pragma once

#include <cstdint>
#include <string_view>

#include "grid/gridview.h"

// Writes text with its top-left corner 4 pixels left of and above the
// centre of grid point (gx, gy).
void DrawLabel(const GridView& view, std::int16_t gx, std::int16_t gy, std::u32string_view text);

// Wipes the picture to the empty grid: a frame in the pen colour of the
// moment, the column and row numbers and one black dot per grid point; the
// last pixel column and row are left as they were. Restarts the cell
// numbering at 0.
void DrawGrid(const GridView& view);
