#include "stepwin/stepinputs.h"

#include "mainwin/inputreading.h"
#include "mainwin/parsepoint.h"
#include "platform/textconv.h"

namespace {

// The text as the note quotes it: at most 24 characters.
std::u32string quoted(std::u32string_view text) {
    constexpr std::size_t kShown = 24;
    std::u32string shown(text.substr(0, kShown));
    if (text.size() > kShown) shown += U'\u2026';
    return U"\u201C" + shown + U"\u201D";
}

GridPoint readPointNoting(const std::u32string& text, std::vector<std::u32string>& notes) {
    const PointReading reading = readPoint(text);
    if (reading.xFellBack || reading.yFellBack)
        notes.push_back(quoted(text) + U" read as " + integerToText(reading.point.x) + U"  " +
                        integerToText(reading.point.y));
    return reading.point;
}

float readRealNoting(const std::u32string& text, float fallback, char32_t separator,
                     std::vector<std::u32string>& notes) {
    if (const auto value = readSingle(text, separator)) return *value;
    notes.push_back(quoted(text) + U" read as " + realToText(fallback, separator));
    return fallback;
}

}  // namespace

StepReading readStepTexts(const StepTexts& texts, char32_t decimalSeparator) {
    StepReading reading;
    ThickLine& line = reading.line;
    line.start = readPointNoting(texts.start, reading.notes);
    line.end = readPointNoting(texts.end, reading.notes);
    // The thin line reads neither the thickness nor the variation.
    if (texts.method != DrawingMethod::ThinLine) {
        line.thickness =
            readRealNoting(texts.thickness, kFallbackThickness, decimalSeparator, reading.notes);
        line.thickvar =
            readRealNoting(texts.variation, kFallbackVariation, decimalSeparator, reading.notes);
    }
    line.patternIndex = texts.patternIndex;
    line.startPointsOnly = texts.startPointsOnly;
    return reading;
}
