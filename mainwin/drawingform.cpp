/*
 * Carries out what the main window does, reaching the widgets only through FormControls.
 * FormCreate has to run before FormShow, which displays the values that FormCreate stores in
 * state_. A click passes through ReadInputs, which wipes the grid and moves the inputs into
 * state_, then through thickLine, which joins that state with the current pattern and check box,
 * and ends in drawLine with the grid painters.
 */
#include "mainwin/drawingform.h"

#include <string>

#include "grid/drawgrid.h"
#include "grid/gridpainters.h"
#include "platform/textconv.h"
#include "raster/octant.h"
#include "raster/teepainter.h"

namespace {

constexpr char32_t kOctantMessage[] = U"Invalid Coordinates - Line not in first Octant";

// The point (4, 2) is shown with two blanks between the numbers. A reader that splits at the first
// blank, as readPoint does, gets a y part that still begins with the other one.
std::u32string pointText(GridPoint p) {
    return integerToText(p.x) + U"  " + integerToText(p.y);
}

}  // namespace

// Only the reference is stored, and no control is called yet, so the controls may still be under
// construction; they must outlive the form.
DrawingForm::DrawingForm(FormControls& controls, char32_t decimalSeparator)
    : controls_(controls), separator_(decimalSeparator) {}

void DrawingForm::FormCreate() {
    state_.pixsize = 25;
    state_.xmax = 24;
    state_.ymax = 14;
    state_.startpt = {4, 2};
    state_.endpt = {20, 8};
    state_.thickness = 5.5f;
    state_.thickvar = 0.0f;
}

void DrawingForm::FormShow() {
    controls_.setEditText(EditBox::startedbx, pointText(state_.startpt));
    controls_.setEditText(EditBox::endedbx, pointText(state_.endpt));
    controls_.setEditText(EditBox::thickedbx, realToText(state_.thickness, separator_));
    controls_.setEditText(EditBox::tvaredbx, realToText(state_.thickvar, separator_));
    // The image must have its final size before the first drawing creates
    // its bitmap.
    controls_.setImageHeight(state_.pixsize * state_.ymax + 11);
    // With the defaults the image becomes 25 * 24 + 11 = 611 wide and 25 * 14 + 11 = 361 high.
    controls_.setImageWidth(state_.pixsize * state_.xmax + 11);
    controls_.setPatternIndex(0);
    DrawGrid(view());
}

DrawingInputs DrawingForm::readEditBoxes() const {
    const auto read = [this](EditBox box) { return controls_.editText(box, kMaxTextRead); };
    return readDrawingInputs({read(EditBox::startedbx), read(EditBox::endedbx),
                              read(EditBox::thickedbx), read(EditBox::tvaredbx)},
                             separator_);
}

bool DrawingForm::ReadInputs(const DrawingInputs& inputs) {
    DrawGrid(view());

    // The points are stored before the check, so after a refusal state_ holds the refused points
    // beside the old thickness, and the picture is an empty grid.
    state_.startpt = inputs.start;
    state_.endpt = inputs.end;
    if (!inFirstOctant(state_.startpt, state_.endpt)) {
        controls_.showMessage(kOctantMessage);
        return false;
    }
    state_.thickness = inputs.thickness;
    state_.thickvar = inputs.thickvar;
    return true;
}

// The pattern index is passed on as it is, including -1 when nothing is selected.
ThickLine DrawingForm::thickLine() const {
    return {state_.startpt,          state_.endpt,
            state_.thickness,        state_.thickvar,
            controls_.patternIndex(), controls_.startPointsOnly()};
}

void DrawingForm::click(DrawingMethod method, const DrawingInputs& inputs) {
    if (!ReadInputs(inputs)) return;
    GridPainters grid(view());
    // The observer is not owned and must stay valid while it is set. With one, the tee painter
    // stands between drawLine and the grid painters, so both receive the same calls.
    if (!observer_) {
        drawLine(method, thickLine(), grid);
        return;
    }
    TeePainter both(grid, *observer_);
    drawLine(method, thickLine(), both);
}
