#pragma once

#include <string>

#include "animation/framecounts.h"
#include "animation/gifanimation.h"
#include "platform/textrenderer.h"
#include "stepwin/stepinputs.h"

// What the page saves of the drawing its button drew from texts: each as the
// renderer writes it for the same texts, from a freshly started window's one
// click (the method is the texts' own).

// The drawing as JSON (--json), with its analysis when analysed (--analyse).
std::string drawingJsonOf(const StepTexts& texts, char32_t decimalSeparator, bool analysed);

// The trace as JSON (--trace).
std::string traceJsonOf(const StepTexts& texts, char32_t decimalSeparator);

// The animated GIF of the walk on the window's picture (--gif, at scale 1),
// text drawn by text.
GifAnimation::Result drawingAnimation(const StepTexts& texts, char32_t decimalSeparator,
                                      TextRenderer& text, FramePer per, int frameMs);
