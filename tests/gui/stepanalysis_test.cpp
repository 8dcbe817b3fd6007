// The Step Through window's ideal band, its comparison of two methods
// and its sweep chart, driven headless as a user drives them.

#include <gtest/gtest.h>

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTextLayout>
#include <QProgressDialog>
#include <QTimer>
#include <algorithm>
#include <set>
#include <utility>

#include "analysis/analysisstyle.h"
#include "mainwin/qt/picturemenu.h"
#include "platform/qt/qtcolourfont.h"
#include "openstepwindow.h"
#include "stepwin/stepanalysis.h"
#include "stepwin/qt/stepgridview.h"
#include "stepwin/qt/stepthroughlauncher.h"
#include "stepwin/qt/stepthroughwindow.h"
#include "stepwin/qt/sweepchartdialog.h"

namespace {

// Drives the Step Through window through its actions, edits and method box, then reads the result
// back by three routes: the text of the labels, the colours grabbed from the grid, and the marks
// held in the grid's overlay. The analysis actions are toggles, so a test that triggers one twice
// ends with it off again. Text checks go through a helper that evens out the blanks, while cell
// checks compare sets of coordinates by colour. Changes to an edit or the method box are expected
// to show at once, with no further trigger. The last tests run the sweep, first to its chart and
// then to a cancelled end.
class StepAnalysisTest : public OpenStepWindowTest {
protected:
    // The caption must match an item's text exactly: findText gives -1 otherwise, and setting that
    // index clears the selection instead of choosing a method.
    void chooseMethod(const QString& caption) {
        window->methodBox()->setCurrentIndex(window->methodBox()->findText(caption));
    }

    // The colour the grid shows at the centre of p's cell, or as many
    // picture pixels left of it.
    QColor shownAtCentre(GridPoint p, int left = 0) const {
        StepGridView* view = window->gridView();
        // The shift is counted in picture pixels, so it is multiplied by the zoom to land on the
        // same spot at any zoom: at zoom 3, left = 7 moves 21 widget pixels.
        const QPoint at = view->widgetPoint(p) - QPoint(left * view->zoom(), 0);
        // The grab renders the viewport afresh, so a colour can be read straight after an action
        // without waiting for a repaint.
        return view->viewport()->grab().toImage().pixelColor(at);
    }

    // The figures above the grid, their unbreakable blanks read as blanks.
    QString shownFigures() const {
        return window->figuresLabel()->text().replace(QChar(0x00A0), QLatin1Char(' '));
    }

    // The colour of the ring a painted cell is marked with.
    QColor shownOnRing(GridPoint p) const { return shownAtCentre(p, 7); }

