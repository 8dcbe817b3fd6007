// The Step Through window's view and help, driven headless: the help
// explains every key and panel line, the grid follows the current cell and
// zooms below 1x, the chart of the error terms moves the timeline, and
// filled cells keep their numbers inside their squares.

#include <gtest/gtest.h>

#include <QAction>
#include <QLegend>
#include <QLineSeries>
#include <QApplication>
#include <QHeaderView>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>
#include <QWheelEvent>
#include <QRegularExpression>
#include <cmath>
#include <memory>

#include "charts/sweepchart.h"
#include "printers.h"
#include "platform/qt/qtext.h"
#include "stepwin/decisions.h"
#include "stepwin/qt/errorplotview.h"
#include "stepwin/qt/stepgridview.h"
#include "stepwin/qt/stephelpdialog.h"
#include "stepwin/qt/stepthroughwindow.h"
#include "stepwin/qt/steptimeline.h"
#include "stepwin/qt/sweepchartdialog.h"

namespace {

constexpr QRgb kWhite = 0xFFFFFFFF;

StepTexts inputs(DrawingMethod method, const char32_t* start, const char32_t* end,
                 const char32_t* thickness = U"5.5") {
    StepTexts texts;
    texts.method = method;
    texts.start = start;
    texts.end = end;
    texts.thickness = thickness;
    texts.variation = U"0";
    return texts;
}

class StepViewTest : public ::testing::Test {
protected:
    // The window at the smallest size it is laid out for, showing texts.
    StepThroughWindow* show(const StepTexts& texts) {
        window = std::make_unique<StepThroughWindow>(U'.');
        window->resize(1100, 720);
        window->show();
        QApplication::processEvents();
        window->setInputs(texts);
        QApplication::processEvents();
        return window.get();
    }

    QImage shownGrid() const { return window->gridView()->viewport()->grab().toImage(); }

    bool inView(GridPoint p) const {
        return window->gridView()->viewport()->rect().contains(window->gridView()->widgetPoint(p));
    }

    // The device pixels of p's square at a zoom of 1 or more: the centre
    // pixel begins half a zoom before widgetPoint.
    QRect square(GridPoint p) const {
        const int z = static_cast<int>(window->gridView()->zoom());
        const QPoint centre = window->gridView()->widgetPoint(p) - QPoint(z / 2, z / 2);
        return {centre - QPoint(10 * z, 10 * z), QSize(20 * z, 20 * z)};
    }

    bool squareInView(GridPoint p) const {
        return window->gridView()->viewport()->rect().contains(square(p));
    }

    // Thin line cells are black, with numbers of three digits whose text
    // runs out of the square on the right (row 1 holds no axis numbers),
    // at zoom 3; cell 130 is current, cell 125 in view. Returns its point.
    GridPoint showWideNumbers() {
        show(inputs(DrawingMethod::ThinLine, U"0 1", U"150 1"));
        window->gridView()->setZoom(3);
        window->timeline()->setPosition(126);
        window->timeline()->setPosition(131);
        return {125, 1};
    }

    const TraceCell& cell(int index) const {
        return window->tracedLine().trace.cells[static_cast<std::size_t>(index)];
    }

