// The Step Through window driven as a user drives it, headless: what it
// shows after opening, moving the slider, pressing its keys, dragging an
// end point and zooming.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProgressDialog>
#include <QPushButton>
#include <QSlider>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <functional>

#include "gifreading.h"
#include "printers.h"
#include "refusedsave.h"
#include "mainwin/qt/picturemenu.h"
#include "shownwindow.h"
#include "stepwin/decisions.h"
#include "stepwin/qt/errorplotview.h"
#include "stepwin/qt/stepexport.h"
#include "stepwin/qt/stepgridview.h"
#include "stepwin/qt/stepthroughlauncher.h"
#include "stepwin/qt/stepthroughwindow.h"
#include "stepwin/qt/steptimeline.h"

namespace {

constexpr QRgb kSilver = 0xFFC0C0C0;
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kCurrentMark = 0xFFF0E442;  // the yellow of the current cell's frame

class StepThroughTest : public ShownWindowTest {
protected:
    void SetUp() override {
        ShownWindowTest::SetUp();
        launcher = std::make_unique<StepThroughLauncher>(*form, U'.');
    }

    StepThroughWindow* open() {
        form->pictureMenu()->stepThroughAction()->trigger();
        StepThroughWindow* window = launcher->window();
        if (window) {
            window->resize(1100, 860);
            QApplication::processEvents();
            window->gridView()->fitLine();
        }
        return window;
    }

    // What the grid shows at a device pixel, painted afresh.
    static QRgb shownPixel(StepGridView* view, QPoint at) {
        return view->viewport()->grab().toImage().pixel(at);
    }

    // The left outline of p's cell, as shown.
    static QRgb leftOutline(StepGridView* view, GridPoint p) {
        const QPoint centre = view->widgetPoint(p);
        return shownPixel(view, centre - QPoint(10 * view->zoom(), 0));
    }

    static void sendMouse(QWidget* to, QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
        QMouseEvent event(type, at, to->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(to, &event);
    }

    std::unique_ptr<StepThroughLauncher> launcher;
};

TEST_F(StepThroughTest, OpensWithTheMainWindowsInputsAndTheLastMethod) {
    form->startedbx->setText("3  1");
    form->ThickParBtn->click();
    StepThroughWindow* window = open();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->methodBox()->currentText(), "Thick (par)");
    EXPECT_EQ(window->startEdit()->text(), "3  1");
    EXPECT_EQ(window->endEdit()->text(), "20  8");
    // All cells shown, the last one current.
    const int cells = static_cast<int>(window->tracedLine().trace.cells.size());
    EXPECT_EQ(window->timeline()->position(), cells);
    EXPECT_EQ(window->decision("Cell"),
              QStringLiteral("%1 (%2th of %2)").arg(cells - 1).arg(cells));
}

TEST_F(StepThroughTest, OpensWithThickPerpWhenNoButtonWasPressedAndByCtrlT) {
    QApplication::setActiveWindow(form.get());
    QTest::keyClick(form->startedbx, Qt::Key_T, Qt::ControlModifier);
    StepThroughWindow* window = launcher->window();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->methodBox()->currentText(), "Thick (perp)");
    EXPECT_EQ(window->tracedLine().trace.cells.size(), 105u);
    // Ctrl+T typed nothing into the edit box.
    EXPECT_EQ(form->startedbx->text(), "4  2");
}

