#include "platform/textconv.h"

#include <charconv>
#include <cmath>
#include <string>
#include <utility>

#include "platform/exactdecimal.h"

namespace {

constexpr int kSignificantDigits = 15;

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

// The decimal digits of a non-zero finite magnitude, rounded half up to at
// most significant digits without trailing zeros, and the exponent E for
// which the magnitude is 0.d1 d2 ... dn times 10^E.
struct Decimal {
    std::string digits;
    int exponent = 0;
};

Decimal roundedDecimal(float magnitude, int significant) {
    // The exact expansion: a finite single is m × 2^e with a whole m below
    // 2^24.
    int binaryExponent = 0;
    const float fraction = std::frexp(magnitude, &binaryExponent);
    const auto mantissa = static_cast<std::uint32_t>(std::ldexp(fraction, 24));
    auto [digits, exponent] = exactDecimal(mantissa, binaryExponent - 24);
    // 0.d1 d2 ... times 10^exponent, with one digit beyond those kept.
    const auto kept = static_cast<std::size_t>(significant);
    if (digits.size() <= kept) digits.resize(kept + 1, '0');

    // The expansion is exact, so a first dropped digit of 5 or more means a
    // dropped part of one half or more: round up.
    const bool roundUp = digits[kept] >= '5';
    digits.resize(kept);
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

// realToText's general form with the given number of significant digits.
std::u32string generalText(float value, char32_t decimalSeparator, int significant) {
    if (std::isnan(value)) return U"NAN";
    if (std::isinf(value)) return value < 0 ? U"-INF" : U"INF";
    if (value == 0) return U"0";

    const auto [digits, exponent] = roundedDecimal(std::fabs(value), significant);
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

}  // namespace

std::u32string integerToText(std::int64_t value) {
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return widen(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)));
}

std::u32string realToText(float value, char32_t decimalSeparator) {
    return generalText(value, decimalSeparator, kSignificantDigits);
}

std::u32string shortestRealText(float value, char32_t decimalSeparator) {
    // Nine significant digits tell every single from its neighbours.
    constexpr int kSingleDigits = 9;
    for (int significant = 1; significant < kSingleDigits; ++significant) {
        std::u32string text = generalText(value, decimalSeparator, significant);
        const std::optional<Extended> read = textToReal(text, decimalSeparator);
        if (read && read->toFloat() == value) return text;
    }
    return generalText(value, decimalSeparator, kSingleDigits);
}

std::optional<std::int32_t> textToInteger(std::u32string_view text) {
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
            if (pattern > 0x0FFFFFFFu) return std::nullopt;  // more than 32 significant bits
            pattern = pattern << 4 | static_cast<std::uint32_t>(d);
        }
        if (reader.position() == first + 1) return std::nullopt;  // no hexadecimal digits
    } else {
        // Refused as soon as it passes 2^31, the magnitude never overflows
        // however many digits follow.
        std::uint64_t magnitude = 0;
        for (int d; (d = reader.digit(10)) >= 0; reader.advance()) {
            magnitude = magnitude * 10 + static_cast<std::uint64_t>(d);
            if (magnitude > 0x80000000u) return std::nullopt;  // outside the 32-bit range
        }
        if (reader.position() == first) return std::nullopt;  // no digits
        if (!negative && magnitude == 0x80000000u) return std::nullopt;
        pattern = static_cast<std::uint32_t>(magnitude);
    }
    if (!reader.atEnd()) return std::nullopt;  // characters after the number
    if (negative) pattern = 0u - pattern;      // wraps modulo 2^32
    return static_cast<std::int32_t>(pattern);  // read as two's complement
}

std::optional<Extended> textToReal(std::u32string_view text, char32_t decimalSeparator) {
    Reader reader(text.substr(0, kRealTextLength));

    // The value is digits × 10^exponent: the integer and fraction digits
    // together, and the written exponent less the number of fraction digits.
    std::string digits;
    int exponent = 0;
    const auto readDigits = [&] {
        int count = 0;
        for (int d; (d = reader.digit(10)) >= 0; reader.advance(), ++count) {
            digits += static_cast<char>('0' + d);
        }
        return count;
    };
    reader.skipBlanks();
    const bool negative = reader.skip(U'-');
    if (!negative) reader.skip(U'+');
    const std::size_t mantissa = reader.position();
    readDigits();
    if (reader.skip(decimalSeparator)) exponent -= readDigits();
    if (reader.position() == mantissa) return std::nullopt;  // no digits before the exponent

    if (reader.skip(U'E') || reader.skip(U'e')) {
        const bool negativeExponent = reader.skip(U'-');
        if (!negativeExponent) reader.skip(U'+');
        int written = 0;
        for (int d; written < kExponentLimit && (d = reader.digit(10)) >= 0; reader.advance()) {
            written = written * 10 + d;
        }
        if (reader.digit(10) >= 0) return std::nullopt;  // exponent digits left over
        exponent += negativeExponent ? -written : written;
    }
    reader.skipBlanks();
    if (!reader.atEnd()) return std::nullopt;  // characters after the number

    // An underflow is accepted as zero or a denormal; an overflow is refused.
    const Extended value = Extended::fromDecimal(negative, digits, exponent);
    if (value.isInfinite()) return std::nullopt;
    return value;
}
