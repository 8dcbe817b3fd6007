#pragma once

#include "form/plaincontrols.h"
#include "mainwin/drawingform.h"
#include "stepwin/stepinputs.h"

// Types the texts into the controls' edit boxes and chooses their pattern
// and check box, as a user does before a click.
void typeTexts(PlainControls& controls, const StepTexts& texts);

// The window as a freshly started program has it, with the texts typed and
// the pattern and check box chosen as a user would before one click: what
// the renderer draws for the same texts.
struct FreshForm {
    FreshForm(const StepTexts& texts, char32_t decimalSeparator, TextRenderer& text);

    PlainControls controls;
    DrawingForm form;
};