    // Cells become pairs of coordinates because a pair brings the ordering a set needs; a cell
    // marked twice in c counts once.
    std::set<std::pair<int, int>> markedIn(Colour c) const {
        std::set<std::pair<int, int>> cells;
        for (const GridOverlay::Mark& mark : window->gridView()->overlay().marks)
            if (mark.colour == c) cells.insert({mark.cell.x, mark.cell.y});
        return cells;
    }

};

struct DefaultFigures {
    const char* method;
    const char* painted;
    const char* ideal;
    const char* missing;
    const char* extra;
};

TEST_F(StepAnalysisTest, IdealBandShowsTheFiguresOfTheDefaultInputs) {
    // isHidden tells whether the label itself is hidden, whereas isVisible would also depend on
    // its parents being shown.
    EXPECT_TRUE(window->figuresLabel()->isHidden());
    window->idealBandAction()->trigger();
    EXPECT_FALSE(window->figuresLabel()->isHidden());
    EXPECT_TRUE(window->legendLabel()->text().contains("Missing: ideal, not painted"));
    for (const DefaultFigures& f : {DefaultFigures{"Thick (perp)", "105", "92", "0", "13"},
                                    DefaultFigures{"Thick (par)", "119", "92", "0", "27"},
                                    DefaultFigures{"Thin Line", "17", "18", "2", "1"}}) {
        SCOPED_TRACE(f.method);
        // The band stays on while the method changes, so this also checks that the figures follow
        // the method box.
        chooseMethod(f.method);
        const QString figures = shownFigures();
        EXPECT_TRUE(figures.startsWith(QStringLiteral("Cells painted: ") + f.painted + " (Band area: "))
            << figures.toStdString();
        EXPECT_TRUE(figures.contains(QStringLiteral("Ideal cells: ") + f.ideal));
        // The blank after the number closes it, so that an expected 2 does not match 21.
        EXPECT_TRUE(figures.contains(QStringLiteral("Missing: ") + f.missing + " "));
        EXPECT_TRUE(figures.contains(QStringLiteral("Extra: ") + f.extra + " "));
        EXPECT_TRUE(figures.endsWith("Painted more than once: 0"));
    }
    // The second trigger switches the band off, which must hide the figures and also empty the
    // overlay.
    window->idealBandAction()->trigger();
    EXPECT_TRUE(window->figuresLabel()->isHidden());
    EXPECT_TRUE(window->gridView()->overlay().empty());
}

TEST_F(StepAnalysisTest, TheFiguresWrapOnlyBetweenFigures) {
    window->idealBandAction()->trigger();
    window->compareAction()->trigger();
    QLabel* label = window->figuresLabel();
    // The raw text is needed here: its unbreakable blanks are what keep a figure in one piece, and
    // shownFigures would replace them.
    const QStringList lines = label->text().split('\n');
    ASSERT_EQ(lines.size(), 2);
    // A line's first row may begin with a method's name, such as "Thick (perp):", which is not in
    // this list; the check below therefore starts at row 1.
    const QStringList figureStarts{"Cells painted:", "Ideal cells:", "Missing:", "Extra:",
                                   "Painted more than once:"};
    for (int width = 300; width <= 800; width += 20) {
        for (const QString& line : lines) {
            // Laying the text out in the label's own font tries many widths without resizing the
            // window.
            QTextLayout layout(line, label->font());
            layout.beginLayout();
            // Each row needs its width before the next is created, since the width decides where
            // the next row's text starts. An invalid row means the text is used up.
            for (QTextLine row = layout.createLine(); row.isValid(); row = layout.createLine())
                row.setLineWidth(width);
            layout.endLayout();
            ASSERT_GT(layout.lineCount(), 0);
            // Every row after the first begins with a figure.
            for (int row = 1; row < layout.lineCount(); ++row) {
                const QTextLine shown = layout.lineAt(row);
                const QString begins =
                    line.mid(shown.textStart(), shown.textLength()).replace(QChar(0x00A0), ' ');
                EXPECT_TRUE(std::any_of(figureStarts.begin(), figureStarts.end(),
                                        [&](const QString& f) { return begins.startsWith(f); }))
                    << "width " << width << ": " << begins.toStdString();
            }
        }
    }
}

TEST_F(StepAnalysisTest, MissingExtraAndCoveredCellsArePaintedInTheirColours) {
    chooseMethod("Thin Line");
    // The default thin line leaves out (8, 4) and paints (20, 8) beyond the
    // band; (4, 2) is its first cell, painted and ideal. A painted cell is
    // marked by a ring around its number, an empty one on its centre.
    const QColor before = shownAtCentre({8, 4});
    const QColor ringBefore = shownOnRing({20, 8});
    window->idealBandAction()->trigger();
    EXPECT_EQ(shownAtCentre({8, 4}), toQColor(kMissingColour));
    // Both missing cells lie where the line runs midway between two rows: from (4, 2) with steps
    // 16, 6 it is at y = 3.5 for x = 8 and at y = 6.5 for x = 16.
    EXPECT_EQ(shownAtCentre({16, 7}), toQColor(kMissingColour));
    EXPECT_EQ(shownOnRing({20, 8}), toQColor(kExtraColour));
    EXPECT_EQ(shownOnRing({4, 2}), toQColor(kCoveredColour));
    window->idealBandAction()->trigger();
    EXPECT_EQ(shownAtCentre({8, 4}), before);
    EXPECT_EQ(shownOnRing({20, 8}), ringBefore);
}

TEST_F(StepAnalysisTest, ReflectedLinesMarkTheCellsTheWindowDraws) {
    window->idealBandAction()->trigger();
    // Seen from the default start (4, 2) these ends give the steps (-4, -7), (-13, -1), (6, 18)
    // and (-7, -19), so steep, leftward and upward or downward lines are all covered.
    for (const char* end : {"0  -5", "-9  1", "10  20", "-3  -17"}) {
        SCOPED_TRACE(end);
        window->endEdit()->setText(end);
        std::set<std::pair<int, int>> drawn;
        for (const TraceCell& cell : window->tracedLine().trace.cells)
            drawn.insert({cell.point.x, cell.point.y});
        // A painted cell is marked either as covered or as extra, so the two sets together must
        // equal the cells of the trace.
        std::set<std::pair<int, int>> painted = markedIn(kCoveredColour);
        const std::set<std::pair<int, int>> extra = markedIn(kExtraColour);
        painted.insert(extra.begin(), extra.end());
        EXPECT_EQ(painted, drawn);
        for (const auto& missing : markedIn(kMissingColour)) EXPECT_FALSE(drawn.contains(missing));
        EXPECT_TRUE(shownFigures().startsWith(
            "Cells painted: " + QString::number(drawn.size()) + " "));
        EXPECT_FALSE(window->gridView()->overlay().outline.empty());
    }
    // A diagonal is not drawn, nor analysed.
    window->endEdit()->setText("10  8");
    // From (4, 2) the end (10, 8) gives equal steps of 6 and 6. The marks of the line before must
    // go too, though the band is still on.
    EXPECT_EQ(shownFigures(), "Not analysed: the line is not drawn");
    EXPECT_TRUE(window->gridView()->overlay().marks.empty());
}

TEST_F(StepAnalysisTest, CompareMethodsShowsBothWalksFiguresAndTheCellsOnlyOnePaints) {
    chooseMethod("Thin Line");
    // The method box stands at Thin Line, yet the two thick methods are compared: the pair does
    // not depend on the box.
    window->compareAction()->trigger();
    const QStringList lines = shownFigures().split('\n');
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith("Thick (perp):   Cells painted: 105 ")) << lines[0].toStdString();
    EXPECT_TRUE(lines[0].contains("Extra: 13 "));
    EXPECT_TRUE(lines[1].startsWith("Thick (par):   Cells painted: 119 ")) << lines[1].toStdString();
    EXPECT_TRUE(lines[1].contains("Extra: 27 "));

