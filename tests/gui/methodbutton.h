/*
 * Finds the main window's button for a drawing method, so tests can loop over methods instead of
 * naming buttons.
 */
#pragma once

#include <QPushButton>

#include "mainwin/qt/thckline.h"
#include "raster/drawingmethod.h"

// The window's button that draws by method.
inline QPushButton* buttonOf(const TForm1& form, DrawingMethod method) {
    // Without a default, compilers can warn about an enumerator that has no case.
    switch (method) {
        case DrawingMethod::ThinLine: return form.ThinBtn;
        case DrawingMethod::ThickPerpendicular: return form.ThickPerpBtn;
        case DrawingMethod::ThickParallel: return form.ThickParBtn;
    }
    return nullptr;
}
