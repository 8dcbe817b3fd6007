/*
 * Runs the step-by-step view of one line. An edit goes to redraw, which reads the inputs, traces
 * the line into traced_ and hands the result to the grid, timeline, runs table and chart. The
 * timeline holds the position, and its changes arrive in showPosition, which updates the grid,
 * chart, overlay, decisions and listing. The flag filling_ marks changes made by the code itself,
 * so that their signals are not taken for the user's. While an end point is dragged, the slower
 * panels wait for detailsTimer_.
 */
#include "stepwin/qt/stepthroughwindow.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QDockWidget>
#include <QFileDialog>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QShortcut>
#include <QScrollBar>
#include <QSplitter>
#include <QStatusBar>
#include <QTableView>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include "analysis/analysisstyle.h"
#include "analysis/methodanalysis.h"
#include "mainwin/inputreading.h"
#include "mainwin/qt/patternnames.h"
#include "platform/qt/messagedialog.h"
#include "platform/qt/qtcolourfont.h"
#include "platform/qt/qtext.h"
#include "platform/qt/savedialog.h"
#include "platform/qt/savefile.h"
#include "stepwin/decisions.h"
#include "platform/qt/workprogress.h"
#include "stepwin/qt/decisiontablemodel.h"
#include "stepwin/qt/errorplotview.h"
#include "stepwin/qt/stepexport.h"
#include "stepwin/stepanalysis.h"
#include "stepwin/stepcaptions.h"
#include "stepwin/stepnotes.h"
#include "stepwin/qt/stepgridview.h"
#include "stepwin/qt/stephelpdialog.h"
#include "stepwin/stepmarks.h"
#include "stepwin/stepoverlay.h"
#include "stepwin/qt/steptimeline.h"
#include "stepwin/qt/sweepchartdialog.h"
#include "stepwin/walklisting.h"

namespace {

// A panel of two columns of text, one line a row.
QTableWidget* makeTextPanel(QWidget* parent, const QString& name) {
    auto* table = new QTableWidget(0, 2, parent);
    table->horizontalHeader()->hide();
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setWordWrap(true);
    table->setFocusPolicy(Qt::NoFocus);
    table->setAccessibleName(name);
    // The lines wrap to the values' column: when its width changes (the
    // panel resized, or its scroll bar shown or hidden by a change of
    // lines) they are sized again, so that none is cut short. Queued: while
    // the header tells of the change it still reports the old width.
    QObject::connect(
        table->horizontalHeader(), &QHeaderView::sectionResized, table,
        [table] { table->resizeRowsToContents(); }, Qt::QueuedConnection);
    return table;
}

// Makes items only where a cell has none, so the items of earlier steps are reused with their old
// text, which the caller must overwrite. After it, item(row, 0) and item(row, 1) are not null for
// rows below the count.
void setRowCount(QTableWidget* table, int rows) {
    table->setRowCount(rows);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < 2; ++column)
            if (!table->item(row, column)) table->setItem(row, column, new QTableWidgetItem);
}

QLineEdit* addEdit(QToolBar* bar, const QString& caption, int width) {
    bar->addWidget(new QLabel(caption + QLatin1Char(' '), bar));
    auto* edit = new QLineEdit(bar);
    edit->setFixedWidth(width);
    edit->setAccessibleName(caption);
    bar->addWidget(edit);
    bar->addSeparator();
    return edit;
}

// The length is passed because a string_view need not end in a zero byte.
QString text(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// A legend entry: a square of the colour and its text, held together so
// that the legend breaks only between entries.
QString legendEntry(Colour c, std::string_view caption) {
    // The caption is escaped because it is plain text, while the swatch goes in as the markup it
    // is.
    return QStringLiteral("<span style=\"white-space:nowrap\">%1&nbsp;%2</span>&nbsp;&nbsp;&nbsp; ")
        .arg(colourSwatch(c), text(caption).toHtmlEscaped());
}

// A dock that can be moved, floated and closed (the View menu shows it
// again).
QDockWidget* addDock(QMainWindow& window, const QString& title, const QString& name, QWidget* content,
                     Qt::DockWidgetArea area) {
    auto* dock = new QDockWidget(title, &window);
    // Qt identifies a dock by its object name when a window's layout is saved or restored, so the
    // names have to differ within the window.
    dock->setObjectName(name);
    dock->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable |
                      QDockWidget::DockWidgetClosable);
    dock->setWidget(content);
    window.addDockWidget(area, dock);
    return dock;
}

// The listing's current line lies on a tint; the values are grey.
const QColor kListingTint(0xD6, 0xE6, 0xFF);
const QColor kListingValues(0x55, 0x55, 0x55);

// A cursor that holds all of a table cell's text.
QTextCursor cellContents(const QTextTableCell& cell) {
    // The anchor stays at the cell's first position while the cursor moves to the last, so the
    // text becomes a selection: insertText then replaces it and mergeCharFormat restyles it.
    QTextCursor cursor = cell.firstCursorPosition();
    cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return cursor;
}

}  // namespace

StepThroughWindow::StepThroughWindow(char32_t decimalSeparator, QWidget* parent)
    : QMainWindow(parent), separator_(decimalSeparator) {
    setWindowTitle(tr("Step Through"));
    // The controls come first: createActions connects to view_ and takes the toggle actions of the
    // three docks, which would still be null. The order of the last two calls sets the order of
    // the menus.
    createControls();
    createActions();
    createHelp();
    resize(1100, 720);
}