    std::unique_ptr<StepThroughWindow> window;
};

TEST_F(StepViewTest, HelpExplainsEveryKeyPanelLineAndColumn) {
    show(inputs(DrawingMethod::ThickPerpendicular, U"4 2", U"20 8"));
    QStringList menus;
    for (const QAction* action : window->menuBar()->actions()) menus << action->text();
    EXPECT_TRUE(menus.contains("&Help")) << menus.join(", ").toStdString();
    window->helpAction()->trigger();
    ASSERT_NE(window->helpDialog(), nullptr);
    EXPECT_TRUE(window->helpDialog()->isVisible());
    const QString help = window->helpDialog()->browser()->toPlainText();

    // Every key a tool tip names, and every shortcut of the menus.
    QStringList keys;
    for (const QToolButton* button : window->timeline()->findChildren<QToolButton*>()) {
        const auto match = QRegularExpression("\\((.+)\\)").match(button->toolTip());
        ASSERT_TRUE(match.hasMatch()) << button->toolTip().toStdString();
        keys << match.captured(1);
    }
    for (const QAction* action : window->findChildren<QAction*>())
        if (!action->shortcut().isEmpty()) keys << action->shortcut().toString();
    EXPECT_GE(keys.size(), 14);
    for (const QString& key : keys) EXPECT_TRUE(help.contains(key)) << key.toStdString();

    // Every line of the panel and every column of the table, of every method.
    for (const DrawingMethod method : kDrawingMethods) {
        const TracedLine traced = traceLine(method, {{4, 2}, {20, 8}, 5.5f});
        // Position 0, the set-up, included.
        for (int i = -1; i < static_cast<int>(traced.trace.cells.size()); ++i)
            for (const Decision& d : cellDecisions(traced, i, U'.'))
                EXPECT_TRUE(help.contains(toQString(d.name))) << toQString(d.name).toStdString();
        // A level line thinning to nothing, whose last runs paint no cell.
        const TracedLine thinning = traceLine(method, {{2, 2}, {10, 2}, 1.0f, -2.0f});
        for (int row = 0; row < decisionRowCount(thinning); ++row) {
            if (const auto empty = emptyRunDecision(thinning, row, U'.')) {
                EXPECT_TRUE(help.contains(toQString(empty->name))) << toQString(empty->name).toStdString();
            }
        }
        for (const std::u32string& column : decisionColumns(method))
            EXPECT_TRUE(help.contains(toQString(column))) << toQString(column).toStdString();
    }
    // The runs table's first column counts as the panel does, from 0.
    EXPECT_EQ(window->runsTable()->model()->index(0, 0).data().toString(), "0");
    EXPECT_TRUE(help.contains("the run's number, from 0"));
    EXPECT_FALSE(help.contains("from 1"));
    // Every panel of the window, and what the status bar and the timeline say.
    for (const QDockWidget* dock : window->findChildren<QDockWidget*>())
        EXPECT_TRUE(help.contains(dock->windowTitle())) << dock->windowTitle().toStdString();
    for (const char* part : {"the note above the grid", "the timeline", "the status bar", "set-up (0 of 105)",
                             "pseudo-code"})
        EXPECT_TRUE(help.contains(part)) << part;
    // The keys have their own entry, which opens the same page.
    window->helpDialog()->hide();
    window->keysAction()->trigger();
    EXPECT_TRUE(window->helpDialog()->isVisible());
    // The menu's other entries open it at sections of their own.
    QMenu* menu = nullptr;
    for (QAction* action : window->menuBar()->actions())
        if (action->text() == "&Help") menu = action->menu();
    ASSERT_NE(menu, nullptr);
    QSet<int> places;
    const QList<QAction*> entries = menu->actions();
    ASSERT_GE(entries.size(), 6);
    window->helpDialog()->resize(640, 300);
    for (QAction* entry : entries.mid(2)) {
        entry->trigger();
        QApplication::processEvents();
        places.insert(window->helpDialog()->browser()->verticalScrollBar()->value());
    }
    EXPECT_EQ(places.size(), entries.size() - 2);
}

TEST_F(StepViewTest, GridFollowsTheCurrentCellAndStaysWhileItIsInView) {
    show(inputs(DrawingMethod::ThickPerpendicular, U"0 0", U"120 40", U"3"));
    StepGridView* view = window->gridView();
    view->setZoom(4);
    StepTimeline* timeline = window->timeline();
    const int count = timeline->cellCount();
    ASSERT_GT(count, 300);
    int scrolls = 0;
    for (int shown = 1; shown <= count; ++shown) {
        const int h = view->horizontalScrollBar()->value();
        const int v = view->verticalScrollBar()->value();
        const bool nextInView = squareInView(cell(shown - 1).point);
        timeline->setPosition(shown);
        ASSERT_TRUE(squareInView(cell(shown - 1).point)) << shown;
        const bool moved = h != view->horizontalScrollBar()->value() || v != view->verticalScrollBar()->value();
        // A cell already in view leaves the view where it is.
        if (nextInView) {
            EXPECT_FALSE(moved) << shown;
        }
        scrolls += moved;
    }
    EXPECT_GT(scrolls, 0);
    // Back to the first cell, far away.
    timeline->first();
    timeline->next();
    EXPECT_TRUE(inView({0, 0}));
}

// The overlay's figures and legend take height from the top of the grid,
// and a smaller window takes it from the bottom and the right: a current
// cell at the bottom of the view stays in view.
TEST_F(StepViewTest, ACurrentCellInViewStaysInViewWhenTheGridShrinks) {
    show(inputs(DrawingMethod::ThickPerpendicular, U"4 2", U"20 8"));
    StepGridView* view = window->gridView();
    view->setZoom(2);
    window->timeline()->setPosition(30);
    const GridPoint current = cell(29).point;
    const auto toBottom = [&] {
        QScrollBar* bar = view->verticalScrollBar();
        bar->setValue(bar->value() + square(current).bottom() - (view->viewport()->height() - 2));
        ASSERT_TRUE(squareInView(current));
        ASSERT_GT(square(current).bottom(), view->viewport()->height() - 10);
    };
    toBottom();
    window->compareAction()->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(squareInView(current));
    window->compareAction()->trigger();
    QApplication::processEvents();
    toBottom();
    window->resize(1100, 650);
    QApplication::processEvents();
    EXPECT_TRUE(squareInView(current));
}

TEST_F(StepViewTest, ZoomingByKeysOrWheelKeepsTheCurrentCellInView) {
    show(inputs(DrawingMethod::ThickPerpendicular, U"4 2", U"20 8"));
    StepGridView* view = window->gridView();
    view->setZoom(1);
    window->timeline()->setPosition(18);
    const GridPoint current = cell(17).point;
    ASSERT_TRUE(squareInView(current));
    // The keys zoom about the current cell: it stays where it is, but for
    // the rounding to the new zoom's pixels.
    const QPoint before = view->widgetPoint(current);
    view->zoomIn();
    EXPECT_LE((view->widgetPoint(current) - before).manhattanLength(), 2);
    for (int step = 0; step < 12; ++step) {
        view->zoomIn();
        ASSERT_TRUE(squareInView(current)) << "zoom " << view->zoom();
    }
    view->setZoom(1);
    window->timeline()->last();
    const GridPoint last = cell(104).point;
    ASSERT_TRUE(squareInView(last));
    // The wheel zooms about the pointer, here the view's far corner, and
    // then brings the current cell back into view.
    const QPointF corner(2, view->viewport()->height() - 2);
    for (int step = 0; step < 4; ++step) {
        QWheelEvent wheel(corner, view->viewport()->mapToGlobal(corner), QPoint(), QPoint(0, 120),
                          Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view->viewport(), &wheel);
        ASSERT_TRUE(squareInView(last)) << "zoom " << view->zoom();
    }
    EXPECT_EQ(view->zoom(), 5);
}

TEST_F(StepViewTest, ZoomGoesBelowOneAndFitShowsTheWholeDrawing) {
    show(inputs(DrawingMethod::ThinLine, U"0 0", U"150 50"));
    StepGridView* view = window->gridView();
    view->setZoom(1);
    EXPECT_FALSE(inView({0, 0}) && inView({150, 50}));
    QAction* fit = nullptr;
    for (QAction* action : window->findChildren<QAction*>())
        if (action->text() == "Fit Drawing") fit = action;
    ASSERT_NE(fit, nullptr);
    EXPECT_EQ(fit->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_0));
    fit->trigger();
    EXPECT_LT(view->zoom(), 1.0);
    EXPECT_TRUE(inView({0, 0}));
    EXPECT_TRUE(inView({150, 50}));
    EXPECT_TRUE(inView({75, 25}));
    // Zooming out goes by halves, thirds, quarters, sixths and eighths.
    const double zoomsOut[] = {1.0, 0.5, 1.0 / 3, 0.25, 1.0 / 6, 0.125, 0.125};
    view->setZoom(2);
    for (const double zoom : zoomsOut) {
        view->zoomOut();
        EXPECT_DOUBLE_EQ(view->zoom(), zoom);
    }
    EXPECT_EQ(window->zoomLabel()->text(), QString::fromUtf8("Zoom 1/8\u00D7"));
    view->zoomIn();
    EXPECT_DOUBLE_EQ(view->zoom(), 1.0 / 6);
}

