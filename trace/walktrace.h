#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/colour.h"
#include "raster/gridpoint.h"
#include "raster/walkobserver.h"

// A painted cell of a traced walk, with the terms the walk held when it
// painted it.
struct TraceCell {
    int number = 0;          // place in painting order, from 0
    GridPoint point;
    Colour colour;
    int run = 0;             // index into WalkTrace::runs
    int indexInRun = 0;      // from 0, the run's start cell first
    bool joined = false;     // reached by a joining line from the cell before
    Colour lineColour;       // colour of that joining line
    CellTerms terms;
};

// A run of a traced walk: the thin line's only run, or one run of a thick
// walk, empty runs included.
struct TraceRun {
    GridPoint start;
    bool linked = false;     // announced by a red link from the run before
    RunTerms terms;          // thick walks only
    // How the walk left the step of this run; none for an extra run, for the
    // last step and for the thin line.
    std::optional<StepKind> step;
    // The distance term that went beyond the limit after this run: the
    // perpendicular run's end, or the parallel walk's.
    std::optional<std::int32_t> limitDistance;
    int firstCell = 0;
    int cellCount = 0;
};

// Everything a walk did, in order: its runs and their cells with their
// terms. Replaying it gives exactly the walk's painter calls.
struct WalkTrace {
    GridPoint start;
    std::vector<TraceRun> runs;
    std::vector<TraceCell> cells;
    // The parallel walk's end before any run (thickness at or below 0).
    std::optional<std::int32_t> limitBeforeAnyRun;
};