TEST_F(StepThroughTest, SliderShowsTheCellsUpToTheCurrentOneAndItsDecisions) {
    StepThroughWindow* window = open();
    ASSERT_NE(window, nullptr);
    StepGridView* view = window->gridView();
    window->timeline()->slider()->setValue(7);
    // Cell 6 at (5, 2), the first of run 2: the spine handed it the line
    // error 12; its distance term is -12.
    EXPECT_EQ(window->decision("Cell"), "6 (7th of 105)");
    EXPECT_EQ(window->decision("Grid point"), "(5, 2)");
    EXPECT_EQ(window->decision("Run"), "1 (2nd of 19)");
    EXPECT_EQ(window->decision("Line error (spine)"), "12");
    EXPECT_EQ(window->decision("Perpendicular error"), "0");
    EXPECT_EQ(window->decision("Distance test"),
              QString::fromUtf8("distance \u221212 \u2264 limit 187.97 \u2192 paint this cell"));
    EXPECT_EQ(window->decision("Spine step"), "1 (2nd of 17): diagonal step");
    // Run 1 is shown as painted; the current cell is framed just outside
    // its square (above the red link, which the frame leaves alone); cell 7
    // at (5, 3) is not shown yet.
    EXPECT_EQ(leftOutline(view, {2, 7}), kSilver);
    EXPECT_EQ(shownPixel(view, view->widgetPoint({5, 2}) - QPoint(11 * view->zoom(), 5 * view->zoom())),
              kCurrentMark);
    EXPECT_EQ(leftOutline(view, {5, 3}), kWhite);
    window->timeline()->slider()->setValue(8);
    EXPECT_NE(leftOutline(view, {5, 3}), kWhite);
    EXPECT_EQ(shownPixel(view, view->widgetPoint({5, 3}) - QPoint(11 * view->zoom(), 5 * view->zoom())),
              kCurrentMark);
    // Back again: it is gone.
    window->timeline()->slider()->setValue(7);
    EXPECT_EQ(leftOutline(view, {5, 3}), kWhite);
    // The runs table follows the current run.
    EXPECT_EQ(window->runsTable()->currentIndex().row(), 1);
}

TEST_F(StepThroughTest, ChoosingARunInTheTableJumpsToItsFirstCell) {
    StepThroughWindow* window = open();
    ASSERT_NE(window, nullptr);
    QTableView* runs = window->runsTable();
    ASSERT_EQ(runs->model()->rowCount(), 19);
    // Run 5 is the extra run of step 3, cells 23 to 27.
    EXPECT_EQ(runs->model()->index(4, 1).data().toString(), "3 (extra)");
    EXPECT_EQ(runs->model()->index(4, 3).data().toString(), QString::fromUtf8("23\u201327"));
    runs->setCurrentIndex(runs->model()->index(4, 0));
    EXPECT_EQ(window->timeline()->position(), 24);
    EXPECT_EQ(window->decision("Cell"), "23 (24th of 105)");
    EXPECT_EQ(window->decision("Spine step"), "3 (4th of 17): extra run of step 3");
    EXPECT_EQ(window->decision("Double step"), "this is its extra run");
}

TEST_F(StepThroughTest, KeysStepByCellAndByRun) {
    StepThroughWindow* window = open();
    ASSERT_NE(window, nullptr);
    StepGridView* view = window->gridView();
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Home);
    EXPECT_EQ(window->timeline()->position(), 0);
    EXPECT_EQ(window->decision("Cell"), "none yet: the set-up");
    QTest::keyClick(view, Qt::Key_Right);
    QTest::keyClick(view, Qt::Key_Right);
    EXPECT_EQ(window->decision("Cell"), "1 (2nd of 105)");
    QTest::keyClick(view, Qt::Key_Left);
    EXPECT_EQ(window->decision("Cell"), "0 (1st of 105)");
    // Run 2 begins with cell 6, run 3 with cell 12.
    QTest::keyClick(view, Qt::Key_PageDown);
    EXPECT_EQ(window->decision("Cell"), "6 (7th of 105)");
    QTest::keyClick(view, Qt::Key_PageDown);
    EXPECT_EQ(window->decision("Cell"), "12 (13th of 105)");
    QTest::keyClick(view, Qt::Key_Right);
    QTest::keyClick(view, Qt::Key_PageUp);
    EXPECT_EQ(window->decision("Cell"), "12 (13th of 105)");
    QTest::keyClick(view, Qt::Key_PageUp);
    EXPECT_EQ(window->decision("Cell"), "6 (7th of 105)");
    QTest::keyClick(view, Qt::Key_End);
    EXPECT_EQ(window->decision("Cell"), "104 (105th of 105)");
    QTest::keyClick(view, Qt::Key_Space);
    EXPECT_TRUE(window->timeline()->playing());
    // Playing from the end starts over.
    EXPECT_EQ(window->timeline()->position(), 0);
    QTest::keyClick(view, Qt::Key_Space);
    EXPECT_FALSE(window->timeline()->playing());
}

