#include "mainwin/parsepoint.h"

#include <cstdint>

#include "platform/textconv.h"

namespace {

constexpr std::size_t kMaxYPart = 99;

std::int16_t coordinateOrZero(std::u32string_view part) {
    try {
        return static_cast<std::int16_t>(textToInteger(part));  // the low 16 bits
    } catch (const ConversionError&) {
        return 0;
    }
}

bool converts(std::u32string_view part) {
    try {
        textToInteger(part);
        return true;
    } catch (const ConversionError&) {
        return false;
    }
}

struct PointParts {
    std::u32string_view x;
    std::u32string_view y;
};

PointParts split(std::u32string_view text) {
    // Only the blank separates; with no blank the whole text is the y part.
    const std::size_t blank = text.find(U' ');
    const std::u32string_view xPart =
        blank == std::u32string_view::npos ? U"" : text.substr(0, blank);
    const std::u32string_view rest =
        blank == std::u32string_view::npos ? text : text.substr(blank + 1);
    return {xPart, rest.substr(0, kMaxYPart)};
}

}  // namespace

GridPoint ParsePoint(std::u32string_view text) {
    const PointParts parts = split(text);
    return {coordinateOrZero(parts.x), coordinateOrZero(parts.y)};
}

PointFallbacks pointFallbacks(std::u32string_view text) {
    const PointParts parts = split(text);
    return {!converts(parts.x), !converts(parts.y)};
}
