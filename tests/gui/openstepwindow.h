#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

#include "mainwin/qt/picturemenu.h"
#include "shownwindow.h"
#include "stepwin/qt/stepgridview.h"
#include "stepwin/qt/stepthroughlauncher.h"
#include "stepwin/qt/stepthroughwindow.h"

// The Step Through window opened from a freshly started main window, at
// 1000 x 700 with the line fitted to the grid.
class OpenStepWindowTest : public ShownWindowTest {
protected:
    void SetUp() override {
        ShownWindowTest::SetUp();
        launcher = std::make_unique<StepThroughLauncher>(*form, U'.');
        form->pictureMenu()->stepThroughAction()->trigger();
        window = launcher->window();
        ASSERT_NE(window, nullptr);
        window->resize(1000, 700);
        QApplication::processEvents();
        window->gridView()->fitLine();
    }

    std::unique_ptr<StepThroughLauncher> launcher;
    StepThroughWindow* window = nullptr;
};
