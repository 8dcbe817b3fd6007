#pragma once

#include <cstddef>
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

// The cells whose values draw the same curve as all of them when the cells
// are spread evenly over the given number of columns (cell i in column
// i·columns / count): in each column its first and last cell and those of
// its least and greatest value, in painting order, each once. A curve of
// thousands of cells on a chart a few hundred pixels wide is drawn from
// at most four points a pixel.
std::vector<std::size_t> plottedCells(const std::vector<double>& values, std::size_t columns);
