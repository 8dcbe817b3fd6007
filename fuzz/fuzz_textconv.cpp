// Fuzzes the text conversions and ParsePoint against plain readings of their
// rules, and the round trip of a single through realToText and textToReal.
//
// Input: the first byte picks the decimal separator ("." "," U+066B, or the
// code point that follows); the rest is the text, read as UTF-8 with every
// stray byte as a non-ASCII code point. The first four bytes of the input
// are also the bits of the single for the round trip.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

#include "fuzz/bytereader.h"
#include "fuzz/failure.h"
#include "fuzz/textrules.h"
#include "mainwin/parsepoint.h"
#include "testsupport/printabletext.h"
#include "testsupport/x87value.h"
#include "platform/textconv.h"

namespace {

constexpr std::size_t kMaxYPart = 99;

// textToReal's value as the rules' long double.
std::optional<long double> readReal(std::u32string_view text, char32_t separator) {
    const std::optional<Extended> value = textToReal(text, separator);
    if (!value) return std::nullopt;
    return x87Value(*value);
}

std::string describe(std::optional<long double> value) {
    if (!value) return "refused";
    char text[64];
    std::snprintf(text, sizeof text, "%La (%.21Lg)", *value, *value);
    return text;
}

char32_t separatorFor(ByteReader& reader) {
    switch (reader.byte() % 4) {
    case 0:
        return U'.';
    case 1:
        return U',';
    case 2:
        return U'\u066B';  // the Arabic decimal separator
    default:
        return reader.codePoint();
    }
}


void checkInteger(std::u32string_view text) {
    const std::optional<std::int32_t> actual = textToInteger(text);
    const std::optional<std::int32_t> expected = integerByRule(text);
    if (actual != expected) {
        fail("textToInteger(" + printable(text) + ") gives " +
             (actual ? std::to_string(*actual) : "refused") + ", the rule " +
             (expected ? std::to_string(*expected) : "refused"));
    }
}

// Equal values of the same sign; -0 and +0 are told apart.
bool sameReal(std::optional<long double> a, std::optional<long double> b) {
    if (!a || !b) return !a && !b;
    return *a == *b && std::signbit(*a) == std::signbit(*b);
}

void checkReal(std::u32string_view text, char32_t separator) {
    const std::optional<long double> actual = readReal(text, separator);
    const std::optional<long double> expected = realByRule(text, separator);
    if (!sameReal(actual, expected)) {
        fail("textToReal(" + printable(text) + ", " + printable({&separator, 1}) + ") gives " +
             describe(actual) + ", the rule " + describe(expected));
    }
}

std::int16_t coordinateByRule(std::u32string_view part) {
    return static_cast<std::int16_t>(integerByRule(part).value_or(0));  // the low 16 bits
}

// The point rule read character by character: the characters before the
// first blank form the x text and up to 99 characters after it the y text;
// a text without a blank is all y text.
void checkParsePoint(std::u32string_view text) {
    std::u32string xText;
    std::u32string yText;
    bool pastBlank = false;
    for (const char32_t c : text) {
        if (!pastBlank && c == U' ') {
            pastBlank = true;
        } else if (pastBlank) {
            if (yText.size() < kMaxYPart) yText += c;
        } else {
            xText += c;
        }
    }
    if (!pastBlank) {
        yText = xText.substr(0, kMaxYPart);
        xText.clear();
    }
    const GridPoint expected{coordinateByRule(xText), coordinateByRule(yText)};
    const GridPoint actual = ParsePoint(text);
    if (!(actual == expected)) {
        fail("ParsePoint(" + printable(text) + ") gives (" + std::to_string(actual.x) + ", " +
             std::to_string(actual.y) + "), the rule (" + std::to_string(expected.x) + ", " +
             std::to_string(expected.y) + ")");
    }
}

// A finite single written by realToText reads back as the same single. A
// digit as the separator would join the digits around it, so it is left out.
void checkRoundTrip(float value, char32_t separator) {
    if (!std::isfinite(value) || (separator >= U'0' && separator <= U'9')) return;
    const std::u32string text = realToText(value, separator);
    const std::optional<long double> back = readReal(text, separator);
    if (!back || static_cast<float>(*back) != value) {
        fail("realToText(" + describe(value) + ") = " + printable(text) + " reads back as " +
             describe(back));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ByteReader reader(data, size);
    const char32_t separator = separatorFor(reader);
    std::u32string text;
    while (!reader.atEnd()) text += reader.codePoint();

    checkInteger(text);
    checkReal(text, separator);
    checkParsePoint(text);
    checkRoundTrip(ByteReader(data, size).take<float>(), separator);
    return 0;
}
