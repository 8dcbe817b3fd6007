/*
 * Turns a traced walk into curves over its cells and prepares them for drawing. errorPlot gathers
 * one value per cell for each curve the method has, plottedCells thins a curve to a given number
 * of columns, plotRange finds the vertical extent and plotNumberText writes a value. The functions
 * share no state.
 */
#include "stepwin/errorplot.h"

#include <algorithm>
#include <cmath>

#include "platform/textconv.h"

ErrorPlot errorPlot(const TracedLine& traced) {
    ErrorPlot plot;
    plot.threshold = traced.terms.stepThreshold;
    const WalkTrace& trace = traced.trace;
    const MethodDescription method = methodDescription(traced.method);
    using Series = ErrorPlot::Series;
    // A thick walk's cells follow its run error; the thin line's its error.
    Series run{method.thick ? U"Run error" : U"Error term", {}};
    Series step;
    if (method.stepError) step.name = walkTermDescription(*method.stepError).series;
    if (method.distance) {
        plot.distance.name = walkTermDescription(*method.distance).series;
        plot.limit.name = U"Thickness limit 2\u00B7t\u00B7length";
    }
    for (const TraceCell& cell : trace.cells) {
        run.values.push_back(cell.terms.error);
        // Limit and run terms belong to the run, so its cells repeat them; one push per cell keeps
        // a value's index equal to its cell's.
        const RunTerms& terms = trace.runs[static_cast<std::size_t>(cell.run)].terms;
        if (method.stepError) step.values.push_back(walkTermValue(*method.stepError, terms, cell.terms));
        if (method.distance) {
            plot.distance.values.push_back(walkTermValue(*method.distance, terms, cell.terms));
            plot.limit.values.push_back(terms.thicknessLimit);
        }
    }
    if (method.stepError) plot.errors.push_back(std::move(step));
    plot.errors.push_back(std::move(run));
    return plot;
}

std::vector<std::size_t> plottedCells(const std::vector<double>& values, std::size_t columns) {
    const std::size_t count = values.size();
    std::vector<std::size_t> cells;
    if (columns == 0) return cells;
    std::size_t first = 0;
    while (first < count) {
        // The column of the first cell, and the first cell past it.
        const std::size_t column = first * columns / count;
        // Rounded up, so the end lies past first and the loop advances. With 10 values in 4
        // columns the groups are 0-2, 3-4, 5-7 and 8-9.
        const std::size_t end = std::min(count, ((column + 1) * count + columns - 1) / columns);
        std::size_t lowest = first;
        std::size_t highest = first;
        for (std::size_t i = first + 1; i < end; ++i) {
            if (values[i] < values[lowest]) lowest = i;
            if (values[i] > values[highest]) highest = i;
        }
        // The extremes keep a narrow peak visible, the ends keep the joins to neighbouring
        // columns. One cell may fill several roles, so sorting and unique leave ascending indexes
        // without repeats.
        std::size_t kept[] = {first, lowest, highest, end - 1};
        std::sort(std::begin(kept), std::end(kept));
        cells.insert(cells.end(), std::begin(kept), std::unique(std::begin(kept), std::end(kept)));
        first = end;
    }
    return cells;
}

PlotRange plotRange(const std::vector<const ErrorPlot::Series*>& series, double extra) {
    // Starting from extra keeps it in the range, even without values.
    PlotRange range{extra, extra};
    for (const ErrorPlot::Series* s : series)
        for (const double v : s->values) {
            range.lowest = std::min(range.lowest, v);
            range.highest = std::max(range.highest, v);
        }
    // A flat range gets height 1, so scaling by its height never divides by zero.
    if (range.highest == range.lowest) range.highest = range.lowest + 1.0;
    return range;
}

std::u32string plotNumberText(double value) {
    // The bound keeps the cast within 64 bits; infinities fail it.
    if (value == std::trunc(value) && std::abs(value) < 1e15) return integerToText(static_cast<std::int64_t>(value));
    return shortestRealText(static_cast<float>(value), U'.');
}
