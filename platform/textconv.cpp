#include "platform/textconv.h"

#include <locale.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

namespace {

constexpr int kSignificantDigits = 15;

// A finite single is m * 2^e with m below 2^24 and e at least -149. For a
// negative e that is m * 5^-e * 10^e, and m * 5^149 has at most 112 digits; for
// e >= 0 it is an integer below 2^128 of at most 39 digits. So 112 significant
// digits hold every single exactly.
constexpr int kSingleExactDigits = 112;

// Exponent digits are read only while the exponent read so far is below this.
constexpr int kExponentLimit = 500;

// Steps through a text one code point at a time.
class Reader {
public:
    explicit Reader(std::u32string_view text) : text_(text) {}

    bool atEnd() const { return pos_ == text_.size(); }
    std::size_t position() const { return pos_; }
    void advance() { ++pos_; }

    // Consumes the next code point when it is c.
    bool skip(char32_t c) {
        if (atEnd() || text_[pos_] != c) return false;
        ++pos_;
        return true;
    }

    void skipBlanks() {
        while (skip(U' ')) {}
    }

    // The value of the next code point as an ASCII digit of the base (10 or
    // 16), or -1 when it is none or the text has ended.
    int digit(int base) const {
        if (atEnd()) return -1;
        const char32_t c = text_[pos_];
        if (c >= U'0' && c <= U'9') return static_cast<int>(c - U'0');
        if (base == 16 && c >= U'A' && c <= U'F') return static_cast<int>(c - U'A') + 10;
        if (base == 16 && c >= U'a' && c <= U'f') return static_cast<int>(c - U'a') + 10;
        return -1;
    }

private:
    std::u32string_view text_;
    std::size_t pos_ = 0;
};

std::u32string widen(std::string_view ascii) { return {ascii.begin(), ascii.end()}; }

[[noreturn]] void refuse(const char* what) { throw ConversionError(what); }

// The decimal digits of a non-zero finite magnitude, rounded half up to at
// most kSignificantDigits digits without trailing zeros, and the exponent E
// for which the magnitude is 0.d1 d2 ... dn times 10^E.
struct Decimal {
    std::string digits;
    int exponent = 0;
};

Decimal roundedDecimal(float magnitude) {
    // to_chars writes the exact value when given enough digits.
    std::array<char, kSingleExactDigits + 16> buffer;
#if defined(__cpp_lib_to_chars)
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                   std::chars_format::scientific, kSingleExactDigits - 1)
                         .ptr;
    const std::string_view printed(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
#else
    // A library without floating-point to_chars: its printf, which is exact
    // too where it is the one of musl (WebAssembly) and prints the point of
    // the C locale, in which the page runs.
    const int length = std::snprintf(buffer.data(), buffer.size(), "%.*e", kSingleExactDigits - 1,
                                     static_cast<double>(magnitude));
    const char* end = buffer.data() + length;
    const std::string_view printed(buffer.data(), static_cast<std::size_t>(length));
#endif

    // d1.d2d3...e[+-]x: the digits are all but the point.
    const std::size_t e = printed.find('e');
    std::string digits;
    digits.reserve(kSignificantDigits + 1);
    for (std::size_t i = 0; i < e && digits.size() <= kSignificantDigits; ++i) {
        if (printed[i] != '.') digits.push_back(printed[i]);
    }
    int exponent = 0;
    std::from_chars(printed.data() + e + (printed[e + 1] == '+' ? 2 : 1), end, exponent);
    ++exponent;  // d1.d2... times 10^x is 0.d1 d2... times 10^(x + 1)

    // The exact expansion is never cut short, so a first dropped digit of 5
    // or more means a dropped part of one half or more: round up.
    const bool roundUp = digits[kSignificantDigits] >= '5';
    digits.resize(kSignificantDigits);
    if (roundUp) {
        const auto pos = digits.find_last_not_of('9');
        if (pos == std::string::npos) {
            digits.assign(1, '1');  // all nines carry into a new leading digit
            ++exponent;
        } else {
            ++digits[pos];
            digits.resize(pos + 1);
        }
    }
    digits.erase(digits.find_last_not_of('0') + 1);
    return {std::move(digits), exponent};
}

locale_t cLocale() {
    static const locale_t locale = [] {
        const locale_t created = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
        if (created == static_cast<locale_t>(nullptr)) throw std::runtime_error("no C locale");
        return created;
    }();
    return locale;
}

}  // namespace

std::u32string integerToText(std::int64_t value) {
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return widen(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)));
}

