#pragma once

#include <cstdint>

#include "platform/colour.h"

// The colours PatternColor gives the cells of one run, worked out once per
// run. Within a run one run coordinate is the step index, fixed, and the
// other the cell's place in the run. Every pattern is then a function of
// s = offset + slope · place, taken in 16 bits, through the sign of s and
// its low two bits: the stripes and the checkerboard read the parity of one
// coordinate or of the sum, the diagonals are gray where |s| mod 4 is 0 or 1.
class RunPattern {
public:
    // Which run coordinate the place in the run is.
    enum class Place { Across, Along };

    RunPattern(int patternIndex, std::int16_t step, Place place);

    // The colour of the cell at place (from 0) in the run.
    Colour at(std::int32_t place) const {
        const auto s = static_cast<std::int16_t>(offset_ + slope_ * place);
        return colours_[s < 0][s & 3];
    }

    // True when every cell of the run gets the same colour.
    bool uniform() const { return slope_ == 0; }

private:
    std::int32_t offset_ = 0;
    std::int32_t slope_ = 0;  // -1, 0 or 1
    Colour colours_[2][4];    // PatternColor by [s < 0][s & 3]
};
