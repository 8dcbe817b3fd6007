#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/colour.h"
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

// How the chart tells its series apart: Okabe and Ito's colours, each
// series with a dash of its own, so that they differ without colour too.
enum class PlotDash { solid, dashed, dotted, dashDotted };
struct PlotStyle {
    Colour colour;
    PlotDash dash;
};
// The error terms' in the order of ErrorPlot::errors: blue, vermilion.
inline constexpr PlotStyle kErrorStyles[] = {{Colour{0xB27200}, PlotDash::solid},
                                             {Colour{0x005ED5}, PlotDash::dashed}};
inline constexpr PlotStyle kDistanceStyle{Colour{0x739E00}, PlotDash::solid};     // bluish green
inline constexpr PlotStyle kLimitStyle{Colour{0xA779CC}, PlotDash::dashDotted};   // reddish purple
inline constexpr PlotStyle kThresholdStyle{Colour{0x000000}, PlotDash::dotted};
inline constexpr std::u32string_view kThresholdLegend = U"threshold dx \u2212 2\u00B7dy";
inline constexpr std::u32string_view kLimitLegend = U"limit";

// The range a band of the chart spans: the values of its series and extra,
// a range of one value widened upwards by 1.
struct PlotRange {
    double lowest = 0.0;
    double highest = 1.0;
};
PlotRange plotRange(const std::vector<const ErrorPlot::Series*>& series, double extra);

// A value on the chart's axis: the terms are integers, the limit a stored
// single, written in the fewest digits that read back as that single.
std::u32string plotNumberText(double value);
