#pragma once

#include <string>
#include <vector>

#include "form/drawinginputs.h"
#include "raster/drawingmethod.h"
#include "raster/thickline.h"

// The method Step Through opens with while no drawing button was pressed.
inline constexpr DrawingMethod kFirstStepMethod = DrawingMethod::ThickPerpendicular;

// The inputs of the Step Through window as the user gives them: the texts
// of its edit boxes, as the drawing buttons read them (at most kMaxTextRead
// characters each), its pattern and check box, and a method.
struct StepTexts {
    std::u32string start;
    std::u32string end;
    std::u32string thickness;
    std::u32string variation;
    int patternIndex = 0;
    bool startPointsOnly = false;
    DrawingMethod method = kFirstStepMethod;
};

// The line the texts are read as, by the drawing buttons' rules, and a note
// for every text that fell back ("5,5" read as 3).
struct StepReading {
    ThickLine line;
    std::vector<std::u32string> notes;
};

StepReading readStepTexts(const StepTexts& texts, char32_t decimalSeparator);

// The same with the texts read already: inputs is readDrawingInputs of
// texts, as a front end that draws them too has read them once.
StepReading readStepTexts(const StepTexts& texts, const DrawingInputs& inputs,
                          char32_t decimalSeparator);

// The four texts the inputs are read from.
InputTexts inputTexts(const StepTexts& texts);
