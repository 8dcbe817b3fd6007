#include "json/jsonvalue.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <system_error>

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
    // The shortest digits that read back as value, as d.ddde±XX.
    char buffer[40];
    const auto result = std::to_chars(std::begin(buffer), std::end(buffer), value,
                                      std::chars_format::scientific);
    const std::string_view scientific(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const bool negative = scientific.front() == '-';
    const std::size_t e = scientific.find('e');
    std::string digits(scientific.substr(negative ? 1 : 0, e - (negative ? 1 : 0)));
    std::erase(digits, '.');
    int exponent = 0;
    std::from_chars(scientific.data() + e + 1 + (scientific[e + 1] == '+' ? 1 : 0),
                    scientific.data() + scientific.size(), exponent);

    // The same digits in decimal form: point is the number of digits
    // before the decimal point.
    const int point = exponent + 1;
    const int count = static_cast<int>(digits.size());
    std::string decimal = negative ? "-" : "";
    if (point <= 0) {
        decimal += "0." + std::string(static_cast<std::size_t>(-point), '0') + digits;
    } else if (point < count) {
        decimal += digits.substr(0, static_cast<std::size_t>(point)) + '.' +
                   digits.substr(static_cast<std::size_t>(point));
    } else {
        decimal += digits + std::string(static_cast<std::size_t>(point - count), '0');
    }
    if (decimal.size() <= scientific.size())
        out += decimal;
    else
        out += scientific;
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
