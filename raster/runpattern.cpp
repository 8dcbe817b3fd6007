#include "raster/runpattern.h"

#include "raster/patterncolor.h"

RunPattern::RunPattern(int patternIndex, std::int16_t step, Place place) {
    const bool acrossVaries = place == Place::Across;
    // The s each pattern reads: one coordinate alone, the sum along + across
    // (whose bit 0 is the parity of the sum, wrapped or not), or the
    // difference along - across. Solid and unknown patterns read nothing.
    switch (patternIndex) {
        case 1: slope_ = acrossVaries ? 1 : 0; break;   // across
        case 2: slope_ = acrossVaries ? 0 : 1; break;   // along
        case 3:                                         // the sum
        case 4: offset_ = step; slope_ = 1; break;
        case 5:                                         // the difference
            offset_ = acrossVaries ? step : -step;
            slope_ = acrossVaries ? -1 : 1;
            break;
        default: break;
    }
    // The table, read off PatternColor at one place of each sign and pair of
    // low bits of s (any place where the colour does not vary).
    for (int negative = 0; negative < 2; ++negative) {
        for (int bits = 0; bits < 4; ++bits) {
            const std::int32_t s = negative != 0 ? bits - 4 : bits;
            const auto p = static_cast<std::int16_t>(slope_ * (s - offset_));
            colours_[negative][bits] = PatternColor(
                patternIndex, acrossVaries ? RunCoords{p, step} : RunCoords{step, p});
        }
    }
}
