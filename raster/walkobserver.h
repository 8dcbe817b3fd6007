#pragma once

#include <cstdint>

// How a thick walk leaves a step: one column on (square), one column and one
// row (diagonal), or a diagonal that draws an extra run in between (double).
// The parallel walk's square move goes one row up, its diagonal one row up
// and one column left; its double step can also end the walk before the
// extra run, when that run's start lies beyond the thickness limit
// (DoubleNotTaken: no extra run is drawn).
enum class StepKind { Square, Diagonal, Double, DoubleNotTaken };

// The terms with which a run of a thick walk begins. The perpendicular walk
// fills lineError and perpendicularError (the spine's terms handed to the
// run); the parallel walk fills walkError, startError and distanceTerm (the
// run start's terms at the step's test). Unused terms are 0.
struct RunTerms {
    std::int32_t stepIndex = 0;
    bool extra = false;              // the extra run of a double step
    std::int32_t lineError = 0;
    std::int32_t perpendicularError = 0;
    std::int32_t walkError = 0;
    std::int32_t startError = 0;
    std::int32_t distanceTerm = 0;
    float thickness = 0.0f;          // at this step, variation included
    float thicknessLimit = 0.0f;     // what the distance terms are compared with
};

// The terms of a walk just before it paints a cell: the error term that its
// next move is chosen by (the thin line's error, a run's error) and, for the
// perpendicular walk, the cell's distance term.
struct CellTerms {
    std::int32_t error = 0;
    std::int32_t distanceTerm = 0;
};

// Told the decisions of a walk as it makes them, between its painter calls.
// A walk given no observer makes no call and costs nothing more.
class WalkObserver {
public:
    virtual ~WalkObserver() = default;

    // A thick run begins: after its red link, before its first cell.
    virtual void runBegins(const RunTerms& terms) = 0;

    // A cell is about to be painted (before its joining line).
    virtual void cellBegins(const CellTerms& terms) = 0;

    // The thick walk leaves the step whose normal run it has just drawn; a
    // Double is told only once its extra run is sure to be drawn.
    virtual void stepEnds(StepKind kind) = 0;

    // The distance term that went beyond the limit: a perpendicular run ends,
    // or the parallel walk ends.
    virtual void limitReached(std::int32_t distanceTerm) = 0;
};
