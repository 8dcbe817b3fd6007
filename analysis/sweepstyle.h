#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/drawinganalysis.h"
#include "analysis/sweep.h"
#include "raster/drawingmethod.h"

// How the charts of a sweep show it, whoever draws them: each method in the
// colour and with the marker of its description, and for each figure a dash
// and a filled or hollow marker, so the series differ in colour, dash and
// marker alike.
enum class SweepChartKind {
    paintedAndIdeal,  // cells painted (solid) and ideal cells (dashed)
    missingAndExtra,  // missing cells (solid) and extra cells (dashed)
};
inline constexpr SweepChartKind kSweepChartKinds[] = {SweepChartKind::paintedAndIdeal,
                                                       SweepChartKind::missingAndExtra};

// One figure of a chart: its name, whether its line is solid (else dashed,
// with a hollow marker) and its value in a drawing's figures.
struct SweepFigure {
    std::string_view label;
    bool solid;
    std::int64_t CoverageFigures::*value;
};
std::vector<SweepFigure> sweepFigures(SweepChartKind kind);

// The chart's title, its second line (the methods and the inputs) and the
// titles of its axes.
std::u32string sweepChartTitle(SweepChartKind kind);
std::u32string sweepInputsText(const SweepInputs& inputs);
inline constexpr std::u32string_view kSweepAngleAxisTitle = U"Angle of the line above the horizontal (degrees)";
inline constexpr std::u32string_view kSweepCellsAxisTitle = U"Cells";
// A series' name: "Thick (perp): Cells painted".
std::u32string sweepSeriesName(DrawingMethod method, const SweepFigure& figure);

// The painted and ideal counts lie close together far above zero; the
// missing and extra ones are read from zero: the lowest value a chart's
// cell axis must show, and the highest.
struct SweepValueRange {
    double lowest = 0.0;
    double highest = 1.0;
};
SweepValueRange sweepValueRange(const Sweep& sweep, SweepChartKind kind);

// The ticks of an axis from lowest to highest: about `count` round values
// (1, 2 or 5 times a power of ten apart) from the last at or below lowest
// to the first at or above highest.
std::vector<double> axisTicks(double lowest, double highest, int count);
