// The walks' observer and the trace built from it: the trace replays the
// walk's exact calls, and its terms are those worked out by hand.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include "printers.h"
#include "raster/drawingmethod.h"
#include "raster/paintrecorder.h"
#include "raster/teepainter.h"
#include "trace/tracebuilder.h"
#include "trace/tracereplay.h"

namespace {

using Calls = std::vector<PaintCall>;

WalkTrace traceOf(DrawingMethod method, const ThickLine& line) {
    TraceBuilder builder(line.start);
    drawLine(method, line, builder, &builder);
    return builder.take();
}

Calls callsOfWalk(DrawingMethod method, const ThickLine& line) {
    PaintRecorder recorder;
    drawLine(method, line, recorder);
    return recorder.calls();
}

Calls callsOfReplay(const WalkTrace& trace) {
    PaintRecorder recorder;
    replayTrace(trace, recorder);
    return recorder.calls();
}

Calls callsOfCells(const WalkTrace& trace, int to) {
    PaintRecorder recorder;
    replayCells(trace, recorder, -1, to);
    return recorder.calls();
}

ThickLine defaultLine() { return {{4, 2}, {20, 8}, 5.5f}; }

// Random first-octant lines from a fixed seed, with every pattern, some
// variation and now and then start points only.
std::vector<ThickLine> randomLines() {
    std::mt19937 generator(20261223u);
    const auto integer = [&](int low, int high) {
        return low + static_cast<int>(generator() % static_cast<std::uint32_t>(high - low + 1));
    };
    std::vector<ThickLine> lines;
    for (int i = 0; i < 400; ++i) {
        ThickLine line;
        line.start = {static_cast<std::int16_t>(integer(-50, 50)),
                      static_cast<std::int16_t>(integer(-50, 50))};
        const int dx = integer(1, 60);
        const int dy = integer(0, dx - 1);
        line.end = {static_cast<std::int16_t>(line.start.x + dx),
                    static_cast<std::int16_t>(line.start.y + dy)};
        line.thickness = static_cast<float>(integer(-20, 200)) / 10.0f;
        line.thickvar = static_cast<float>(integer(-100, 100)) / 10.0f;
        line.patternIndex = integer(-1, 6);
        line.startPointsOnly = integer(0, 9) == 0;
        lines.push_back(line);
    }
    return lines;
}

TEST(WalkTrace, ReplayGivesTheWalksCallsForRandomLines) {
    for (const DrawingMethod method : kDrawingMethods) {
        for (const ThickLine& line : randomLines()) {
            ASSERT_EQ(callsOfReplay(traceOf(method, line)), callsOfWalk(method, line))
                << methodKey(method) << " from (" << line.start.x << ", " << line.start.y
                << ") to (" << line.end.x << ", " << line.end.y << ")";
        }
    }
}

TEST(WalkTrace, ObserverLeavesTheDrawingAsItIs) {
    for (const DrawingMethod method : kDrawingMethods) {
        for (const ThickLine& line : randomLines()) {
            PaintRecorder observed;
            TraceBuilder builder(line.start);
            TeePainter both(observed, builder);
            drawLine(method, line, both, &builder);
            ASSERT_EQ(observed.calls(), callsOfWalk(method, line)) << methodKey(method);
        }
    }
}

TEST(WalkTrace, ReplayOfTheWorkedExamplesGivesTheirCalls) {
    for (const DrawingMethod method : kDrawingMethods) {
        for (const bool startPointsOnly : {false, true}) {
            ThickLine line = defaultLine();
            line.startPointsOnly = startPointsOnly;
            EXPECT_EQ(callsOfReplay(traceOf(method, line)), callsOfWalk(method, line))
                << methodKey(method);
        }
    }
}

TEST(WalkTrace, ReplayOfTheFirstCellsShowsThemAndTheLinksBeforeThem) {
    const ThickLine line = defaultLine();
    const WalkTrace trace = traceOf(DrawingMethod::ThickPerpendicular, line);
    const Calls all = callsOfWalk(DrawingMethod::ThickPerpendicular, line);
    // Six cells: all of run 1 (11 calls); the seventh cell starts run 2 with
    // its link (2 calls more).
    EXPECT_EQ(callsOfCells(trace, 6), Calls(all.begin(), all.begin() + 11));
    EXPECT_EQ(callsOfCells(trace, 7), Calls(all.begin(), all.begin() + 13));
    EXPECT_TRUE(callsOfCells(trace, 0).empty());
}

TEST(WalkTrace, ReplayInPiecesGivesTheWholeReplay) {
    for (const DrawingMethod method : kDrawingMethods) {
        for (const ThickLine& line : randomLines()) {
            const WalkTrace trace = traceOf(method, line);
            const int n = static_cast<int>(trace.cells.size());
            const int third = n / 3;
            const int next = std::min(third + 1, n);
            PaintRecorder pieces;
            for (const auto& [from, to] :
                 {std::pair{-1, third}, std::pair{third, next}, std::pair{next, n}})
                replayCells(trace, pieces, from, to);
            ASSERT_EQ(pieces.calls(), callsOfWalk(method, line)) << methodKey(method);
        }
    }
}

// Thin line, default input: the error before every step, by hand from
// error += 12 on a horizontal step and -20 on a diagonal one.
TEST(WalkTrace, ThinLineErrorsOfTheWorkedExample) {
    const WalkTrace trace = traceOf(DrawingMethod::ThinLine, defaultLine());
    const std::vector<int> errors = {0, 12, -8, 4, 16, -4, 8, -12, 0, 12, -8, 4, 16, -4, 8, -12, 0};
    ASSERT_EQ(trace.cells.size(), errors.size());
    ASSERT_EQ(trace.runs.size(), 1u);
    for (std::size_t i = 0; i < errors.size(); ++i) {
        EXPECT_EQ(trace.cells[i].terms.error, errors[i]) << "cell " << i;
        EXPECT_EQ(trace.cells[i].joined, i != 0);
    }
}

// Perpendicular walk, default input: the spine's terms handed to every run,
// the distance terms of the first runs and how the spine left each step.
TEST(WalkTrace, PerpendicularTermsOfTheWorkedExample) {
    const WalkTrace trace = traceOf(DrawingMethod::ThickPerpendicular, defaultLine());
    struct Run {
        int step;
        bool extra;
        int lineError;
        int perpendicularError;
        int cells;
    };
    const std::vector<Run> runs = {
        {0, false, 0, 0, 6},     {1, false, 12, 0, 6},    {2, false, -8, 12, 5},
        {3, false, 4, 12, 6},    {3, true, -28, -8, 5},   {4, false, -16, -8, 5},
        {5, false, -4, -8, 5},   {6, false, 8, -8, 6},    {7, false, -12, 4, 5},
        {8, false, 0, 4, 6},     {9, false, 12, 4, 6},    {9, true, -20, -16, 5},
        {10, false, -8, -16, 6}, {11, false, 4, -16, 6},  {12, false, -16, -4, 5},
        {13, false, -4, -4, 5},  {14, false, 8, -4, 6},   {15, false, -12, 8, 5},
        {16, false, 0, 8, 6}};
    ASSERT_EQ(trace.runs.size(), runs.size());
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const TraceRun& run = trace.runs[i];
        EXPECT_EQ(run.terms.stepIndex, runs[i].step) << "run " << i;
        EXPECT_EQ(run.terms.extra, runs[i].extra) << "run " << i;
        EXPECT_EQ(run.terms.lineError, runs[i].lineError) << "run " << i;
        EXPECT_EQ(run.terms.perpendicularError, runs[i].perpendicularError) << "run " << i;
        EXPECT_EQ(run.cellCount, runs[i].cells) << "run " << i;
        EXPECT_EQ(run.terms.thickness, 5.5f);
        // 5.5 · 2 · √292 = 187.968079..., stored as a single.
        EXPECT_FLOAT_EQ(run.terms.thicknessLimit, 187.968079f);
    }
    const std::vector<std::optional<StepKind>> steps = {
        StepKind::Square, StepKind::Diagonal, StepKind::Square,   StepKind::Double,
        std::nullopt,     StepKind::Square,   StepKind::Square,   StepKind::Diagonal,
        StepKind::Square, StepKind::Square,   StepKind::Double,   std::nullopt,
        StepKind::Square, StepKind::Diagonal, StepKind::Square,   StepKind::Square,
        StepKind::Diagonal, StepKind::Square, StepKind::Square};
    // The spine still moves after the last run (the move nothing follows).
    for (std::size_t i = 0; i < steps.size(); ++i)
        EXPECT_EQ(trace.runs[i].step, steps[i]) << "run " << i;

