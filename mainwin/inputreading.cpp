#include "mainwin/inputreading.h"

#include <cmath>

#include "platform/textconv.h"

std::optional<float> readSingle(std::u32string_view text, char32_t decimalSeparator) {
    try {
        const float value = static_cast<float>(textToReal(text, decimalSeparator));
        if (std::isinf(value)) return std::nullopt;
        return value;
    } catch (...) {
        return std::nullopt;
    }
}
