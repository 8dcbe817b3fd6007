#include "animation/framecounts.h"

#include <algorithm>

int heldFrameMs(int frameMs) {
    constexpr int kHoldMs = 2000;
    return std::max(kHoldMs, frameMs);
}

std::vector<int> frameCellCounts(const WalkTrace& trace, FramePer per) {
    const int cellCount = static_cast<int>(trace.cells.size());
    std::vector<int> counts{0};
    if (per == FramePer::cell) {
        for (int shown = 1; shown <= cellCount; ++shown) counts.push_back(shown);
    } else {
        for (const TraceRun& run : trace.runs)
            if (run.cellCount > 0) counts.push_back(run.firstCell + run.cellCount);
    }
    // The last frame shows the whole drawing, the links of empty runs at its
    // end included.
    if (counts.back() != cellCount || counts.size() == 1) counts.push_back(cellCount);
    return counts;
}