    // Distance terms: -line error, then +32 on a vertical move and +44 on a
    // diagonal one; the run ends at the first term beyond the limit.
    const std::vector<std::vector<int>> distances = {{0, 32, 76, 108, 152, 184},
                                                     {-12, 20, 64, 96, 140, 172},
                                                     {8, 52, 84, 128, 160},
                                                     {-4, 40, 72, 116, 148, 180},
                                                     {28, 60, 104, 136, 168},
                                                     {16, 48, 92, 124, 156}};
    const std::vector<int> ends = {216, 204, 192, 224, 212, 200};
    for (std::size_t r = 0; r < distances.size(); ++r) {
        const TraceRun& run = trace.runs[r];
        for (std::size_t k = 0; k < distances[r].size(); ++k)
            EXPECT_EQ(trace.cells[run.firstCell + k].terms.distanceTerm, distances[r][k])
                << "run " << r << " cell " << k;
        EXPECT_EQ(run.limitDistance, ends[r]) << "run " << r;
    }
}

// Parallel walk, default input: the run start's terms at every step's test,
// the extra run of step 3 and the end at distance term 216.
TEST(WalkTrace, ParallelTermsOfTheWorkedExample) {
    const WalkTrace trace = traceOf(DrawingMethod::ThickParallel, defaultLine());
    struct Run {
        int step;
        bool extra;
        int distance;
        int walkError;
        int startError;
        GridPoint start;
    };
    const std::vector<Run> runs = {{0, false, 0, 0, 0, {4, 2}},     {1, false, 32, 12, 0, {4, 3}},
                                   {2, false, 76, -8, 12, {3, 4}},  {3, false, 108, 4, 12, {3, 5}},
                                   {3, true, 120, -28, -8, {2, 5}}, {4, false, 152, -16, -8, {2, 6}},
                                   {5, false, 184, -4, -8, {2, 7}}};
    ASSERT_EQ(trace.runs.size(), runs.size());
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const TraceRun& run = trace.runs[i];
        EXPECT_EQ(run.terms.stepIndex, runs[i].step) << "run " << i;
        EXPECT_EQ(run.terms.extra, runs[i].extra) << "run " << i;
        EXPECT_EQ(run.terms.distanceTerm, runs[i].distance) << "run " << i;
        EXPECT_EQ(run.terms.walkError, runs[i].walkError) << "run " << i;
        EXPECT_EQ(run.terms.startError, runs[i].startError) << "run " << i;
        EXPECT_EQ(run.start, runs[i].start) << "run " << i;
        EXPECT_EQ(run.cellCount, 17);
        EXPECT_EQ(run.terms.thickness, 5.5f);
        EXPECT_EQ(run.terms.thicknessLimit, 187.96807861328125f);
    }
    const std::vector<std::optional<StepKind>> steps = {
        StepKind::Square, StepKind::Diagonal, StepKind::Square, StepKind::Double,
        std::nullopt,     StepKind::Square,   StepKind::Square};
    for (std::size_t i = 0; i < steps.size(); ++i)
        EXPECT_EQ(trace.runs[i].step, steps[i]) << "run " << i;
    EXPECT_EQ(trace.runs.back().limitDistance, 216);

    // The third run's errors: minus the start error 12, then +12 on a square
    // step and -20 on a diagonal one (a tie stays in the row).
    const std::vector<int> errors = {-12, 0, 12, -8};
    for (std::size_t k = 0; k < errors.size(); ++k)
        EXPECT_EQ(trace.cells[34 + k].terms.error, errors[k]) << "cell " << 34 + k;
}

