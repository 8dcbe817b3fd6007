/*
 * Derives a method's ideal band and its painted cells from the same line and holds one against the
 * other; a refused band ends the analysis before anything is drawn.
 */
#include "analysis/methodanalysis.h"

#include "raster/inlinedrawing.h"

namespace {

// Keeps the cells a walk paints, in painting order.
struct CellCollector : CellsOnlyPainting {
    std::vector<GridPoint> cells;
    void PlotPixel(GridPoint p, Colour) { cells.push_back(p); }
};

}  // namespace

std::variant<IdealBand, IdealBand::Refusal> idealBandOf(DrawingMethod method, const ThickLine& line) {
    const MethodDescription description = methodDescription(method);
    if (!description.thick) return IdealBand::thin(line.start, line.end);
    // A method that keeps its thickness gets a variation of zero, so even a NaN in line.thickvar
    // cannot get its band refused.
    return IdealBand::thick(line.start, line.end, line.thickness,
                            description.variesThickness ? line.thickvar : 0.0f);
}

std::vector<GridPoint> paintedCells(DrawingMethod method, const ThickLine& line) {
    CellCollector collector;
    drawLineInline(method, line, collector);
    // A member of a local is not moved implicitly on return; without std::move the list would be
    // copied.
    return std::move(collector.cells);
}

std::variant<DrawingAnalysis, IdealBand::Refusal> analyseLine(DrawingMethod method,
                                                              const ThickLine& line) {
    const auto band = idealBandOf(method, line);
    if (const auto* refusal = std::get_if<IdealBand::Refusal>(&band)) return *refusal;
    return analyseDrawing(std::get<IdealBand>(band), paintedCells(method, line));
}
