#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/colour.h"

// A cell's place within a thick line: across the line and along it.
struct RunCoords {
    std::int16_t across = 0;
    std::int16_t along = 0;
};

// The patterns' names, by index, as the pattern list shows them.
inline constexpr std::array<std::string_view, 6> kPatternNames{
    "Solid line", "Longitudinal stripes", "Transverse stripes",
    "Checkerboard", "Diagonal1", "Diagonal2"};

// Colour of a cell of a thick line for the pattern with the given index
// (0 "Solid line" ... 5 "Diagonal2"); any other index gives white.
Colour PatternColor(int patternIndex, RunCoords coords);

// True when value is even; negative values have the parity of their
// magnitude and -32768 is even.
bool IsEven(std::int16_t value);
