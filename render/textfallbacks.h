#pragma once

#include <QString>
#include <vector>

#include "form/drawinginputs.h"
#include "render/renderoptions.h"

// A text given on the command line that the window does not draw as
// written: what is wrong with it (the option, its text, the part and the
// fault, as in `--start "a 2": x does not convert`; a coordinate outside
// -32768..32767; a real text longer than the characters read), and the value
// drawn in its place.
struct TextFallback {
    QString text;
    QString value;
};

// The fallbacks of inputs, read from the options' texts, that lie in texts
// the options give.
std::vector<TextFallback> textFallbacks(const RenderOptions& options, const DrawingInputs& inputs,
                                        char32_t decimalSeparator);
