/*
 * Selects one of a run's or a cell's terms by its WalkTerm and returns it as a double, which holds
 * an int32 or a float exactly.
 */
#include "raster/walkterm.h"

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
    // Reached only by a value outside the enumeration.
    return 0.0;
}
