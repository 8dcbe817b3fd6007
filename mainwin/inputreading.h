#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

// How the drawing buttons read the texts of the edit boxes: at most the
// first kMaxTextRead characters, and a fixed value for a text that does not
// convert.
inline constexpr std::size_t kMaxTextRead = 255;
inline constexpr float kFallbackThickness = 3.0f;
inline constexpr float kFallbackVariation = 0.0f;

// A real text as a single; none when it does not convert or its value lies
// beyond the range of a single.
std::optional<float> readSingle(std::u32string_view text, char32_t decimalSeparator);