TEST_F(StepViewTest, ClickingTheChartMovesTheTimelineAndTheChartMarksIt) {
    show(inputs(DrawingMethod::ThickParallel, U"4 2", U"20 8"));
    ErrorPlotView* plot = window->errorPlotView();
    ASSERT_TRUE(plot->isVisible());
    EXPECT_EQ(plot->plot().cellCount(), window->tracedLine().trace.cells.size());
    const int middle = plot->height() / 2;
    QTest::mouseClick(plot, Qt::LeftButton, {}, QPoint(static_cast<int>(plot->cellX(10)), middle));
    EXPECT_EQ(window->timeline()->position(), 11);
    EXPECT_EQ(window->decision("Cell"), "10 (11th of 119)");
    // A drag goes on choosing.
    const QPointF to(plot->cellX(40), middle);
    QMouseEvent move(QEvent::MouseMove, to, plot->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(plot, &move);
    EXPECT_EQ(window->timeline()->position(), 41);

    // The current cell's bar runs down the chart, dark on the light ground.
    const QImage image = plot->grab().toImage();
    const int x = static_cast<int>(std::lround(plot->cellX(40)));
    int dark = 0;
    const int top = plot->height() / 4;
    const int bottom = plot->height() * 3 / 4;
    for (int y = top; y < bottom; ++y) dark += qGray(image.pixel(x, y)) < 96;
    EXPECT_EQ(dark, bottom - top);
    int darkElsewhere = 0;
    const int away = static_cast<int>(std::lround(plot->cellX(70)));
    for (int y = top; y < bottom; ++y) darkElsewhere += qGray(image.pixel(away, y)) < 96;
    EXPECT_LT(darkElsewhere, (bottom - top) / 2);
}

// The axis numbers sit whole left of the chart: the limit 187.96808 of the
// default line is the widest; a capped limit and a long walk's errors.
TEST_F(StepViewTest, TheChartsAxisNumbersAreNotCutOff) {
    for (const auto& [end, thickness] : {std::pair{U"20 8", U"5.5"}, std::pair{U"1000 300", U"100"}}) {
        show(inputs(DrawingMethod::ThickPerpendicular, U"4 2", end, thickness));
        ErrorPlotView* plot = window->errorPlotView();
        const QImage image = plot->grab().toImage();
        const QRgb ground = image.pixel(1, image.height() - 1);
        const int left = static_cast<int>(std::floor(plot->cellX(0)));
        const auto inkIn = [&](int x) {
            for (int y = 0; y < image.height(); ++y)
                if (image.pixel(x, y) != ground) return true;
            return false;
        };
        // Nothing touches the left edge, and the numbers have ink left of
        // the curves.
        EXPECT_FALSE(inkIn(0)) << toQString(thickness).toStdString();
        int inked = 0;
        for (int x = 0; x < left - 2; ++x) inked += inkIn(x);
        EXPECT_GT(inked, 0) << toQString(thickness).toStdString();
    }
}

TEST_F(StepViewTest, FillLeavesNoNumberBesideTheSquareAndNoColourWhenOff) {
    const GridPoint p = showWideNumbers();
    ASSERT_TRUE(squareInView(p));
    StepGridView* view = window->gridView();
    const QPoint centre = view->widgetPoint(p);
    const int z = 3;
    // The picture pixels right of the square, up to the next cell, where
    // the number's text reaches; the joining line's row excepted.
    const auto besideInk = [&](const QImage& image) {
        int ink = 0;
        for (int dx = 10; dx <= 14; ++dx)
            for (int dy = -6; dy <= 4; ++dy)
                if (dy != 0) ink += image.pixel(centre + QPoint(dx * z, dy * z)) != kWhite;
        return ink;
    };
    const QPoint inside = centre + QPoint(-8 * z, -8 * z);
    EXPECT_GT(besideInk(shownGrid()), 0);
    EXPECT_EQ(shownGrid().pixel(inside), kWhite);
    view->setFilled(true);
    EXPECT_EQ(besideInk(shownGrid()), 0);
    EXPECT_EQ(shownGrid().pixel(inside), 0xFF000000);
    view->setFilled(false);
    EXPECT_GT(besideInk(shownGrid()), 0);
    EXPECT_EQ(shownGrid().pixel(inside), kWhite);
}

TEST_F(StepViewTest, TheCurrentCellsFrameLeavesAWideNumbersInk) {
    const GridPoint p = showWideNumbers();
    ASSERT_TRUE(squareInView(p));
    const QImage plain = shownGrid();
    window->timeline()->setPosition(126);
    ASSERT_TRUE(squareInView(p));
    const QImage framed = shownGrid();
    // The frame's right side, where "125" runs out of the square; the
    // joining line to the next cell, drawn with it, left out.
    const QRect box = square(p);
    int ink = 0;
    int frame = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.right() + 1; x <= box.right() + 9; ++x) {
            if (std::abs(y - box.center().y()) <= 3) continue;
            if (qGray(plain.pixel(x, y)) < 160) {
                ++ink;
                EXPECT_EQ(framed.pixel(x, y), plain.pixel(x, y)) << x << ", " << y;
            }
            frame += framed.pixel(x, y) != plain.pixel(x, y);
        }
    EXPECT_GT(ink, 0);
    EXPECT_GT(frame, 0);
}

