#include "raster/patterncolor.h"

namespace {

Colour grayIf(bool condition) { return condition ? clGray : clWhite; }

// The half of s truncated toward zero; so the band through s = 0 is three
// values wide (-1, 0, 1) and every other band two.
bool halfIsEven(std::int16_t s) { return IsEven(static_cast<std::int16_t>(s / 2)); }

}  // namespace

Colour PatternColor(int patternIndex, RunCoords coords) {
    switch (patternIndex) {
    case 0:  // Solid line
        return clSilver;
    case 1:  // Longitudinal stripes
        return grayIf(IsEven(coords.across));
    case 2:  // Transverse stripes
        return grayIf(IsEven(coords.along));
    case 3:  // Checkerboard
        return grayIf(IsEven(coords.across) != IsEven(coords.along));
    case 4:  // Diagonal1: the sum wraps to 16 bits
        return grayIf(halfIsEven(static_cast<std::int16_t>(coords.along + coords.across)));
    case 5:  // Diagonal2: the difference wraps to 16 bits
        return grayIf(halfIsEven(static_cast<std::int16_t>(coords.along - coords.across)));
    default:  // no pattern selected, or an unknown one
        return clWhite;
    }
}

bool IsEven(std::int16_t value) {
    // The remainder of a negative value is 0 or -1, so this is the parity of
    // the magnitude, with -32768 even.
    return value % 2 == 0;
}
