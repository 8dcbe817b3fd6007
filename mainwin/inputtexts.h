#pragma once

#include <cstddef>
#include <string_view>

// How the input reader reads the texts of the thickness and variation boxes.

// Each edit box's text is read as at most its first this many characters.
inline constexpr std::size_t kMaxTextRead = 255;

// What a thickness or a variation text that does not convert becomes.
inline constexpr float kFallbackThickness = 3.0f;
inline constexpr float kFallbackVariation = 0.0f;

// A real text as a single; raises ConversionError for a text that does not
// convert and for a value beyond the range of a single.
float textToSingle(std::u32string_view text, char32_t separator);
