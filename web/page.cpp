#include "web/page.h"

#include "mainwin/inputreading.h"
#include "web/freshform.h"
#include "web/svgdocument.h"

namespace {

// The form's texts as the drawing buttons read them, with its pattern and
// check box, and method.
StepTexts formTexts(const FormControls& controls, DrawingMethod method) {
    const auto read = [&controls](EditBox box) { return controls.editText(box, kMaxTextRead); };
    return {read(EditBox::startedbx), read(EditBox::endedbx),    read(EditBox::thickedbx),
            read(EditBox::tvaredbx),  controls.patternIndex(), controls.startPointsOnly(),
            method};
}

}  // namespace

Page::Page(char32_t decimalSeparator)
    : separator_(decimalSeparator), controls_(text_), form_(controls_, decimalSeparator) {
    // The picture's operations are kept for its SVG.
    controls_.imageSurface().keepOperations();
    form_.FormCreate();
    form_.FormShow();
    shown_ = formTexts(controls_, kFirstStepMethod);
}

PageClick Page::click(const StepTexts& inputs) {
    typeTexts(controls_, inputs);
    controls_.clearMessage();
    // The texts as the edit boxes took them, read once for the drawing and
    // its notes.
    StepTexts typed = formTexts(controls_, inputs.method);
    const DrawingInputs read = readDrawingInputs(inputTexts(typed), separator_);
    form_.click(inputs.method, read);

    PageClick result;
    result.drawn = !controls_.message();
    if (controls_.message()) result.message = *controls_.message();
    // A refused line reads only its points, and the thin line neither the
    // thickness nor the variation.
    if (!result.drawn) typed.method = DrawingMethod::ThinLine;
    result.notes = readStepTexts(typed, read, separator_).notes;
    return result;
}

std::string Page::pictureSvg() {
    const ImageSurface& image = controls_.imageSurface();
    SvgDocument svg(image.width(), image.height(), text_);
    image.paintPicture(svg);
    return svg.text();
}
