#pragma once

#include <string_view>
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

// The cells only one of the thick walks paints when they are compared, in
// the two colours of the same palette the overlay leaves free.
inline constexpr Colour kOnlyPerpendicularColour{0xE9B456};  // sky blue
inline constexpr Colour kOnlyParallelColour{0x009FE6};       // orange
inline constexpr std::string_view kOnlyPerpendicularLegend = "Painted by Thick (perp) only";
inline constexpr std::string_view kOnlyParallelLegend = "Painted by Thick (par) only";
