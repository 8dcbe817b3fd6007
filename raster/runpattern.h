#pragma once

#include <cstdint>

#include "platform/colour.h"
#include "raster/patterncolor.h"

// The colours PatternColor gives the cells of one run, worked out once per
// run. Within a run one run coordinate is the step index, fixed, and the
// other the cell's place in the run. Every pattern is a function of one
// 16-bit value s, through the sign of s and its low two bits: s is across
// ("Longitudinal stripes"), along ("Transverse stripes"), along + across
// (the checkerboard reads its parity, "Diagonal1" whether |s| mod 4 is 0 or
// 1) or along - across ("Diagonal2"). Within a run s = offset + slope · place.
class RunPattern {
public:
    // Which run coordinate the place in the run is.
    enum class Place { Across, Along };

    // Each pattern's colour by [s < 0][s & 3], the last for no pattern.
    using ColourTable = Colour[2][4];
    static constexpr int kPatterns = static_cast<int>(kPatternNames.size());

    RunPattern(int patternIndex, std::int16_t step, Place place) {
        const bool acrossVaries = place == Place::Across;
        const bool known = patternIndex >= 0 && patternIndex < kPatterns;
        colours_ = colourTables()[known ? patternIndex : kPatterns];
        switch (patternIndex) {
            case 1:  // s = across
                offset_ = acrossVaries ? 0 : step;
                slope_ = acrossVaries ? 1 : 0;
                break;
            case 2:  // s = along
                offset_ = acrossVaries ? step : 0;
                slope_ = acrossVaries ? 0 : 1;
                break;
            case 3:  // s = along + across
            case 4:
                offset_ = step;
                slope_ = 1;
                break;
            case 5:  // s = along - across: step - place, or place - step
                offset_ = acrossVaries ? step : -step;
                slope_ = acrossVaries ? -1 : 1;
                break;
            default: break;  // one colour, whatever s is
        }
    }

    // The colour of the cell at place (from 0) in the run.
    Colour at(std::int32_t place) const {
        const auto s = static_cast<std::int16_t>(offset_ + slope_ * place);
        return colours_[s < 0][s & 3];
    }

private:
    // Read off PatternColor once, at one s of each sign and pair of low bits.
    static const ColourTable* buildColourTables();
    static const ColourTable* colourTables() {
        static const ColourTable* const tables = buildColourTables();
        return tables;
    }

    std::int32_t offset_ = 0;
    std::int32_t slope_ = 0;                // -1, 0 or 1
    const Colour (*colours_)[4] = nullptr;  // the pattern's ColourTable
};
