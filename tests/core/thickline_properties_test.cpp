// Properties of both thick-line methods over many generated lines.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "raster/thickline.h"
#include "recording.h"

namespace {

// Draws from a fixed-seed generator without the standard distributions, whose
// results differ between libraries.
class Inputs {
public:
    int integer(int low, int high) {
        return low + static_cast<int>(generator_() % static_cast<std::uint32_t>(high - low + 1));
    }

    float real(float low, float high) {
        return low + (high - low) * static_cast<float>(generator_() / 4294967296.0);
    }

    // A line in the first octant with its start within ±60 and dx at most
    // maxDx.
    ThickLine line(int maxDx) {
        ThickLine line;
        line.start = {point(-60, 60), point(-60, 60)};
        const int dx = integer(1, maxDx);
        const int dy = integer(0, dx - 1);
        line.end = {static_cast<std::int16_t>(line.start.x + dx),
                    static_cast<std::int16_t>(line.start.y + dy)};
        line.patternIndex = integer(-1, 6);
        return line;
    }

private:
    std::int16_t point(int low, int high) { return static_cast<std::int16_t>(integer(low, high)); }

    std::mt19937 generator_{20240611u};
};

constexpr int kCases = 1500;

int dxOf(const ThickLine& line) { return line.end.x - line.start.x; }
int dyOf(const ThickLine& line) { return line.end.y - line.start.y; }

// The distance term of a cell: 2·length times its distance from the ideal
// line, positive on the left.
int distanceTerm(const ThickLine& line, GridPoint p) {
    return 2 * ((p.y - line.start.y) * dxOf(line) - (p.x - line.start.x) * dyOf(line));
}

bool allDistinct(const Recording& painter) {
    std::set<std::pair<int, int>> seen;
    for (const RecordedCell& cell : painter.cells) {
        if (!seen.insert({cell.point.x, cell.point.y}).second) return false;
    }
    return true;
}

ThickLine randomThickLine(Inputs& inputs) {
    ThickLine line = inputs.line(40);
    line.thickness = inputs.real(-2.0f, 12.0f);
    line.thickvar = inputs.integer(0, 2) == 0 ? 0.0f : inputs.real(-12.0f, 12.0f);
    line.startPointsOnly = inputs.integer(0, 4) == 0;
    return line;
}

TEST(ThickLineProperties, PerpendicularRunsAreDisjointAndLinked) {
    Inputs inputs;
    for (int i = 0; i < kCases; ++i) {
        const ThickLine line = randomThickLine(inputs);
        const Recording painter = recordPerpendicular(line);
        SCOPED_TRACE(::testing::Message() << "case " << i);
        ASSERT_TRUE(allDistinct(painter));
        ASSERT_TRUE(wellFormed(painter, line.start));
        // One run per step plus one per double step; only normal runs start
        // below the ideal line.
        const std::size_t runs = runCount(painter);
        ASSERT_GE(runs, static_cast<std::size_t>(dxOf(line) + 1));
        ASSERT_LE(runs, static_cast<std::size_t>(2 * dxOf(line) + 2));
        for (const RecordedCell& cell : painter.cells) {
            const bool first = cell.number == 0 || painter.cells[cell.number - 1].run != cell.run;
            ASSERT_TRUE(distanceTerm(line, cell.point) >= 0 || first) << "cell " << cell.number;
        }
    }
}

TEST(ThickLineProperties, ParallelRunsAreDisjointAndLinked) {
    Inputs inputs;
    for (int i = 0; i < kCases; ++i) {
        const ThickLine line = randomThickLine(inputs);
        const Recording painter = recordParallel(line);
        SCOPED_TRACE(::testing::Message() << "case " << i);
        ASSERT_TRUE(allDistinct(painter));
        ASSERT_TRUE(wellFormed(painter, line.start));
    }
}

// With a constant thickness t, every cell whose centre lies on the left of
// the ideal line at a distance of at most t is painted, unless it lies within
// two cells of either end, measured along the line.
TEST(ThickLineProperties, PerpendicularRunsCoverTheBand) {
    Inputs inputs;
    for (int i = 0; i < kCases; ++i) {
        ThickLine line = inputs.line(40);
        line.thickness = inputs.real(0.5f, 10.0f);
        const Recording painter = recordPerpendicular(line);
        std::set<std::pair<int, int>> painted;
        for (const RecordedCell& cell : painter.cells) painted.insert({cell.point.x, cell.point.y});

        const double dx = dxOf(line);
        const double dy = dyOf(line);
        const double length = std::hypot(dx, dy);
        const int reach = static_cast<int>(line.thickness) + 2;
        for (int x = line.start.x - reach; x <= line.end.x + 1; ++x) {
            for (int y = line.start.y - 1; y <= line.end.y + reach; ++y) {
                const double u = x - line.start.x;
                const double v = y - line.start.y;
                const double distance = (v * dx - u * dy) / length;
                const double along = (u * dx + v * dy) / length;
                // A small margin for the single-precision limit.
                const bool inBand = distance >= 0.0 && distance <= line.thickness - 1e-3;
                const bool awayFromEnds = along >= 2.0 && along <= length - 2.0;
                if (inBand && awayFromEnds) {
                    ASSERT_TRUE(painted.count({x, y}))
                        << "case " << i << ": (" << x << ", " << y << ") not painted";
                }
            }
        }
    }
}

// Run n, counted in drawing order with extra runs, is the thin line moved up
// n rows; the thin line is carried on to the left of the start point by
// drawing it from a start m line-lengths further back.
TEST(ThickLineProperties, ParallelRunsAreTheThinLineMovedUp) {
    Inputs inputs;
    for (int i = 0; i < kCases; ++i) {
        ThickLine line = inputs.line(40);
        line.thickness = inputs.real(0.01f, 12.0f);
        line.startPointsOnly = inputs.integer(0, 4) == 0;
        const Recording painter = recordParallel(line);
        ASSERT_FALSE(painter.cells.empty());

        int leftmost = line.start.x;
        for (const RecordedCell& cell : painter.cells)
            leftmost = std::min<int>(leftmost, cell.point.x);
        const int m = (line.start.x - leftmost) / dxOf(line) + 1;
        const GridPoint backStart{static_cast<std::int16_t>(line.start.x - m * dxOf(line)),
                                  static_cast<std::int16_t>(line.start.y - m * dyOf(line))};
        const std::vector<GridPoint> thin = pointsOf(recordThin(backStart, line.end));

        const std::size_t runLength = line.startPointsOnly ? 1 : dxOf(line) + 1;
        EXPECT_EQ(runSizes(painter), std::vector<std::size_t>(runCount(painter), runLength))
            << "case " << i;
        for (const RecordedCell& cell : painter.cells) {
            const GridPoint& onThin = thin.at(cell.point.x - backStart.x);
            ASSERT_EQ(cell.point.y, onThin.y + cell.run)
                << "case " << i << ", cell " << cell.number;
        }
    }
}

// Upper bounds on the cells of one drawing once every limit is at most 32767.
// Perpendicular: at most 2·(dx + 1) runs, each starting at a distance term
// above -2·dx and growing by at least 2·dx per cell. Parallel: the distance
// term grows by at least 2·dx per step, with up to two runs of dx + 1 cells.
std::size_t perpendicularBound(int dx) { return 2 * (dx + 1) * ((32767 + 2 * dx) / (2 * dx) + 1); }
std::size_t parallelBound(int dx) { return 2 * (32767 / (2 * dx) + 1) * (dx + 1); }

TEST(ThickLineProperties, ExtremeThicknessesEndWithinABound) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::pair<float, float> extremes[] = {{1e30f, 0.0f}, {-1e30f, 0.0f}, {inf, 0.0f},
                                                {-inf, 0.0f},  {nan, 0.0f},    {3e38f, 3e38f},
                                                {1.0f, nan},   {1e30f, -inf}};
    Inputs inputs;
    for (int i = 0; i < 6; ++i) {
        ThickLine line = inputs.line(8);
        for (const auto& [thickness, thickvar] : extremes) {
            line.thickness = thickness;
            line.thickvar = thickvar;
            SCOPED_TRACE(::testing::Message() << "case " << i << ", thickness " << thickness
                                              << ", variation " << thickvar);
            const Recording perpendicular = recordPerpendicular(line);
            EXPECT_LE(perpendicular.cells.size(), perpendicularBound(dxOf(line)));
            EXPECT_TRUE(wellFormed(perpendicular, line.start));
            const Recording parallel = recordParallel(line);
            EXPECT_LE(parallel.cells.size(), parallelBound(dxOf(line)));
            EXPECT_TRUE(wellFormed(parallel, line.start));
        }
    }
}

}  // namespace