    const auto onlyPerpendicular = markedIn(kOnlyFirstColour);
    const auto onlyParallel = markedIn(kOnlySecondColour);
    // Guards the begin() below, which must not be dereferenced on an empty set. With 119 cells
    // against 105, at least 14 belong to the parallel walk alone.
    ASSERT_FALSE(onlyParallel.empty());
    for (const auto& cell : onlyPerpendicular) EXPECT_FALSE(onlyParallel.contains(cell));
    const auto [x, y] = *onlyParallel.begin();
    EXPECT_EQ(shownOnRing({static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)}),
              toQColor(kOnlySecondColour));
}

TEST_F(StepAnalysisTest, CompareMethodsComparesThePairChosen) {
    QActionGroup* pairs = window->comparedMethodsGroup();
    QStringList offered;
    for (const QAction* action : pairs->actions()) offered << action->text();
    EXPECT_EQ(offered, (QStringList{"Thin Line and Thick (perp)", "Thin Line and Thick (par)",
                                    "Thick (perp) and Thick (par)"}));
    ASSERT_NE(pairs->checkedAction(), nullptr);
    EXPECT_EQ(pairs->checkedAction()->text(), "Thick (perp) and Thick (par)");

    // Choosing a pair turns the comparison on.
    pairs->actions()[1]->trigger();
    EXPECT_TRUE(window->compareAction()->isChecked());
    const QStringList lines = shownFigures().split('\n');
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith("Thin Line:   Cells painted: 17 ")) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].startsWith("Thick (par):   Cells painted: 119 ")) << lines[1].toStdString();
    const QString legend = window->legendLabel()->text();
    EXPECT_TRUE(legend.contains("Painted by Thin Line only")) << legend.toStdString();
    EXPECT_TRUE(legend.contains("Painted by Thick (par) only")) << legend.toStdString();
    // The method of the default pair that is no longer compared must leave the legend.
    EXPECT_FALSE(legend.contains("Thick (perp)")) << legend.toStdString();
    const auto onlyThin = markedIn(kOnlyFirstColour);
    for (const auto& cell : markedIn(kOnlySecondColour)) EXPECT_FALSE(onlyThin.contains(cell));
    EXPECT_FALSE(markedIn(kOnlySecondColour).empty());

    // Another pair while the comparison is on redraws it.
    pairs->actions()[2]->trigger();
    // Choosing a pair sets the comparison on rather than toggling it, so a second choice must not
    // turn it off.
    EXPECT_TRUE(window->compareAction()->isChecked());
    EXPECT_TRUE(shownFigures().startsWith("Thick (perp):   Cells painted: 105 "));
}

