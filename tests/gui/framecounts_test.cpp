// Which cells each frame of a walk's animation shows, and how long the last
// frame is held.

#include <gtest/gtest.h>

#include <vector>

#include "animation/framecounts.h"

namespace {

struct RunCells {
    int firstCell;
    int cellCount;
};

// A trace of cellCount cells in the given runs; the cells' places do not
// matter to the frames.
WalkTrace traceWith(int cellCount, const std::vector<RunCells>& runs) {
    WalkTrace trace;
    trace.cells.resize(static_cast<std::size_t>(cellCount));
    for (const RunCells& r : runs) {
        TraceRun run;
        run.firstCell = r.firstCell;
        run.cellCount = r.cellCount;
        trace.runs.push_back(run);
    }
    return trace;
}

TEST(FrameCellCounts, EveryFrameAddsACellOrAWholeRunFromTheEmptyGrid) {
    struct Case {
        const char* what;
        WalkTrace trace;
        FramePer per;
        std::vector<int> counts;
    };
    const Case cases[] = {
        {"per cell", traceWith(3, {{0, 2}, {2, 1}}), FramePer::cell, {0, 1, 2, 3}},
        {"per run", traceWith(5, {{0, 2}, {2, 3}}), FramePer::run, {0, 2, 5}},
        // Empty runs (their links come with the cells after them) add no
        // frame of their own, also at the end.
        {"empty runs", traceWith(5, {{0, 0}, {0, 2}, {2, 0}, {2, 3}, {5, 0}, {5, 0}}), FramePer::run,
         {0, 2, 5}},
        // A drawing without cells still has its empty grid and its last
        // frame, the one that is held.
        {"no cells, per cell", traceWith(0, {}), FramePer::cell, {0, 0}},
        {"no cells, per run", traceWith(0, {{0, 0}, {0, 0}}), FramePer::run, {0, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(frameCellCounts(c.trace, c.per), c.counts) << c.what;
}

TEST(FrameCellCounts, LastFrameIsHeldForAtLeastTwoSeconds) {
    EXPECT_EQ(heldFrameMs(10), 2000);
    EXPECT_EQ(heldFrameMs(1999), 2000);
    EXPECT_EQ(heldFrameMs(2001), 2001);
    EXPECT_EQ(heldFrameMs(10000), 10000);
}

}  // namespace