// Zoomed out to 1/k, a device pixel shows the picture pixel in the middle of
// its k x k block: where that pixel lies on a cell's outline the device pixel
// is the outline's black, and where it lies on the current cell's frame,
// the frame's yellow (two pixels) or black (the third), at every zoom out.
TEST_F(StepViewTest, ZoomedOutPixelsAreTheOutlinesAndTheFrameAtTheirBlocksMiddle) {
    // A thin line, black cells, grid from (0, 0): the picture begins at
    // x = -2, 12 pixels left of column 0's centre, and at y = 0, and its
    // blocks with it.
    show(inputs(DrawingMethod::ThinLine, U"0 0", U"60 20"));
    StepGridView* view = window->gridView();
    // Picture pixels of a grid point's centre: 25 apart from (10, H - 10),
    // H = 25 * 22 + 11 for the rows 0 to 22 the grid grows to.
    const auto centre = [](GridPoint p) { return QPoint(p.x * 25 + 10, 25 * 22 + 11 - p.y * 25 - 10); };
    const GridPoint current = cell(30).point;
    const GridPoint other = cell(27).point;
    int outlines = 0;
    int frames = 0;
    for (const int k : {2, 3, 4, 6, 8}) {
        view->setZoom(1.0 / k);
        window->timeline()->setPosition(30);
        window->timeline()->setPosition(31);
        const QImage image = shownGrid();
        // The device pixel of a picture pixel, from where the current
        // cell's centre shows; the picture pixel a device pixel shows.
        const QPoint at = view->widgetPoint(current);
        const QPoint c = centre(current);
        const auto device = [&](QPoint picture) {
            return at + QPoint((picture.x() + 2) / k - (c.x() + 2) / k, picture.y() / k - c.y() / k);
        };
        const auto sampleX = [&](int picture) { return (picture + 2) / k * k + k / 2 - 2; };
        const auto sampleY = [&](int picture) { return picture / k * k + k / 2; };
        // Each block whose middle lies on a side of the square of the cell
        // centred at q, grown by `by`, away from the joining lines through
        // the centre: calls check(device pixel).
        const auto onSides = [&](QPoint q, int by, auto check) {
            const int low = -10 - by;
            const int high = 9 + by;
            for (int y = q.y() + low; y <= q.y() + high; ++y)
                for (int x = q.x() + low; x <= q.x() + high; ++x) {
                    const int dx = x - q.x();
                    const int dy = y - q.y();
                    const bool side = dx == low || dx == high || dy == low || dy == high;
                    const bool nearLine = std::abs(dx) <= 5 || std::abs(dy) <= 5;
                    if (side && !nearLine && sampleX(x) == x && sampleY(y) == y) check(device({x, y}));
                }
        };
        onSides(centre(other), 0, [&](QPoint d) {
            EXPECT_EQ(image.pixel(d), 0xFF000000) << "outline at 1/" << k;
            ++outlines;
        });
        for (const int by : {1, 2})
            onSides(c, by, [&](QPoint d) {
                EXPECT_EQ(image.pixel(d), qRgb(0xF0, 0xE4, 0x42)) << "frame at 1/" << k;
                ++frames;
            });
        onSides(c, 3, [&](QPoint d) {
            EXPECT_EQ(image.pixel(d), 0xFF000000) << "frame's edge at 1/" << k;
            ++frames;
        });
    }
    EXPECT_GT(outlines, 0);
    EXPECT_GT(frames, 0);
}

