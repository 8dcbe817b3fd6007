#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/textconv.h"

// The text conversions with a refused text as no value, for checks that
// compare results.
inline std::optional<std::int32_t> readInteger(std::u32string_view text) {
    try {
        return textToInteger(text);
    } catch (const ConversionError&) {
        return std::nullopt;
    }
}

inline std::optional<long double> readReal(std::u32string_view text, char32_t separator) {
    try {
        return textToReal(text, separator);
    } catch (const ConversionError&) {
        return std::nullopt;
    }
}
