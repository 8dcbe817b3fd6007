#include "analysis/drawinganalysis.h"

#include <algorithm>
#include <iterator>

namespace {

// Column by column, upwards within a column: the order of IdealBand::cells.
bool byColumn(GridPoint a, GridPoint b) { return a.x != b.x ? a.x < b.x : a.y < b.y; }

}  // namespace

DrawingAnalysis analyseDrawing(const IdealBand& band, std::span<const GridPoint> painted) {
    DrawingAnalysis analysis;
    analysis.figures.painted = static_cast<std::int64_t>(painted.size());
    analysis.figures.bandArea = band.area();

    std::vector<GridPoint> distinct(painted.begin(), painted.end());
    std::sort(distinct.begin(), distinct.end(), byColumn);
    for (auto run = distinct.begin(); run != distinct.end();) {
        const auto next = std::upper_bound(run, distinct.end(), *run, byColumn);
        if (next - run > 1) ++analysis.figures.repainted;
        run = next;
    }
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());

    const std::vector<GridPoint> ideal = band.cells();
    analysis.figures.ideal = static_cast<std::int64_t>(ideal.size());
    std::set_intersection(ideal.begin(), ideal.end(), distinct.begin(), distinct.end(),
                          std::back_inserter(analysis.coveredCells), byColumn);
    std::set_difference(ideal.begin(), ideal.end(), distinct.begin(), distinct.end(),
                        std::back_inserter(analysis.missingCells), byColumn);
    std::set_difference(distinct.begin(), distinct.end(), ideal.begin(), ideal.end(),
                        std::back_inserter(analysis.extraCells), byColumn);
    analysis.figures.missing = static_cast<std::int64_t>(analysis.missingCells.size());
    analysis.figures.extra = static_cast<std::int64_t>(analysis.extraCells.size());
    return analysis;
}
