#pragma once

#include <string_view>

#include "platform/colour.h"

// How an analysis is shown: the colours of the overlay on the grid, told
// apart also by viewers with red-green colour blindness and on a projector
// (Okabe and Ito's palette), and the texts of its legend and figures.
inline constexpr Colour kCoveredColour{0x739E00};   // painted and ideal: bluish green
inline constexpr Colour kExtraColour{0x005ED5};     // painted, not ideal: vermilion
inline constexpr Colour kMissingColour{0xB27200};   // ideal, not painted: blue
inline constexpr Colour kBandOutlineColour{0x000000};
inline constexpr Colour kIdealLineColour{0xA779CC};  // reddish purple

inline constexpr std::string_view kCoveredLegend = "Painted and ideal";
inline constexpr std::string_view kExtraLegend = "Extra: painted, not ideal";
inline constexpr std::string_view kMissingLegend = "Missing: ideal, not painted";
inline constexpr std::string_view kBandOutlineLegend = "Ideal band";
inline constexpr std::string_view kIdealLineLegend = "Ideal line";

// The names of the figures, in the order of CoverageFigures.
inline constexpr std::string_view kPaintedLabel = "Cells painted";
inline constexpr std::string_view kIdealLabel = "Ideal cells";
inline constexpr std::string_view kMissingLabel = "Missing";
inline constexpr std::string_view kExtraLabel = "Extra";
inline constexpr std::string_view kRepaintedLabel = "Painted more than once";
inline constexpr std::string_view kBandAreaLabel = "Band area";
