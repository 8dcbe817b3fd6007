#pragma once

#include <string>
#include <vector>

#include "trace/tracedline.h"

// The terms of a traced walk over the whole walk, one value for each cell
// in painting order, as the Step Through window plots them. Cell i is the
// current cell at timeline position i + 1.
struct ErrorPlot {
    struct Series {
        std::u32string name;
        std::vector<double> values;  // one for each cell
    };

    // The error terms that the walk compares with the step threshold: the
    // thin line's error; the spine's error and the run error of a thick walk.
    std::vector<Series> errors;
    double threshold = 0.0;  // dx - 2·dy
    // The thick walks' distance term and the thickness limit it is held
    // against (2·t·length); both empty for the thin line.
    Series distance;
    Series limit;

    std::size_t cellCount() const { return errors.empty() ? 0 : errors.front().values.size(); }
};

ErrorPlot errorPlot(const TracedLine& traced);
