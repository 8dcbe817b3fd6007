/*
 * Clicks the form's buttons and checks what each click leaves behind: the pixels of the picture,
 * the stored DrawState and the message box. A click wipes the picture, reads the edit boxes and
 * draws only if the line is accepted, and several tests rest on that order. Cell (x, y) is a
 * square of 20 by 20 pixels round the centre (25x + 10, 351 - 25y), from 10 before it to 9 after;
 * links and joining lines show in the 5-pixel gaps between cells.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <memory>

#include "mainwin/qt/thckline.h"
#include "shownwindow.h"
#include "modalanswer.h"
#include "platform/qt/dropdowncombo.h"
#include "platform/qt/imagecontrol.h"

namespace {

constexpr char kOctantMessage[] = "Invalid Coordinates - Line not in first Octant";

class ClickTest : public ShownWindowTest {
protected:
    // The base class must run first, since the form is used here. The picture is kept before any
    // click, for comparison after a wipe.
    void SetUp() override {
        ShownWindowTest::SetUp();
        emptyGrid = form->image->picture();
    }

    void type(QLineEdit* edit, const QString& text) { edit->setText(text); }

    // Takes pixels of the picture, not cells, and reads the picture itself, so a panel lying over
    // it makes no difference.
    QColor at(int x, int y) const { return form->image->picture().pixelColor(x, y); }

    QImage emptyGrid;
};

TEST_F(ClickTest, ThinLineDrawsTheSeventeenBlackCells) {
    form->ThinBtn->click();
    // The line runs from x = 4 to x = 20 with one cell in each column: 16 + 1 = 17.
    EXPECT_EQ(form->drawState().seqno, 17);
    // Cells 0 (4, 2), 3 (7, 3) and 16 (20, 8): centre (25x + 10, 351 - 25y).
    for (const QPoint cell : {QPoint(110, 301), QPoint(185, 276), QPoint(510, 151)}) {
        EXPECT_EQ(at(cell.x() - 10, cell.y() - 10), QColor(Qt::black));
        EXPECT_EQ(at(cell.x() + 9, cell.y() + 9), QColor(Qt::black));
        // This pixel lies inside the square, so the cell is not filled with solid black.
        EXPECT_EQ(at(cell.x() - 8, cell.y() + 7), QColor(Qt::white));
    }
    // Cell 0 ends at x = 119 and cell 1 begins at 125, so x = 122 lies in the gap between them.
    EXPECT_EQ(at(122, 301), QColor(Qt::black));  // the line from cell 0 to cell 1
    EXPECT_EQ(at(122, 300), QColor(Qt::white));
}

TEST_F(ClickTest, ThickPerpDrawsSilverCellsAndRedLinks) {
    form->ThickPerpBtn->click();
    EXPECT_EQ(form->drawState().seqno, 105);
    const QColor silver(0xC0, 0xC0, 0xC0);
    EXPECT_EQ(at(100, 291), silver);  // cell 0 at (4, 2)
    EXPECT_EQ(at(119, 310), silver);
    EXPECT_EQ(at(122, 301), QColor(Qt::red));  // link (4, 2) to (5, 2), between the cells
    // Cell (4, 2) begins at y = 291 and cell (4, 3) above it ends at 285, so y = 288 is in the
    // gap.
    EXPECT_EQ(at(110, 288), QColor(Qt::black));  // joining line (4, 2) to (4, 3)
    EXPECT_EQ(at(125, 301), silver);             // cell 6 at (5, 2) covers the link's end
}

TEST_F(ClickTest, ThickParDrawsStackedRunsAndRedLinks) {
    // The pattern must be chosen before the click that draws with it.
    form->patterncombo->setItemIndex(1);  // longitudinal stripes
    form->ThickParBtn->click();
    EXPECT_EQ(form->drawState().seqno, 119);
    EXPECT_EQ(at(100, 291), QColor(0x80, 0x80, 0x80));  // run 0 is gray
    EXPECT_EQ(at(100, 280), QColor(Qt::white));         // run 1 at (4, 3) is white
    // The colours lie the other way round than in the perpendicular walk: here runs are stacked
    // upwards, so the red link is vertical and the black joining line horizontal.
    EXPECT_EQ(at(110, 288), QColor(Qt::red));           // link (4, 2) to (4, 3)
    EXPECT_EQ(at(122, 301), QColor(Qt::black));         // joining line (4, 2) to (5, 2)
    // The next wipe, even for a refused line, frames the picture in the last
    // pen colour: that of the last cell painted, white.
    form->startedbx->setText("9 9");
    // It must exist before the click, which shows the message box and returns after the answer.
    // From (9, 9) to (20, 8) the line falls by 1, so it is refused.
    ModalAnswer answer;
    form->ThickParBtn->click();
    EXPECT_EQ(answer.answered(), 1);
    EXPECT_EQ(at(300, 0), QColor(Qt::white));
}

TEST_F(ClickTest, ClickWipesThePictureBeforeReading) {
    form->ThinBtn->click();
    type(form->startedbx, "20 8");
    type(form->endedbx, "4 2");
    ModalAnswer answer;
    form->ThinBtn->click();
    EXPECT_EQ(answer.answered(), 1);
    // The thin line left the pen black, so the wipe restores the first picture.
    EXPECT_EQ(form->image->picture(), emptyGrid);
}

TEST_F(ClickTest, RejectedLineShowsTheMessageOnceAndKeepsThePoints) {
    type(form->thickedbx, "7");
    type(form->tvaredbx, "2");
    // This accepted click stores 7 and 2, the values that must outlast the refused click below.
    form->ThickPerpBtn->click();

    type(form->startedbx, "0 5");
    type(form->endedbx, "10 2");
    type(form->thickedbx, "9");
    type(form->tvaredbx, "4");
    ModalAnswer answer;
    form->ThickParBtn->click();
    EXPECT_EQ(answer.answered(), 1);
    EXPECT_EQ(answer.text(), kOctantMessage);
    EXPECT_EQ(answer.buttons(), QStringList{"OK"});
    EXPECT_FALSE(answer.hadIcon());
    EXPECT_EQ(answer.title(), "gui_tests");

    const DrawState& s = form->drawState();
    EXPECT_EQ(s.startpt, (GridPoint{0, 5}));
    EXPECT_EQ(s.endpt, (GridPoint{10, 2}));
    // The refused click stores its points and resets the count, but the 9 and 4 typed for it do
    // not replace the earlier thickness and variation.
    EXPECT_EQ(s.thickness, 7.0f);
    EXPECT_EQ(s.thickvar, 2.0f);
    EXPECT_EQ(s.seqno, 0);
}

TEST_F(ClickTest, FallbacksLeaveTheEditTextsAlone) {
    type(form->startedbx, "abc");
    type(form->endedbx, "9 3");
    type(form->thickedbx, "thick");
    type(form->tvaredbx, "1E300");
    form->ThinBtn->click();
    const DrawState& s = form->drawState();
    EXPECT_EQ(s.startpt, (GridPoint{0, 0}));
    EXPECT_EQ(s.thickness, 3.0f);
    EXPECT_EQ(s.thickvar, 0.0f);
    // From (0, 0) to (9, 3) the thin line has 9 + 1 = 10 cells.
    EXPECT_EQ(s.seqno, 10);
    EXPECT_EQ(form->startedbx->text(), "abc");
    EXPECT_EQ(form->thickedbx->text(), "thick");
    EXPECT_EQ(form->tvaredbx->text(), "1E300");
}

TEST_F(ClickTest, ThicknessAndVariationAreReadWithTheirOwnFallbacks) {
    struct Case {
        const char* thickness;
        const char* variation;
        float storedThickness;
        float storedVariation;
    };
    // Thickness falls back to 3 and variation to 0. A lone "." is read as the number 0 and takes
    // no fallback, and "5E" is read as 5.
    const Case cases[] = {
        {"5.5", "5.5", 5.5f, 5.5f}, {" 7 ", " 7 ", 7.0f, 7.0f}, {"+2.25", "-2", 2.25f, -2.0f},
        {"1e1", "1E+1", 10.0f, 10.0f}, {".", "5E", 0.0f, 5.0f}, {"", "", 3.0f, 0.0f},
        {"5,5", "E5", 3.0f, 0.0f}, {"abc", ".5", 3.0f, 0.5f},
    };
    for (const Case& c : cases) {
        type(form->thickedbx, c.thickness);
        type(form->tvaredbx, c.variation);
        form->ThinBtn->click();
        EXPECT_EQ(form->drawState().thickness, c.storedThickness) << c.thickness;
        EXPECT_EQ(form->drawState().thickvar, c.storedVariation) << c.variation;
    }
}

TEST_F(ClickTest, DrawingUnderTheHelpPanelShowsWhenItIsHidden) {
    form->helpbtn->click();
    form->ThinBtn->click();
    // Drawing must not close the help panel.
    EXPECT_FALSE(form->Memo->isHidden());
    form->helpbtn->click();
    EXPECT_EQ(at(110 - 10, 301), QColor(Qt::black));
}

// The separator is fixed when the form is constructed, so this test makes its own form instead of
// using the fixture. With a comma as separator, "2.5" is no number and gives the fallback 3.
TEST(ClickSeparatorTest, CommaSeparatorReadsCommaTexts) {
    TForm1 form(U',');
    form.show();
    form.thickedbx->setText("2,5");
    form.ThinBtn->click();
    EXPECT_EQ(form.drawState().thickness, 2.5f);
    form.thickedbx->setText("2.5");
    form.ThinBtn->click();
    EXPECT_EQ(form.drawState().thickness, 3.0f);
}

}  // namespace