StepThroughWindow::~StepThroughWindow() = default;

void StepThroughWindow::createControls() {
    auto* bar = addToolBar(tr("Inputs"));
    bar->setMovable(false);
    bar->addWidget(new QLabel(toQString(kMethodCaption) + QLatin1Char(' '), bar));
    method_ = new QComboBox(bar);
    // Items follow the order of kDrawingMethods, so that an index in the box is also an index in
    // that array, as texts() assumes.
    for (const DrawingMethod m : kDrawingMethods)
        method_->addItem(QString::fromUtf8(methodCaption(m).data(),
                                           static_cast<int>(methodCaption(m).size())));
    method_->setAccessibleName(toQString(kMethodCaption));
    bar->addWidget(method_);
    bar->addSeparator();
    start_ = addEdit(bar, toQString(kStartCaption), 70);
    end_ = addEdit(bar, toQString(kEndCaption), 70);
    thickness_ = addEdit(bar, toQString(kThicknessCaption), 60);
    variation_ = addEdit(bar, toQString(kVariationCaption), 60);
    bar->addWidget(new QLabel(toQString(kPatternCaption) + QLatin1Char(' '), bar));
    pattern_ = new QComboBox(bar);
    pattern_->addItems(patternNames());
    pattern_->setAccessibleName(toQString(kPatternCaption));
    bar->addWidget(pattern_);
    bar->addSeparator();
    startPointsOnly_ = new QCheckBox(toQString(kStartPointsOnlyCaption), bar);
    bar->addWidget(startPointsOnly_);

    auto* area = new QWidget(this);
    auto* layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    note_ = new QLabel(area);
    note_->setWordWrap(true);
    note_->setContentsMargins(6, 2, 6, 2);
    note_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    view_ = new StepGridView(picture_, area);
    figures_ = new QLabel(area);
    figures_->setWordWrap(true);
    figures_->setContentsMargins(6, 0, 6, 0);
    figures_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    figures_->setAccessibleName(toQString(kFiguresCaption));
    figures_->hide();
    legend_ = new QLabel(area);
    legend_->setTextFormat(Qt::RichText);
    legend_->setWordWrap(true);
    legend_->setContentsMargins(6, 0, 6, 0);
    legend_->setAccessibleName(toQString(kLegendCaption));
    legend_->hide();
    timeline_ = new StepTimeline(area);
    layout->addWidget(note_);
    layout->addWidget(figures_);
    layout->addWidget(legend_);
    layout->addWidget(view_, 1);
    layout->addWidget(timeline_);
    setCentralWidget(area);
    // The shortcuts take timeline_ and view_ as receivers, so both must exist by now.
    createKeys(area);

    auto* side = new QSplitter(Qt::Vertical, this);
    decisions_ = makeTextPanel(side, toQString(kDecisionsCaption));
    side->setMinimumWidth(420);
    runs_ = new QTableView(side);
    runsModel_ = new DecisionTableModel(separator_, runs_);
    runs_->setModel(runsModel_);
    runs_->setSelectionBehavior(QAbstractItemView::SelectRows);
    runs_->setSelectionMode(QAbstractItemView::SingleSelection);
    runs_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    runs_->verticalHeader()->hide();
    // A line of text a row, as in the panel, so that more rows show.
    runs_->verticalHeader()->setDefaultSectionSize(runs_->fontMetrics().height() + 6);
    runs_->setAccessibleName(toQString(kRunsCaption));
    runs_->horizontalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    // Column widths are measured on the rows in view only: measuring a
    // thousand rows took longer than the rest of a drag.
    runs_->horizontalHeader()->setResizeContentsPrecision(0);
    runs_->horizontalHeader()->setToolTip(tr("Right click to choose the columns"));
    side->addWidget(decisions_);
    side->addWidget(runs_);
    // The panel's lines first: three quarters of the height to them, which
    // holds all the lines of a step at the window's first size.
    side->setStretchFactor(0, 3);
    side->setStretchFactor(1, 1);
    decisionsDock_ = addDock(*this, toQString(kDecisionsCaption), QStringLiteral("decisions"), side,
                             Qt::RightDockWidgetArea);
    // The algorithm shares the decisions' place, a tab each.
    algorithm_ = new QTextBrowser(this);
    algorithm_->setFocusPolicy(Qt::NoFocus);
    algorithm_->setAccessibleName(toQString(kAlgorithmCaption));
    // The listing is rewritten in place on every step; nothing to undo.
    algorithm_->document()->setUndoRedoEnabled(false);
    algorithmDock_ = addDock(*this, toQString(kAlgorithmCaption), QStringLiteral("algorithm"), algorithm_,
                             Qt::RightDockWidgetArea);
    // Both docks must already be added to the window. Raising the decisions afterwards makes
    // theirs the tab in front.
    tabifyDockWidget(decisionsDock_, algorithmDock_);
    decisionsDock_->raise();
    plot_ = new ErrorPlotView(this);
    plotDock_ = addDock(*this, toQString(kErrorTermsCaption), QStringLiteral("errorterms"), plot_,
                        Qt::BottomDockWidgetArea);
    // The grid's column reaches down to the window's bottom; the chart sits
    // under the grid, beside the decisions.
    setCorner(Qt::BottomRightCorner, Qt::RightDockWidgetArea);

    zoomLabel_ = new QLabel(this);
    zoomLabel_->setAccessibleName(tr("Zoom"));
    statusBar()->addWidget(zoomLabel_);
    capNote_ = new QLabel(this);
    capNote_->setAccessibleName(tr("Thickness note"));
    statusBar()->addWidget(capNote_, 1);

    // The signals are connected after all the widgets are made. Filling the combo boxes above
    // already changed their current index, and a redraw at that moment would have used a timeline
    // and chart that did not exist yet.
    connect(method_, &QComboBox::currentIndexChanged, this, &StepThroughWindow::redraw);
    connect(pattern_, &QComboBox::currentIndexChanged, this, &StepThroughWindow::redraw);
    connect(startPointsOnly_, &QCheckBox::toggled, this, &StepThroughWindow::redraw);
    for (QLineEdit* edit : {start_, end_, thickness_, variation_})
        connect(edit, &QLineEdit::textChanged, this, &StepThroughWindow::redraw);
    connect(timeline_, &StepTimeline::positionChanged, this, &StepThroughWindow::showPosition);
    connect(view_, &StepGridView::startMoved, this, [this](GridPoint p) { moveEndPoint(true, p); });
    connect(view_, &StepGridView::endMoved, this, [this](GridPoint p) { moveEndPoint(false, p); });
    // As in the page, 150 ms without a move counts as a rest.
    detailsTimer_.setSingleShot(true);
    detailsTimer_.setInterval(150);
    connect(&detailsTimer_, &QTimer::timeout, this, &StepThroughWindow::showWalkDetails);
    // An active timer means that the panels lag behind the grid, so they are filled at once
    // instead of at the timeout. With the timer stopped they already show the line as it is.
    connect(view_, &StepGridView::pointDragEnded, this, [this] {
        if (detailsTimer_.isActive()) showWalkDetails();
    });
    connect(view_, &StepGridView::zoomChanged, this, [this] { zoomLabel_->setText(view_->zoomText()); });
    connect(plot_, &ErrorPlotView::positionChosen, timeline_, &StepTimeline::setPosition);
    connect(runs_->horizontalHeader(), &QWidget::customContextMenuRequested, this,
            &StepThroughWindow::chooseRunColumns);
    // Scrolling brings in rows that were not measured when the columns were sized.
    connect(runs_->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &StepThroughWindow::widenRunColumns);
    // Turns a choice of row into a move of the timeline. The filling_ test stops the loop in which
    // showRunOf selects a row for a position and that selection would set the position again.
    connect(runs_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (filling_ || !current.isValid()) return;
                // A negative answer means the row has no cell to go to, and the position stays.
                const int cell = decisionRowCell(traced_, current.row());
                if (cell < 0) return;
                // The row stays chosen, also that of an empty run, whose
                // cell belongs to the run after it; the panel says why the
                // run has none.
                rowChosen_ = true;
                // Both members are set before the position moves, because showDecisions reads them
                // during that move: the flag keeps chosenRow_ from being reset and the selection
                // from being moved.
                chosenRow_ = current.row();
                // A position counts the cells shown, while cell is an index from 0: cell 4 is the
                // last one painted at position 5. If the timeline is there already, showPosition
                // is called directly, so the panel is renewed for the chosen row without counting
                // on a signal.
                if (timeline_->position() == cell + 1)
                    showPosition(cell + 1);
                else
                    timeline_->setPosition(cell + 1);
                // Lowered once the move is over, so that the next step on the timeline selects
                // rows by cell again.
                rowChosen_ = false;
            });
}

