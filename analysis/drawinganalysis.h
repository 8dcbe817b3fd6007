#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "analysis/idealband.h"
#include "raster/gridpoint.h"

// How many cells of a drawing cover its ideal band.
struct CoverageFigures {
    std::int64_t painted = 0;    // cells painted, each painting counted
    std::int64_t ideal = 0;      // cells whose centre lies inside the band
    std::int64_t missing = 0;    // ideal cells not painted
    std::int64_t extra = 0;      // painted cells that are not ideal
    std::int64_t repainted = 0;  // cells painted more than once
    double bandArea = 0.0;       // the band's area in cells
};

// The figures and the cells behind them, each list ordered by column from
// left to right and upwards within a column.
struct DrawingAnalysis {
    CoverageFigures figures;
    std::vector<GridPoint> coveredCells;  // painted and ideal
    std::vector<GridPoint> missingCells;
    std::vector<GridPoint> extraCells;
};

// Holds the cells painted, in any order and with repeats, against band.
DrawingAnalysis analyseDrawing(const IdealBand& band, std::span<const GridPoint> painted);