TEST_F(StepThroughTest, KeysInTheEditBoxesStayTheEditBoxes) {
    StepThroughWindow* window = open();
    ASSERT_NE(window, nullptr);
    window->timeline()->setPosition(50);
    window->endEdit()->setFocus();
    window->endEdit()->setCursorPosition(0);
    QTest::keyClick(window->endEdit(), Qt::Key_Right);
    QTest::keyClick(window->endEdit(), Qt::Key_End);
    EXPECT_EQ(window->timeline()->position(), 50);
    EXPECT_EQ(window->endEdit()->cursorPosition(), window->endEdit()->text().size());
}

TEST_F(StepThroughTest, DraggingTheEndCellMovesTheEndAndRedraws) {
    form->ThinBtn->click();
    StepThroughWindow* window = open();
    ASSERT_NE(window, nullptr);
    StepGridView* view = window->gridView();
    QWidget* viewport = view->viewport();
    const QPoint from = view->widgetPoint({20, 8});
    const QPoint to = view->widgetPoint({22, 10});
    sendMouse(viewport, QEvent::MouseButtonPress, from, Qt::LeftButton);
    sendMouse(viewport, QEvent::MouseMove, view->widgetPoint({21, 9}), Qt::LeftButton);
    sendMouse(viewport, QEvent::MouseMove, to, Qt::LeftButton);
    // The grid follows every move; the panels wait for the drag to rest,
    // and follow at the latest when it ends.
    EXPECT_EQ(window->tracedLine().trace.cells.size(), 19u);
    sendMouse(viewport, QEvent::MouseButtonRelease, to, Qt::NoButton);
    EXPECT_EQ(window->endEdit()->text(), "22  10");
    EXPECT_EQ(window->runsTable()->model()->rowCount(), decisionRowCount(window->tracedLine()));
    EXPECT_EQ(window->errorPlotView()->plot().cellCount(), 19u);
    // The thin line now has 19 columns, all shown; the last cell is the new end.
    EXPECT_EQ(window->tracedLine().trace.cells.size(), 19u);
    EXPECT_EQ(window->decision("Grid point"), "(22, 10)");
    EXPECT_EQ(leftOutline(view, {22, 10}), kBlack);
    EXPECT_EQ(leftOutline(view, {20, 8}), kWhite);
    // A drag held still shows its line in the panels before it ends.
    const QPoint further = view->widgetPoint({23, 11});
    sendMouse(viewport, QEvent::MouseButtonPress, to, Qt::LeftButton);
    sendMouse(viewport, QEvent::MouseMove, further, Qt::LeftButton);
    QTRY_COMPARE(window->decision("Grid point"), QString("(23, 11)"));
    EXPECT_EQ(window->runsTable()->model()->rowCount(), decisionRowCount(window->tracedLine()));
    sendMouse(viewport, QEvent::MouseButtonRelease, further, Qt::NoButton);
}

TEST_F(StepThroughTest, DraggingTheBackgroundScrolls) {
    StepThroughWindow* window = open();
    ASSERT_NE(window, nullptr);
    StepGridView* view = window->gridView();
    view->setZoom(6);
    const QPoint before = view->widgetPoint({10, 10});
    const QPoint grab = view->widgetPoint({12, 12}) + QPoint(3 * 12, 0);  // between cells
    sendMouse(view->viewport(), QEvent::MouseButtonPress, grab, Qt::LeftButton);
    sendMouse(view->viewport(), QEvent::MouseMove, grab + QPoint(-40, 30), Qt::LeftButton);
    sendMouse(view->viewport(), QEvent::MouseButtonRelease, grab + QPoint(-40, 30), Qt::NoButton);
    EXPECT_EQ(view->widgetPoint({10, 10}), before + QPoint(-40, 30));
}

