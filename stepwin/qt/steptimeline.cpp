/*
 * Lets the user step, jump or play through the cells of a drawing. The slider's value is the only
 * record of the position: buttons, the play timer and outside callers all go through setPosition,
 * and the slider's change signal then rewrites the label and emits positionChanged. setCells is
 * the exception, as it moves the slider silently. The cell count and run starts it stores bound
 * every later move.
 */
#include "stepwin/qt/steptimeline.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QSpinBox>
#include <QStyle>
#include <QToolButton>
#include <algorithm>

#include "platform/qt/qtext.h"
#include "stepwin/decisions.h"
#include "stepwin/stepcaptions.h"

namespace {

QToolButton* makeButton(QWidget* parent, QStyle::StandardPixmap icon, const QString& tip) {
    auto* button = new QToolButton(parent);
    button->setIcon(parent->style()->standardIcon(icon));
    button->setToolTip(tip);
    button->setAccessibleName(tip);
    // A click leaves the keyboard focus where it was.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

}  // namespace

StepTimeline::StepTimeline(QWidget* parent) : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    auto* firstButton = makeButton(this, QStyle::SP_MediaSkipBackward, toQString(kFirstCaption));
    auto* previousRunButton =
        makeButton(this, QStyle::SP_MediaSeekBackward, toQString(kPreviousRunCaption));
    auto* previousButton = makeButton(this, QStyle::SP_ArrowLeft, toQString(kPreviousCellCaption));
    playButton_ = makeButton(this, QStyle::SP_MediaPlay, toQString(kPlayCaption));
    auto* nextButton = makeButton(this, QStyle::SP_ArrowRight, toQString(kNextCellCaption));
    auto* nextRunButton = makeButton(this, QStyle::SP_MediaSeekForward, toQString(kNextRunCaption));
    auto* lastButton = makeButton(this, QStyle::SP_MediaSkipForward, toQString(kLastCaption));
    slider_ = new QSlider(Qt::Horizontal, this);
    slider_->setFocusPolicy(Qt::NoFocus);
    slider_->setAccessibleName(toQString(kCellsShownCaption));
    label_ = new QLabel(this);
    // Room for five-digit numbers, so that the stretching slider beside the label keeps its width
    // as the text grows.
    label_->setMinimumWidth(
        label_->fontMetrics().horizontalAdvance(QStringLiteral("cell 00000 (00000th of 00000)")));
    speed_ = new QSpinBox(this);
    speed_->setRange(1, 60);
    speed_->setValue(8);
    speed_->setSuffix(QLatin1Char(' ') + toQString(kSpeedUnit));
    speed_->setToolTip(tr("Playing speed"));
    speed_->setAccessibleName(toQString(kSpeedCaption));

    for (QWidget* w : {static_cast<QWidget*>(firstButton), static_cast<QWidget*>(previousRunButton),
                       static_cast<QWidget*>(previousButton), static_cast<QWidget*>(playButton_),
                       static_cast<QWidget*>(nextButton), static_cast<QWidget*>(nextRunButton),
                       static_cast<QWidget*>(lastButton)})
        layout->addWidget(w);
    layout->addWidget(slider_, 1);
    layout->addWidget(label_);
    layout->addWidget(speed_);

    connect(firstButton, &QToolButton::clicked, this, &StepTimeline::first);
    connect(previousRunButton, &QToolButton::clicked, this, &StepTimeline::previousRun);
    connect(previousButton, &QToolButton::clicked, this, &StepTimeline::previous);
    connect(playButton_, &QToolButton::clicked, this, &StepTimeline::togglePlay);
    connect(nextButton, &QToolButton::clicked, this, &StepTimeline::next);
    connect(nextRunButton, &QToolButton::clicked, this, &StepTimeline::nextRun);
    connect(lastButton, &QToolButton::clicked, this, &StepTimeline::last);
    // Runs only when the value really changes, so setting the current position again emits
    // nothing. The label is rewritten first, and listeners that read positionText get the new
    // text.
    connect(slider_, &QSlider::valueChanged, this, [this](int value) {
        showPosition();
        emit positionChanged(value);
    });
    connect(speed_, &QSpinBox::valueChanged, this, [this](int cellsPerSecond) {
        // The spin box's minimum of 1 keeps this division defined. It drops the fraction: 60 cells
        // per second gives 16 ms.
        timer_.setInterval(1000 / cellsPerSecond);
    });
    // The initial speed was set before the connection above, so the first interval is set here:
    // 1000 / 8 = 125 ms.
    timer_.setInterval(1000 / speed_->value());
    connect(&timer_, &QTimer::timeout, this, &StepTimeline::playStep);
    showPosition();
}

void StepTimeline::setCells(int cellCount, std::vector<int> runStarts) {
    cellCount_ = cellCount;
    runStarts_ = std::move(runStarts);
    // Read before the range changes: position 40 stays 40 in a drawing of 105 cells and becomes 25
    // in one of 25.
    const int kept = std::min(position(), cellCount);
    {
        // With the slider's signals blocked, positionChanged is not emitted even if the position
        // moves, so the caller has to show the new drawing's position itself. The label is
        // refreshed below for the same reason.
        const QSignalBlocker blocker(slider_);
        slider_->setRange(0, cellCount);
        slider_->setValue(kept);
    }
    slider_->setPageStep(std::max(1, cellCount / 10));
    showPosition();
}

int StepTimeline::position() const {
    return slider_->value();
}

void StepTimeline::setPosition(int shown) {
    // The clamp lets next at the end and previous at 0 do nothing.
    slider_->setValue(std::clamp(shown, 0, cellCount_));
}

void StepTimeline::nextRun() {
    // Position k shows cells 0 to k - 1; the first cell of a run at index s
    // is the current cell at position s + 1.
    const int current = position();
    // Relies on ascending starts. With runs at 0, 4 and 9, position 5 skips 4 + 1 and goes to 10;
    // from 10 on no start is left and the last cell is shown.
    for (const int start : runStarts_)
        if (start + 1 > current) {
            setPosition(start + 1);
            return;
        }
    last();
}

void StepTimeline::previousRun() {
    const int current = position();
    // Searched from the back for the nearest run start before the position. With runs at 0, 4 and
    // 9, position 7 goes to 5, 5 to 1, and 1 to 0, where nothing is shown.
    for (auto it = runStarts_.rbegin(); it != runStarts_.rend(); ++it)
        if (*it + 1 < current) {
            setPosition(*it + 1);
            return;
        }
    first();
}

void StepTimeline::togglePlay() {
    if (timer_.isActive()) {
        timer_.stop();
    } else {
        // Playing from the end starts over with an empty grid.
        if (position() >= cellCount_) setPosition(0);
        timer_.start();
    }
    playButton_->setIcon(style()->standardIcon(timer_.isActive() ? QStyle::SP_MediaPause
                                                                 : QStyle::SP_MediaPlay));
}

int StepTimeline::speed() const {
    return speed_->value();
}

void StepTimeline::setSpeed(int cellsPerSecond) {
    speed_->setValue(cellsPerSecond);
}

void StepTimeline::playStep() {
    // The stop comes one tick after the last cell appears. An empty drawing stops at its first
    // tick.
    if (position() >= cellCount_) {
        togglePlay();
        return;
    }
    next();
}

QString StepTimeline::positionText() const { return label_->text(); }

void StepTimeline::showPosition() {
    // The leading :: picks the free function; the member of the same name would hide it.
    label_->setText(toQString(::positionText(position(), cellCount_)));
}
