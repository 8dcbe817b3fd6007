/*
 * Checks the main window from the outside, through its widgets and drawState(): the values after
 * the first show, the layout, the help panel, closing and the first painted grid. The tests work
 * on form, the window of the shared fixture, and expect it to be shown with its defaults in place.
 * Typing and clicks are simulated in code, and only the exit-code test runs an event loop.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <memory>

#include "mainwin/helptext.h"
#include "mainwin/qt/thckline.h"
#include "shownwindow.h"
#include "platform/qt/dropdowncombo.h"
#include "platform/qt/imagecontrol.h"

namespace {

using WindowTest = ShownWindowTest;

TEST_F(WindowTest, FirstShowFillsTheControlsWithTheDefaults) {
    EXPECT_EQ(form->windowTitle(), "Thick Line Drawing Demonstration Program");
    EXPECT_EQ(form->startedbx->text(), "4  2");
    EXPECT_EQ(form->endedbx->text(), "20  8");
    EXPECT_EQ(form->thickedbx->text(), "5.5");
    EXPECT_EQ(form->tvaredbx->text(), "0");
    EXPECT_EQ(form->patterncombo->currentText(), "Solid line");
    EXPECT_EQ(form->patterncombo->itemIndex(), 0);
    EXPECT_FALSE(form->startcb->isChecked());
    EXPECT_TRUE(form->Memo->isHidden());
    EXPECT_EQ(form->image->size(), QSize(611, 361));
    ASSERT_NE(form->image->surface().bitmap(), nullptr);
    EXPECT_EQ(form->image->picture().size(), QSize(611, 361));
}

TEST_F(WindowTest, DrawingStateHoldsTheDefaults) {
    const DrawState& s = form->drawState();
    // Cells of 25 pixels: 24 of them take 600 of the image's 611 columns, and 14 take 350 of its
    // 361 rows.
    EXPECT_EQ(s.pixsize, 25);
    EXPECT_EQ(s.xmax, 24);
    EXPECT_EQ(s.ymax, 14);
    EXPECT_EQ(s.startpt, (GridPoint{4, 2}));
    EXPECT_EQ(s.endpt, (GridPoint{20, 8}));
    EXPECT_EQ(s.thickness, 5.5f);
    EXPECT_EQ(s.thickvar, 0.0f);
    EXPECT_EQ(s.seqno, 0);
}

TEST_F(WindowTest, ThePatternListHoldsTheSixPatterns) {
    const QStringList expected{"Solid line", "Longitudinal stripes", "Transverse stripes",
                               "Checkerboard", "Diagonal1", "Diagonal2"};
    ASSERT_EQ(form->patterncombo->count(), expected.size());
    for (int i = 0; i < expected.size(); ++i) EXPECT_EQ(form->patterncombo->itemText(i), expected[i]);
    // lineEdit() is null on a combo box that is not editable, so the typing tests depend on this.
    EXPECT_TRUE(form->patterncombo->isEditable());
}

TEST_F(WindowTest, TypingIntoThePatternFieldLeavesNoPatternSelected) {
    form->patterncombo->lineEdit()->setFocus();
    form->patterncombo->lineEdit()->selectAll();
    form->patterncombo->lineEdit()->insert("x");
    // insert() changes the text without emitting textEdited, which Qt keeps for edits by the user,
    // so the test emits it itself.
    emit form->patterncombo->lineEdit()->textEdited("x");
    EXPECT_EQ(form->patterncombo->itemIndex(), -1);
    form->patterncombo->setItemIndex(3);
    EXPECT_EQ(form->patterncombo->itemIndex(), 3);
}

TEST_F(WindowTest, ControlsSitAtTheirPlaces) {
    struct Place {
        QWidget* widget;
        QRect bounds;
    };
    // Bounds are x, y, width and height within the parent. Memo has the image's corner and height
    // and is 6 columns wider, so its box covers the picture's.
    const Place places[] = {
        {form->Label1, {40, 16, 597, 20}},
        {form->startedbx, {232, 80, 89, 25}},  {form->endedbx, {232, 112, 89, 25}},
        {form->thickedbx, {504, 80, 113, 25}}, {form->tvaredbx, {504, 112, 113, 25}},
        {form->image, {40, 192, 611, 361}},    {form->Memo, {40, 192, 617, 361}},
        {form->ThinBtn, {40, 584, 89, 33}},    {form->ThickPerpBtn, {152, 584, 97, 33}},
        {form->ThickParBtn, {272, 584, 105, 33}}, {form->helpbtn, {464, 584, 89, 33}},
        {form->exitbtn, {560, 584, 89, 33}},   {form->startcb, {72, 152, 169, 17}},
        {form->patterncombo, {464, 152, 153, 24}},
    };
    for (const Place& p : places) EXPECT_EQ(p.widget->geometry(), p.bounds) << p.widget->metaObject()->className();
}

TEST_F(WindowTest, CaptionsAndFontsAreAsDesigned) {
    EXPECT_EQ(form->Label1->text(),
              "Murphy's Modification to Bresenham's Algorithm for  Producing Thick Lines");
    EXPECT_EQ(form->Label7->text().size(), 68);
    EXPECT_EQ(form->Label4->text(), "Line  basic thickness");
    EXPECT_EQ(form->ThickPerpBtn->text(), "Thick (perp)");
    EXPECT_EQ(form->startcb->text(), "Show Start Points only");
    EXPECT_TRUE(form->Label1->font().bold());
    // pixelSize() is -1 for a font sized in points, so these checks also require sizes set in
    // pixels.
    EXPECT_EQ(form->Label1->font().pixelSize(), 16);
    EXPECT_EQ(form->startcb->font().pixelSize(), 11);
    EXPECT_EQ(form->Label2->font().pixelSize(), 13);  // the window's font
    // QFontInfo describes the font that was really found, while QFont only repeats what was asked
    // for.
    EXPECT_TRUE(QFontInfo(form->Memo->font()).fixedPitch());
}

TEST_F(WindowTest, TabOrderFollowsTheDesign) {
    const QWidget* expected[] = {form->startedbx, form->endedbx,      form->thickedbx,
                                 form->ThinBtn,   form->exitbtn,      form->ThickPerpBtn,
                                 form->ThickParBtn, form->Memo,       form->tvaredbx,
                                 form->startcb,   form->patterncombo, form->helpbtn};
    // The chain also holds the inner parts of compound controls; the controls
    // themselves must come in the designed order.
    const QList<const QWidget*> controls(std::begin(expected), std::end(expected));
    QList<const QWidget*> chain;
    const QWidget* w = form->startedbx;
    // The focus chain is a ring, so the end test comes after the first step; at the top it would
    // stop at once.
    do {
        if (controls.contains(w) && !chain.contains(w)) chain << w;
        w = w->nextInFocusChain();
    } while (w != form->startedbx);
    EXPECT_EQ(chain, controls);
}

TEST_F(WindowTest, HelpShowsAndHidesTheHelpPanelOverAnUnchangedPicture) {
    const QImage before = form->image->picture();
    form->helpbtn->click();
    EXPECT_FALSE(form->Memo->isHidden());
    EXPECT_EQ(form->Memo->toPlainText(), QString::fromLatin1(kHelpText));
    // split() keeps empty parts, so the 5 blank lines count among the 22, and a newline at the end
    // would make 23.
    EXPECT_EQ(form->Memo->toPlainText().split('\n').size(), 22);
    EXPECT_FALSE(form->Memo->isReadOnly());
    form->helpbtn->click();
    EXPECT_TRUE(form->Memo->isHidden());
    EXPECT_EQ(form->image->picture(), before);
}

TEST_F(WindowTest, ExitClosesTheWindow) {
    form->exitbtn->click();
    EXPECT_FALSE(form->isVisible());
}

// Closing the main window, by Exit or by the window's own close command,
// ends the event loop at once, without a question, with exit code 0.
TEST_F(WindowTest, ClosingTheWindowEndsTheEventLoopWithCodeZero) {
    for (const bool byExit : {true, false}) {
        // The first pass leaves the window closed, so the second must show it again.
        if (!form->isVisible()) form->show();
        // The zero timer fires once exec() runs. Closing before that would ask a loop to quit that
        // has not started, and exec() would then wait for the watchdog.
        QTimer::singleShot(0, form.get(), [this, byExit] {
            if (byExit) {
                form->exitbtn->click();
            } else {
                form->close();
            }
        });
        // A watchdog, gone with this pass: a loop that did not end would
        // fail, not hang.
        QObject watchdog;
        QTimer::singleShot(5000, &watchdog, [] { QApplication::exit(1); });
        EXPECT_EQ(QApplication::exec(), 0) << (byExit ? "Exit" : "close");
        EXPECT_FALSE(form->isVisible());
    }
}

TEST_F(WindowTest, TheFirstGridIsFramedInBlack) {
    const QImage picture = form->image->picture();
    // The frame spans columns 0 to 609 and rows 0 to 359, one short of the last column 610 and the
    // last row 360.
    EXPECT_EQ(picture.pixelColor(300, 0), QColor(Qt::black));
    EXPECT_EQ(picture.pixelColor(0, 200), QColor(Qt::black));
    EXPECT_EQ(picture.pixelColor(609, 200), QColor(Qt::black));
    EXPECT_EQ(picture.pixelColor(300, 359), QColor(Qt::black));
    EXPECT_EQ(picture.pixelColor(300, 360), QColor(Qt::white));  // last row left alone
    // A dot on grid point (5, 5), away from every number.
    EXPECT_EQ(picture.pixelColor(135, 226), QColor(Qt::black));
    // Column 135 is 5 · 25 + 10 and row 226 is 361 - 135, so grid rows count from the bottom; one
    // column further right the dot has ended.
    EXPECT_EQ(picture.pixelColor(136, 226), QColor(Qt::white));
}

TEST(WindowSeparatorTest, ThicknessShowsTheRegionalSeparator) {
    TForm1 form(U',');
    form.show();
    EXPECT_EQ(form.thickedbx->text(), "5,5");
}

}  // namespace
