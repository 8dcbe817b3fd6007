#pragma once

#include "form/plaincontrols.h"
#include "mainwin/drawingform.h"
#include "stepwin/stepinputs.h"

// The window as a freshly started program has it, with the texts typed and
// the pattern and check box chosen as a user would before one click: what
// the renderer draws for the same texts.
struct FreshForm {
    FreshForm(const StepTexts& texts, char32_t decimalSeparator, TextRenderer& text);

    PlainControls controls;
    DrawingForm form;
};