TEST_F(StepViewTest, FilledNumbersOfFiveDigitsStayInsideTheirSquareAtEveryZoom) {
    show(inputs(DrawingMethod::ThickPerpendicular, U"0 0", U"300 100", U"40"));
    StepGridView* view = window->gridView();
    view->setFilled(true);
    // Cell 10000 made current, which the view keeps in view.
    ASSERT_GT(window->tracedLine().trace.cells.size(), 10001u);
    const GridPoint p = cell(10000).point;
    const QRgb fill = qRgb(cell(10000).colour.red(), cell(10000).colour.green(), cell(10000).colour.blue());
    for (const double zoom : {0.125, 0.5, 1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 8.0, 10.0, 12.0}) {
        view->setZoom(zoom);
        window->timeline()->setPosition(10000);
        window->timeline()->setPosition(10001);
        if (zoom < 1) {
            EXPECT_FALSE(view->fillNumbersShown());
            EXPECT_TRUE(window->zoomLabel()->text().contains("left out"));
            continue;
        }
        const QRect box = square(p);
        ASSERT_TRUE(view->viewport()->rect().contains(box)) << zoom;
        const QImage image = shownGrid();
        // The square is filled with its colour under the run's tint; inside
        // its outermost pixel a margin of that colour runs all round.
        const QRgb shown = image.pixel(box.topLeft() + QPoint(1, 1));
        EXPECT_LE(std::abs(qGray(shown) - qGray(fill)), 48) << zoom;
        const int margin = std::max(2, static_cast<int>(zoom));
        int stray = 0;
        int ink = 0;
        for (int y = box.top() + 1; y < box.bottom(); ++y)
            for (int x = box.left() + 1; x < box.right(); ++x) {
                const bool edge = x < box.left() + margin || x > box.right() - margin ||
                                  y < box.top() + margin || y > box.bottom() - margin;
                const bool plain = image.pixel(x, y) == shown;
                if (edge)
                    stray += !plain;
                else
                    ink += !plain;
            }
        EXPECT_EQ(stray, 0) << zoom;
        if (zoom >= 3) {
            EXPECT_TRUE(view->fillNumbersShown()) << zoom;
            EXPECT_GT(ink, 0) << zoom;
        }
        if (!view->fillNumbersShown()) {
            EXPECT_EQ(ink, 0) << zoom;
            EXPECT_TRUE(window->zoomLabel()->text().contains("left out"));
        }
    }
}

