#pragma once

#include "form/drawinginputs.h"
#include "grid/drawstate.h"
#include "grid/gridview.h"
#include "mainwin/formcontrols.h"
#include "raster/drawingmethod.h"
#include "raster/thickline.h"

// The main window's behaviour, free of any toolkit: its drawing state, what
// happens at creation and first show, the reading of the inputs and the
// drawing buttons. The window and the headless renderer both run it.
class DrawingForm {
public:
    DrawingForm(FormControls& controls, char32_t decimalSeparator);

    // Stores the defaults of the drawing state.
    void FormCreate();

    // Fills the edit boxes, sizes the image, selects the first pattern and
    // draws the empty grid.
    void FormShow();

    // The edit boxes' texts as the drawing buttons read them.
    DrawingInputs readEditBoxes() const;

    // Wipes the picture, reads the edit boxes into the drawing state and
    // checks the octant. False, after the message box, when the line is
    // refused; the thickness and the variation are then left as they were.
    bool ReadInputs() { return ReadInputs(readEditBoxes()); }

    // The same with inputs read already.
    bool ReadInputs(const DrawingInputs& inputs);

    // Reads the inputs and, when the line is accepted, draws it by method
    // with the grid painters (and the observer).
    void click(DrawingMethod method) { click(method, readEditBoxes()); }

    // The same with inputs read already.
    void click(DrawingMethod method, const DrawingInputs& inputs);

    void ThinBtnClick() { click(DrawingMethod::ThinLine); }
    void ThickPerpBtnClick() { click(DrawingMethod::ThickPerpendicular); }
    void ThickParBtnClick() { click(DrawingMethod::ThickParallel); }

    const DrawState& drawState() const { return state_; }

    // The line as the last reading of the inputs left it, with the pattern
    // and the check box of this moment.
    ThickLine thickLine() const;

    // Also hands every painted cell, line and link to observer.
    void setCellObserver(CellPainter* observer) { observer_ = observer; }

private:
    GridView view() { return {state_, controls_.imageSurface()}; }

    FormControls& controls_;
    char32_t separator_;
    DrawState state_;
    CellPainter* observer_ = nullptr;
};
