#pragma once

#include <string>
#include <string_view>

#include "raster/gridpoint.h"

// One test a walk makes, "left comparison right", with what each outcome
// does and how a tie goes. The walks' pseudo-code and the texts of their
// decisions are both written from these, so the two always agree.
enum class Comparison { Less, LessOrEqual, Greater, GreaterOrEqual };

struct WalkTest {
    std::u32string_view left;  // the term tested, "run error"
    Comparison comparison;
    std::u32string_view right;   // what it is compared with, "threshold"
    std::u32string_view ifTrue;  // the outcome when the test holds
    std::u32string_view ifFalse;
    std::u32string_view tieRule;  // why a tie goes the way it does
    // The move a tie makes in the first octant (y up), where the rule names
    // one; (0, 0) otherwise.
    GridPoint tieMove{};

    // Whether the test holds for these values; exact, as the walks compare.
    bool holds(double leftValue, double rightValue) const;

    // The test in the pseudo-code: "if run error < threshold: up, else up and left".
    std::u32string listing() const;

    // The test as made, with its values and outcome:
    // "run error -16 < threshold 4 -> up"; a tie is named with its rule:
    // "line error 4 = threshold 4, a tie -> diagonal move (a tie moves up)";
    // tieOnGrid, when given, follows the rule: "(a tie moves up; on the grid: left)".
    std::u32string decision(double leftValue, double rightValue, std::u32string_view leftText,
                            std::u32string_view rightText,
                            std::u32string_view tieOnGrid = {}) const;
};

// The symbol of a comparison, and of its negation.
std::u32string_view comparisonSymbol(Comparison c);
std::u32string_view negatedSymbol(Comparison c);

// The tests of the three walks.
namespace walktests {
// The thin line's step.
extern const WalkTest kThinStep;
// The perpendicular walk: the spine's step and, on a diagonal, the double
// step; within a run, the distance of a cell and the run's move.
extern const WalkTest kSpineStep;
extern const WalkTest kSpineDouble;
extern const WalkTest kPerpendicularCell;
extern const WalkTest kPerpendicularMove;
// The parallel walk: the distance of a run start, the walk's move and, on a
// diagonal, the extra run and its distance; within a run, its move.
extern const WalkTest kParallelRun;
extern const WalkTest kParallelMove;
extern const WalkTest kParallelExtra;
extern const WalkTest kParallelExtraRun;
extern const WalkTest kParallelStep;
}  // namespace walktests
