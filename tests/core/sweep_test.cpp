/*
 * Checks how a sweep picks its directions for one line length and how it gathers each method's
 * figures over them. sweepDirections gives the line ends from the horizontal upwards, and
 * sweepAngles analyses a line to every end by every requested method. Its result holds a finished
 * sweep, a band's refusal or the mark of a stopped run. In a finished sweep, figures[i] of a
 * series belongs to directions[i], and the comparisons here rest on that pairing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "analysis/methodanalysis.h"
#include "analysis/sweep.h"
#include "printers.h"

namespace {

std::vector<GridPoint> endsOf(const std::vector<SweepDirection>& directions) {
    std::vector<GridPoint> ends;
    for (const SweepDirection& d : directions) ends.push_back(d.end);
    return ends;
}

// Length 10: dy = 1 takes dx = 10 (99 is 1 from 100, 18 from 81); dy = 7
// would take dx = 7, which is the diagonal.
TEST(SweepDirections, TakeTheEndClosestToTheLengthInEveryRow) {
    EXPECT_EQ(endsOf(sweepDirections(10)),
              (std::vector<GridPoint>{{10, 0}, {10, 1}, {10, 2}, {10, 3}, {9, 4}, {9, 5}, {8, 6}}));
}

TEST(SweepDirections, RiseFromTheHorizontalToJustUnderTheDiagonal) {
    const std::vector<SweepDirection> directions = sweepDirections(100);
    // Rows 0 to 70 each give a direction: dy = 70 takes dx = 71, still under the diagonal, while
    // dy = 71 would take dx = 70 and lie past it.
    ASSERT_EQ(directions.size(), 71u);
    EXPECT_EQ(directions.front().angle, 0.0);
    for (std::size_t i = 1; i < directions.size(); ++i)
        EXPECT_GT(directions[i].angle, directions[i - 1].angle);
    EXPECT_LT(directions.back().angle, 45.0);
    for (const SweepDirection& d : directions) {
        const int squared = d.end.x * d.end.x + d.end.y * d.end.y;
        // Neighbouring squares dx² and (dx + 1)² differ by 2·dx + 1, so the nearest dx misses the
        // squared length by at most dx. For dy = 70, 71² + 70² = 9941 is 59 off, within 71.
        EXPECT_LE(std::abs(squared - 10000), d.end.x) << d.end.x << ", " << d.end.y;
    }
}

TEST(SweepDirections, NoneOutsideTheLengthsASweepTakes) {
    // The shortest sweep has the horizontal alone, since dy = 1 would need dx = 0.
    EXPECT_EQ(endsOf(sweepDirections(1)), (std::vector<GridPoint>{{1, 0}}));
    EXPECT_TRUE(sweepDirections(0).empty());
    EXPECT_TRUE(sweepDirections(kMaxSweepLength + 1).empty());
}

TEST(SweepAngles, HoldsEveryDirectionOfEveryMethodAgainstItsBand) {
    const SweepInputs inputs{{DrawingMethod::ThickParallel, DrawingMethod::ThinLine}, 2.5f, 1.0f, 12};
    const auto swept = sweepAngles(inputs);
    ASSERT_TRUE(std::holds_alternative<Sweep>(swept));
    const Sweep& sweep = std::get<Sweep>(swept);
    ASSERT_EQ(sweep.series.size(), 2u);
    // The series keep the order in which the methods were requested.
    EXPECT_EQ(sweep.series[0].method, DrawingMethod::ThickParallel);
    EXPECT_EQ(sweep.series[1].method, DrawingMethod::ThinLine);
    for (const SweepSeries& series : sweep.series) {
        ASSERT_EQ(series.figures.size(), sweep.directions.size());
        for (std::size_t i = 0; i < sweep.directions.size(); ++i) {
            // A single analysis from the origin to the same end, with the sweep's thickness and
            // variation, has to give the same counts.
            const auto single =
                analyseLine(series.method, {{0, 0}, sweep.directions[i].end, 2.5f, 1.0f});
            EXPECT_EQ(series.figures[i].painted, std::get<DrawingAnalysis>(single).figures.painted);
            EXPECT_EQ(series.figures[i].ideal, std::get<DrawingAnalysis>(single).figures.ideal);
        }
    }
}

TEST(SweepAngles, IsRefusedWhenABandIs) {
    // The variation of 1e30 is what makes the band too large; the refusal replaces the whole
    // sweep, so no partial series come back.
    const auto swept = sweepAngles({{DrawingMethod::ThickPerpendicular}, 1.0f, 1e30f, 20});
    ASSERT_TRUE(std::holds_alternative<IdealBand::Refusal>(swept));
    EXPECT_EQ(std::get<IdealBand::Refusal>(swept), IdealBand::Refusal::tooLarge);
}

TEST(SweepAngles, TellsItsProgressAndStopsWhenTold) {
    const SweepInputs inputs{{DrawingMethod::ThickPerpendicular, DrawingMethod::ThickParallel}, 4.0f, 0.0f, 40};
    // 29 directions of length 40, by two methods.
    std::vector<std::pair<std::size_t, std::size_t>> told;
    const auto swept = sweepAngles(inputs, [&told](std::size_t done, std::size_t total) {
        told.emplace_back(done, total);
        return true;
    });
    ASSERT_TRUE(std::holds_alternative<Sweep>(swept));
    ASSERT_FALSE(told.empty());
    // The first report comes before any line is done, and its total is 29 · 2 = 58.
    EXPECT_EQ(told.front(), (std::pair<std::size_t, std::size_t>{0, 58}));
    for (std::size_t i = 1; i < told.size(); ++i) {
        // Equal neighbouring counts are allowed; only a falling count is an error.
        EXPECT_GE(told[i].first, told[i - 1].first);
        EXPECT_LE(told[i].first, 58u);
    }
    // Watching the progress must not change the figures, so the same inputs are swept again
    // without a callback.
    const Sweep plain = std::get<Sweep>(sweepAngles(inputs));
    for (std::size_t m = 0; m < plain.series.size(); ++m)
        for (std::size_t d = 0; d < plain.directions.size(); ++d) {
            EXPECT_EQ(std::get<Sweep>(swept).series[m].figures[d].painted, plain.series[m].figures[d].painted);
            EXPECT_EQ(std::get<Sweep>(swept).series[m].figures[d].missing, plain.series[m].figures[d].missing);
        }

    int calls = 0;
    const auto stopped = sweepAngles(inputs, [&calls](std::size_t, std::size_t) {
        ++calls;
        return false;
    });
    EXPECT_TRUE(std::holds_alternative<SweepStopped>(stopped));
    // The first false ends the sweep, with no further call to the callback.
    EXPECT_EQ(calls, 1);
}

}  // namespace
