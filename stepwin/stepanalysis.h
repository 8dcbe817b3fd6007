#pragma once

#include <string>
#include <variant>
#include <vector>

#include "analysis/drawinganalysis.h"
#include "analysis/idealband.h"
#include "platform/colour.h"
#include "trace/tracedline.h"

// A traced drawing held against its ideal band, in the place the Step
// Through window shows it. The band is that of the drawing in the first
// octant; its cells, outline and ideal line are mapped back by the same
// reflection that maps the drawing's cells back.
struct StepAnalysis {
    DrawingAnalysis analysis;
    std::vector<BandCorner> outline;
    BandCorner lineStart;  // the ideal line, from the centre of the start cell
    BandCorner lineEnd;
};

// Refused with notFirstOctant for a line no reflection takes into the first
// octant (a single point, an exact diagonal), which is not drawn.
std::variant<StepAnalysis, IdealBand::Refusal> analyseTracedLine(const TracedLine& traced);

// The cells of a that b does not paint, by column from left to right and
// upwards within a column.
std::vector<GridPoint> cellsOnlyIn(const TracedLine& a, const TracedLine& b);

// Two methods walked on the same inputs and held against each other.
struct ComparedMethods {
    DrawingMethod first;
    DrawingMethod second;

    friend bool operator==(const ComparedMethods&, const ComparedMethods&) = default;
};

// What Compare Methods compares until another pair is chosen: the two
// thick walks.
inline constexpr ComparedMethods kDefaultComparison{DrawingMethod::ThickPerpendicular,
                                                    DrawingMethod::ThickParallel};

// Every two methods, each pair once, in the order of kDrawingMethods:
// (thin, perp), (thin, par), (perp, par).
std::vector<ComparedMethods> methodPairs();

// The name of a pair in the choice of the methods compared: "Thick (perp)
// and Thick (par)".
std::string comparedCaption(ComparedMethods pair);

// The cells only the first, or only the second, of two compared methods
// paints, in the two colours of the same palette the overlay leaves free.
inline constexpr Colour kOnlyFirstColour{0xE9B456};   // sky blue
inline constexpr Colour kOnlySecondColour{0x009FE6};  // orange

// The legend of the cells only method paints: "Painted by Thick (perp) only".
std::string onlyPaintedLegend(DrawingMethod method);
