#include "mainwin/inputtexts.h"

#include <cmath>

#include "platform/textconv.h"

float textToSingle(std::u32string_view text, char32_t separator) {
    const float value = static_cast<float>(textToReal(text, separator));
    // A value beyond the range of a single is a failure of the reading, like
    // a text that does not convert.
    if (std::isinf(value)) throw ConversionError("beyond the range of a single");
    return value;
}
