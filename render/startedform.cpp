/*
 * Brings a form to the state of a freshly shown window, types the given texts over its first ones,
 * and reads the edit boxes back.
 */
#include "render/startedform.h"

namespace {

void typeIfGiven(PlainControls& controls, EditBox box, const std::optional<QString>& text) {
    if (text) controls.typeText(box, text->toStdU32String());
}

}  // namespace

StartedForm::StartedForm(const RenderOptions& options, char32_t localeSeparator)
    : form(controls, options.decimalSeparator.value_or(localeSeparator)) {
    // Create and show come before the typing, so that a given text replaces the one the first show
    // leaves.
    form.FormCreate();
    form.FormShow();
    typeIfGiven(controls, EditBox::startedbx, options.start);
    typeIfGiven(controls, EditBox::endedbx, options.end);
    typeIfGiven(controls, EditBox::thickedbx, options.thickness);
    typeIfGiven(controls, EditBox::tvaredbx, options.variation);
    controls.setPatternIndex(options.pattern);
    controls.setStartPointsOnly(options.startPointsOnly);
}

DrawingInputs clickInputs(const RenderOptions& options, char32_t localeSeparator) {
    return StartedForm(options, localeSeparator).form.readEditBoxes();
}
