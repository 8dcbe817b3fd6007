#pragma once

#include <QTimer>
#include <QWidget>
#include <vector>

class QLabel;
class QSlider;
class QSpinBox;
class QToolButton;

// The timeline over the cells of a drawing: a slider from 0 (nothing shown)
// to the cell count, first / previous run / previous / play / next / next
// run / last, and the speed of playing in cells per second.
class StepTimeline final : public QWidget {
    Q_OBJECT

public:
    explicit StepTimeline(QWidget* parent = nullptr);

    // A new drawing of cellCount cells whose runs begin at runStarts (cell
    // indices, ascending); the position is kept where it can be.
    void setCells(int cellCount, std::vector<int> runStarts);

    int position() const;
    void setPosition(int shown);
    int cellCount() const { return cellCount_; }

    void first() { setPosition(0); }
    void last() { setPosition(cellCount_); }
    void next() { setPosition(position() + 1); }
    void previous() { setPosition(position() - 1); }
    // To the first cell of the next run, or back to that of the current run
    // (of the run before when already there).
    void nextRun();
    void previousRun();
    void togglePlay();
    bool playing() const { return timer_.isActive(); }

    int speed() const;  // cells per second
    void setSpeed(int cellsPerSecond);

    QSlider* slider() const { return slider_; }
    // The position as the timeline writes it: "cell 25 (26th of 105)".
    QString positionText() const;

signals:
    void positionChanged(int shown);

private:
    void playStep();
    void showPosition();

    QSlider* slider_;
    QToolButton* playButton_;
    QSpinBox* speed_;
    QLabel* label_;
    QTimer timer_;
    int cellCount_ = 0;
    std::vector<int> runStarts_;
};