void StepThroughWindow::createActions() {
    QMenu* file = menuBar()->addMenu(tr("&File"));
    QAction* saveAnimation = file->addAction(tr("Save Animation As\u2026"));
    QAction* savePicture = file->addAction(tr("Save Picture As\u2026"));
    file->addSeparator();
    QAction* close = file->addAction(tr("Close"));
    close->setShortcut(QKeySequence::Close);
    connect(saveAnimation, &QAction::triggered, this, &StepThroughWindow::saveAnimationAs);
    connect(savePicture, &QAction::triggered, this, &StepThroughWindow::savePictureAs);
    connect(close, &QAction::triggered, this, &QWidget::close);

    QMenu* viewMenu = menuBar()->addMenu(tr("&View"));
    QAction* zoomIn = viewMenu->addAction(toQString(kZoomInCaption));
    zoomIn->setShortcut(QKeySequence::ZoomIn);
    QAction* zoomOut = viewMenu->addAction(toQString(kZoomOutCaption));
    zoomOut->setShortcut(QKeySequence::ZoomOut);
    QAction* fit = viewMenu->addAction(toQString(kFitDrawingCaption));
    fit->setShortcut(Qt::CTRL | Qt::Key_0);
    fill_ = viewMenu->addAction(toQString(kFillCellsCaption));
    fill_->setCheckable(true);
    fill_->setShortcut(Qt::CTRL | Qt::Key_F);
    // Needs the view to exist already, as the grid carries out these four actions itself.
    connect(zoomIn, &QAction::triggered, view_, &StepGridView::zoomIn);
    connect(zoomOut, &QAction::triggered, view_, &StepGridView::zoomOut);
    connect(fit, &QAction::triggered, view_, &StepGridView::fitLine);
    connect(fill_, &QAction::toggled, view_, &StepGridView::setFilled);
    viewMenu->addSeparator();
    idealBand_ = viewMenu->addAction(toQString(kIdealBandCaption));
    idealBand_->setCheckable(true);
    idealBand_->setShortcut(Qt::CTRL | Qt::Key_B);
    compare_ = viewMenu->addAction(toQString(kCompareMethodsCaption));
    compare_->setCheckable(true);
    compare_->setShortcut(Qt::CTRL | Qt::Key_M);
    // Choosing the two methods compared shows their comparison.
    QMenu* compared = viewMenu->addMenu(toQString(kMethodsComparedCaption));
    // An action group is exclusive unless told otherwise, so checking one pair unchecks the pair
    // before it.
    comparedGroup_ = new QActionGroup(this);
    for (const ComparedMethods& pair : methodPairs()) {
        QAction* action = compared->addAction(text(comparedCaption(pair)));
        action->setCheckable(true);
        action->setChecked(pair == compared_);
        comparedGroup_->addAction(action);
        connect(action, &QAction::triggered, this, [this, pair] {
            compared_ = pair;
            // With the comparison already on, setChecked(true) changes nothing and emits no
            // signal, so the overlay is updated here. With it off, the toggled signal does the
            // update. Either way it happens once, with the new pair.
            if (compare_->isChecked()) updateOverlay();
            compare_->setChecked(true);
        });
    }
    sweepChart_ = viewMenu->addAction(toQString(kSweepChartCaption));
    connect(idealBand_, &QAction::toggled, this, &StepThroughWindow::updateOverlay);
    connect(compare_, &QAction::toggled, this, &StepThroughWindow::updateOverlay);
    connect(sweepChart_, &QAction::triggered, this, &StepThroughWindow::showSweepChart);
    viewMenu->addSeparator();
    // A dock's own toggle action follows the dock, so the tick stays right also when the dock is
    // closed by its title bar.
    viewMenu->addAction(decisionsDock_->toggleViewAction());
    viewMenu->addAction(algorithmDock_->toggleViewAction());
    viewMenu->addAction(plotDock_->toggleViewAction());
}

