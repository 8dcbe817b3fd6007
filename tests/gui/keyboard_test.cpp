/*
 * Sends key events straight to widgets of a shown main window and checks what they do to the
 * focus, the help text and the drawing. The fixture makes the window the active one once the base
 * class has set it up. The focus tests place the focus themselves and confirm it with focusWidget
 * before they send a key, so a failure there points at the key and not at the focus.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <functional>

#include "mainwin/qt/thckline.h"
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

// Enter and Return click whichever button has the focus.
TEST_F(KeyboardTest, EnterClicksTheFocusedButton) {
    struct Case {
        const char* name;
        QPushButton* TForm1::*button;
        std::function<bool(const TForm1&)> clicked;
    };
    // A thin drawing must end at exactly 17 cells and a thick one above 17, so the count tells
    // which kind of button was clicked.
    const Case cases[] = {
        {"ThinBtn", &TForm1::ThinBtn, [](const TForm1& f) { return f.drawState().seqno == 17; }},
        {"ThickPerpBtn", &TForm1::ThickPerpBtn,
         [](const TForm1& f) { return f.drawState().seqno > 17; }},
        {"ThickParBtn", &TForm1::ThickParBtn,
         [](const TForm1& f) { return f.drawState().seqno > 17; }},
        {"helpbtn", &TForm1::helpbtn, [](const TForm1& f) { return f.Memo->isVisible(); }},
        {"exitbtn", &TForm1::exitbtn, [](const TForm1& f) { return !f.isVisible(); }},
    };
    for (const int key : {Qt::Key_Return, Qt::Key_Enter}) {
        for (const Case& c : cases) {
            // Without it the exit case would leave a hidden window to the next round, and the
            // count above 17 from one thick button would already satisfy the check of the other.
            SetUp();  // a fresh window for every press
            QPushButton* button = (*form).*c.button;
            button->setFocus();
            ASSERT_EQ(form->focusWidget(), static_cast<QWidget*>(button)) << c.name;
            pressKey(button, key, "\r");
            EXPECT_TRUE(c.clicked(*form)) << c.name << " key " << key;
        }
    }
}

TEST_F(KeyboardTest, PatternListRowsAreSixteenPixelsHigh) {
    QAbstractItemView* list = form->patterncombo->view();
    // The hint is the height a row asks for; visualRect below is the height the opened list really
    // gives it, so both are checked.
    for (int row = 0; row < form->patterncombo->count(); ++row)
        EXPECT_EQ(list->sizeHintForRow(row), 16) << row;
    form->patterncombo->showPopup();
    const QModelIndex first = list->model()->index(0, 0);
    EXPECT_EQ(list->visualRect(first).height(), 16);
    form->patterncombo->hidePopup();
}

}  // namespace
