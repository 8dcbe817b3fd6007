#include "raster/linelength.h"

#include <cstdlib>

#include "platform/extended.h"

float LineLength(std::int16_t a, std::int16_t b) {
    // 64-bit sum of squares: a 16-bit sum wraps once a² + b² exceeds 32767;
    // the magnitudes are taken in 32 bits so that -32768 gives 32768.
    const std::int64_t magA = std::abs(static_cast<std::int32_t>(a));
    const std::int64_t magB = std::abs(static_cast<std::int32_t>(b));
    const std::int64_t sumOfSquares = magA * magA + magB * magB;
    return sqrt(Extended(sumOfSquares)).toFloat();
}
