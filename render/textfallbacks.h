#pragma once

#include <QString>
#include <vector>

#include "render/renderoptions.h"

// A text given on the command line that the window reads with a fallback
// value: what does not convert (the option, its text and the part, as in
// `--start "a 2": x does`), and the value drawn in its place.
struct TextFallback {
    QString text;
    QString value;
};

std::vector<TextFallback> textFallbacks(const RenderOptions& options, char32_t decimalSeparator);
