#pragma once

#include "mainwin/drawingform.h"
#include "render/rendercontrols.h"
#include "render/renderoptions.h"

// The window's behaviour as a freshly started program has it, with the
// options' texts typed and the pattern and check box chosen, as a user
// would before the one click.
struct StartedForm {
    StartedForm(const RenderOptions& options, char32_t localeSeparator);

    RenderControls controls;
    DrawingForm form;
};