TEST_F(StepThroughTest, ZoomKeepsWholePixelsAndReachesEveryCell) {
    StepThroughWindow* window = open();
    ASSERT_NE(window, nullptr);
    StepGridView* view = window->gridView();
    view->setZoom(3);
    // Ctrl+wheel over cell (12, 5) zooms in and keeps the cell under the
    // pointer.
    const QPointF over = view->widgetPoint({12, 5});
    ASSERT_TRUE(view->viewport()->rect().contains(over.toPoint()));
    QWheelEvent wheel(over, view->viewport()->mapToGlobal(over), {}, {0, 120}, Qt::NoButton,
                      Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view->viewport(), &wheel);
    EXPECT_EQ(view->zoom(), 4);
    EXPECT_LE((view->widgetPoint({12, 5}) - over.toPoint()).manhattanLength(), 4);
    // A cell's outline is as many device pixels wide as the zoom, its inside
    // white; widgetPoint gives the middle of the centre pixel.
    const QPoint outline = view->widgetPoint({12, 5}) - QPoint(40 + 2, 0);
    for (int dx = 0; dx < 4; ++dx) EXPECT_EQ(shownPixel(view, outline + QPoint(dx, 0)), kSilver) << dx;
    EXPECT_EQ(shownPixel(view, outline + QPoint(4, 0)), kWhite);
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Plus);
    EXPECT_EQ(view->zoom(), 5);
    QTest::keyClick(view, Qt::Key_Minus);
    EXPECT_EQ(view->zoom(), 4);
    // Fit: the whole drawing is in view.
    view->fitLine();
    const QRect inView = view->viewport()->rect();
    EXPECT_TRUE(inView.contains(view->widgetPoint({4, 2})));
    EXPECT_TRUE(inView.contains(view->widgetPoint({18, 13})));
    EXPECT_TRUE(inView.contains(view->widgetPoint({2, 7})));
}

TEST_F(StepThroughTest, FillViewFillsTheCellsWithTheirColour) {
    StepThroughWindow* window = open();
    ASSERT_NE(window, nullptr);
    StepGridView* view = window->gridView();
    view->setZoom(3);
    const QPoint inside = view->widgetPoint({12, 5}) - QPoint(8 * view->zoom(), 0);
    EXPECT_EQ(shownPixel(view, inside), kWhite);
    view->setFilled(true);
    EXPECT_EQ(shownPixel(view, inside), kSilver);
    // A cell not shown yet stays unfilled.
    window->timeline()->setPosition(3);
    EXPECT_EQ(shownPixel(view, inside), kWhite);
}

TEST_F(StepThroughTest, LinesInOtherOctantsAreReflected) {
    StepThroughWindow* window = open();
    ASSERT_NE(window, nullptr);
    window->endEdit()->setText("-10  5");
    EXPECT_TRUE(window->noteLabel()->text().contains("the band lies on the right"))
        << window->noteLabel()->text().toStdString();
    // The spine ends at the end point, left of column 0, in view once fitted.
    const WalkTrace& trace = window->tracedLine().trace;
    EXPECT_EQ(trace.runs.back().start, (GridPoint{-10, 5}));
    window->gridView()->fitLine();
    for (const TraceCell& cell : trace.cells)
        EXPECT_TRUE(window->gridView()->viewport()->rect().contains(
            window->gridView()->widgetPoint(cell.point)));
    // The main window still refuses such a line.
    EXPECT_EQ(form->endedbx->text(), "20  8");
}

TEST_F(StepThroughTest, FallbackOfATextIsShown) {
    form->thickedbx->setText("5,5");
    StepThroughWindow* window = open();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->noteLabel()->text().contains(QString::fromUtf8("\u201C5,5\u201D read as 3")))
        << window->noteLabel()->text().toStdString();
    EXPECT_EQ(window->tracedLine().line.thickness, 3.0f);
}

TEST_F(StepThroughTest, GifReadsBackFrameByFrameWithItsDelays) {
    form->ThinBtn->click();
    StepThroughWindow* window = open();
    ASSERT_NE(window, nullptr);
    const ReadGif gif = readGif(window->animationAsGif(false, 120));
    ASSERT_TRUE(gif.ok);
    // The empty grid, then one frame per cell of the 17.
    ASSERT_EQ(gif.frames.size(), 18u);
    EXPECT_EQ(gif.delays.front(), 12);
    EXPECT_EQ(gif.delays[16], 12);
    EXPECT_EQ(gif.delays.back(), 200);  // held for 2 s
    const QImage last = QImage::fromData(window->pictureAsPng()).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(gif.frames.back(), last);
    const QImage third = QImage::fromData(stepPictureAsPng(window->tracedLine(), 3));
    EXPECT_EQ(gif.frames[3], third.convertToFormat(QImage::Format_RGB32));

    const ReadGif perRun = readGif(window->animationAsGif(true, 50));
    ASSERT_TRUE(perRun.ok);
    EXPECT_EQ(perRun.frames.size(), 2u);  // the empty grid and the thin line's one run
}