void StepThroughWindow::createHelp() {
    QMenu* helpMenu = menuBar()->addMenu(tr("&Help"));
    help_ = helpMenu->addAction(tr("Step Through Help"));
    help_->setShortcut(QKeySequence::HelpContents);
    keys_ = helpMenu->addAction(tr("Keys and Mouse"));
    connect(help_, &QAction::triggered, this, [this] { showHelp(QStringLiteral("keys")); });
    connect(keys_, &QAction::triggered, this, [this] { showHelp(QStringLiteral("keys")); });
    for (const auto& [caption, section] :
         {std::pair{tr("Around the Grid"), QStringLiteral("window")},
          std::pair{tr("The Decisions Panel"), QStringLiteral("panel")},
          std::pair{tr("The Algorithm"), QStringLiteral("algorithm")},
          std::pair{tr("Colours and Overlays"), QStringLiteral("colours")},
          std::pair{tr("The Error Terms"), QStringLiteral("chart")}}) {
        QAction* action = helpMenu->addAction(caption);
        // The section is captured by value, since the list it comes from is gone once the loop
        // ends.
        connect(action, &QAction::triggered, this, [this, section] { showHelp(section); });
    }
}

void StepThroughWindow::showHelp(const QString& section) {
    // Made on the first request and kept for later ones; this window is its parent and deletes it.
    if (!helpDialog_) helpDialog_ = new StepHelpDialog(this);
    helpDialog_->show();
    helpDialog_->raise();
    helpDialog_->showSection(section);
}

void StepThroughWindow::chooseRunColumns(QPoint at) {
    QMenu menu(this);
    QHeaderView* header = runs_->horizontalHeader();
    for (int column = 0; column < runsModel_->columnCount(); ++column) {
        QAction* action =
            menu.addAction(runsModel_->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString());
        action->setCheckable(true);
        // The tick is set before the connection below, so that showing the present state does not
        // touch the header.
        action->setChecked(!header->isSectionHidden(column));
        connect(action, &QAction::toggled, header,
                [header, column](bool shown) { header->setSectionHidden(column, !shown); });
    }
    // Runs until the menu closes. The menu is a local object and owns its actions, so they and
    // their connections go with it, while the hidden columns remain a state of the header.
    menu.exec(header->mapToGlobal(at));
}

void StepThroughWindow::widenRunColumns() {
    // The rows further down hold longer numbers than those in view when the
    // widths were measured: the columns grow to the rows in view, and never
    // shrink while the table is scrolled, so they do not jump.
    const QAbstractItemView& view = *runs_;
    // The view is read through QAbstractItemView because QTableView makes sizeHintForColumn
    // protected. A column 40 wide whose rows in view need 55 grows to 55, and one of 60 stays at
    // 60. Hidden columns are skipped, since their reported width is 0 and not the width they
    // return to.
    QHeaderView* header = runs_->horizontalHeader();
    for (int column = 0; column < header->count(); ++column)
        if (!header->isSectionHidden(column))
            header->resizeSection(column,
                                  std::max(header->sectionSize(column), view.sizeHintForColumn(column)));
}

