#pragma once

#include <string>
#include <vector>

#include "mainwin/drawingform.h"
#include "web/canvastextrenderer.h"
#include "web/pagecontrols.h"

// What the page's form holds when a drawing button is pressed.
struct PageInputs {
    std::u32string start;
    std::u32string end;
    std::u32string thickness;
    std::u32string variation;
    int patternIndex = 0;
    bool startPointsOnly = false;
};

// What a click did: whether the line was drawn, the message it showed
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
    const PageInputs& shownInputs() const { return shown_; }

    PageClick click(DrawingMethod method, const PageInputs& inputs);

    const Bitmap& picture() { return *controls_.imageSurface().bitmap(); }

private:
    char32_t separator_;
    CanvasTextRenderer text_;
    PageControls controls_;
    DrawingForm form_;
    PageInputs shown_;
};
