#pragma once

#include <QMainWindow>
#include <QTimer>
#include <memory>

#include "platform/qt/qttextrenderer.h"
#include "stepwin/gridoverlay.h"
#include "stepwin/stepanalysis.h"
#include "stepwin/stepinputs.h"
#include "stepwin/steppicture.h"
#include "stepwin/walklisting.h"
#include "trace/tracedline.h"

class QAction;
class QActionGroup;
class QCheckBox;
class QComboBox;
class QDockWidget;
class QLabel;
class QLineEdit;
class QTableView;
class QTableWidget;
class QTextBrowser;
class DecisionTableModel;
class ErrorPlotView;
class StepGridView;
class StepHelpDialog;
class SweepChartDialog;
class StepTimeline;

// The Step Through window: one drawing walked cell by cell on a grid that
// can be zoomed and moved, with the decisions of the walk for the current
// cell and a table of all runs. Its inputs are its own; the main window
// only fills them when it opens it.
class StepThroughWindow final : public QMainWindow {
    Q_OBJECT

public:
    explicit StepThroughWindow(char32_t decimalSeparator, QWidget* parent = nullptr);
    ~StepThroughWindow() override;

    // Fills the controls with texts and draws their line, all cells shown.
    void setInputs(const StepTexts& texts);

    const TracedLine& tracedLine() const { return traced_; }
    StepGridView* gridView() const { return view_; }
    StepTimeline* timeline() const { return timeline_; }
    QTableWidget* decisionsPanel() const { return decisions_; }
    // The method's pseudo-code, and its line that painted the current cell
    // (the set-up before the first cell).
    QTextBrowser* algorithmPanel() const { return algorithm_; }
    QString currentListingLine() const { return currentListingLine_; }
    // The status line's note of a thickness the walk's arithmetic capped.
    QLabel* capNoteLabel() const { return capNote_; }
    QTableView* runsTable() const { return runs_; }
    QLabel* noteLabel() const { return note_; }
    QLineEdit* startEdit() const { return start_; }
    QLineEdit* endEdit() const { return end_; }
    QLineEdit* thicknessEdit() const { return thickness_; }
    QLineEdit* variationEdit() const { return variation_; }
    QComboBox* methodBox() const { return method_; }
    ErrorPlotView* errorPlotView() const { return plot_; }
    QLabel* zoomLabel() const { return zoomLabel_; }
    QAction* helpAction() const { return help_; }
    QAction* keysAction() const { return keys_; }
    // Null until the help is first shown.
    StepHelpDialog* helpDialog() const { return helpDialog_; }
    // The overlay's figures and legend, hidden while no overlay is on.
    QLabel* figuresLabel() const { return figures_; }
    QLabel* legendLabel() const { return legend_; }
    QAction* idealBandAction() const { return idealBand_; }
    QAction* compareAction() const { return compare_; }
    // The pairs of methods Compare Methods can compare, one checkable
    // action each, the pair compared checked.
    QActionGroup* comparedMethodsGroup() const { return comparedGroup_; }
    QAction* sweepChartAction() const { return sweepChart_; }
    // Null until the sweep chart is first shown.
    SweepChartDialog* sweepChartDialog() const { return chartDialog_; }

    // The value the decisions panel shows for a name; empty when it has no
    // such line.
    QString decision(const QString& name) const;

    // The current frame as the window paints it (picture pixels, without
    // the marks), as PNG or SVG bytes; and the animation as a GIF.
    QByteArray pictureAsPng() const;
    QByteArray pictureAsSvg() const;
    QByteArray animationAsGif(bool framePerRun, int frameMs) const;

    void savePictureAs();
    void saveAnimationAs();

private:
    void createControls();
    void createActions();
    void createKeys(QWidget* area);
    void createHelp();
    void showHelp(const QString& section);
    // A right click on the runs table's header offers its columns to show.
    void chooseRunColumns(QPoint at);
    // Widens the runs table's columns to the rows in view.
    void widenRunColumns();
    StepTexts texts() const;
    // The inputs read as a thick walk reads them, whatever the method.
    ThickLine thickLine() const;
    // Reads the controls, traces their line and shows it.
    void redraw();
    // Fills the runs table and the error-terms chart with the line's walk.
    void fillWalkDetails();
    // Once a drag of an end point rests or ends: fills them and shows the
    // current cell's decisions, algorithm row and run.
    void showWalkDetails();
    // The current cell's decisions, algorithm row and run in the panels.
    void showDecisions(int shown);
    // Shows the timeline's position on the grid and, unless an end point
    // is being dragged, in the panels.
    void showPosition(int shown);
    void showListing(int shown);
    // Writes the whole listing.
    void setListing(const std::vector<ListingRow>& rows);
    void moveEndPoint(bool start, GridPoint p);
    void showRunOf(int cell);
    // Holds the drawing against its band, or the two methods compared
    // against each other, as the View menu asks.
    void updateOverlay();
    // The overlay with the candidates of the decision at the current cell.
    void showOverlay(int shown);
    void showSweepChart();

    char32_t separator_;
    QtTextRenderer text_;
    TracedLine traced_;
    StepPicture picture_{text_};

    QComboBox* method_ = nullptr;
    QLineEdit* start_ = nullptr;
    QLineEdit* end_ = nullptr;
    QLineEdit* thickness_ = nullptr;
    QLineEdit* variation_ = nullptr;
    QComboBox* pattern_ = nullptr;
    QCheckBox* startPointsOnly_ = nullptr;
    QLabel* note_ = nullptr;
    StepGridView* view_ = nullptr;
    StepTimeline* timeline_ = nullptr;
    QTableWidget* decisions_ = nullptr;
    QTextBrowser* algorithm_ = nullptr;
    QString currentListingLine_;
    std::vector<ListingRow> listing_;  // as the algorithm panel shows it
    QLabel* capNote_ = nullptr;
    GridOverlay overlay_;  // the View menu's overlay, without the candidates
    QTableView* runs_ = nullptr;
    // While an end point is dragged, the panels, the runs table and the
    // chart follow once the drag rests or ends.
    QTimer detailsTimer_;
    DecisionTableModel* runsModel_ = nullptr;
    QAction* fill_ = nullptr;
    QAction* idealBand_ = nullptr;
    QAction* compare_ = nullptr;
    QActionGroup* comparedGroup_ = nullptr;
    ComparedMethods compared_ = kDefaultComparison;
    QAction* sweepChart_ = nullptr;
    QLabel* figures_ = nullptr;
    QLabel* legend_ = nullptr;
    SweepChartDialog* chartDialog_ = nullptr;
    ErrorPlotView* plot_ = nullptr;
    QLabel* zoomLabel_ = nullptr;
    QAction* help_ = nullptr;
    QAction* keys_ = nullptr;
    StepHelpDialog* helpDialog_ = nullptr;
    QDockWidget* decisionsDock_ = nullptr;
    QDockWidget* algorithmDock_ = nullptr;
    QDockWidget* plotDock_ = nullptr;
    bool filling_ = false;  // the controls are being filled, not edited
    bool rowChosen_ = false;  // the timeline follows a row chosen in the runs table
    int chosenRow_ = -1;      // that row, while the timeline shows its cell
};
