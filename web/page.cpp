#include "web/page.h"

#include "stepwin/stepinputs.h"

namespace {

// The notes of the texts the click read: a refused line reads only its
// points, and the thin line neither the thickness nor the variation.
std::vector<std::u32string> fallbackNotes(DrawingMethod method, const PageInputs& inputs,
                                          bool drawn, char32_t separator) {
    StepTexts texts{inputs.start,     inputs.end,         inputs.thickness,
                    inputs.variation, inputs.patternIndex, inputs.startPointsOnly,
                    drawn ? method : DrawingMethod::ThinLine};
    return readStepTexts(texts, separator).notes;
}

}  // namespace

Page::Page(char32_t decimalSeparator)
    : separator_(decimalSeparator), controls_(text_), form_(controls_, decimalSeparator) {
    form_.FormCreate();
    form_.FormShow();
    const auto shown = [this](EditBox box) { return controls_.editText(box, std::u32string::npos); };
    shown_ = {shown(EditBox::startedbx), shown(EditBox::endedbx),
              shown(EditBox::thickedbx), shown(EditBox::tvaredbx),
              controls_.patternIndex(),  controls_.startPointsOnly()};
}

PageClick Page::click(DrawingMethod method, const PageInputs& inputs) {
    controls_.typeText(EditBox::startedbx, inputs.start);
    controls_.typeText(EditBox::endedbx, inputs.end);
    controls_.typeText(EditBox::thickedbx, inputs.thickness);
    controls_.typeText(EditBox::tvaredbx, inputs.variation);
    controls_.setPatternIndex(inputs.patternIndex);
    controls_.setStartPointsOnly(inputs.startPointsOnly);
    controls_.clearMessage();
    form_.click(method);

    PageClick result;
    result.drawn = !controls_.message();
    if (controls_.message()) result.message = *controls_.message();
    result.notes = fallbackNotes(method, inputs, result.drawn, separator_);
    return result;
}