std::u32string realToText(float value, char32_t decimalSeparator) {
    if (std::isnan(value)) return U"NAN";
    if (std::isinf(value)) return value < 0 ? U"-INF" : U"INF";
    if (value == 0) return U"0";

    const auto [digits, exponent] = roundedDecimal(std::fabs(value));
    const auto n = static_cast<int>(digits.size());
    std::u32string text = value < 0 ? U"-" : U"";
    // Plain forms cover the decimal exponents -3 to 15.
    if (exponent > 15 || exponent < -3) {
        text += static_cast<char32_t>(digits[0]);
        if (n > 1) {
            text += decimalSeparator;
            text += widen(std::string_view(digits).substr(1));
        }
        text += U'E';
        text += integerToText(exponent - 1);
    } else if (exponent >= 1) {
        text += widen(std::string_view(digits).substr(0, exponent));
        if (n < exponent) text.append(static_cast<std::size_t>(exponent - n), U'0');
        if (n > exponent) {
            text += decimalSeparator;
            text += widen(std::string_view(digits).substr(exponent));
        }
    } else {
        text += U'0';
        text += decimalSeparator;
        text.append(static_cast<std::size_t>(-exponent), U'0');
        text += widen(digits);
    }
    return text;
}

std::int32_t textToInteger(std::u32string_view text) {
    Reader reader(text);
    reader.skipBlanks();
    const bool negative = reader.skip(U'-');
    if (!negative) reader.skip(U'+');

    std::uint32_t pattern = 0;
    const std::size_t first = reader.position();
    if (reader.skip(U'$')) {
        for (int d; (d = reader.digit(16)) >= 0; reader.advance()) {
            // Leading zeros add no significant bits; a digit after a full
            // 32-bit pattern would push a set bit past bit 31.
            if (pattern > 0x0FFFFFFFu) refuse("more than 32 significant bits");
            pattern = pattern << 4 | static_cast<std::uint32_t>(d);
        }
        if (reader.position() == first + 1) refuse("no hexadecimal digits");
    } else {
        // Refused as soon as it passes 2^31, the magnitude never overflows
        // however many digits follow.
        std::uint64_t magnitude = 0;
        for (int d; (d = reader.digit(10)) >= 0; reader.advance()) {
            magnitude = magnitude * 10 + static_cast<std::uint64_t>(d);
            if (magnitude > 0x80000000u) refuse("outside the 32-bit range");
        }
        if (reader.position() == first) refuse("no digits");
        if (!negative && magnitude == 0x80000000u) refuse("outside the 32-bit range");
        pattern = static_cast<std::uint32_t>(magnitude);
    }
    if (!reader.atEnd()) refuse("characters after the number");
    if (negative) pattern = 0u - pattern;  // wraps modulo 2^32
    return static_cast<std::int32_t>(pattern);  // read as two's complement
}

long double textToReal(std::u32string_view text, char32_t decimalSeparator) {
    Reader reader(text.substr(0, kRealTextLength));

    // The accepted parts are copied into a plain C-locale number for strtold_l.
    std::string number;
    const auto copyDigits = [&] {
        for (int d; (d = reader.digit(10)) >= 0; reader.advance()) number += static_cast<char>('0' + d);
    };
    reader.skipBlanks();
    if (reader.skip(U'-')) {
        number += '-';
    } else {
        reader.skip(U'+');
    }
    const std::size_t mantissa = reader.position();
    number += '0';  // keeps "." and ".5" well formed
    copyDigits();
    if (reader.skip(decimalSeparator)) {
        number += '.';
        copyDigits();
    }
    if (reader.position() == mantissa) refuse("no digits before the exponent");

    if (reader.skip(U'E') || reader.skip(U'e')) {
        number += 'e';
        if (reader.skip(U'-')) {
            number += '-';
        } else {
            reader.skip(U'+');
        }
        int exponent = 0;
        for (int d; exponent < kExponentLimit && (d = reader.digit(10)) >= 0; reader.advance()) {
            exponent = exponent * 10 + d;
        }
        if (reader.digit(10) >= 0) refuse("exponent digits left over");
        number += std::to_string(exponent);
    }
    reader.skipBlanks();
    if (!reader.atEnd()) refuse("characters after the number");

    errno = 0;
    const long double value = strtold_l(number.c_str(), nullptr, cLocale());
    // An underflow also sets ERANGE, but is accepted as zero or a denormal.
    if (errno == ERANGE && std::isinf(value)) refuse("outside the extended range");
    return value;
}
