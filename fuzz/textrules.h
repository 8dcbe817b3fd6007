#pragma once

// Plain readings of the integer and real text rules, written independently
// of the conversions so that the fuzz targets can check one against the
// other.

#include <cstdint>
#include <optional>
#include <string_view>

// The value of an integer text, or nothing when the rule refuses it.
std::optional<std::int32_t> integerByRule(std::u32string_view text);

// The value of a real text, or nothing when the rule refuses it or the
// value overflows the extended range. Each part of the rule takes as many
// characters as it can, in the rule's order; that settles the reading of a
// separator that is itself a blank, a sign, a digit or an exponent letter.
std::optional<long double> realByRule(std::u32string_view text, char32_t separator);
