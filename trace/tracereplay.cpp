#include "trace/tracereplay.h"

void replayTrace(const WalkTrace& trace, CellPainter& painter, int cellLimit) {
    const int cellCount = static_cast<int>(trace.cells.size());
    const int shown = cellLimit < 0 || cellLimit > cellCount ? cellCount : cellLimit;
    GridPoint previousStart = trace.start;
    for (const TraceRun& run : trace.runs) {
        // A run is shown once the cells before it are: its link then leads
        // to the next cell to come.
        if (run.firstCell > shown || (run.firstCell == shown && shown < cellCount)) return;
        if (run.linked) painter.LinkStart(previousStart, run.start);
        const int end = run.firstCell + run.cellCount < shown ? run.firstCell + run.cellCount : shown;
        for (int i = run.firstCell; i < end; ++i) {
            const TraceCell& cell = trace.cells[static_cast<std::size_t>(i)];
            if (cell.joined) painter.LineToPixel(cell.point, cell.lineColour);
            painter.PlotPixel(cell.point, cell.colour);
        }
    }
}
