// The Step Through window's account of the walk: the set-up at position 0,
// one way of counting in the panel, the timeline and the runs table, the
// candidates of the current decision on the grid, the algorithm panel and
// the note of a capped thickness.

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTableWidget>
#include <QItemSelectionModel>
#include <QTableView>
#include <QComboBox>
#include <QTextBrowser>
#include <QTextFrame>
#include <QTextTable>

#include "openstepwindow.h"
#include "platform/qt/qtext.h"
#include "stepwin/decisions.h"
#include "stepwin/qt/steptimeline.h"
#include "stepwin/walklisting.h"

namespace {

constexpr QRgb kChosen = 0xFFCC79A7;
constexpr QRgb kTurnedDown = 0xFF505050;

class StepDecisionsTest : public OpenStepWindowTest {
protected:
    // The colour the grid shows at the centre of p's cell, or as many
    // picture pixels left of it (7: on a painted cell's ring).
    QRgb shownAt(GridPoint p, int left = 0) const {
        StepGridView* view = window->gridView();
        const QPoint at = view->widgetPoint(p) - QPoint(left * view->zoom(), 0);
        return view->viewport()->grab().toImage().pixel(at);
    }

    QString currentAlgorithmLine() const { return window->currentListingLine(); }
};

TEST_F(StepDecisionsTest, PositionZeroShowsTheSetUp) {
    window->timeline()->last();
    window->timeline()->setPosition(30);
    window->timeline()->setPosition(0);
    EXPECT_EQ(window->decision("Cell"), "none yet: the set-up");
    EXPECT_EQ(window->decision("dx, dy"), "16, 6");
    EXPECT_EQ(window->decision("Initial terms"), "line error 0, perpendicular error 0");
    EXPECT_EQ(window->decision(QString::fromUtf8("Thickness limit 2\u00B7t\u00B7length")),
              "187.96808 (5.5 cells)");
    EXPECT_EQ(window->timeline()->positionText(), "set-up (0 of 105)");
    EXPECT_FALSE(window->runsTable()->selectionModel()->hasSelection());
    // The table is back at its first run, where the walk begins.
    EXPECT_EQ(window->runsTable()->rowAt(0), 0);
    EXPECT_TRUE(currentAlgorithmLine().startsWith(QString::fromUtf8("dx, dy := end \u2212 start")));
}

// Cell 23 is the first of run 4, the extra run of step 3: every place
// counts it from 0 and says its ordinal.
TEST_F(StepDecisionsTest, PanelTimelineAndRunsTableCountAlike) {
    window->timeline()->setPosition(24);
    EXPECT_EQ(window->decision("Cell"), "23 (24th of 105)");
    EXPECT_EQ(window->decision("Run"), "4 (5th of 19)");
    EXPECT_EQ(window->timeline()->positionText(), "cell 23 (24th of 105)");
    QTableView* runs = window->runsTable();
    EXPECT_EQ(runs->currentIndex().row(), 4);
    EXPECT_EQ(runs->model()->index(4, 0).data().toString(), "4");
    EXPECT_EQ(runs->model()->index(4, 3).data().toString(), QString::fromUtf8("23\u201327"));
    EXPECT_TRUE(currentAlgorithmLine().startsWith("    on a double step"));
}

// Negative numbers read with the minus sign in the panel, the runs table
// and the algorithm, at every position of a walk with negative terms.
TEST_F(StepDecisionsTest, NegativeNumbersTakeTheMinusSign) {
    const QRegularExpression hyphenNumber("-[0-9]");
    const QString minusEight = QString::fromUtf8("\u22128");
    window->timeline()->setPosition(3);
    EXPECT_EQ(window->decision("Run error"), minusEight);
    EXPECT_EQ(window->decision("Run move"), QString::fromUtf8("run error \u22128 < threshold 4 \u2192 up"));
    const QAbstractItemModel* runs = window->runsTable()->model();
    EXPECT_EQ(runs->index(2, 4).data().toString(), QString::fromUtf8("\u22128"));
    for (int shown = 0; shown <= window->timeline()->cellCount(); ++shown) {
        window->timeline()->setPosition(shown);
        QTableWidget* panel = window->decisionsPanel();
        for (int row = 0; row < panel->rowCount(); ++row)
            EXPECT_FALSE(panel->item(row, 1)->text().contains(hyphenNumber))
                << shown << ": " << panel->item(row, 1)->text().toStdString();
        EXPECT_FALSE(window->algorithmPanel()->toPlainText().contains(hyphenNumber)) << shown;
    }
    for (int row = 0; row < runs->rowCount(); ++row)
        for (int column = 0; column < runs->columnCount(); ++column)
            EXPECT_FALSE(runs->index(row, column).data().toString().contains(hyphenNumber)) << row;
}

// Position 7: cell 6 at (5, 2) begins run 1 with run error 0 < 4, so the run
// goes up to (5, 3), not up and left to (4, 3), which run 0 painted; the
// spine's diagonal step goes on to (6, 3), not (6, 2).
TEST_F(StepDecisionsTest, CandidatesOfTheDecisionAreNamedAndMarked) {
    window->timeline()->setPosition(7);
    EXPECT_EQ(window->decision("Next cell"), "(5, 3) chosen, (4, 3) turned down");
    EXPECT_EQ(window->decision("Next spine step"), "(6, 3) chosen, (6, 2) turned down");
    EXPECT_EQ(shownAt({5, 3}), kChosen);
    EXPECT_EQ(shownAt({4, 3}, 7), kTurnedDown);
    EXPECT_EQ(shownAt({6, 3}), kChosen);
    EXPECT_EQ(shownAt({6, 2}), kTurnedDown);
    // One cell on, at (5, 3) with run error 12 >= 4, the run goes up and left.
    window->timeline()->setPosition(8);
    EXPECT_EQ(shownAt({4, 4}), kChosen);
    EXPECT_EQ(shownAt({5, 4}), kTurnedDown);
    EXPECT_NE(shownAt({5, 3}), kChosen);
}

TEST_F(StepDecisionsTest, StatusLineSaysWhenTheThicknessIsCapped) {
    EXPECT_EQ(window->capNoteLabel()->text(), "");
    window->startEdit()->setText("0 0");
    window->endEdit()->setText("1000 0");
    window->thicknessEdit()->setText("100");
    EXPECT_EQ(window->capNoteLabel()->text(),
              QString::fromUtf8("Thinner than asked: thickness 100 asks for the limit "
                                "2\u00B7t\u00B7length = 200000, above 32767, the most the walk's "
                                "terms reach; it is drawn as thickness 16.38."));
    window->thicknessEdit()->setText("16");
    EXPECT_EQ(window->capNoteLabel()->text(), "");
}

// The panel rewrites only the rows that change from one position to the
// next; wherever the timeline goes, each row shows its line's code and
// values, and only the current line is tinted and bold.
TEST_F(StepDecisionsTest, AlgorithmPanelFollowsEveryMoveOfTheTimeline) {
    const auto expectListing = [this](int position) {
        const std::vector<ListingRow> rows = walkListing(window->tracedLine(), position - 1, U'.');
        const auto* table = qobject_cast<QTextTable*>(
            window->algorithmPanel()->document()->rootFrame()->childFrames().value(0));
        ASSERT_NE(table, nullptr);
        ASSERT_EQ(table->rows(), static_cast<int>(rows.size()));
        for (int row = 0; row < table->rows(); ++row) {
            const ListingRow& expected = rows[static_cast<std::size_t>(row)];
            const auto text = [&](int column) {
                QTextCursor cursor = table->cellAt(row, column).firstCursorPosition();
                cursor.setPosition(table->cellAt(row, column).lastCursorPosition().position(),
                                   QTextCursor::KeepAnchor);
                return cursor;
            };
            EXPECT_EQ(text(0).selectedText(), toQString(expected.code).trimmed()) << position << " " << row;
            EXPECT_EQ(text(1).selectedText(), toQString(withMinusSigns(expected.values))) << position << " " << row;
            for (int column = 0; column < 2; ++column)
                EXPECT_EQ(table->cellAt(row, column).format().background().style() != Qt::NoBrush,
                          expected.current)
                    << position << " " << row;
            QTextCursor inside = text(0);
            inside.setPosition(inside.selectionStart() + 1);
            EXPECT_EQ(inside.charFormat().fontWeight() == QFont::Bold, expected.current)
                << position << " " << row;
        }
    };
    for (const int method : {0, 1, 2}) {
        window->methodBox()->setCurrentIndex(method);
        const int end = window->timeline()->cellCount();
        for (const int position : {end, 0, 1, 2, 7, 6, 24, 23, end, end - 1, 0}) {
            window->timeline()->setPosition(std::min(position, end));
            expectListing(std::min(position, end));
        }
    }
}

}  // namespace
