// The counted figures against those of the listed band, which sorts every
// painted and every ideal cell.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/coveragecount.h"
#include "analysis/drawinganalysis.h"
#include "analysis/methodanalysis.h"
#include "printers.h"
#include "randomlines.h"
#include "raster/drawingmethod.h"

namespace {

void expectSameFigures(const CoverageFigures& counted, const CoverageFigures& listed) {
    EXPECT_EQ(counted.painted, listed.painted);
    EXPECT_EQ(counted.ideal, listed.ideal);
    EXPECT_EQ(counted.missing, listed.missing);
    EXPECT_EQ(counted.extra, listed.extra);
    EXPECT_EQ(counted.repainted, listed.repainted);
    EXPECT_EQ(counted.bandArea, listed.bandArea);
}

// Seeded drawings of every method, short, long and wrapping round the
// 16-bit grid, each also with some of its cells painted again and a few
// cells far away (which a drawing spread that wide counts from the list).
TEST(CoverageCount, GivesTheListedFiguresOverSeededDrawings) {
    for (const DrawingMethod method : kDrawingMethods) {
        RandomLines lines(0xc0u + static_cast<unsigned>(methodIndex(method)));
        int counted = 0;
        for (int i = 0; i < 400; ++i) {
            const ThickLine line = lines.next();
            const auto band = idealBandOf(method, line);
            if (!std::holds_alternative<IdealBand>(band)) continue;
            SCOPED_TRACE(std::string(methodKey(method)) + " line " + std::to_string(i));
            std::vector<GridPoint> painted = paintedCells(method, line);
            const IdealBand& ideal = std::get<IdealBand>(band);
            expectSameFigures(countCoverage(ideal, painted), analyseDrawing(ideal, painted).figures);
            if (i % 3 == 0) {
                const std::size_t drawn = painted.size();
                for (std::size_t k = 0; k < drawn; k += 4) painted.push_back(painted[k]);
                expectSameFigures(countCoverage(ideal, painted), analyseDrawing(ideal, painted).figures);
                painted.push_back({-32768, 32767});
                painted.push_back({32767, -32768});
                expectSameFigures(countCoverage(ideal, painted), analyseDrawing(ideal, painted).figures);
            }
            ++counted;
        }
        EXPECT_GT(counted, 200);
    }
}

TEST(CoverageCount, CountsAnEmptyDrawingAsAllMissing) {
    const IdealBand band = std::get<IdealBand>(IdealBand::thick({4, 2}, {20, 2}, 5.0f, 0.0f));
    const CoverageFigures figures = countCoverage(band, {});
    EXPECT_EQ(figures.ideal, 80);
    EXPECT_EQ(figures.missing, 80);
    EXPECT_EQ(figures.extra, 0);
    EXPECT_EQ(figures.painted, 0);
}

}  // namespace