TEST_F(StepViewTest, RingsNeverCoverACellsNumber) {
    // Numbers of one, two and three digits, every cell ringed.
    show(inputs(DrawingMethod::ThickPerpendicular, U"4 2", U"20 8", U"7"));
    StepGridView* view = window->gridView();
    view->setZoom(3);
    GridOverlay overlay;
    for (const TraceCell& c : window->tracedLine().trace.cells)
        overlay.marks.push_back({c.point, Colour{0x005ED5}, true});
    const QImage before = shownGrid();
    view->setOverlay(overlay);
    const QImage after = shownGrid();
    int checked = 0;
    int widest = 0;
    for (const TraceCell& c : window->tracedLine().trace.cells) {
        const QRect box = square(c.point);
        if (!view->viewport()->rect().contains(box)) continue;
        ++checked;
        widest = std::max(widest, c.number);
        int ink = 0;
        int ringed = 0;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x) {
                const bool dark = qGray(before.pixel(x, y)) < 160;
                if (dark) ink += before.pixel(x, y) != after.pixel(x, y);
                ringed += after.pixel(x, y) == qRgb(0xD5, 0x5E, 0x00);
            }
        EXPECT_EQ(ink, 0) << c.number;
        EXPECT_GT(ringed, 0) << c.number;
    }
    EXPECT_GT(checked, 30);
    EXPECT_GE(widest, 100);
}

// At the window's first size the panel shows all the lines of every
// position of these drawings, and the runs table some rows beside.
TEST_F(StepViewTest, AtTheFirstSizeThePanelShowsEveryLineAtOnce) {
    for (const StepTexts& texts :
         {inputs(DrawingMethod::ThinLine, U"4 2", U"20 8"), inputs(DrawingMethod::ThickPerpendicular, U"4 2", U"20 8"),
          inputs(DrawingMethod::ThickParallel, U"4 2", U"20 8"),
          inputs(DrawingMethod::ThickParallel, U"4 2", U"8 5", U"1.9")}) {
        show(texts);
        QTableWidget* panel = window->decisionsPanel();
        QTableView* runs = window->runsTable();
        EXPECT_GE(runs->viewport()->height(), 4 * runs->rowHeight(0));
        for (int shown = 0; shown <= window->timeline()->cellCount(); ++shown) {
            window->timeline()->setPosition(shown);
            QApplication::processEvents();
            int height = 0;
            for (int row = 0; row < panel->rowCount(); ++row) height += panel->rowHeight(row);
            ASSERT_LE(height, panel->viewport()->height())
                << methodKey(texts.method) << ", position " << shown;
        }
    }
}

