/*
 * Gathers the painter and observer calls of one walk into runs and their cells. Cell terms and a
 * joining line arrive before the cell they belong to, so they wait in pending fields until
 * paintCell stores and clears them. A link opens a new run; otherwise the first call that needs a
 * run opens one at the line's start.
 */
#include "trace/tracebuilder.h"

TraceRun& TraceBuilder::currentRun() {
    if (trace_.runs.empty()) {
        TraceRun first;
        first.start = trace_.start;
        trace_.runs.push_back(first);
    }
    return trace_.runs.back();
}

void TraceBuilder::paintLink(GridPoint, GridPoint nextStart) {
    currentRun();  // an unannounced first run that painted nothing
    TraceRun run;
    run.start = nextStart;
    run.linked = true;
    // Index the next cell will get, so an empty run shares it with the run after it.
    run.firstCell = static_cast<int>(trace_.cells.size());
    trace_.runs.push_back(run);
}

void TraceBuilder::paintLine(GridPoint, Colour c) {
    // Every walk draws the joining line to the very cell it paints next.
    pendingLine_ = true;
    pendingLineColour_ = c;
}

void TraceBuilder::paintCell(GridPoint p, Colour c) {
    TraceRun& run = currentRun();
    trace_.cells.push_back({.number = static_cast<int>(trace_.cells.size()),
                            .point = p,
                            .colour = c,
                            .run = static_cast<int>(trace_.runs.size() - 1),
                            .indexInRun = run.cellCount,
                            .joined = pendingLine_,
                            .lineColour = pendingLineColour_,
                            .terms = pendingTerms_});
    // Counted after the cell is stored, so the run's first cell has indexInRun 0.
    ++run.cellCount;
    pendingLine_ = false;
    pendingLineColour_ = {};
    pendingTerms_ = {};
}

void TraceBuilder::runBegins(const RunTerms& terms) {
    currentRun().terms = terms;
}

void TraceBuilder::cellBegins(const CellTerms& terms) {
    pendingTerms_ = terms;
}

void TraceBuilder::stepEnds(StepKind kind) {
    currentRun().step = kind;
}

void TraceBuilder::limitReached(std::int32_t distanceTerm) {
    // Taking currentRun() here would add a run the walk never drew.
    if (trace_.runs.empty()) {
        trace_.limitBeforeAnyRun = distanceTerm;
        return;
    }
    trace_.runs.back().limitDistance = distanceTerm;
}
