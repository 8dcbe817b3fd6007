#include "trace/walktest.h"

std::u32string_view comparisonSymbol(Comparison c) {
    switch (c) {
        case Comparison::Less: return U"<";
        case Comparison::LessOrEqual: return U"\u2264";
        case Comparison::Greater: return U">";
        case Comparison::GreaterOrEqual: return U"\u2265";
    }
    return U"";
}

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

std::u32string WalkTest::decision(double leftValue, double rightValue, std::u32string_view leftText,
                                  std::u32string_view rightText) const {
    const bool held = holds(leftValue, rightValue);
    std::u32string text(left);
    text.append(U" ").append(leftText).append(U" ");
    if (leftValue == rightValue)
        text.append(U"= ");
    else
        text.append(held ? comparisonSymbol(comparison) : negatedSymbol(comparison)).append(U" ");
    text.append(right).append(U" ").append(rightText);
    if (leftValue == rightValue) text.append(U", a tie");
    text.append(U" \u2192 ").append(held ? ifTrue : ifFalse);
    if (leftValue == rightValue) text.append(U" (").append(tieRule).append(U")");
    return text;
}

namespace walktests {

const WalkTest kThinStep{U"error",           Comparison::Greater,
                         U"threshold",       U"diagonal step",
                         U"horizontal step", U"a tie stays in the row"};

const WalkTest kSpineStep{U"line error",    Comparison::Less,
                          U"threshold",     U"square step",
                          U"diagonal move", U"a tie moves up, unlike the thin line"};

const WalkTest kSpineDouble{U"perpendicular error", Comparison::Less,
                            U"threshold",           U"diagonal step",
                            U"double step: an extra run first",
                            U"a tie takes the double step"};

const WalkTest kPerpendicularCell{U"distance",         Comparison::LessOrEqual,
                                  U"limit",            U"paint this cell",
                                  U"the run ends",     U"a cell at the limit is painted"};

const WalkTest kPerpendicularMove{U"run error",   Comparison::Less,
                                  U"threshold",   U"up",
                                  U"up and left", U"a tie moves up and left"};

const WalkTest kParallelRun{U"distance",      Comparison::Less,
                            U"limit",         U"paint this run",
                            U"the walk ends", U"a start at the limit ends the walk"};

const WalkTest kParallelMove{U"walk error",    Comparison::Less,
                             U"threshold",     U"vertical move",
                             U"diagonal move", U"a tie moves left"};

const WalkTest kParallelExtra{U"start error",  Comparison::Less,
                              U"threshold",    U"no extra run",
                              U"an extra run", U"a tie draws the extra run"};

const WalkTest kParallelExtraRun{U"distance",             Comparison::LessOrEqual,
                                 U"limit",                U"paint the extra run",
                                 U"the walk ends instead", U"an extra run at the limit is painted"};

const WalkTest kParallelStep{U"run error",   Comparison::Greater,
                             U"threshold",   U"diagonal step",
                             U"square step", U"a tie stays in the lower row"};

}  // namespace walktests
