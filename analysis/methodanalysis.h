#pragma once

#include <variant>
#include <vector>

#include "analysis/drawinganalysis.h"
#include "analysis/idealband.h"
#include "raster/drawingmethod.h"
#include "raster/thickline.h"

// The band a method's drawing of line stands for: the thin band for the
// thin line; the thick band of the basic thickness and the variation for
// the perpendicular walk; the thick band of the basic thickness alone for
// the parallel walk, which does not vary its thickness.
std::variant<IdealBand, IdealBand::Refusal> idealBandOf(DrawingMethod method, const ThickLine& line);

// The cells the method paints for line, in painting order.
std::vector<GridPoint> paintedCells(DrawingMethod method, const ThickLine& line);

// The method's drawing of line held against its band.
std::variant<DrawingAnalysis, IdealBand::Refusal> analyseLine(DrawingMethod method,
                                                              const ThickLine& line);
