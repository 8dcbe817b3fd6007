#include "fuzz/textrules.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace {

bool isDecimal(char32_t c) { return c >= U'0' && c <= U'9'; }

bool isHex(char32_t c) {
    return isDecimal(c) || (c >= U'A' && c <= U'F') || (c >= U'a' && c <= U'f');
}

int hexValue(char32_t c) {
    if (isDecimal(c)) return static_cast<int>(c - U'0');
    return static_cast<int>((c | 0x20) - U'a') + 10;  // 0x20 turns A-F into a-f
}

// Walks a text, handing out the characters that the rule's parts take.
class Scanner {
public:
    explicit Scanner(std::u32string_view text) : text_(text) {}

    bool done() const { return pos_ == text_.size(); }

    bool take(char32_t c) {
        if (done() || text_[pos_] != c) return false;
        ++pos_;
        return true;
    }

    // The longest run of characters from here that all pass the test.
    template <class Test>
    std::u32string_view takeWhile(Test test) {
        const std::size_t first = pos_;
        while (!done() && test(text_[pos_])) ++pos_;
        return text_.substr(first, pos_ - first);
    }

    void takeBlanks() {
        takeWhile([](char32_t c) { return c == U' '; });
    }

    // "+" or "-" when one comes next, else nothing.
    std::string takeSign() {
        if (take(U'-')) return "-";
        take(U'+');
        return "";
    }

private:
    std::u32string_view text_;
    std::size_t pos_ = 0;
};

std::string ascii(std::u32string_view digits) { return {digits.begin(), digits.end()}; }

std::optional<std::int32_t> hexadecimal(bool negative, std::u32string_view digits) {
    const std::size_t firstSignificant = digits.find_first_not_of(U'0');
    if (firstSignificant != std::u32string_view::npos && digits.size() - firstSignificant > 8) {
        return std::nullopt;  // more than 8 significant hex digits is more than 32 bits
    }
    std::uint32_t pattern = 0;
    for (const char32_t c : digits) {
        pattern = pattern * 16 + static_cast<std::uint32_t>(hexValue(c));
    }
    if (negative) pattern = ~pattern + 1;  // two's-complement negation
    return static_cast<std::int32_t>(pattern);
}

std::optional<std::int32_t> decimal(bool negative, std::u32string_view digits) {
    const std::string number = (negative ? "-" : "") + ascii(digits);
    errno = 0;
    const long long value = std::strtoll(number.c_str(), nullptr, 10);
    if (errno == ERANGE || value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

// Whether the rule reads every digit of an exponent: each is read only
// while the exponent read before it is below 500.
bool exponentReadWhole(std::u32string_view digits) {
    int exponent = 0;
    for (const char32_t c : digits) {
        if (exponent >= 500) return false;
        exponent = exponent * 10 + static_cast<int>(c - U'0');
    }
    return true;
}

}  // namespace

std::optional<std::int32_t> integerByRule(std::u32string_view text) {
    Scanner scanner(text);
    scanner.takeBlanks();
    const bool negative = scanner.takeSign() == "-";
    const bool hex = scanner.take(U'$');
    const std::u32string_view digits = scanner.takeWhile(hex ? isHex : isDecimal);
    if (digits.empty() || !scanner.done()) return std::nullopt;
    return hex ? hexadecimal(negative, digits) : decimal(negative, digits);
}

std::optional<long double> realByRule(std::u32string_view text, char32_t separator) {
    Scanner scanner(text.substr(0, 63));
    scanner.takeBlanks();
    const std::string sign = scanner.takeSign();
    const std::u32string_view integerPart = scanner.takeWhile(isDecimal);
    const bool hasSeparator = scanner.take(separator);
    const std::u32string_view fraction =
        hasSeparator ? scanner.takeWhile(isDecimal) : std::u32string_view();
    if (integerPart.empty() && !hasSeparator) return std::nullopt;

    // The same number in plain ASCII; "0" before the digits keeps "." and
    // an empty exponent well formed.
    std::string number = sign + "0" + ascii(integerPart) + "." + ascii(fraction);
    if (scanner.take(U'E') || scanner.take(U'e')) {
        const std::string exponentSign = scanner.takeSign();
        const std::u32string_view exponent = scanner.takeWhile(isDecimal);
        if (!exponentReadWhole(exponent)) return std::nullopt;
        number += "e" + exponentSign + "0" + ascii(exponent);
    }
    scanner.takeBlanks();
    if (!scanner.done()) return std::nullopt;

    // The process never leaves the "C" locale, so strtold reads the full stop.
    errno = 0;
    const long double value = std::strtold(number.c_str(), nullptr);
    if (errno == ERANGE && std::isinf(value)) return std::nullopt;
    return value;
}