TEST_F(StepViewTest, EveryPanelLineIsTallEnoughForItsText) {
    // In a window lower than its first size the lines of the double step of
    // run 3 outgrow the panel, whose scroll bar then narrows the values'
    // column.
    show(inputs(DrawingMethod::ThickPerpendicular, U"4 2", U"20 8"));
    window->resize(1100, 600);
    QApplication::processEvents();
    QTableWidget* panel = window->decisionsPanel();
    for (const int shown : {0, 18, 105, 1}) {
        window->timeline()->setPosition(shown);
        // The layout shows or hides the scroll bar, the header then resizes
        // the column, and the lines are sized again: an event loop pass each.
        for (int pass = 0; pass < 3; ++pass) QApplication::processEvents();
        if (shown == 18) {
            EXPECT_TRUE(panel->verticalScrollBar()->isVisible());
        }
        std::vector<int> heights;
        for (int row = 0; row < panel->rowCount(); ++row) heights.push_back(panel->rowHeight(row));
        // Sized again for the column as it is now, no line changes.
        panel->resizeRowsToContents();
        for (int row = 0; row < panel->rowCount(); ++row)
            EXPECT_EQ(heights[static_cast<std::size_t>(row)], panel->rowHeight(row))
                << "position " << shown << ": " << panel->item(row, 0)->text().toStdString() << " | "
                << panel->item(row, 1)->text().toStdString();
    }
}

TEST_F(StepViewTest, AnEmptyRunStaysChosenInTheRunsTable) {
    // Run 5 of this thin perpendicular walk paints no cell.
    show(inputs(DrawingMethod::ThickPerpendicular, U"0 0", U"20 7", U"0.5"));
    const WalkTrace& trace = window->tracedLine().trace;
    ASSERT_GT(trace.runs.size(), 6u);
    ASSERT_EQ(trace.runs[5].cellCount, 0);
    QTableView* table = window->runsTable();
    EXPECT_EQ(table->model()->index(5, 3).data().toString(), "none");
    table->selectRow(5);
    EXPECT_EQ(table->currentIndex().row(), 5);
    // The timeline shows the cell the next run begins with, and the panel
    // says why the run chosen has none.
    EXPECT_EQ(window->timeline()->position(), trace.runs[6].firstCell + 1);
    const QString why = window->decision("Run chosen");
    EXPECT_TRUE(why.startsWith("5 (6th of ")) << why.toStdString();
    EXPECT_TRUE(why.contains(" paints no cell: its first distance ")) << why.toStdString();
    EXPECT_TRUE(why.endsWith("\u2192 the run ends; shown: the cell the next run begins with"))
        << why.toStdString();
    EXPECT_TRUE(window->decision("Cell").startsWith(QString::number(trace.runs[6].firstCell) + " ("));
    // Stepping on follows the cells' runs again.
    window->timeline()->next();
    EXPECT_EQ(table->currentIndex().row(), cell(trace.runs[6].firstCell + 1).run);
    EXPECT_EQ(window->decision("Run chosen"), "");
}

TEST_F(StepViewTest, RunsTableColumnsAreChosenFromItsHeader) {
    show(inputs(DrawingMethod::ThickPerpendicular, U"4 2", U"20 8"));
    QHeaderView* header = window->runsTable()->horizontalHeader();
    ASSERT_EQ(header->count(), 10);
    QStringList offered;
    // The menu is modal: it is answered once it shows.
    QTimer::singleShot(0, [&offered] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        for (const QAction* action : menu->actions()) offered << action->text();
        menu->actions()[4]->trigger();
        menu->close();
    });
    emit header->customContextMenuRequested(QPoint(5, 5));
    EXPECT_EQ(offered, (QStringList{"Run", "Step", "Start", "Cells", "Line error", "Perp. error",
                                    "Thickness", "Limit", "Spine step", "Ended by"}));
    EXPECT_TRUE(header->isSectionHidden(4));
    EXPECT_FALSE(header->isSectionHidden(5));
}

