#include "stepwin/decisions.h"

#include <algorithm>

#include "platform/colourtext.h"
#include "platform/textconv.h"

namespace {

std::u32string number(std::int64_t value) { return integerToText(value); }

std::u32string point(GridPoint p) { return U"(" + number(p.x) + U", " + number(p.y) + U")"; }

std::u32string colourName(Colour c) {
    const std::u32string text = colourHex(c);
    if (c == clBlack) return text + U" black";
    if (c == clGray) return text + U" gray";
    if (c == clSilver) return text + U" silver";
    if (c == clWhite) return text + U" white";
    return text;
}

bool lastOfRun(const WalkTrace& trace, const TraceCell& cell) {
    const TraceRun& run = trace.runs[static_cast<std::size_t>(cell.run)];
    return cell.indexInRun + 1 == run.cellCount;
}

std::u32string runStep(const TracedLine& traced, const TraceRun& run) {
    if (run.terms.extra) return U"extra run of step " + number(run.terms.stepIndex);
    if (run.terms.stepIndex == traced.terms.dx && traced.method == DrawingMethod::ThickPerpendicular)
        return U"last step";
    if (!run.step) return U"";
    return stepName(traced.method, *run.step);
}

void thinCell(const TracedLine& traced, const TraceCell& cell, std::vector<Decision>& out) {
    const std::int32_t threshold = traced.terms.stepThreshold;
    out.push_back({U"Column", number(cell.indexInRun) + U" of " + number(traced.terms.dx)});
    out.push_back({U"Error term", number(cell.terms.error)});
    out.push_back({U"Threshold dx \u2212 2\u00B7dy", number(threshold)});
    std::u32string choice;
    if (cell.indexInRun == traced.terms.dx)
        choice = U"none: the last cell";
    else if (cell.terms.error > threshold)
        choice = U"diagonal step (error > threshold)";
    else
        choice = U"horizontal step (error \u2264 threshold)";
    out.push_back({U"Choice", choice});
}

std::u32string thicknessAtStep(const TracedLine& traced, const TraceRun& run, char32_t separator) {
    const ThickLine& line = traced.line;
    std::u32string text = realToText(run.terms.thickness, separator);
    if (traced.method == DrawingMethod::ThickPerpendicular)
        text += U" = " + realToText(line.thickness, separator) + U" + " +
                number(run.terms.stepIndex) + U"\u00B7" + realToText(line.thickvar, separator) +
                U" / " + number(traced.terms.dx);
    return text;
}

void perpendicularCell(const TracedLine& traced, const TraceCell& cell, char32_t separator,
                       std::vector<Decision>& out) {
    const TraceRun& run = traced.trace.runs[static_cast<std::size_t>(cell.run)];
    const std::int32_t threshold = traced.terms.stepThreshold;
    const std::u32string limit = realToText(run.terms.thicknessLimit, separator);
    out.push_back({U"Spine step", number(run.terms.stepIndex) + U": " + runStep(traced, run)});
    out.push_back({U"Line error (spine)", number(run.terms.lineError)});
    out.push_back({U"Perpendicular error", number(run.terms.perpendicularError)});
    out.push_back({U"Thickness at step", thicknessAtStep(traced, run, separator)});
    out.push_back({U"Thickness limit 2\u00B7t\u00B7length", limit});
    out.push_back({U"Distance term", number(cell.terms.distanceTerm) + U" \u2264 " + limit});
    out.push_back({U"Run error", number(cell.terms.error) + U", threshold " + number(threshold)});
    std::u32string next;
    if (traced.line.startPointsOnly)
        next = U"run ends: start points only";
    else if (lastOfRun(traced.trace, cell) && run.limitDistance)
        next = U"run ends: next distance term " + number(*run.limitDistance) + U" > " + limit;
    else if (cell.terms.error < threshold)
        next = U"up (run error < threshold)";
    else
        next = U"up and left (run error \u2265 threshold)";
    out.push_back({U"Next move", next});
    out.push_back({U"Double step", run.step == StepKind::Double
                                       ? U"yes: an extra run follows"
                                       : (run.terms.extra ? U"this is its extra run" : U"no")});
}

void parallelCell(const TracedLine& traced, const TraceCell& cell, char32_t separator,
                  std::vector<Decision>& out) {
    const TraceRun& run = traced.trace.runs[static_cast<std::size_t>(cell.run)];
    const std::int32_t threshold = traced.terms.stepThreshold;
    const std::u32string limit = realToText(run.terms.thicknessLimit, separator);
    out.push_back({U"Step across", number(run.terms.stepIndex) + U": " + runStep(traced, run)});
    out.push_back({U"Distance term", number(run.terms.distanceTerm) +
                                         (run.terms.extra ? U" \u2264 " : U" < ") + limit});
    out.push_back({U"Walk error", number(run.terms.walkError)});
    out.push_back({U"Start error", number(run.terms.startError)});
    out.push_back({U"Thickness", thicknessAtStep(traced, run, separator)});
    out.push_back({U"Thickness limit 2\u00B7t\u00B7length", limit});
    out.push_back({U"Run error", number(cell.terms.error) + U", threshold " + number(threshold)});
    std::u32string next;
    if (traced.line.startPointsOnly)
        next = U"run ends: start points only";
    else if (lastOfRun(traced.trace, cell))
        next = U"run ends: its dx + 1 cells are drawn";
    else if (cell.terms.error > threshold)
        next = U"diagonal step (run error > threshold)";
    else
        next = U"square step (run error \u2264 threshold)";
    out.push_back({U"Next move", next});
    out.push_back({U"Extra run", run.step == StepKind::Double
                                     ? U"yes: the diagonal move draws one"
                                     : (run.terms.extra ? U"this is one" : U"no")});
    if (run.limitDistance)
        out.push_back({U"Walk ends", U"distance term " + number(*run.limitDistance) +
                                         U" against the limit " + limit});
}

}  // namespace

