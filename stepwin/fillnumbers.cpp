/*
 * Picks the size of the fill numbers by trying sizes downwards until one fits, and their ink by
 * the fill's brightness.
 */
#include "stepwin/fillnumbers.h"

#include <algorithm>
#include <string>

#include "stepwin/stepmarks.h"

int fillNumberSize(int digits, double zoom, const FillNumberMeasure& measure) {
    const double square = 2 * kHalfSquare * zoom;
    const double room = square - 2 * std::max(2.0, zoom);
    const std::u32string widest(static_cast<std::size_t>(std::max(1, digits)), U'8');
    for (int size = static_cast<int>(square * 0.45); size >= kMinFillNumberSize; --size) {
        const TextBox box = measure(size, widest);
        if (box.width + 2 <= room && box.height <= room) return size;
    }
    return 0;
}

Colour fillNumberColour(Colour fill) {
    // The weights add up to 1000, so light runs to 255000; pure green, at 149685, gets black.
    const unsigned light = fill.red() * 299u + fill.green() * 587u + fill.blue() * 114u;
    return light < 128000u ? Colour{0xFFFFFF} : Colour{0x000000};
}
