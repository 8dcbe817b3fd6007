/*
 * Connects the main form to the Step Through window: it remembers which of three drawing buttons
 * was clicked last and, when the picture menu asks, copies the form's texts and choices into the
 * window. The window is made at the first request and reused by later ones.
 */
#include "stepwin/qt/stepthroughlauncher.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "mainwin/qt/picturemenu.h"
#include "mainwin/qt/thckline.h"
#include "platform/qt/dropdowncombo.h"
#include "stepwin/qt/stepthroughwindow.h"

StepThroughLauncher::StepThroughLauncher(TForm1& form, char32_t decimalSeparator)
    : form_(form), separator_(decimalSeparator) {
    connect(form.pictureMenu(), &PictureMenu::stepThroughRequested, this, &StepThroughLauncher::open);
    // Listens beside whatever else a click on the button does. Until a first click method_ keeps
    // kFirstStepMethod.
    const auto remember = [this](QPushButton* button, DrawingMethod method) {
        connect(button, &QPushButton::clicked, this, [this, method] { method_ = method; });
    };
    remember(form.ThinBtn, DrawingMethod::ThinLine);
    remember(form.ThickPerpBtn, DrawingMethod::ThickPerpendicular);
    remember(form.ThickParBtn, DrawingMethod::ThickParallel);
}

void StepThroughLauncher::open() {
    if (!window_) {
        window_ = new StepThroughWindow(separator_, &form_);
        window_->setWindowFlag(Qt::Window);
    }
    StepTexts texts;
    texts.start = form_.startedbx->text().toStdU32String();
    texts.end = form_.endedbx->text().toStdU32String();
    texts.thickness = form_.thickedbx->text().toStdU32String();
    texts.variation = form_.tvaredbx->text().toStdU32String();
    texts.patternIndex = form_.patterncombo->itemIndex();
    texts.startPointsOnly = form_.startcb->isChecked();
    texts.method = method_;
    // Shown first, so that the line is fitted to the window's real size.
    window_->show();
    // Each opening replaces what was typed in the window since the last one.
    window_->setInputs(texts);
    window_->raise();
    window_->activateWindow();
}
