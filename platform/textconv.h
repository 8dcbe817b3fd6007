#pragma once

// Conversions between numbers and text with the program's own rules.
//
// Texts are sequences of Unicode code points (std::u32string), so that
// every length and position counts characters as a user sees them. Only
// ASCII characters and the regional decimal separator are ever accepted;
// any other character makes a text refused.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/extended.h"

// Plain decimal form: a minus sign for negative values, no leading zeros,
// blanks or group separators.
std::u32string integerToText(std::int64_t value);

// General form with 15 significant digits: the exact value of the single
// rounded half up, trailing zeros removed, scientific form ("1E-5",
// "1,5E20") when the decimal exponent lies outside -3..15. Zero of either sign
// gives "0", the infinities "INF" and "-INF", NaN "NAN".
std::u32string realToText(float value, char32_t decimalSeparator);

// The same general form in the fewest significant digits (at most 9) that
// textToReal reads back as the same single: "1.9" where realToText gives
// "1.89999997615814". For a person reading a stored value, not for a text
// that must keep its exact value.
std::u32string shortestRealText(float value, char32_t decimalSeparator);

// Blanks (character 32 only), an optional sign, then decimal digits or "$"
// followed by hexadecimal digits, and nothing after. Decimal values must lie
// in the 32-bit signed range; hexadecimal values may have at most 32
// significant bits, read as a two's-complement pattern ("-" negates it).
// None for a text the rule refuses.
std::optional<std::int32_t> textToInteger(std::u32string_view text);

// The characters of a real text that textToReal looks at.
inline constexpr std::size_t kRealTextLength = 63;

// Looks at the first 63 characters only: blanks, optional sign, digits, an
// optional decimal separator with digits, an optional exponent ("E" or "e",
// optional sign, digits read while the exponent is below 500), blanks. At
// least one digit or separator must come before the exponent. A value that
// overflows the extended range is refused; an underflow gives zero or nearly.
// The value is the text's decimal value correctly rounded to extended; none
// for a text the rule refuses.
std::optional<Extended> textToReal(std::u32string_view text, char32_t decimalSeparator);
