#pragma once

#include <string>
#include <vector>

#include "form/plaincontrols.h"
#include "mainwin/drawingform.h"
#include "stepwin/stepinputs.h"
#include "web/canvastextrenderer.h"

// What a click of a drawing button did: whether the line was drawn, the message it showed
// instead, and a note for every text that fell back ("5,5" read as 3).
struct PageClick {
    bool drawn = false;
    std::u32string message;
    std::vector<std::u32string> notes;
};

// The main window behind the page: created and shown once, then clicked
// with the form's inputs of the moment. Its image keeps the picture, and
// the canvas its pen, from one click to the next, as the window's do.
class Page {
public:
    explicit Page(char32_t decimalSeparator);

    // The inputs as the first show filled them.
    const StepTexts& shownInputs() const { return shown_; }

    // Presses the button of the inputs' method with the form's inputs.
    PageClick click(const StepTexts& inputs);

    const Bitmap& picture() { return *controls_.imageSurface().bitmap(); }

    // The picture as SVG, as the window's Save Picture As writes it.
    std::string pictureSvg();

private:
    char32_t separator_;
    CanvasTextRenderer text_;
    PlainControls controls_;
    DrawingForm form_;
    StepTexts shown_;
};