void StepThroughWindow::createKeys(QWidget* area) {
    // Only over the grid and the timeline, so the edit boxes keep their keys.
    const auto key = [area](QKeySequence sequence, auto slot, auto* receiver) {
        auto* shortcut = new QShortcut(sequence, area);
        // The shortcut works when area or a widget inside it has the focus. The toolbar and the
        // docks lie outside area, so typing a space or pressing Home in an edit box does not reach
        // these slots.
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        QObject::connect(shortcut, &QShortcut::activated, receiver, slot);
    };
    key(Qt::Key_Right, &StepTimeline::next, timeline_);
    key(Qt::Key_Left, &StepTimeline::previous, timeline_);
    key(Qt::Key_Home, &StepTimeline::first, timeline_);
    key(Qt::Key_End, &StepTimeline::last, timeline_);
    key(Qt::Key_PageDown, &StepTimeline::nextRun, timeline_);
    key(Qt::Key_PageUp, &StepTimeline::previousRun, timeline_);
    key(Qt::Key_Space, &StepTimeline::togglePlay, timeline_);
    key(Qt::Key_Plus, &StepGridView::zoomIn, view_);
    // On many keyboards plus is Shift with the equals key, so the key zooms in without Shift too.
    key(Qt::Key_Equal, &StepGridView::zoomIn, view_);
    key(Qt::Key_Minus, &StepGridView::zoomOut, view_);
}

void StepThroughWindow::setInputs(const StepTexts& texts) {
    // Each setter below can emit a change signal. With the flag up redraw returns at once, so the
    // line is traced a single time, from the full set of inputs, rather than from mixtures of old
    // and new ones.
    filling_ = true;
    method_->setCurrentIndex(static_cast<int>(methodIndex(texts.method)));
    start_->setText(toQString(texts.start));
    end_->setText(toQString(texts.end));
    thickness_->setText(toQString(texts.thickness));
    variation_->setText(toQString(texts.variation));
    pattern_->setCurrentIndex(texts.patternIndex);
    startPointsOnly_->setChecked(texts.startPointsOnly);
    filling_ = false;
    // Empties the timeline first, so that the new line does not take over a position from the
    // previous one.
    timeline_->setCells(0, {});
    redraw();
    timeline_->last();
    // Fitting comes after redraw, when the view has been told of the new line.
    view_->fitLine();
    // The step keys work only with the focus inside the central area, so it is put there at once.
    view_->setFocus();
}

StepTexts StepThroughWindow::texts() const {
    StepTexts texts;
    // Only the first kMaxTextRead characters of an edit box are used, however long its text is.
    texts.start = firstCharacters(start_->text(), kMaxTextRead);
    texts.end = firstCharacters(end_->text(), kMaxTextRead);
    texts.thickness = firstCharacters(thickness_->text(), kMaxTextRead);
    texts.variation = firstCharacters(variation_->text(), kMaxTextRead);
    texts.patternIndex = pattern_->currentIndex();
    texts.startPointsOnly = startPointsOnly_->isChecked();
    // A combo box without a choice reports -1, which is raised to 0 and so gives the first method
    // instead of an index outside the array.
    texts.method = kDrawingMethods[static_cast<std::size_t>(std::max(0, method_->currentIndex()))];
    return texts;
}

// Reads the edit boxes afresh on each call, for the overlay and the sweep chart, which work from
// the inputs and not from the traced cells alone.
ThickLine StepThroughWindow::thickLine() const {
    const StepTexts current = texts();
    const DrawingInputs read = readDrawingInputs(inputTexts(current), separator_);
    return {read.start, read.end, read.thickness, read.thickvar, current.patternIndex,
            current.startPointsOnly};
}

void StepThroughWindow::redraw() {
    // Set while setInputs is changing several fields; it calls redraw itself when they are
    // complete.
    if (filling_) return;
    const StepTexts current = texts();
    const StepReading reading = readStepTexts(current, separator_);
    // Has to be asked before setCells replaces the count. Someone at 40 of 40 cells who changes
    // the line to one of 55 then sees all 55, not the first 40.
    const bool atEnd = timeline_->position() == timeline_->cellCount();
    // Replaced before the timeline is touched: a change of position there comes back through
    // showPosition, which looks up cells in traced_.
    traced_ = traceLine(current.method, reading.line);
    picture_.setLine(traced_);

    note_->setText(toQString(stepNote(traced_, reading.notes)));
    capNote_->setText(toQString(thinnerThanAskedText(traced_, separator_)));

    std::vector<int> runStarts;
    // Empty runs have no cell to stop at. With runs of 3, 0 and 4 cells the list gets the first
    // cells of the first and third run only.
    for (const TraceRun& run : traced_.trace.runs)
        if (run.cellCount > 0) runStarts.push_back(run.firstCell);
    const int cellCount = static_cast<int>(traced_.trace.cells.size());
    // During a drag the table and the chart are put off. Starting a running timer restarts it, so
    // each move delays them anew until the pointer rests or the drag ends.
    if (view_->draggingPoint())
        detailsTimer_.start();
    else
        fillWalkDetails();
    timeline_->setCells(cellCount, std::move(runStarts));
    if (atEnd) timeline_->last();
    view_->lineChanged(timeline_->position());
    updateOverlay();
    // Called in any case: the position may be the same number as before, and the timeline then has
    // no change to report, yet the cells behind it are new.
    showPosition(timeline_->position());
}

