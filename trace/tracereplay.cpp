/*
 * Repaints a stretch of a recorded trace, run by run, each link before its run's cells.
 */
#include "trace/tracereplay.h"

#include <algorithm>

void replayTrace(const WalkTrace& trace, CellPainter& painter) {
    replayCells(trace, painter, -1, static_cast<int>(trace.cells.size()));
}

void replayCells(const WalkTrace& trace, CellPainter& painter, int from, int to) {
    const int cellCount = static_cast<int>(trace.cells.size());
    // Of 5 cells, an empty last run has firstCell 5: hidden at shown 4, in view at shown 5 through
    // the second condition.
    const auto inView = [cellCount](const TraceRun& run, int shown) {
        return shown >= 0 && (run.firstCell < shown || shown == cellCount);
    };
    for (std::size_t r = 0; r < trace.runs.size(); ++r) {
        const TraceRun& run = trace.runs[r];
        // firstCell never falls from run to run, so no later run is in view either.
        if (!inView(run, to)) return;
        if (run.linked && !inView(run, from)) {
            // The builder opens a run before any linked one, so r is at least 1.
            GridPoint previousStart = trace.runs[r - 1].start;
            painter.LinkStart(previousStart, run.start);
        }
        const int first = std::max({from, 0, run.firstCell});
        const int end = std::min(to, run.firstCell + run.cellCount);
        for (int i = first; i < end; ++i) {
            const TraceCell& cell = trace.cells[static_cast<std::size_t>(i)];
            if (cell.joined) painter.LineToPixel(cell.point, cell.lineColour);
            painter.PlotPixel(cell.point, cell.colour);
        }
    }
}