// The widths are first measured on the rows at the top; the last rows, a
// thousand runs on, hold wider numbers, and their columns grow to them.
TEST_F(StepViewTest, RunsTableColumnsHoldTheRowsScrolledTo) {
    show(inputs(DrawingMethod::ThickPerpendicular, U"4 2", U"20 8"));
    window->timeline()->first();
    window->startEdit()->setText("0 0");
    window->endEdit()->setText("1000 300");
    window->thicknessEdit()->setText("3");
    QTableView* table = window->runsTable();
    const int last = table->model()->rowCount() - 1;
    ASSERT_GT(last, 1000);
    window->timeline()->last();
    QApplication::processEvents();
    ASSERT_EQ(table->currentIndex().row(), last);
    const QAbstractItemView& view = *table;
    QHeaderView* header = table->horizontalHeader();
    for (int column = 0; column < header->count(); ++column)
        EXPECT_GE(header->sectionSize(column), view.sizeHintForIndex(table->model()->index(last, column)).width())
            << table->model()->index(last, column).data().toString().toStdString();
}

TEST_F(StepViewTest, SweepChartDialogFitsTheScreen) {
    show(inputs(DrawingMethod::ThickPerpendicular, U"4 2", U"20 8", U"2"));
    window->sweepChartAction()->trigger();
    ASSERT_NE(window->sweepChartDialog(), nullptr);
    const QSize room = window->screen()->availableGeometry().size();
    const QSize size = window->sweepChartDialog()->size();
    EXPECT_LE(size.width(), room.width());
    EXPECT_LE(size.height(), room.height());
    EXPECT_GE(size.height(), std::min(room.height() - 60, 1000));
}

// The help and the sweep chart each close by one button worded as the
// page's dialogs word it.
TEST_F(StepViewTest, TheDialogsCloseByOneButtonWordedAsThePages) {
    show(inputs(DrawingMethod::ThickPerpendicular, U"4 2", U"20 8", U"2"));
    window->helpAction()->trigger();
    window->sweepChartAction()->trigger();
    for (QDialog* dialog : {static_cast<QDialog*>(window->helpDialog()),
                            static_cast<QDialog*>(window->sweepChartDialog())}) {
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(dialog->isVisible());
        const QList<QPushButton*> buttons = dialog->findChildren<QPushButton*>();
        ASSERT_EQ(buttons.size(), 1);
        EXPECT_EQ(buttons[0]->text(), "Close");
        buttons[0]->click();
        EXPECT_FALSE(dialog->isVisible());
    }
}

TEST(SweepChartTest, SeriesDifferInColourDashAndMarkerWithTheLegendBelow) {
    SweepInputs inputs;
    inputs.thickness = 3.0f;
    inputs.length = 20;
    const auto sweep = sweepAngles(inputs);
    ASSERT_TRUE(std::holds_alternative<Sweep>(sweep));
    for (const SweepChartKind kind : {SweepChartKind::paintedAndIdeal, SweepChartKind::missingAndExtra}) {
        const std::unique_ptr<QChart> chart = sweepChart(std::get<Sweep>(sweep), kind);
        const QList<QAbstractSeries*> series = chart->series();
        ASSERT_EQ(series.size(), 6);
        for (qsizetype i = 0; i < series.size(); ++i)
            for (qsizetype j = i + 1; j < series.size(); ++j) {
                const auto* a = static_cast<QLineSeries*>(series[i]);
                const auto* b = static_cast<QLineSeries*>(series[j]);
                const std::string names = (a->name() + " / " + b->name()).toStdString();
                // A colour for each method, a dash for each figure; the
                // markers always differ.
                const bool sameMethod = a->name().section(':', 0, 0) == b->name().section(':', 0, 0);
                const bool sameFigure = a->name().section(':', 1) == b->name().section(':', 1);
                EXPECT_EQ(a->pen().color() == b->pen().color(), sameMethod) << names;
                EXPECT_EQ(a->pen().style() == b->pen().style(), sameFigure) << names;
                EXPECT_FALSE(a->lightMarker().isNull()) << names;
                EXPECT_NE(a->lightMarker(), b->lightMarker()) << names;
            }
        EXPECT_EQ(chart->legend()->alignment(), Qt::AlignBottom);
        EXPECT_EQ(chart->legend()->markerShape(), QLegend::MarkerShapeFromSeries);
    }
}

}  // namespace