void StepThroughWindow::fillWalkDetails() {
    // Cancels a pending timeout, which would otherwise fill the same details a second time.
    detailsTimer_.stop();
    // Keeps a change of the current row while the model takes the new line from being read as the
    // user's choice and moving the timeline.
    filling_ = true;
    runsModel_->setLine(traced_);
    // The rows in view decide the widths, so more columns fit.
    runs_->resizeColumnsToContents();
    filling_ = false;
    plot_->setPlot(errorPlot(traced_));
}

void StepThroughWindow::showWalkDetails() {
    // The table is filled first, because showDecisions goes on to select a row in it.
    fillWalkDetails();
    showDecisions(timeline_->position());
}

void StepThroughWindow::updateOverlay() {
    StepViewOptions options;
    // The two actions are made in createActions, after the controls; until then they are null and
    // count as off.
    options.idealBand = idealBand_ && idealBand_->isChecked();
    options.compare = compare_ && compare_->isChecked();
    options.compared = compared_;
    StepOverlay overlay = stepOverlay(traced_, thickLine(), options, separator_);
    QStringList figures;
    for (const std::u32string& line : overlay.figures) figures << toQString(line);
    QString legend;
    // The entries are joined without separators here, as each brings its own trailing spaces.
    for (const LegendEntry& entry : overlay.legend) legend += legendEntry(entry.colour, entry.caption);
    figures_->setText(figures.join(QLatin1Char('\n')));
    legend_->setText(legend);
    // The two labels are hidden together when both overlays are off, which gives their height back
    // to the grid.
    const bool shown = options.idealBand || options.compare;
    figures_->setVisible(shown);
    legend_->setVisible(shown);
    // Holds just what depends on the line and the options. The marks of the current position are
    // added by showOverlay, so a step does not have to work out the band or the comparison again.
    overlay_ = std::move(overlay.grid);
    showOverlay(timeline_->position());
}

void StepThroughWindow::showOverlay(int shown) {
    // A copy, so that the candidate marks of one position do not pile up in overlay_ from step to
    // step.
    GridOverlay overlay = overlay_;
    // The last cell painted: 4 at position 5, and -1 at the set-up, when none is painted.
    const int cell = shown - 1;
    for (const auto& candidates :
         {nextCellCandidates(traced_, cell), nextStepCandidates(traced_, cell)}) {
        if (!candidates) continue;
        // A cell already painted keeps its number readable inside a ring.
        const auto painted = [&](GridPoint p) {
            // Looks among the cells shown so far and compares points, not indexes, because another
            // cell of the walk may lie on the same point. It needs shown to be at most the number
            // of traced cells.
            for (int i = 0; i < shown; ++i)
                if (traced_.trace.cells[static_cast<std::size_t>(i)].point == p) return true;
            return false;
        };
        overlay.marks.push_back({candidates->chosen, kChosenColour, painted(candidates->chosen)});
        overlay.marks.push_back(
            {candidates->turnedDown, kTurnedDownColour, painted(candidates->turnedDown)});
    }
    view_->setOverlay(std::move(overlay));
}

void StepThroughWindow::showSweepChart() {
    // The sweep takes only the thickness and its variation from the inputs. The angles are its
    // own, so the end points play no part.
    const ThickLine line = thickLine();
    SweepInputs inputs;
    inputs.thickness = line.thickness;
    inputs.thickvar = line.thickvar;
    // Thick bands take seconds: the cursor says the window is busy, and a
    // dialog how far the sweep has come.
    WorkProgress progress(toQString(kSweepProgressText), this);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The callback hands back the answer of progress.update, through which the user can stop the
    // sweep. A stopped sweep comes back as SweepStopped and leaves an earlier chart as it was.
    const auto sweep = sweepAngles(inputs, [&progress](std::size_t done, std::size_t total) {
        return progress.update(static_cast<long long>(done), static_cast<long long>(total));
    });
    // Override cursors form a stack, so this undoes the one set above. It comes before the returns
    // below, so that no outcome leaves the wait cursor on, not even behind the refusal message.
    QApplication::restoreOverrideCursor();
    if (std::holds_alternative<SweepStopped>(sweep)) return;
    if (const auto* refusal = std::get_if<IdealBand::Refusal>(&sweep)) {
        // The part of the refusal up to its first colon and space is cut off, since this message
        // has a beginning of its own: "A: b: c" leaves "b: c". A text without that separator would
        // leave nothing.
        showMessageDialog(this, tr("Cannot chart the sweep: %1")
                                    .arg(toQString(refusalText(*refusal)).section(QStringLiteral(": "), 1)));
        return;
    }
    if (!chartDialog_) chartDialog_ = new SweepChartDialog(this);
    // The other two outcomes have returned above; std::get throws if the result holds something
    // other than a Sweep.
    chartDialog_->setSweep(std::get<Sweep>(sweep));
    chartDialog_->show();
    chartDialog_->raise();
}

// Brings the panels to one position, counted in cells shown, from 0 for the set-up to the cell
// count. It does not set the timeline, so it can answer the timeline's signal without a loop.
void StepThroughWindow::showPosition(int shown) {
    view_->setShown(shown);
    plot_->setPosition(shown);
    zoomLabel_->setText(view_->zoomText());
    showOverlay(shown);
    // While an end point is dragged the grid alone follows each move; the
    // decisions and the algorithm follow when the drag rests or ends.
    if (view_->draggingPoint()) {
        detailsTimer_.start();
        return;
    }
    showDecisions(shown);
}

