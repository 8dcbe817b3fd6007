#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <functional>

#include "mainwin/thckline.h"
#include "platform/qt/dropdowncombo.h"
#include "platform/qt/imagecontrol.h"
#include "shownwindow.h"

namespace {

// Presses and releases key, which types text, on the widget that has the
// keyboard focus.
void pressKey(QWidget* focused, int key, const QString& text,
              Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(focused, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(focused, &release);
}

class KeyboardTest : public ShownWindowTest {
protected:
    void SetUp() override {
        ShownWindowTest::SetUp();
        QApplication::setActiveWindow(form.get());
    }
};

TEST_F(KeyboardTest, TabInTheHelpPanelMovesOnAndTypesNothing) {
    form->helpbtn->click();
    const QString help = form->Memo->toPlainText();
    form->Memo->setFocus();
    ASSERT_EQ(form->focusWidget(), static_cast<QWidget*>(form->Memo));
    pressKey(form->Memo, Qt::Key_Tab, "\t");
    EXPECT_EQ(form->focusWidget(), static_cast<QWidget*>(form->tvaredbx));
    EXPECT_EQ(form->Memo->toPlainText(), help);
    form->Memo->setFocus();
    pressKey(form->Memo, Qt::Key_Backtab, "\t", Qt::ShiftModifier);
    EXPECT_EQ(form->focusWidget(), static_cast<QWidget*>(form->ThickParBtn));
    EXPECT_EQ(form->Memo->toPlainText(), help);
}

}  // namespace
