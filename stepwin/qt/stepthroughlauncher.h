#pragma once

#include <QObject>

#include "raster/drawingmethod.h"
#include "stepwin/stepinputs.h"

class TForm1;
class StepThroughWindow;

// Opens the Step Through window from the main window, with the main
// window's inputs of the moment and the method of the last drawing button
// pressed.
class StepThroughLauncher final : public QObject {
    Q_OBJECT

public:
    StepThroughLauncher(TForm1& form, char32_t decimalSeparator);

    void open();
    // Null until first opened.
    StepThroughWindow* window() const { return window_; }

private:
    TForm1& form_;
    char32_t separator_;
    DrawingMethod method_ = kFirstStepMethod;
    // A window of its own, owned by the main window, so that it closes with
    // it and the program ends when the main window is closed.
    StepThroughWindow* window_ = nullptr;
};
