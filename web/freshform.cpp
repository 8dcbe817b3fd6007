/*
 * Prepares a window for a single click: the form is created and shown first, so that the texts
 * typed afterwards replace whatever the show filled in.
 */
#include "web/freshform.h"

// The texts' method is not set here; the caller passes it to the click.
void typeTexts(PlainControls& controls, const StepTexts& texts) {
    controls.typeText(EditBox::startedbx, texts.start);
    controls.typeText(EditBox::endedbx, texts.end);
    controls.typeText(EditBox::thickedbx, texts.thickness);
    controls.typeText(EditBox::tvaredbx, texts.variation);
    controls.setPatternIndex(texts.patternIndex);
    controls.setStartPointsOnly(texts.startPointsOnly);
}

FreshForm::FreshForm(const StepTexts& texts, char32_t decimalSeparator, TextRenderer& text)
    : controls(text), form(controls, decimalSeparator) {
    form.FormCreate();
    form.FormShow();
    typeTexts(controls, texts);
}