std::u32string stepName(DrawingMethod method, StepKind kind) {
    const bool across = method == DrawingMethod::ThickParallel;
    switch (kind) {
        case StepKind::Square: return across ? U"vertical move" : U"square step";
        case StepKind::Diagonal: return across ? U"diagonal move" : U"diagonal step";
        case StepKind::Double: return across ? U"diagonal move with extra run" : U"double step";
    }
    return U"";
}

std::vector<Decision> cellDecisions(const TracedLine& traced, int cellIndex, char32_t separator) {
    std::vector<Decision> out;
    if (cellIndex < 0 || cellIndex >= static_cast<int>(traced.trace.cells.size())) return out;
    const TraceCell& cell = traced.trace.cells[static_cast<std::size_t>(cellIndex)];
    const TraceRun& run = traced.trace.runs[static_cast<std::size_t>(cell.run)];
    out.push_back({U"Cell", number(cell.number)});
    out.push_back({U"Grid point", point(cell.point)});
    out.push_back({U"Colour", colourName(cell.colour)});
    switch (traced.method) {
        case DrawingMethod::ThinLine: thinCell(traced, cell, out); break;
        case DrawingMethod::ThickPerpendicular:
            out.push_back({U"Run", number(cell.run + 1) + U" of " + number(traced.trace.runs.size())});
            out.push_back({U"Across, along",
                           number(cell.indexInRun) + U", " + number(run.terms.stepIndex)});
            perpendicularCell(traced, cell, separator, out);
            break;
        case DrawingMethod::ThickParallel:
            out.push_back({U"Run", number(cell.run + 1) + U" of " + number(traced.trace.runs.size())});
            out.push_back({U"Across, along",
                           number(run.terms.stepIndex) + U", " + number(cell.indexInRun)});
            parallelCell(traced, cell, separator, out);
            break;
    }
    return out;
}

