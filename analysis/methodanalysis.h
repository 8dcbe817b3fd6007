#pragma once

#include <variant>
#include <vector>

#include "analysis/drawinganalysis.h"
#include "analysis/idealband.h"
#include "raster/drawingmethod.h"
#include "raster/thickline.h"

// The band a method's drawing of line stands for: the thin band for the
// thin line; for a thick method the thick band of the basic thickness,
// and of the variation when the method varies its thickness (the
// perpendicular walk does, the parallel walk does not).
std::variant<IdealBand, IdealBand::Refusal> idealBandOf(DrawingMethod method, const ThickLine& line);

// The cells the method paints for line, in painting order.
std::vector<GridPoint> paintedCells(DrawingMethod method, const ThickLine& line);

// The method's drawing of line held against its band.
std::variant<DrawingAnalysis, IdealBand::Refusal> analyseLine(DrawingMethod method,
                                                              const ThickLine& line);
