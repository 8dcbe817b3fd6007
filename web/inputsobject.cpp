/*
 * Converts a script object's properties into StepTexts by position, so the values must keep the
 * order of its members.
 */
#include "web/inputsobject.h"

#include <string>

StepTexts stepTexts(emscripten::val inputs, DrawingMethod method) {
    return {inputs["start"].as<std::u32string>(),     inputs["end"].as<std::u32string>(),
            inputs["thickness"].as<std::u32string>(), inputs["variation"].as<std::u32string>(),
            inputs["pattern"].as<int>(),              inputs["startPointsOnly"].as<bool>(),
            method};
}
