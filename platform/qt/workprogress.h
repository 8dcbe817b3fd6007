#pragma once

#include <QElapsedTimer>
#include <QProgressDialog>

class QWidget;

// A dialog that shows, once a long piece of work has run for half a
// second, how far it has come, and whose Cancel stops it. Each update lets
// the window take its events (at most twenty times a second); until the
// dialog shows, the window takes no input, so no second piece of work
// starts within the first.
class WorkProgress {
public:
    WorkProgress(const QString& text, QWidget* parent);

    // done of total pieces are done; false once Cancel was pressed.
    bool update(long long done, long long total);

private:
    QProgressDialog dialog_;
    QElapsedTimer sinceUpdate_;
};
