/*
 * Turns the four typed texts into the values to draw and notes where these depart from what was
 * typed. readDrawingInputs cuts each text to length and passes it to the helper for its type; both
 * helpers append to the one list in inputs, so the order of the calls is the order of the
 * fallbacks. A text that does not convert never stops the reading of the others.
 */
#include "form/drawinginputs.h"

#include <algorithm>

#include "mainwin/parsepoint.h"
#include "platform/textconv.h"

namespace {

using Part = InputFallback::Part;
using Fault = InputFallback::Fault;

GridPoint readPointText(InputText which, std::u32string_view text,
                        std::vector<InputFallback>& fallbacks) {
    const PointReading reading = readPoint(text);
    const struct {
        bool happened;
        Part part;
        Fault fault;
    } faults[] = {{reading.xFellBack, Part::x, Fault::doesNotConvert},
                  {reading.yFellBack, Part::y, Fault::doesNotConvert},
                  {reading.xOutOfRange, Part::x, Fault::outOfRange},
                  {reading.yOutOfRange, Part::y, Fault::outOfRange}};
    // One point can add several entries. If x is out of range and y does not convert, y's entry
    // comes first, as the table lists both conversions before both ranges.
    for (const auto& f : faults)
        if (f.happened) fallbacks.push_back({which, f.part, f.fault});
    return reading.point;
}

// Whether text goes on after the characters a real text is read from, with
// more than blanks, which the reading skips.
bool longerThanRead(std::u32string_view text) {
    // Only U' ' counts as a blank here, so a tab past the limit makes the text longer than read.
    return text.size() > kRealTextLength &&
           text.find_first_not_of(U' ', kRealTextLength) != std::u32string_view::npos;
}

float readRealText(InputText which, std::u32string_view text, char32_t separator, float fallback,
                   std::vector<InputFallback>& fallbacks) {
    const std::optional<float> value = readSingle(text, separator);
    if (!value) {
        // Returning here means a real text adds at most one entry: one that fails to convert is
        // not also reported as too long.
        fallbacks.push_back({which, Part::whole, Fault::doesNotConvert});
        return fallback;
    }
    if (longerThanRead(text)) fallbacks.push_back({which, Part::whole, Fault::longerThanRead});
    return *value;
}

// The result points into text, which must outlive it.
std::u32string_view readPart(const std::u32string& text) {
    return std::u32string_view(text).substr(0, kMaxTextRead);
}

}  // namespace

bool DrawingInputs::fellBack(InputText text) const {
    return std::any_of(fallbacks.begin(), fallbacks.end(), [text](const InputFallback& f) {
        return f.text == text && f.fault == Fault::doesNotConvert;
    });
}

DrawingInputs readDrawingInputs(const InputTexts& texts, char32_t decimalSeparator) {
    DrawingInputs inputs;
    auto& fallbacks = inputs.fallbacks;
    inputs.start = readPointText(InputText::start, readPart(texts.start), fallbacks);
    inputs.end = readPointText(InputText::end, readPart(texts.end), fallbacks);
    inputs.thickness = readRealText(InputText::thickness, readPart(texts.thickness),
                                    decimalSeparator, kFallbackThickness, fallbacks);
    inputs.thickvar = readRealText(InputText::variation, readPart(texts.variation),
                                   decimalSeparator, kFallbackVariation, fallbacks);
    return inputs;
}
