#pragma once

#include <span>

#include "analysis/drawinganalysis.h"
#include "analysis/idealband.h"
#include "raster/gridpoint.h"

// The figures of analyseDrawing(band, painted), counted without listing the
// band's cells: the ideal cells column by column from the band's runs, the
// painted cells marked once each and held against the run of their column.
CoverageFigures countCoverage(const IdealBand& band, std::span<const GridPoint> painted);
