/*
 * Builds the colour tables once by sampling PatternColor, so that a run can look its colours up by
 * the sign and low bits of s.
 */
#include "raster/runpattern.h"

#include "raster/patterncolor.h"

const RunPattern::ColourTable* RunPattern::buildColourTables() {
    static ColourTable tables[kPatterns + 1];
    for (int pattern = 0; pattern <= kPatterns; ++pattern)
        for (int negative = 0; negative < 2; ++negative)
            for (int bits = 0; bits < 4; ++bits) {
                // Subtracting 4 makes s negative but keeps its low two bits: bits 1 gives -3, and
                // -3 & 3 is 1.
                const auto s = static_cast<std::int16_t>(negative != 0 ? bits - 4 : bits);
                // Where s is along (or along ± across with across 0), or across.
                const RunCoords coords = pattern == 1 ? RunCoords{s, 0} : RunCoords{0, s};
                tables[pattern][negative][bits] =
                    PatternColor(pattern < kPatterns ? pattern : -1, coords);
            }
    return tables;
}
