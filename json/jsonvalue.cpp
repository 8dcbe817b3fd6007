#include "json/jsonvalue.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <iterator>

#include "platform/cppint.h"
#include "platform/exactdecimal.h"

namespace {

void appendUtf8(std::string& out, char32_t c) {
    // A surrogate or a value beyond Unicode is no character: the replacement
    // character stands for it.
    if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) c = 0xFFFD;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

void writeString(std::string& out, std::string_view utf8) {
    out += '"';
    for (const char c : utf8) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    constexpr char kHex[] = "0123456789abcdef";
                    out += "\\u00";
                    out += kHex[c >> 4];
                    out += kHex[c & 0xF];
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

void writeInteger(std::string& out, std::int64_t value) {
    char digits[24];
    const auto result = std::to_chars(std::begin(digits), std::end(digits), value);
    out.append(digits, result.ptr);
}

using boost::multiprecision::cpp_int;

// a × 2^twos × 10^tens for exponents of either sign, scaled by 2^scale2 ×
// 10^scale10, which must make it whole.
cpp_int scaled(const cpp_int& a, int twos, int tens, int scale2, int scale10) {
    return a * pow(cpp_int(2), static_cast<unsigned>(twos + scale2)) *
           pow(cpp_int(10), static_cast<unsigned>(tens + scale10));
}

// The fewest decimal digits that read back as a positive finite double, the
// closest to it of those (ties to an even last digit), and the exponent of
// the first digit: value ≈ d1.d2d3... × 10^exponent.
struct ShortestDigits {
    std::string digits;
    int exponent = 0;
};

ShortestDigits shortestDigits(double value) {
    // value = m × 2^e exactly, m whole.
    int e = 0;
    const double fraction = std::frexp(value, &e);
    auto m = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    e -= 53;
    while (e < -1074) {  // a subnormal: its last bit is 2^-1074
        m >>= 1;
        ++e;
    }
    // The values that read back as value lie between the midpoints to the
    // neighbours, which are included when m is even (a tie reads as even).
    // Below a power of two the neighbour is half as far.
    const bool closerBelow = m == (std::uint64_t{1} << 52) && e > -1074;
    const cpp_int high = 2 * cpp_int(m) + 1;                     // × 2^(e-1)
    const cpp_int low = closerBelow ? 4 * cpp_int(m) - 1 : 2 * cpp_int(m) - 1;
    const int lowTwos = closerBelow ? e - 2 : e - 1;
    const bool inclusive = m % 2 == 0;

    // The exact decimal digits of value: value = 0.D × 10^point.
    const auto [exact, point] = exactDecimal(m, e);

    for (int p = 1;; ++p) {
        // The p-digit decimals n × 10^q on either side of value.
        std::string head = exact.substr(0, static_cast<std::size_t>(p));
        head.resize(static_cast<std::size_t>(p), '0');
        const int q = point - p;
        const cpp_int below(head);
        const cpp_int above = below + 1;
        // Every value compared is whole once scaled by 2^s2 × 10^s10.
        const int s2 = std::max(0, 2 - e);
        const int s10 = std::max(0, -q);
        const cpp_int highScaled = scaled(high, e - 1, 0, s2, s10);
        const cpp_int lowScaled = scaled(low, lowTwos, 0, s2, s10);
        const cpp_int valueScaled = scaled(cpp_int(m), e, 0, s2, s10);
        const auto readsBack = [&](const cpp_int& n) {
            const cpp_int c = scaled(n, 0, q, s2, s10);
            return inclusive ? lowScaled <= c && c <= highScaled : lowScaled < c && c < highScaled;
        };
        const bool belowFits = readsBack(below);
        const bool aboveFits = readsBack(above);
        if (!belowFits && !aboveFits) continue;
        cpp_int chosen = belowFits ? below : above;
        if (belowFits && aboveFits) {
            const cpp_int fromBelow = valueScaled - scaled(below, 0, q, s2, s10);
            const cpp_int toAbove = scaled(above, 0, q, s2, s10) - valueScaled;
            if (toAbove < fromBelow || (toAbove == fromBelow && above % 2 == 0)) chosen = above;
        }
        std::string digits = chosen.str();
        const int exponent = q + static_cast<int>(digits.size()) - 1;
        digits.erase(digits.find_last_not_of('0') + 1);
        return {std::move(digits), exponent};
    }
}

void writeNumber(std::string& out, double value) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    // Every whole double up to 2^53 is an exact integer.
    constexpr double kExactWhole = 9007199254740992.0;
    if (value == std::trunc(value) && std::fabs(value) <= kExactWhole) {
        writeInteger(out, static_cast<std::int64_t>(value));
        return;
    }
    const std::string sign = value < 0 ? "-" : "";
    const auto [digits, exponent] = shortestDigits(std::fabs(value));
    const int count = static_cast<int>(digits.size());

    // d.ddde±XX, with at least two exponent digits.
    std::string scientific = sign + digits.substr(0, 1);
    if (count > 1) scientific += '.' + digits.substr(1);
    scientific += exponent < 0 ? "e-" : "e+";
    const std::string exponentDigits = std::to_string(std::abs(exponent));
    if (exponentDigits.size() < 2) scientific += '0';
    scientific += exponentDigits;

    // The same digits in decimal form: point is the number of digits
    // before the decimal point.
    const int point = exponent + 1;
    std::string decimal = sign;
    if (point <= 0) {
        decimal += "0." + std::string(static_cast<std::size_t>(-point), '0') + digits;
    } else if (point < count) {
        decimal += digits.substr(0, static_cast<std::size_t>(point)) + '.' +
                   digits.substr(static_cast<std::size_t>(point));
    } else {
        decimal += digits + std::string(static_cast<std::size_t>(point - count), '0');
    }
    out += decimal.size() <= scientific.size() ? decimal : scientific;
}

}  // namespace

JsonValue::Object::Object(std::initializer_list<JsonMember> members) {
    for (const JsonMember& member : members) set(member.key, member.value);
}

void JsonValue::Object::set(std::string key, JsonValue value) {
    const auto place = std::lower_bound(
        members_.begin(), members_.end(), key,
        [](const JsonMember& member, const std::string& k) { return member.key < k; });
    if (place != members_.end() && place->key == key)
        place->value = std::move(value);
    else
        members_.insert(place, JsonMember{std::move(key), std::move(value)});
}

JsonValue::JsonValue(std::u32string_view text) {
    std::string utf8;
    for (const char32_t c : text) appendUtf8(utf8, c);
    value_ = std::move(utf8);
}

std::string JsonValue::text() const {
    std::string out;
    write(out);
    return out;
}

void JsonValue::write(std::string& out) const {
    struct Writer {
        std::string& out;
        void operator()(std::monostate) const { out += "null"; }
        void operator()(bool value) const { out += value ? "true" : "false"; }
        void operator()(std::int64_t value) const { writeInteger(out, value); }
        void operator()(double value) const { writeNumber(out, value); }
        void operator()(const std::string& value) const { writeString(out, value); }
        void operator()(const Array& array) const {
            out += '[';
            for (std::size_t i = 0; i < array.size(); ++i) {
                if (i > 0) out += ',';
                array[i].write(out);
            }
            out += ']';
        }
        void operator()(const Object& object) const {
            out += '{';
            bool first = true;
            for (const JsonMember& member : object.members()) {
                if (!first) out += ',';
                first = false;
                writeString(out, member.key);
                out += ':';
                member.value.write(out);
            }
            out += '}';
        }
    };
    std::visit(Writer{out}, value_);
}

std::string jsonDocument(const JsonValue& value) {
    return value.text() + '\n';
}
