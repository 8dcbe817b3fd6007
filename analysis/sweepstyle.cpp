/*
 * Supplies what a sweep chart needs besides its drawing: titles, series names, cell range and axis
 * ticks. The chart kind selects a pair of figures, each with a member pointer, and the range is
 * found by reading every series through those same pointers. All functions are stateless.
 */
#include "analysis/sweepstyle.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "analysis/analysisstyle.h"
#include "platform/textconv.h"

namespace {

// Each byte becomes one code point, so this is right only for ASCII; UTF-8 sequences would not be
// decoded.
std::u32string widen(std::string_view ascii) { return {ascii.begin(), ascii.end()}; }

}  // namespace

std::vector<SweepFigure> sweepFigures(SweepChartKind kind) {
    switch (kind) {
        case SweepChartKind::paintedAndIdeal:
            return {{kPaintedLabel, true, &CoverageFigures::painted}, {kIdealLabel, false, &CoverageFigures::ideal}};
        case SweepChartKind::missingAndExtra:
            return {{kMissingLabel, true, &CoverageFigures::missing}, {kExtraLabel, false, &CoverageFigures::extra}};
    }
    return {};
}

std::u32string sweepChartTitle(SweepChartKind kind) {
    switch (kind) {
        case SweepChartKind::paintedAndIdeal: return U"Cells painted and ideal cells over the first octant";
        case SweepChartKind::missingAndExtra: return U"Missing and extra cells over the first octant";
    }
    return {};
}

std::u32string sweepInputsText(const SweepInputs& inputs) {
    std::u32string methods;
    for (const DrawingMethod method : inputs.methods)
        methods += (methods.empty() ? U"" : U", ") + widen(methodCaption(method));
    return methods + U"; thickness " + shortestRealText(inputs.thickness, U'.') + U", variation " +
           shortestRealText(inputs.thickvar, U'.') + U"; lines of length " + integerToText(inputs.length);
}

std::u32string sweepSeriesName(DrawingMethod method, const SweepFigure& figure) {
    return widen(methodCaption(method)) + U": " + widen(figure.label);
}

SweepValueRange sweepValueRange(const Sweep& sweep, SweepChartKind kind) {
    // Infinity lets the first painted or ideal count set the lowest value, while 0 keeps the other
    // chart's axis starting at zero.
    SweepValueRange range{kind == SweepChartKind::paintedAndIdeal ? std::numeric_limits<double>::infinity() : 0.0,
                          1.0};
    for (const SweepSeries& series : sweep.series)
        for (const SweepFigure& figure : sweepFigures(kind))
            for (const CoverageFigures& f : series.figures) {
                const auto value = static_cast<double>(f.*figure.value);
                range.lowest = std::min(range.lowest, value);
                range.highest = std::max(range.highest, value);
            }
    // Only a sweep without figures leaves lowest at infinity; the range is then 0 to 1.
    if (range.lowest > range.highest) range.lowest = 0.0;
    return range;
}

std::vector<double> axisTicks(double lowest, double highest, int count) {
    // At least 1, so equal ends never reach log10 as zero.
    const double span = std::max(highest - lowest, 1.0);
    const double rough = span / std::max(count, 1);
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    // Stays 10 when rough exceeds 5 · power: for 0 to 37 with count 5, rough is 7.4 and power 1,
    // so the step is 10.
    double factor = 10;
    for (const double f : {1.0, 2.0, 5.0})
        if (rough <= f * power) {
            factor = f;
            break;
        }
    // A tick below 1 divides by a whole power of ten, so that 3 · 0.2 is
    // written 0.6.
    const auto tick = [factor, power](double i) { return power >= 1 ? i * factor * power : i * factor / (1 / power); };
    const double step = factor * power;
    std::vector<double> ticks;
    // Counts in whole steps, so rounding errors don't add up; 0 to 37 by 10 gives 0, 10, 20, 30,
    // 40.
    for (double i = std::floor(lowest / step); i <= std::ceil(highest / step); ++i) ticks.push_back(tick(i));
    return ticks;
}