// A run marked as a double step is followed by its extra run, every extra
// run comes after one, and a double step the limit ended is the last run.
TEST(WalkTrace, EveryDoubleStepIsFollowedByItsExtraRun) {
    int doubles = 0;
    int notTaken = 0;
    for (const DrawingMethod method :
         {DrawingMethod::ThickPerpendicular, DrawingMethod::ThickParallel}) {
        for (const ThickLine& line : randomLines()) {
            const WalkTrace trace = traceOf(method, line);
            for (std::size_t r = 0; r < trace.runs.size(); ++r) {
                const TraceRun& run = trace.runs[r];
                const bool last = r + 1 == trace.runs.size();
                if (run.step == StepKind::Double) {
                    ++doubles;
                    ASSERT_FALSE(last) << methodKey(method) << " run " << r;
                    EXPECT_TRUE(trace.runs[r + 1].terms.extra) << methodKey(method) << " run " << r;
                    EXPECT_TRUE(trace.runs[r + 1].linked);
                    EXPECT_EQ(trace.runs[r + 1].terms.stepIndex, run.terms.stepIndex);
                }
                if (run.terms.extra) {
                    EXPECT_EQ(trace.runs[r - 1].step, StepKind::Double) << methodKey(method) << " run " << r;
                }
                if (run.step == StepKind::DoubleNotTaken) {
                    ++notTaken;
                    EXPECT_TRUE(last) << methodKey(method) << " run " << r;
                    EXPECT_TRUE(run.limitDistance.has_value());
                }
            }
        }
    }
    // The seeded lines hold both kinds of double step.
    EXPECT_GT(doubles, 0);
    EXPECT_GT(notTaken, 0);
}

