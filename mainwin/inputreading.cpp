/*
 * Converts a real text to a single, with none standing for both unreadable text and overflow.
 */
#include "mainwin/inputreading.h"

#include <cmath>

#include "platform/textconv.h"

std::optional<float> readSingle(std::u32string_view text, char32_t decimalSeparator) {
    const std::optional<Extended> value = textToReal(text, decimalSeparator);
    if (!value) return std::nullopt;
    const float single = value->toFloat();
    // A value such as 1e39 exceeds the largest single, about 3.4e38, and becomes infinite in the
    // conversion.
    if (std::isinf(single)) return std::nullopt;
    return single;
}
