#include "raster/walkterm.h"

std::string_view walkTermKey(WalkTerm term) {
    switch (term) {
        case WalkTerm::lineError: return "lineError";
        case WalkTerm::perpendicularError: return "perpendicularError";
        case WalkTerm::walkError: return "walkError";
        case WalkTerm::startError: return "startError";
        case WalkTerm::runDistance:
        case WalkTerm::cellDistance: return "distanceTerm";
        case WalkTerm::thickness: return "thickness";
    }
    return "";
}

double walkTermValue(WalkTerm term, const RunTerms& run, const CellTerms& cell) {
    switch (term) {
        case WalkTerm::lineError: return run.lineError;
        case WalkTerm::perpendicularError: return run.perpendicularError;
        case WalkTerm::walkError: return run.walkError;
        case WalkTerm::startError: return run.startError;
        case WalkTerm::runDistance: return run.distanceTerm;
        case WalkTerm::cellDistance: return cell.distanceTerm;
        case WalkTerm::thickness: return run.thickness;
    }
    return 0.0;
}