// Start (4, 2), end (8, 5): limit 19 for thickness 1.9, 20 for 2.0. Step 1's
// extra run lies at distance 20: beyond 19 it ends the walk, at 20 it is drawn.
TEST(WalkTrace, DoubleStepAtTheLimitIsTakenOnlyWithinIt) {
    ThickLine line{{4, 2}, {8, 5}, 1.9f};
    const WalkTrace thinner = traceOf(DrawingMethod::ThickParallel, line);
    const std::vector<std::optional<StepKind>> thinnerSteps = {StepKind::Double, std::nullopt,
                                                               StepKind::DoubleNotTaken};
    ASSERT_EQ(thinner.runs.size(), 3u);
    for (std::size_t i = 0; i < thinnerSteps.size(); ++i)
        EXPECT_EQ(thinner.runs[i].step, thinnerSteps[i]) << "run " << i;
    EXPECT_EQ(thinner.runs[2].limitDistance, 20);
    EXPECT_EQ(thinner.cells.size(), 15u);

    line.thickness = 2.0f;
    const WalkTrace atLimit = traceOf(DrawingMethod::ThickParallel, line);
    const std::vector<std::optional<StepKind>> atLimitSteps = {StepKind::Double, std::nullopt,
                                                               StepKind::Double, std::nullopt};
    ASSERT_EQ(atLimit.runs.size(), 4u);
    for (std::size_t i = 0; i < atLimitSteps.size(); ++i)
        EXPECT_EQ(atLimit.runs[i].step, atLimitSteps[i]) << "run " << i;
    EXPECT_EQ(atLimit.runs[3].start, (GridPoint{2, 3}));
    EXPECT_EQ(atLimit.runs[3].limitDistance, 28);
}

TEST(WalkTrace, ParallelWalkWithNoRunNotesWhereItEnded) {
    ThickLine line = defaultLine();
    line.thickness = 0.0f;
    const WalkTrace trace = traceOf(DrawingMethod::ThickParallel, line);
    EXPECT_TRUE(trace.runs.empty());
    EXPECT_EQ(trace.limitBeforeAnyRun, 0);
}

}  // namespace
