/*
 * Holds the wording and the comparison of each test the walks make, and turns them into text.
 * listing() writes a test as a rule, decision() writes it with actual values, and both take their
 * words from the same WalkTest. decision() asks holds() for the outcome, then picks the symbol
 * that is true of the values, so a failed test shows its negation.
 */
#include "trace/walktest.h"

// The views point at string literals, which live as long as the program, so callers may keep them.
std::u32string_view comparisonSymbol(Comparison c) {
    switch (c) {
        case Comparison::Less: return U"<";
        case Comparison::LessOrEqual: return U"\u2264";
        case Comparison::Greater: return U">";
        case Comparison::GreaterOrEqual: return U"\u2265";
    }
    return U"";
}

// The exact complement: for two ordinary numbers just one of the two symbols is true, so Less
// pairs with greater-or-equal, not with greater.
std::u32string_view negatedSymbol(Comparison c) {
    switch (c) {
        case Comparison::Less: return U"\u2265";
        case Comparison::LessOrEqual: return U">";
        case Comparison::Greater: return U"\u2264";
        case Comparison::GreaterOrEqual: return U"<";
    }
    return U"";
}

bool WalkTest::holds(double leftValue, double rightValue) const {
    switch (comparison) {
        case Comparison::Less: return leftValue < rightValue;
        case Comparison::LessOrEqual: return leftValue <= rightValue;
        case Comparison::Greater: return leftValue > rightValue;
        case Comparison::GreaterOrEqual: return leftValue >= rightValue;
    }
    return false;
}

std::u32string WalkTest::listing() const {
    std::u32string text = U"if ";
    text.append(left).append(U" ").append(comparisonSymbol(comparison)).append(U" ");
    text.append(right).append(U": ").append(ifTrue).append(U", else ").append(ifFalse);
    return text;
}

// The values decide the outcome, but the numbers printed are leftText and rightText, so a caller
// must pass texts that match them. For kPerpendicularMove, 7 against 4 gives "run error 7 ≥
// threshold 4 → up and left".
std::u32string WalkTest::decision(double leftValue, double rightValue, std::u32string_view leftText,
                                  std::u32string_view rightText,
                                  std::u32string_view tieOnGrid) const {
    const bool held = holds(leftValue, rightValue);
    std::u32string text(left);
    text.append(U" ").append(leftText).append(U" ");
    // Equality comes first: for 4 against 4 a failed Less would otherwise print "≥" and hide the
    // tie.
    if (leftValue == rightValue)
        text.append(U"= ");
    else
        text.append(held ? comparisonSymbol(comparison) : negatedSymbol(comparison)).append(U" ");
    text.append(right).append(U" ").append(rightText);
    if (leftValue == rightValue) text.append(U", a tie");
    // A tie takes its outcome from the comparison like any other pair: the strict ones fail and
    // give ifFalse, the inclusive ones hold and give ifTrue.
    text.append(U" \u2192 ").append(held ? ifTrue : ifFalse);
    if (leftValue == rightValue) {
        text.append(U" (").append(tieRule);
        if (!tieOnGrid.empty()) text.append(U"; on the grid: ").append(tieOnGrid);
        text.append(U")");
    }
    return text;
}

namespace walktests {

// In all these tests tieRule and tieMove are written by hand to suit the comparison, so change
// them together. Here error 5 against threshold 5 is not greater, hence the horizontal step.
const WalkTest kThinStep{.left = U"error", .comparison = Comparison::Greater,
                         .right = U"threshold",
                         .ifTrue = U"diagonal step", .ifFalse = U"horizontal step",
                         .tieRule = U"a tie stays in the row"};

// Line error 4 against threshold 4 fails Less and gives the diagonal move; tieMove keeps just the
// upward part that the rule names.
const WalkTest kSpineStep{.left = U"line error", .comparison = Comparison::Less,
                          .right = U"threshold",
                          .ifTrue = U"square step", .ifFalse = U"diagonal move",
                          .tieRule = U"a tie moves up, unlike the thin line",
                          .tieMove = {0, 1}};

const WalkTest kSpineDouble{.left = U"perpendicular error", .comparison = Comparison::Less,
                            .right = U"threshold",
                            .ifTrue = U"diagonal step",
                            .ifFalse = U"double step: an extra run first",
                            .tieRule = U"a tie takes the double step"};

// Inclusive, unlike kParallelRun: at distance 10 and limit 10 this cell is still painted, while a
// parallel run starting there is not.
const WalkTest kPerpendicularCell{.left = U"distance", .comparison = Comparison::LessOrEqual,
                                  .right = U"limit",
                                  .ifTrue = U"paint this cell", .ifFalse = U"the run ends",
                                  .tieRule = U"a cell at the limit is painted"};

// The rule names both directions, so tieMove has both parts, one left and one up.
const WalkTest kPerpendicularMove{.left = U"run error", .comparison = Comparison::Less,
                                  .right = U"threshold",
                                  .ifTrue = U"up", .ifFalse = U"up and left",
                                  .tieRule = U"a tie moves up and left",
                                  .tieMove = {-1, 1}};

const WalkTest kParallelRun{.left = U"distance", .comparison = Comparison::Less,
                            .right = U"limit",
                            .ifTrue = U"paint this run", .ifFalse = U"the walk ends",
                            .tieRule = U"a start at the limit ends the walk"};

// A tie makes the diagonal move, of which the rule names only the left part.
const WalkTest kParallelMove{.left = U"walk error", .comparison = Comparison::Less,
                             .right = U"threshold",
                             .ifTrue = U"vertical move", .ifFalse = U"diagonal move",
                             .tieRule = U"a tie moves left", .tieMove = {-1, 0}};

const WalkTest kParallelExtra{.left = U"start error", .comparison = Comparison::Less,
                              .right = U"threshold",
                              .ifTrue = U"no extra run", .ifFalse = U"an extra run",
                              .tieRule = U"a tie draws the extra run"};

// Inclusive where kParallelRun is strict, so an extra run is painted at a distance that would stop
// an ordinary one.
const WalkTest kParallelExtraRun{.left = U"distance", .comparison = Comparison::LessOrEqual,
                                 .right = U"limit",
                                 .ifTrue = U"paint the extra run",
                                 .ifFalse = U"the walk ends instead",
                                 .tieRule = U"an extra run at the limit is painted"};

// Strictly greater, as in kThinStep, so run error 3 against threshold 3 gives the square step.
const WalkTest kParallelStep{.left = U"run error", .comparison = Comparison::Greater,
                             .right = U"threshold",
                             .ifTrue = U"diagonal step", .ifFalse = U"square step",
                             .tieRule = U"a tie stays in the lower row"};

}  // namespace walktests
