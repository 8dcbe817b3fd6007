/*
 * Holds the window to its designed wording and boxes, and checks that a pattern picked after
 * typing is really used. Fixed texts, lengths and places are compared with tables. The rest is
 * judged by pixels: inkColumns compares Label7 with the same caption drawn without a limit, and
 * the pattern test compares the pictures of two fresh windows that reach one pattern by different
 * ways.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <memory>

#include "mainwin/qt/thckline.h"
#include "platform/qt/dropdowncombo.h"
#include "platform/qt/imagecontrol.h"
#include "shownwindow.h"

namespace {

using WindowTextsTest = ShownWindowTest;

TEST_F(WindowTextsTest, EveryCaptionIsAsDesigned) {
    const struct {
        QString shown;
        const char* designed;
    } captions[] = {
        {form->windowTitle(), "Thick Line Drawing Demonstration Program"},
        {form->Label1->text(),
         "Murphy's Modification to Bresenham's Algorithm for  Producing Thick Lines"},
        {form->Label2->text(), "Start Coordinate (x1,y1)"},
        {form->Label3->text(), "End Coordinate (x2,y2)"},
        {form->Label4->text(), "Line  basic thickness"},
        {form->Label5->text(), "Thickness Variation"},
        {form->Label6->text(), "Line Pattern"},
        {form->Label7->text(),
         "This version only valid in first octant: (x2-x1)  >  (y2-y1)  >  0  "},
        {form->ThinBtn->text(), "Thin Line"},
        {form->exitbtn->text(), "Exit"},
        {form->ThickPerpBtn->text(), "Thick (perp)"},
        {form->ThickParBtn->text(), "Thick (par)"},
        {form->startcb->text(), "Show Start Points only"},
        {form->helpbtn->text(), "Help"},
    };
    for (const auto& c : captions) EXPECT_EQ(c.shown, QString::fromLatin1(c.designed));
}

TEST_F(WindowTextsTest, TheWindowStartsAtItsDesignedPlace) {
    // For a window, pos() includes the frame, if there is one, while geometry() would leave it
    // out.
    EXPECT_EQ(form->pos(), QPoint(200, 99));
}

// The character count of each of the 22 help lines.
TEST_F(WindowTextsTest, HelpLinesHaveTheirDesignedLengths) {
    const int lengths[] = {69, 23, 0,  71, 32, 58, 65, 66, 0, 62, 67,
                           0,  69, 44, 63, 0,  66, 67, 31, 0, 69, 66};
    // Help is not clicked first, so the hidden panel must already hold its text.
    const QStringList lines = form->Memo->toPlainText().split('\n');
    // Stops on a wrong count, since the loop and the table below index lines without a check.
    ASSERT_EQ(lines.size(), static_cast<qsizetype>(std::size(lengths)));
    for (std::size_t i = 0; i < std::size(lengths); ++i)
        EXPECT_EQ(lines[i].size(), lengths[i])
            << "line " << i + 1 << ": " << lines[i].toStdString();

    const struct {
        int line;
        const char* text;
    } exact[] = {
        {6, "    Thin Line      - Basic Bresenham single thickness line"},
        {7, "    Thick(perp)    - Perpendiculars drawn stepping along the line"},
        {8, "    Thick(par)     - Parallel lines drawn stepping perpendicularly"},
        {17, "You can select a pattern from the Combo box. This works such that "},
        {18, "the pattern is oriented along the line. An alternative is have the "},
        {22, "Click Help again to remove this panel.                   - Verlane"},
    };
    // Line numbers count from 1: entry 6 is lines[5], whose 58 characters match lengths[5].
    for (const auto& e : exact) EXPECT_EQ(lines[e.line - 1], QString::fromLatin1(e.text)) << e.line;
}

// Columns of a label's image that hold ink.
std::pair<int, int> inkColumns(const QImage& image) {
    // Starting from the far ends lets min and max close in; an image without ink, 10 columns wide,
    // returns {10, -1}.
    int first = image.width();
    int last = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // White is 255, so pale backgrounds and faint smoothed edges of 224 or more do not
            // count as ink.
            if (qGray(image.pixel(x, y)) < 224) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
    }
    return {first, last};
}

TEST_F(WindowTextsTest, Label7ShowsItsWholeCaptionAndTheOtherLabelsKeepTheirBoxes) {
    QLabel* label = form->Label7;
    // Twice the label's width leaves room for text that the label would cut off; at 343 columns
    // that is 686.
    QImage free(2 * label->width(), label->height(), QImage::Format_RGB32);
    free.fill(Qt::white);
    {
        QPainter painter(&free);
        painter.setFont(label->font());
        painter.setPen(Qt::black);
        painter.drawText(free.rect(), Qt::AlignLeft | Qt::AlignVCenter, label->text());
    }
    const QImage shown = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // A caption cut off at the label's edge would end at an earlier column than the free one.
    // Columns are image pixels, so this needs a device pixel ratio of 1.
    EXPECT_EQ(inkColumns(shown), inkColumns(free));
    const QRect bounds = label->geometry();
    EXPECT_EQ(bounds.topLeft(), QPoint(160, 48));
    EXPECT_EQ(bounds.height(), 16);
    EXPECT_GE(bounds.width(), 343);

    const struct {
        QLabel* label;
        QRect bounds;
    } others[] = {
        {form->Label1, {40, 16, 597, 20}},   {form->Label2, {72, 80, 152, 16}},
        {form->Label3, {72, 112, 147, 16}},  {form->Label4, {352, 80, 137, 16}},
        {form->Label5, {352, 112, 127, 16}}, {form->Label6, {360, 152, 78, 16}},
    };
    for (const auto& o : others)
        EXPECT_EQ(o.label->geometry(), o.bounds) << o.label->text().toStdString();
}

// Typing into the pattern field and then choosing an item from the list
// draws with the chosen pattern, as choosing it alone does.
TEST_F(WindowTextsTest, APatternChosenAfterTypingIsUsed) {
    // 0 is also the starting index, so it covers a return to the pattern selected before the
    // typing.
    for (const int chosen : {0, 1, 3}) {
        TForm1 typedThenChosen(U'.');
        typedThenChosen.show();
        QLineEdit* field = typedThenChosen.patterncombo->lineEdit();
        field->setFocus();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x");
        // A key event goes through the field's own input handling, which emits textEdited as for a
        // user.
        QApplication::sendEvent(field, &press);
        ASSERT_EQ(typedThenChosen.patterncombo->itemIndex(), -1);

        typedThenChosen.patterncombo->showPopup();
        QAbstractItemView* list = typedThenChosen.patterncombo->view();
        // Setting the current index only highlights the row; Return in the open list then chooses
        // it.
        list->setCurrentIndex(list->model()->index(chosen, 0));
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
        QApplication::sendEvent(list, &enter);
        EXPECT_EQ(typedThenChosen.patterncombo->itemIndex(), chosen);
        typedThenChosen.ThickPerpBtn->click();

        TForm1 onlyChosen(U'.');
        onlyChosen.show();
        onlyChosen.patterncombo->setItemIndex(chosen);
        onlyChosen.ThickPerpBtn->click();
        EXPECT_EQ(typedThenChosen.image->picture(), onlyChosen.image->picture()) << chosen;
    }
}

}  // namespace
