#include "stepwin/errorplot.h"

ErrorPlot errorPlot(const TracedLine& traced) {
    ErrorPlot plot;
    plot.threshold = traced.terms.stepThreshold;
    const WalkTrace& trace = traced.trace;
    const auto runOf = [&trace](const TraceCell& cell) -> const RunTerms& {
        return trace.runs[static_cast<std::size_t>(cell.run)].terms;
    };
    using Series = ErrorPlot::Series;
    Series spine;
    Series run{U"Run error", {}};
    switch (traced.method) {
        case DrawingMethod::ThinLine: run.name = U"Error term"; break;
        case DrawingMethod::ThickPerpendicular:
            spine.name = U"Line error (spine)";
            plot.distance.name = U"Distance term of the cell";
            break;
        case DrawingMethod::ThickParallel:
            spine.name = U"Walk error";
            plot.distance.name = U"Distance term of the run";
            break;
    }
    const bool thick = traced.method != DrawingMethod::ThinLine;
    if (thick) plot.limit.name = U"Thickness limit 2\u00B7t\u00B7length";
    for (const TraceCell& cell : trace.cells) {
        run.values.push_back(cell.terms.error);
        if (!thick) continue;
        const RunTerms& terms = runOf(cell);
        const bool perpendicular = traced.method == DrawingMethod::ThickPerpendicular;
        spine.values.push_back(perpendicular ? terms.lineError : terms.walkError);
        plot.distance.values.push_back(perpendicular ? cell.terms.distanceTerm : terms.distanceTerm);
        plot.limit.values.push_back(terms.thicknessLimit);
    }
    if (thick) plot.errors.push_back(std::move(spine));
    plot.errors.push_back(std::move(run));
    return plot;
}
