/*
 * Drives a progress dialog from inside the long work itself: the work calls update, which
 * refreshes the bar, processes pending events and reports whether to go on.
 */
#include "platform/qt/workprogress.h"

#include <QApplication>
#include <QEventLoop>

#include "platform/buttoncaptions.h"
#include "platform/qt/qtext.h"

namespace {

constexpr int kShowAfterMs = 500;
constexpr int kUpdateEveryMs = 50;

}  // namespace

WorkProgress::WorkProgress(const QString& text, QWidget* parent)
    : dialog_(text, toQString(kCancelCaption), 0, 1, parent) {
    dialog_.setWindowModality(Qt::WindowModal);
    dialog_.setMinimumDuration(kShowAfterMs);
    dialog_.setAutoReset(false);
}

// Calls within 50 ms of the last refresh only report the cancel state; the first one refreshes, as
// the timer is not yet valid.
bool WorkProgress::update(long long done, long long total) {
    if (sinceUpdate_.isValid() && sinceUpdate_.elapsed() < kUpdateEveryMs) return !dialog_.wasCanceled();
    sinceUpdate_.start();
    // The bar counts in int: a larger total is scaled down.
    const long long scale = total / (1LL << 30) + 1;
    // A total of 3 x 2^30 gives scale 4 and a maximum of 805306368.
    dialog_.setMaximum(static_cast<int>(total / scale));
    dialog_.setValue(static_cast<int>(done / scale));
    QApplication::processEvents(dialog_.isVisible() ? QEventLoop::AllEvents
                                                    : QEventLoop::ExcludeUserInputEvents);
    return !dialog_.wasCanceled();
}
