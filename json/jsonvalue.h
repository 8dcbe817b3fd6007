#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

struct JsonMember;

// A JSON value as the core's writers build it: null, a truth value, an
// integer, a number, a UTF-8 string, an array or an object. An object keeps
// its members in the byte order of their keys, whatever order they are set
// in, so a text does not depend on the order of the code that built it.
class JsonValue {
public:
    using Array = std::vector<JsonValue>;

    class Object {
    public:
        Object() = default;
        Object(std::initializer_list<JsonMember> members);
        // Defined below JsonMember: a vector of members may only be copied
        // or destroyed where the member type is complete.
        Object(const Object& other);
        Object(Object&& other) noexcept;
        Object& operator=(const Object& other);
        Object& operator=(Object&& other) noexcept;
        ~Object();

        // Sets the member key, replacing one of the same key.
        void set(std::string key, JsonValue value);

        const std::vector<JsonMember>& members() const { return members_; }

    private:
        std::vector<JsonMember> members_;
    };

    JsonValue() = default;
    JsonValue(std::nullptr_t) {}
    JsonValue(bool value) : value_(value) {}
    template <std::integral T>
        requires(!std::same_as<T, bool> && !std::same_as<T, char> && !std::same_as<T, char32_t>)
    JsonValue(T value) : value_(static_cast<std::int64_t>(value)) {}
    JsonValue(double value) : value_(value) {}
    JsonValue(float value) : value_(static_cast<double>(value)) {}
    JsonValue(std::string utf8) : value_(std::move(utf8)) {}
    JsonValue(std::string_view utf8) : value_(std::string(utf8)) {}
    JsonValue(const char* utf8) : value_(std::string(utf8)) {}
    JsonValue(std::u32string_view text);
    JsonValue(const std::u32string& text) : JsonValue(std::u32string_view(text)) {}
    JsonValue(const char32_t* text) : JsonValue(std::u32string_view(text)) {}
    JsonValue(Array array) : value_(std::move(array)) {}
    JsonValue(Object object) : value_(std::move(object)) {}

    // The value as compact JSON text: no blank anywhere. A number that is a
    // whole value within ±2^53 is written as an integer (-0 as 0), any other
    // finite number in as few digits as read back as the same double, in
    // decimal or exponent form, whichever is shorter (decimal on a tie;
    // exponents of at least two digits, "1e-05"), and an infinite or NaN
    // number as null. In a string, the quotation mark, the backslash and
    // the control characters are escaped; every other character is written
    // as its UTF-8.
    std::string text() const;

private:
    void write(std::string& out) const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> value_;
};

struct JsonMember {
    std::string key;
    JsonValue value;
};

inline JsonValue::Object::Object(const Object& other) = default;
inline JsonValue::Object::Object(Object&& other) noexcept = default;
inline JsonValue::Object& JsonValue::Object::operator=(const Object& other) = default;
inline JsonValue::Object& JsonValue::Object::operator=(Object&& other) noexcept = default;
inline JsonValue::Object::~Object() = default;

using JsonArray = JsonValue::Array;
using JsonObject = JsonValue::Object;

// A JSON text as the program writes it to a file: the compact text of the
// value and a newline.
std::string jsonDocument(const JsonValue& value);
