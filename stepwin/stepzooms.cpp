/*
 * Words a zoom factor as a whole multiple or a unit fraction.
 */
#include "stepwin/stepzooms.h"

#include <cmath>

#include "platform/textconv.h"

std::u32string zoomText(double zoom, bool fillNumbersLeftOut) {
    // A zoom of 1.0 / 6 is inexact in binary; rounding its reciprocal gives a whole 6.
    std::u32string text = zoom >= 1 ? U"Zoom " + integerToText(std::lround(zoom)) + U"\u00D7"
                                    : U"Zoom 1/" + integerToText(std::lround(1 / zoom)) + U"\u00D7";
    if (fillNumbersLeftOut) text += U": cells too small for their numbers, which are left out; zoom in to read them";
    return text;
}
