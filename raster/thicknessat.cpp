#include "raster/thicknessat.h"

#include "platform/extended.h"

float ThicknessAt(std::int16_t i, std::int16_t n, float thickness, float thickvar) {
    // Extended precision: i × thickvar may exceed the range of a single
    // even when the thickness at step i does not.
    const Extended step = Extended(i) * thickvar / n;
    return (step + thickness).toFloat();
}

float thicknessLimit(float thickness, float length) {
    return (Extended(thickness) * 2 * length).toFloat();
}
