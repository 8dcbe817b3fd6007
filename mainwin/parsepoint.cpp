#include "mainwin/parsepoint.h"

#include <cstdint>
#include <optional>

#include "platform/textconv.h"

namespace {

constexpr std::size_t kMaxYPart = 99;

bool outOfRange(std::optional<std::int32_t> value) {
    return value && (*value < INT16_MIN || *value > INT16_MAX);
}

}  // namespace

GridPoint ParsePoint(std::u32string_view text) {
    return readPoint(text).point;
}

PointReading readPoint(std::u32string_view text) {
    // Only the blank separates; with no blank the whole text is the y part.
    const std::size_t blank = text.find(U' ');
    const std::u32string_view xPart = blank == std::u32string_view::npos ? U"" : text.substr(0, blank);
    const std::u32string_view rest =
        blank == std::u32string_view::npos ? text : text.substr(blank + 1);
    const std::optional<std::int32_t> x = textToInteger(xPart);
    const std::optional<std::int32_t> y = textToInteger(rest.substr(0, kMaxYPart));
    // The window keeps the low 16 bits of each.
    return {{static_cast<std::int16_t>(x.value_or(0)), static_cast<std::int16_t>(y.value_or(0))},
            !x,
            !y,
            outOfRange(x),
            outOfRange(y)};
}
