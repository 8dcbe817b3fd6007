#pragma once

#include <string_view>

#include "raster/walkobserver.h"

// A term of a walk's trace (RunTerms, CellTerms) that not every method
// keeps. Each method's description says which of them its trace, its runs
// table and its error chart show.
enum class WalkTerm {
    lineError,           // of a run: the spine's error handed to it
    perpendicularError,  // of a run: the error its cells start from
    walkError,           // of a run: the walk's error at its start
    startError,          // of a run: the error its start was chosen by
    runDistance,         // of a run: its start's distance term
    cellDistance,        // of a cell: its distance term
    thickness,           // of a run: the thickness at its step
};

// Whether the term is a cell's rather than its run's.
constexpr bool isCellTerm(WalkTerm term) {
    switch (term) {
        case WalkTerm::cellDistance: return true;
        case WalkTerm::lineError:
        case WalkTerm::perpendicularError:
        case WalkTerm::walkError:
        case WalkTerm::startError:
        case WalkTerm::runDistance:
        case WalkTerm::thickness: return false;
    }
    return false;
}

// Whether the term is a real (a single) rather than an integer.
constexpr bool isRealTerm(WalkTerm term) {
    switch (term) {
        case WalkTerm::thickness: return true;
        case WalkTerm::lineError:
        case WalkTerm::perpendicularError:
        case WalkTerm::walkError:
        case WalkTerm::startError:
        case WalkTerm::runDistance:
        case WalkTerm::cellDistance: return false;
    }
    return false;
}

// The term's key in the trace's JSON: "lineError", "distanceTerm".
std::string_view walkTermKey(WalkTerm term);

// The term's value among a run's terms and those of one of its cells.
double walkTermValue(WalkTerm term, const RunTerms& run, const CellTerms& cell);
