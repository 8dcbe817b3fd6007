/*
 * Sorts the painted cells and compares them with the band's cells through set operations on two
 * ordered lists, which give the covered, missing and extra cells in one pass each.
 */
#include "analysis/drawinganalysis.h"

#include <algorithm>
#include <iterator>

DrawingAnalysis analyseDrawing(const IdealBand& band, std::span<const GridPoint> painted) {
    DrawingAnalysis analysis;
    analysis.figures.painted = static_cast<std::int64_t>(painted.size());
    analysis.figures.bandArea = band.area();

    std::vector<GridPoint> distinct(painted.begin(), painted.end());
    std::sort(distinct.begin(), distinct.end());
    // Each step takes a whole run of equal cells, so a cell painted three times adds one to
    // repainted, not two. This has to happen before the duplicates are erased.
    for (auto run = distinct.begin(); run != distinct.end();) {
        const auto next = std::upper_bound(run, distinct.end(), *run);
        if (next - run > 1) ++analysis.figures.repainted;
        run = next;
    }
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());

    // These come by column and upwards; the set operations need that to agree with the order the
    // sort gave distinct.
    const std::vector<GridPoint> ideal = band.cells();
    analysis.figures.ideal = static_cast<std::int64_t>(ideal.size());
    std::set_intersection(ideal.begin(), ideal.end(), distinct.begin(), distinct.end(),
                          std::back_inserter(analysis.coveredCells));
    std::set_difference(ideal.begin(), ideal.end(), distinct.begin(), distinct.end(),
                        std::back_inserter(analysis.missingCells));
    std::set_difference(distinct.begin(), distinct.end(), ideal.begin(), ideal.end(),
                        std::back_inserter(analysis.extraCells));
    analysis.figures.missing = static_cast<std::int64_t>(analysis.missingCells.size());
    analysis.figures.extra = static_cast<std::int64_t>(analysis.extraCells.size());
    return analysis;
}