void StepThroughWindow::showDecisions(int shown) {
    // A position reached in another way than by a click in the table drops the row clicked
    // earlier, so its explanation does not linger in the panel.
    if (!rowChosen_) chosenRow_ = -1;
    const std::vector<Decision> decisions = panelDecisions(traced_, shown - 1, chosenRow_, separator_);
    // Also makes the missing items, which the loop below uses without testing for null.
    setRowCount(decisions_, static_cast<int>(decisions.size()));
    for (int row = 0; row < static_cast<int>(decisions.size()); ++row) {
        const Decision& d = decisions[static_cast<std::size_t>(row)];
        decisions_->item(row, 0)->setText(toQString(d.name));
        decisions_->item(row, 1)->setText(toQString(withMinusSigns(d.value)));
    }
    // The first column's width decides what is left for the values, and so where they wrap. It is
    // therefore settled before the heights are measured.
    decisions_->resizeColumnToContents(0);
    decisions_->resizeRowsToContents();
    showListing(shown);
    if (shown > 0) {
        // After a click the selection stays where it is. Selecting by cell would jump from an
        // empty run to the run that owns the cell.
        if (!rowChosen_) showRunOf(shown - 1);
    } else {
        // The set-up belongs to no run; the table shows where the walk begins.
        filling_ = true;
        runs_->clearSelection();
        runs_->scrollToTop();
        filling_ = false;
    }
}

void StepThroughWindow::showListing(int shown) {
    std::vector<ListingRow> rows = walkListing(traced_, shown - 1, separator_);
    // Cleared first, so that it is empty at a position where no line is marked as current.
    currentListingLine_.clear();
    for (const ListingRow& line : rows)
        if (line.current) currentListingLine_ = toQString(line.code);
    // Given both ends of both lists, std::equal also answers false when their lengths differ. On
    // the first call listing_ is empty, so a listing with any rows is laid out in full.
    const bool sameCode = std::equal(rows.begin(), rows.end(), listing_.begin(), listing_.end(),
                                     [](const ListingRow& a, const ListingRow& b) { return a.code == b.code; });
    // The table is the document's first child frame. If there is none, value(0) gives null and the
    // cast keeps it null, which leads to the full layout below.
    auto* table = sameCode ? qobject_cast<QTextTable*>(algorithm_->document()->rootFrame()->childFrames().value(0))
                           : nullptr;
    if (!table) {
        setListing(rows);
    } else {
        // Laying the whole listing out again took a third of a step: only
        // the rows whose values or mark changed are written.
        QTextCursor edit(algorithm_->document());
        // Groups the changes into one edit, so that the document is laid out again once at the end
        // rather than after each cell.
        edit.beginEditBlock();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const int row = static_cast<int>(i);
            // A step usually moves the mark from one line to another; rows that were and stay
            // unmarked are left alone. Both cells of a row carry the tint.
            if (rows[i].current != listing_[i].current) {
                for (int column = 0; column < 2; ++column) {
                    QTextTableCell cell = table->cellAt(row, column);
                    // Starts from the cell's present format, so that its other properties, such as
                    // the padding that shows the indentation, survive the change of background.
                    QTextTableCellFormat format = cell.format().toTableCellFormat();
                    if (rows[i].current)
                        format.setBackground(kListingTint);
                    else
                        format.clearBackground();
                    cell.setFormat(format);
                }
                QTextCursor code = cellContents(table->cellAt(row, 0));
                // Only the weight is set in this format, and merging leaves the other properties
                // of the text untouched.
                QTextCharFormat weight;
                weight.setFontWeight(rows[i].current ? QFont::Bold : QFont::Normal);
                code.mergeCharFormat(weight);
            }
            if (rows[i].values != listing_[i].values) {
                QTextCursor values = cellContents(table->cellAt(row, 1));
                // The format is taken before the old text is replaced, then passed with the new
                // text, so that the values keep their font and stay grey.
                QTextCharFormat grey = values.charFormat();
                grey.setForeground(kListingValues);
                values.insertText(toQString(withMinusSigns(rows[i].values)), grey);
            }
        }
        edit.endEditBlock();
    }
    // Stored last, since the loop compares against the rows on display. It must match what the
    // document holds, or later steps would miss rows that need writing.
    listing_ = std::move(rows);
}