TEST_F(StepThroughTest, EveryGifFrameIsThePictureOfItsCells) {
    // Thickness 0: 9 cells in 19 runs, most of them empty, whose links come
    // with the cells after them.
    form->thickedbx->setText("0");
    StepThroughWindow* window = open();
    ASSERT_NE(window, nullptr);
    const TracedLine& traced = window->tracedLine();
    ASSERT_EQ(traced.trace.cells.size(), 9u);
    const ReadGif gif = readGif(window->animationAsGif(false, 100));
    ASSERT_TRUE(gif.ok);
    ASSERT_EQ(gif.frames.size(), 10u);
    for (int shown = 0; shown <= 9; ++shown)
        EXPECT_EQ(gif.frames[static_cast<std::size_t>(shown)],
                  QImage::fromData(stepPictureAsPng(traced, shown)).convertToFormat(QImage::Format_RGB32))
            << shown;
}

// A full disk: each export keeps the old file, shows the reason and comes
// back with the name, so nothing is lost.
TEST_F(StepThroughTest, ARefusedExportKeepsTheOldFileAndOffersTheDialogAgain) {
    StepThroughWindow* window = open();
    ASSERT_NE(window, nullptr);
    const struct {
        const char* name;
        void (StepThroughWindow::*save)();
        const char* begins;
    } exports[] = {
        {"step.png", &StepThroughWindow::savePictureAs, "\x89PNG"},
        {"step.svg", &StepThroughWindow::savePictureAs, "<?xml"},
        {"step.gif", &StepThroughWindow::saveAnimationAs, "GIF89a"},
    };
    for (const auto& e : exports) {
        // A folder of its own: a file of the dialog's suggested name in it
        // would be selected while the folder loads, over the typed name.
        QTemporaryDir dir;
        const QString old = dir.filePath(QStringLiteral("old-%1").arg(e.name));
        {
            QFile file(old);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("the old file");
        }
        const QString saved = dir.filePath(e.name);
        FileSizeLimit full(64);
        RefusedSaveAnswer answer(old, saved, [&full] { full.lift(); });
        (window->*e.save)();
        full.lift();
        ASSERT_TRUE(answer.finished()) << e.name;
        EXPECT_EQ(answer.message().toStdString(), ("Cannot save " + old + ": File too large").toStdString())
            << e.name;
        EXPECT_EQ(answer.offeredName().toStdString(), QFileInfo(old).fileName().toStdString()) << e.name;
        EXPECT_EQ(answer.offeredFolder(), QDir(dir.path()).absolutePath()) << e.name;
        QFile file(old);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), "the old file") << e.name;
        QFile written(saved);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly)) << e.name;
        EXPECT_TRUE(written.readAll().startsWith(e.begins)) << e.name;
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2) << e.name;
    }
}

// Cancel in an export's progress dialog stops it: no file is left, not even
// a temporary one, and the save dialog does not come back.
TEST_F(StepThroughTest, ACancelledAnimationLeavesNoFile) {
    StepThroughWindow* window = open();
    ASSERT_NE(window, nullptr);
    QTemporaryDir dir;
    const QString path = dir.filePath("step.gif");
    QObject context;  // stops the answers when the test ends
    bool cancelled = false;
    int namesTyped = 0;
    // Each answer is given from the event loop of the dialog or of the
    // export, which takes its events before its first frame.
    std::function<void(int)> answer = [&](int triesLeft) {
        QTimer::singleShot(0, &context, [&, triesLeft] {
            if (auto* files = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                ++namesTyped;
                files->findChild<QLineEdit*>("fileNameEdit")->setText(path);
                static_cast<QDialog*>(files)->accept();
            } else if (auto* progress = window->findChild<QProgressDialog*>()) {
                progress->cancel();
                cancelled = true;
                return;
            }
            if (triesLeft > 0) answer(triesLeft - 1);
        });
    };
    answer(100000);
    window->saveAnimationAs();
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(namesTyped, 1);
    EXPECT_EQ(window->findChild<QProgressDialog*>(), nullptr);
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

}  // namespace
