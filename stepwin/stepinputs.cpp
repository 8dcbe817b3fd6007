/*
 * Turns the window's texts into a ThickLine and adds a quoted note for an input that fell back.
 * The first readStepTexts reads the numbers and hands them to the second, which copies and reports
 * them, so both give the same result for the same texts and separator.
 */
#include "stepwin/stepinputs.h"

#include "platform/textconv.h"

namespace {

// The text as the note quotes it: at most 24 characters.
std::u32string quoted(std::u32string_view text) {
    constexpr std::size_t kShown = 24;
    std::u32string shown(text.substr(0, kShown));
    // A text of 24 characters is quoted whole; one of 25 loses its last and gains an ellipsis.
    if (text.size() > kShown) shown += U'\u2026';
    return U"\u201C" + shown + U"\u201D";
}

std::u32string pointNote(const std::u32string& text, GridPoint point) {
    return quoted(text) + U" read as " + integerToText(point.x) + U"  " + integerToText(point.y);
}

std::u32string realNote(const std::u32string& text, float value, char32_t separator) {
    return quoted(text) + U" read as " + realToText(value, separator);
}

}  // namespace

InputTexts inputTexts(const StepTexts& texts) {
    return {texts.start, texts.end, texts.thickness, texts.variation};
}

StepReading readStepTexts(const StepTexts& texts, char32_t decimalSeparator) {
    return readStepTexts(texts, readDrawingInputs(inputTexts(texts), decimalSeparator),
                         decimalSeparator);
}

// inputs has to come from these same texts, because a note quotes the text but prints the value
// from inputs.
StepReading readStepTexts(const StepTexts& texts, const DrawingInputs& inputs,
                          char32_t decimalSeparator) {
    StepReading reading;
    ThickLine& line = reading.line;
    line.start = inputs.start;
    line.end = inputs.end;
    if (inputs.fellBack(InputText::start)) reading.notes.push_back(pointNote(texts.start, line.start));
    if (inputs.fellBack(InputText::end)) reading.notes.push_back(pointNote(texts.end, line.end));
    // The thin line reads neither the thickness nor the variation.
    if (methodDescription(texts.method).thick) {
        // For the thin line both keep ThickLine's defaults, and a fallback in either text goes
        // unmentioned.
        line.thickness = inputs.thickness;
        line.thickvar = inputs.thickvar;
        if (inputs.fellBack(InputText::thickness))
            reading.notes.push_back(realNote(texts.thickness, line.thickness, decimalSeparator));
        if (inputs.fellBack(InputText::variation))
            reading.notes.push_back(realNote(texts.variation, line.thickvar, decimalSeparator));
    }
    line.patternIndex = texts.patternIndex;
    line.startPointsOnly = texts.startPointsOnly;
    return reading;
}