std::vector<std::u32string> decisionColumns(DrawingMethod method) {
    switch (method) {
        case DrawingMethod::ThinLine:
            return {U"Cell", U"Grid point", U"Error", U"Threshold", U"Choice"};
        case DrawingMethod::ThickPerpendicular:
            return {U"Run",       U"Step",   U"Start",        U"Cells",
                    U"Line error", U"Perp. error", U"Thickness", U"Limit",
                    U"Spine step", U"Ended by"};
        case DrawingMethod::ThickParallel:
            return {U"Run",        U"Step",        U"Start", U"Cells", U"Distance",
                    U"Walk error", U"Start error", U"Limit", U"Move",  U"Ended by"};
    }
    return {};
}

int decisionRowCount(const TracedLine& traced) {
    const WalkTrace& trace = traced.trace;
    return static_cast<int>(traced.method == DrawingMethod::ThinLine ? trace.cells.size()
                                                                     : trace.runs.size());
}

int decisionRowCell(const TracedLine& traced, int row) {
    if (traced.method == DrawingMethod::ThinLine) return row;
    const int cellCount = static_cast<int>(traced.trace.cells.size());
    return std::min(traced.trace.runs[static_cast<std::size_t>(row)].firstCell, cellCount - 1);
}

int decisionRowOf(const TracedLine& traced, int cell) {
    if (traced.method == DrawingMethod::ThinLine) return cell;
    return traced.trace.cells[static_cast<std::size_t>(cell)].run;
}

std::vector<std::u32string> decisionRow(const TracedLine& traced, int row, char32_t separator) {
    const WalkTrace& trace = traced.trace;
    if (traced.method == DrawingMethod::ThinLine) {
        const TraceCell& cell = trace.cells[static_cast<std::size_t>(row)];
        const std::int32_t threshold = traced.terms.stepThreshold;
        const std::u32string choice = cell.indexInRun == traced.terms.dx ? U"last cell"
                                      : cell.terms.error > threshold   ? U"diagonal"
                                                                       : U"horizontal";
        return {number(cell.number), point(cell.point), number(cell.terms.error),
                number(threshold), choice};
    }
    const TraceRun& run = trace.runs[static_cast<std::size_t>(row)];
    const std::u32string cells = run.cellCount == 0 ? U"none"
                                                    : number(run.firstCell) + U"\u2013" +
                                                          number(run.firstCell + run.cellCount - 1);
    const std::u32string step = number(run.terms.stepIndex) + (run.terms.extra ? U" (extra)" : U"");
    const std::u32string ended = run.limitDistance ? number(*run.limitDistance) : U"";
    const std::u32string limit = realToText(run.terms.thicknessLimit, separator);
    if (traced.method == DrawingMethod::ThickPerpendicular)
        return {number(row + 1),
                step,
                point(run.start),
                cells,
                number(run.terms.lineError),
                number(run.terms.perpendicularError),
                realToText(run.terms.thickness, separator),
                limit,
                runStep(traced, run),
                ended};
    return {number(row + 1),
            step,
            point(run.start),
            cells,
            number(run.terms.distanceTerm),
            number(run.terms.walkError),
            number(run.terms.startError),
            limit,
            runStep(traced, run),
            ended};
}

std::u32string reflectionNote(const TracedLine& traced) {
    if (!traced.reflection) {
        if (traced.line.start == traced.line.end) return U"Start and end are the same point: no line.";
        return U"No octant holds this line (|dx| = |dy|, or a difference of \u221232768): "
               U"nothing is drawn.";
    }
    const OctantReflection& r = *traced.reflection;
    if (r.isIdentity()) return U"First octant: drawn as it stands; the band lies on the left.";
    std::u32string text = U"Drawn in the first octant by ";
    std::u32string steps;
    const auto add = [&steps](std::u32string_view step) {
        if (!steps.empty()) steps += U", then ";
        steps += step;
    };
    if (r.negateX) add(U"x \u2192 \u2212x");
    if (r.negateY) add(U"y \u2192 \u2212y");
    if (r.swapXY) add(U"x \u2194 y");
    text += steps + U" about the start point, cells mapped back; the band lies on the ";
    text += r.bandOnLeft() ? U"left" : U"right";
    return text + U" of the direction of drawing.";
}
