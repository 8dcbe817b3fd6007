#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "mainwin/qt/thckline.h"
#include "picturefailure.h"
#include "platform/qt/imagecontrol.h"
#include "screengrab.h"
#include "shownwindow.h"

namespace {

QImage asShown(const QImage& picture) {
    return picture.convertToFormat(QImage::Format_RGB32);
}

class ScreenTest : public ShownWindowTest {};

// Each click changes the picture, so a screen that is not repainted after a
// click, or a control that paints nothing, shows something else.
TEST_F(ScreenTest, TheScreenShowsThePictureAfterEveryClick) {
    ASSERT_TRUE(samePictureOrKept(shownOnScreen(form->image), asShown(form->image->picture()),
                                  "screen-first-show"));
    const struct {
        const char* name;
        QPushButton* TForm1::*button;
    } clicks[] = {{"thin", &TForm1::ThinBtn},
                  {"perp", &TForm1::ThickPerpBtn},
                  {"par", &TForm1::ThickParBtn},
                  {"thin-again", &TForm1::ThinBtn}};
    QImage previous = form->image->picture();
    for (const auto& click : clicks) {
        if (click.button == &TForm1::ThickParBtn) form->startcb->setChecked(true);
        ((*form).*click.button)->click();
        const QImage picture = asShown(form->image->picture());
        ASSERT_NE(picture, asShown(previous)) << click.name;
        EXPECT_TRUE(samePictureOrKept(shownOnScreen(form->image), picture,
                                      QStringLiteral("screen-%1").arg(click.name)))
            << click.name;
        previous = picture;
    }
}

// What the screen shows of widget while the next modal message box is up;
// the box is then answered.
class ShownUnderModalBox {
public:
    explicit ShownUnderModalBox(const QWidget* widget) : widget_(widget) {
        timer_.start();
        poll();
    }

    const QImage& shown() const { return shown_; }

private:
    void poll() {
        QTimer::singleShot(1, &context_, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                shown_ = shownOnScreen(widget_);
                box->buttons().first()->click();
                return;
            }
            if (timer_.elapsed() < 5000) poll();
        });
    }

    const QWidget* widget_;
    QObject context_;
    QElapsedTimer timer_;
    QImage shown_;
};

TEST_F(ScreenTest, TheWipedGridShowsBehindTheRefusalBox) {
    form->ThickPerpBtn->click();
    const QImage drawing = asShown(form->image->picture());
    ASSERT_EQ(shownOnScreen(form->image), drawing);
    form->endedbx->setText("4  2");
    ShownUnderModalBox underBox(form->image);
    form->ThinBtn->click();
    ASSERT_FALSE(underBox.shown().isNull()) << "no message box";
    // The refused click ends on the wiped grid and paints nothing after the box.
    const QImage wiped = asShown(form->image->picture());
    ASSERT_NE(wiped, drawing);
    EXPECT_TRUE(samePictureOrKept(underBox.shown(), wiped, "screen-under-refusal"));
}

}  // namespace
