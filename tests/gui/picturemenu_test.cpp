/*
 * Triggers the actions of the picture's menu on a window that already holds a drawing, and
 * compares the copied or saved picture with the one shown. The save dialog and the message box are
 * modal and hold up the call that opens them. Whatever answers them, chooseFile or a ModalAnswer,
 * must therefore be started first and does its work from the event loop.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>

#include "mainwin/qt/picturemenu.h"
#include "mainwin/qt/thckline.h"
#include "shownwindow.h"
#include "modalanswer.h"
#include "platform/qt/imagecontrol.h"

namespace {

class PictureMenuTest : public ShownWindowTest {
protected:
    void SetUp() override {
        ShownWindowTest::SetUp();
        form->ThickPerpBtn->click();
    }

    // Types path into the save dialog once it is up, and accepts. Typed, as
    // a user does: a name chosen by selectFile can lose to the one the
    // dialog selects while the folder loads.
    static void chooseFile(const QString& path, int triesLeft = 500) {
        // Looks again every 10 ms, up to 500 more times, so it gives up after about five seconds.
        // The path is captured by value because the caller's string may be gone when the timer
        // fires.
        QTimer::singleShot(10, [path, triesLeft] {
            if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                auto* field = dialog->findChild<QLineEdit*>("fileNameEdit");
                ASSERT_NE(field, nullptr);
                field->setText(path);
                // accept is protected in QFileDialog but public in QDialog; the call is virtual,
                // so the file dialog's own version still runs.
                static_cast<QDialog*>(dialog)->accept();
            } else if (triesLeft > 0) {
                chooseFile(path, triesLeft - 1);
            }
        });
    }
};

TEST_F(PictureMenuTest, OffersCopySaveAndStepThroughOnThePicture) {
    const QList<QAction*> actions = form->image->actions();
    ASSERT_EQ(actions.size(), 3);
    EXPECT_EQ(actions[0]->text(), "Copy Picture");
    EXPECT_EQ(actions[1]->text(), QString::fromUtf8("Save Picture As\u2026"));
    EXPECT_EQ(actions[2]->text(), QString::fromUtf8("Step Through\u2026"));
    EXPECT_EQ(actions[2]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));
    EXPECT_EQ(form->image->contextMenuPolicy(), Qt::ActionsContextMenu);
}

TEST_F(PictureMenuTest, CopyPutsThePictureOnTheClipboard) {
    form->pictureMenu()->copyAction()->trigger();
    const QImage copied = QGuiApplication::clipboard()->image();
    // QImage's comparison also takes the pixel format into account, so both sides are converted to
    // the same one.
    EXPECT_EQ(copied.convertToFormat(QImage::Format_RGB32),
              form->image->picture().convertToFormat(QImage::Format_RGB32));
}

TEST_F(PictureMenuTest, SavedPngEqualsThePicture) {
    QTemporaryDir dir;
    const QString path = dir.filePath("drawing.png");
    chooseFile(path);
    form->pictureMenu()->saveAction()->trigger();
    const QImage saved(path);
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32),
              form->image->picture().convertToFormat(QImage::Format_RGB32));
}

TEST_F(PictureMenuTest, FailedSaveIsReported) {
    QTemporaryDir dir;
    // Nobody creates the folder "missing", so the file cannot be written.
    const QString path = dir.filePath("missing/drawing.png");
    ModalAnswer answer;
    form->pictureMenu()->savePicture(path);
    EXPECT_EQ(answer.answered(), 1);
    EXPECT_TRUE(answer.text().contains(path)) << answer.text().toStdString();
}

}  // namespace
