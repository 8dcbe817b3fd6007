#include "raster/thicknessat.h"

#include <cmath>
#include <limits>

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

std::int32_t lastTermWithin(float limit) {
    const double floor = std::floor(static_cast<double>(limit));
    return floor < std::numeric_limits<std::int32_t>::min() ? std::numeric_limits<std::int32_t>::min()
                                                             : static_cast<std::int32_t>(floor);
}
