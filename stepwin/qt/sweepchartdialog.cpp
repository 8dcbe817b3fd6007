#include "stepwin/qt/sweepchartdialog.h"

#include <QChartView>
#include <QDialogButtonBox>
#include <QScreen>
#include <QVBoxLayout>

#include "charts/sweepchart.h"
#include "platform/qt/closebuttons.h"
#include "platform/qt/qtext.h"
#include "stepwin/stepcaptions.h"

namespace {

// The view owns the chart it shows and hands back the one it showed before,
// which is deleted here.
void showChart(QChartView& view, std::unique_ptr<QChart> chart) {
    std::unique_ptr<QChart> before(view.chart());
    view.setChart(chart.release());
}

}  // namespace

SweepChartDialog::SweepChartDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(toQString(kSweepChartTitle));
    auto* layout = new QVBoxLayout(this);
    painted_ = new QChartView(this);
    missing_ = new QChartView(this);
    for (QChartView* view : {painted_, missing_}) {
        view->setRenderHint(QPainter::Antialiasing);
        layout->addWidget(view, 1);
    }
    layout->addWidget(closeButtons(this));
    // The picture's size, within the screen (on a laptop's 1366 by 768 the
    // charts share its height).
    constexpr int kFrameRoom = 60;
    const QSize room = screen()->availableGeometry().size() - QSize(kFrameRoom, kFrameRoom);
    resize(kSweepPictureSize.boundedTo(room));
}

void SweepChartDialog::setSweep(const Sweep& sweep) {
    showChart(*painted_, sweepChart(sweep, SweepChartKind::paintedAndIdeal));
    showChart(*missing_, sweepChart(sweep, SweepChartKind::missingAndExtra));
}