TEST_F(StepAnalysisTest, SweepChartShowsEveryMethodForTheWindowsThickness) {
    window->thicknessEdit()->setText("5.5");
    window->variationEdit()->setText("2");
    window->sweepChartAction()->trigger();
    SweepChartDialog* dialog = window->sweepChartDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    for (QChartView* view : {dialog->paintedView(), dialog->missingView()}) {
        const QList<QAbstractSeries*> series = view->chart()->series();
        // Two figures for each method, each a series named by its method.
        EXPECT_EQ(series.size(), 2 * 3);
        for (const char* method : {"Thin Line", "Thick (perp)", "Thick (par)"}) {
            const auto named = std::count_if(series.begin(), series.end(), [method](QAbstractSeries* s) {
                return s->name().startsWith(QString(method) + ": ");
            });
            EXPECT_EQ(named, 2) << method;
        }
    }
    const QString title = dialog->missingView()->chart()->title();
    // The semicolon closes the number, so a variation of 2.5 would not pass for 2.
    EXPECT_TRUE(title.contains("thickness 5.5, variation 2;")) << title.toStdString();
    // Shown again, the dialog follows the inputs of the moment.
    window->thicknessEdit()->setText("3");
    window->sweepChartAction()->trigger();
    // The same dialog is used again, with its charts brought up to date, rather than a second one
    // opened.
    EXPECT_EQ(window->sweepChartDialog(), dialog);
    EXPECT_TRUE(dialog->paintedView()->chart()->title().contains("thickness 3, variation 2;"));
}

// Cancel in the progress dialog stops the sweep: no chart is shown.
TEST_F(StepAnalysisTest, SweepChartCanBeStopped) {
    window->thicknessEdit()->setText("100");
    bool cancelled = false;
    // The sweep tells its progress before its first drawing, and the window
    // takes its events then.
    QTimer::singleShot(0, window, [this, &cancelled] {
        auto* progress = window->findChild<QProgressDialog*>();
        // A failed assertion here leaves just the lambda; cancelled then stays false and the check
        // after the sweep reports it.
        ASSERT_NE(progress, nullptr);
        progress->cancel();
        cancelled = true;
    });
    // The trigger returns after the sweep has ended, which is why the cancelling had to be queued
    // beforehand.
    window->sweepChartAction()->trigger();
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(window->sweepChartDialog(), nullptr);
    // findChild also finds hidden children, so the progress dialog must be gone, not merely
    // closed.
    EXPECT_EQ(window->findChild<QProgressDialog*>(), nullptr);
    // Not cancelled, it charts.
    window->thicknessEdit()->setText("3");
    window->sweepChartAction()->trigger();
    ASSERT_NE(window->sweepChartDialog(), nullptr);
    EXPECT_TRUE(window->sweepChartDialog()->isVisible());
}

}  // namespace
