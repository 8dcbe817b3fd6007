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

// What a term is and how the trace, the runs table and the error chart
// name it.
struct WalkTermDescription {
    std::string_view key;        // in the trace's JSON
    std::u32string_view column;  // the runs table's heading
    std::u32string_view series;  // the error chart's series
    bool ofCell;                 // a cell's term rather than its run's
    bool real;                   // a single rather than an integer
};

constexpr WalkTermDescription walkTermDescription(WalkTerm term) {
    switch (term) {
        case WalkTerm::lineError:
            return {"lineError", U"Line error", U"Line error (spine)", false, false};
        case WalkTerm::perpendicularError:
            return {"perpendicularError", U"Perp. error", U"Perpendicular error", false, false};
        case WalkTerm::walkError: return {"walkError", U"Walk error", U"Walk error", false, false};
        case WalkTerm::startError: return {"startError", U"Start error", U"Start error", false, false};
        case WalkTerm::runDistance:
            return {"distanceTerm", U"Distance", U"Distance term of the run", false, false};
        case WalkTerm::cellDistance:
            return {"distanceTerm", U"Distance", U"Distance term of the cell", true, false};
        case WalkTerm::thickness: return {"thickness", U"Thickness", U"Thickness", false, true};
    }
    return {};
}

// The term's value among a run's terms and those of one of its cells.
double walkTermValue(WalkTerm term, const RunTerms& run, const CellTerms& cell);
