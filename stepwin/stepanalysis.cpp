/*
 * Compares a traced line with the ideal band of its method, and the traces of two methods with
 * each other. The band is worked out in the first octant, so the line and its painted cells are
 * reflected there, analysed, and the resulting cells and outline reflected back to where the
 * drawing has them. The comparison of two traces needs no reflection and works on sorted copies of
 * their cells.
 */
#include "stepwin/stepanalysis.h"

#include <algorithm>

#include "analysis/methodanalysis.h"

namespace {

// A corner of the first-octant band at its place on the reflected line: the
// swap first, then the negations, about origin.
BandCorner cornerBack(const OctantReflection& reflection, GridPoint origin, BandCorner c) {
    // The order matters when a swap meets a negation. With origin (10, 10), swapXY and negateY,
    // corner (13, 11) has offset (3, 1), which becomes (1, 3), then (1, -3), giving (11, 7).
    // Negating first would give (9, 13).
    double dx = c.x - origin.x;
    double dy = c.y - origin.y;
    if (reflection.swapXY) std::swap(dx, dy);
    if (reflection.negateX) dx = -dx;
    if (reflection.negateY) dy = -dy;
    return {origin.x + dx, origin.y + dy};
}

void mapBack(const OctantReflection& reflection, GridPoint origin, std::vector<GridPoint>& cells) {
    for (GridPoint& p : cells) p = reflection.fromFirstOctant(origin, p);
    // Reflecting can reverse the order, as negateX does to cells along a row, so the list is
    // sorted again.
    std::sort(cells.begin(), cells.end());
}

std::vector<GridPoint> sortedCells(const TracedLine& traced) {
    std::vector<GridPoint> cells;
    cells.reserve(traced.trace.cells.size());
    for (const TraceCell& cell : traced.trace.cells) cells.push_back(cell.point);
    std::sort(cells.begin(), cells.end());
    return cells;
}

}  // namespace

std::variant<StepAnalysis, IdealBand::Refusal> analyseTracedLine(const TracedLine& traced) {
    // Without a reflection there is no way into the first octant, so the line is refused before
    // anything is computed.
    if (!traced.reflection) return IdealBand::Refusal::notFirstOctant;
    const OctantReflection& reflection = *traced.reflection;
    const GridPoint origin = traced.line.start;
    ThickLine firstOctant = traced.line;
    // The start is the origin of the reflection and stays put; only the end moves.
    firstOctant.end = reflection.toFirstOctant(origin, traced.line.end);
    auto band = idealBandOf(traced.method, firstOctant);
    if (const auto* refusal = std::get_if<IdealBand::Refusal>(&band)) return *refusal;
    const IdealBand& ideal = std::get<IdealBand>(band);

    // The window's cells, taken back into the first octant where the walk
    // painted them.
    std::vector<GridPoint> painted;
    painted.reserve(traced.trace.cells.size());
    for (const TraceCell& cell : traced.trace.cells)
        painted.push_back(reflection.toFirstOctant(origin, cell.point));

    StepAnalysis result;
    result.analysis = analyseDrawing(ideal, painted);
    // Only the cell lists are mapped back; the rest of the analysis stays as computed in the first
    // octant.
    mapBack(reflection, origin, result.analysis.coveredCells);
    mapBack(reflection, origin, result.analysis.missingCells);
    mapBack(reflection, origin, result.analysis.extraCells);
    for (const BandCorner& corner : ideal.outline())
        result.outline.push_back(cornerBack(reflection, origin, corner));
    // Taken from the line as drawn, not from firstOctant, to match the outline mapped back above.
    result.lineStart = {double(traced.line.start.x), double(traced.line.start.y)};
    result.lineEnd = {double(traced.line.end.x), double(traced.line.end.y)};
    return result;
}

std::vector<GridPoint> cellsOnlyIn(const TracedLine& a, const TracedLine& b) {
    const std::vector<GridPoint> inA = sortedCells(a);
    const std::vector<GridPoint> inB = sortedCells(b);
    std::vector<GridPoint> only;
    // std::set_difference requires both ranges in ascending order, which sortedCells provides.
    std::set_difference(inA.begin(), inA.end(), inB.begin(), inB.end(), std::back_inserter(only));
    only.erase(std::unique(only.begin(), only.end()), only.end());
    return only;
}

std::vector<ComparedMethods> methodPairs() {
    std::vector<ComparedMethods> pairs;
    for (std::size_t i = 0; i < kDrawingMethods.size(); ++i)
        for (std::size_t j = i + 1; j < kDrawingMethods.size(); ++j)
            pairs.push_back({kDrawingMethods[i], kDrawingMethods[j]});
    return pairs;
}

std::string comparedCaption(ComparedMethods pair) {
    return std::string(methodCaption(pair.first)) + " and " + std::string(methodCaption(pair.second));
}

std::string onlyPaintedLegend(DrawingMethod method) {
    return "Painted by " + std::string(methodCaption(method)) + " only";
}