void StepThroughWindow::setListing(const std::vector<ListingRow>& rows) {
    // A table of code and values that wraps with the panel's width; the
    // current line on a tint, in bold.
    QString html = QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"2\">");
    for (const ListingRow& line : rows) {
        const QString code = toQString(line.code);
        // Counts the characters that trimming removes, so spaces at the end of a code line would
        // count as indentation too. Four leading spaces become a padding of 28 pixels, 7 for each.
        const qsizetype indent = code.size() - code.trimmed().size();
        const QString tint =
            line.current ? QStringLiteral(" bgcolor=\"%1\"").arg(kListingTint.name()) : QString();
        // Escaped before the bold tags are added, so that a less-than sign in the code shows as
        // itself while the tags still work. The texts are later filled in by a single arg call,
        // which does not search inserted text for further place marks.
        QString text = code.trimmed().toHtmlEscaped();
        if (line.current) text = QStringLiteral("<b>") + text + QStringLiteral("</b>");
        // Two spaces of the code a level, a wrapped line keeping its level.
        html += QStringLiteral("<tr><td%1 style=\"padding-left: %2px\">%3</td>"
                               "<td%1><font color=\"%5\">%4</font></td></tr>")
                    .arg(tint, QString::number(7 * indent), text,
                         toQString(withMinusSigns(line.values)).toHtmlEscaped(),
                         kListingValues.name());
    }
    // Replaces the whole document, so pointers to its old table are no longer valid. The new table
    // is the first child frame that showListing looks for.
    algorithm_->setHtml(html + QStringLiteral("</table>"));
}

void StepThroughWindow::showRunOf(int cell) {
    const int row = decisionRowOf(traced_, cell);
    // Without a matching row in the table, the selection and the scroll position stay as they are.
    if (row < 0 || row >= decisionRowCount(traced_)) return;
    // Selecting a row changes the current row and so calls the slot in createControls; the flag
    // makes it return, or following the timeline would count as a click.
    filling_ = true;
    runs_->selectRow(row);
    runs_->scrollTo(runsModel_->index(row, 0));
    filling_ = false;
}

// Finds a line of the panel by its name as displayed and gives its value as displayed. The first
// match wins, and a name that is not there gives a null string.
QString StepThroughWindow::decision(const QString& name) const {
    for (int row = 0; row < decisions_->rowCount(); ++row)
        if (decisions_->item(row, 0)->text() == name) return decisions_->item(row, 1)->text();
    return {};
}

void StepThroughWindow::moveEndPoint(bool start, GridPoint p) {
    // Writes the point as a user would type it: 12 and -7 become "12  -7". The edit box then
    // reports the change and redraw runs, so a drag and typing take the same path.
    const QString text = QString::number(p.x) + QStringLiteral("  ") + QString::number(p.y);
    (start ? start_ : end_)->setText(text);
}

QByteArray StepThroughWindow::pictureAsPng() const {
    // The position goes along, so the picture is made for the step on display.
    return stepPictureAsPng(traced_, timeline_->position());
}

QByteArray StepThroughWindow::pictureAsSvg() const {
    return stepPictureAsSvg(traced_, timeline_->position());
}

QByteArray StepThroughWindow::animationAsGif(bool framePerRun, int frameMs) const {
    // No progress callback is passed, so nobody can stop the work, and the result is taken to hold
    // a value without a test.
    return *stepAnimationAsGif(traced_, framePerRun, frameMs);
}

void StepThroughWindow::savePictureAs() {
    QFileDialog dialog(this, tr("Save Picture As"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters({tr("PNG images (*.png)"), tr("SVG drawings (*.svg)")});
    dialog.setDefaultSuffix(QStringLiteral("png"));
    dialog.selectFile(QStringLiteral("step.png"));
    // The function gets the chosen path and answers with the text of an error, or with nothing
    // when there is none to report.
    runSaveDialog(dialog, [this](const QString& path) -> std::optional<QString> {
        // The ending of the path decides the format, in capitals or not, and not the filter chosen
        // in the dialog: step.SVG is written as SVG and any other ending as PNG.
        const bool svg = path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive);
        const QByteArray picture = svg ? pictureAsSvg() : pictureAsPng();
        // An empty array is the exporters' sign of failure and is caught before a file is written.
        if (picture.isEmpty()) return tr("Cannot save %1: the picture is too large").arg(path);
        if (const auto reason = saveAtomically(path, picture))
            return tr("Cannot save %1: %2").arg(path, *reason);
        return std::nullopt;
    });
}

void StepThroughWindow::saveAnimationAs() {
    QFileDialog dialog(this, tr("Save Animation As"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters({tr("GIF animations, a frame per cell (*.gif)"),
                           tr("GIF animations, a frame per run (*.gif)")});
    dialog.setDefaultSuffix(QStringLiteral("gif"));
    dialog.selectFile(QStringLiteral("step.gif"));
    runSaveDialog(dialog, [this, &dialog](const QString& path) -> std::optional<QString> {
        // The filters are told apart by these words in their text, so they must stay in the second
        // one and out of the first.
        const bool perRun = dialog.selectedNameFilter().contains(QStringLiteral("per run"));
        // A frame lasts as long as a cell does when playing.
        const int frameMs = 1000 / timeline_->speed();
        WorkProgress progress(tr("Making the animation\u2026"), this);
        // There are three outcomes: no value when the user stopped it, an empty array when the
        // animation could not be made, and otherwise the bytes of the file. The first is tested
        // before the value is read.
        const std::optional<QByteArray> made = stepAnimationAsGif(
            traced_, perRun, frameMs,
            [&progress](long long done, long long total) { return progress.update(done, total); });
        // Stopped: nothing is written, and the dialog is done.
        if (!made) return std::nullopt;
        const QByteArray& gif = *made;
        if (gif.isEmpty())
            return tr("Cannot save %1: the picture is too large or has more than 256 colours").arg(path);
        if (const auto reason = saveAtomically(path, gif))
            return tr("Cannot save %1: %2").arg(path, *reason);
        return std::nullopt;
    });
}
