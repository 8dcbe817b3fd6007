#pragma once

#include <cstdint>

#include "raster/walkobserver.h"

// The observer of a walk compiled without one: the same calls as
// WalkObserver, doing nothing, so that the compiler drops them.
struct NoWalkObserver {
    void runBegins(const RunTerms&) {}
    void cellBegins(const CellTerms&) {}
    void stepEnds(StepKind) {}
    void limitReached(std::int32_t) {}
};
