#pragma once

#include "form/plaincontrols.h"
#include "mainwin/drawingform.h"
#include "platform/qt/qttextrenderer.h"
#include "render/renderoptions.h"

// The window's behaviour as a freshly started program has it, with the
// options' texts typed and the pattern and check box chosen, as a user
// would before the one click.
struct StartedForm {
    StartedForm(const RenderOptions& options, char32_t localeSeparator);

    QtTextRenderer text;
    PlainControls controls{text};
    DrawingForm form;
};

// The inputs of the one click, read once: the options' texts, or the
// window's first texts where the options give none.
DrawingInputs clickInputs(const RenderOptions& options, char32_t localeSeparator);
