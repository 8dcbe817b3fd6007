#pragma once

#include <emscripten/val.h>

#include "stepwin/stepinputs.h"

// The texts of a plain object of the page's scripts, {start, end, thickness,
// variation, pattern, startPointsOnly}, with a method.
StepTexts stepTexts(emscripten::val inputs, DrawingMethod method);
