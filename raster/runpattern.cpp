#include "raster/runpattern.h"

#include <array>

#include "raster/patterncolor.h"

namespace {

constexpr int kPatterns = 6;

// Each pattern's colour by [s < 0][s & 3], read off PatternColor at one s of
// each sign and pair of low bits; the last table, white, is for no pattern.
using ColourTable = Colour[2][4];
const std::array<ColourTable, kPatterns + 1>& colourTables() {
    static const auto tables = [] {
        std::array<ColourTable, kPatterns + 1> tables{};
        for (int pattern = 0; pattern <= kPatterns; ++pattern)
            for (int negative = 0; negative < 2; ++negative)
                for (int bits = 0; bits < 4; ++bits) {
                    const auto s = static_cast<std::int16_t>(negative != 0 ? bits - 4 : bits);
                    // Where s is along (or along ± across with across 0), or across.
                    const RunCoords coords = pattern == 1 ? RunCoords{s, 0} : RunCoords{0, s};
                    tables[pattern][negative][bits] =
                        PatternColor(pattern < kPatterns ? pattern : -1, coords);
                }
        return tables;
    }();
    return tables;
}

}  // namespace

RunPattern::RunPattern(int patternIndex, std::int16_t step, Place place) {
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
