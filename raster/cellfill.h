#pragma once

#include <cstdint>

#include "raster/drawingmethod.h"
#include "raster/pixelbuffer.h"
#include "raster/thickline.h"

// Writes the cells of the method's drawing of line into buffer, each as the
// pixel of its colour: the same cells and colours as the walk, without
// numbers, joining lines or links. Cells outside the buffer are left out.
// Cells are written in the walk's order, except that a thick drawing in one
// colour, where the order cannot matter, goes as one span per row (by
// perpendicular runs only when the thickness does not vary). Returns false,
// writing nothing, when buffer is not valid().
bool fillLine(DrawingMethod method, const ThickLine& line,
              const PixelBuffer<std::uint8_t>& buffer, const CellPixels<std::uint8_t>& pixels);
bool fillLine(DrawingMethod method, const ThickLine& line,
              const PixelBuffer<std::uint32_t>& buffer, const CellPixels<std::uint32_t>& pixels);
