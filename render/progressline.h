#pragma once

#include <QString>
#include <QTextStream>
#include <chrono>
#include <functional>

// A line on standard error that tells how far a long piece of work has
// come: "thickline-render: frame 1234 of 32767", written over itself with
// a carriage return. It shows only where standard error is a terminal, and
// only once the work has run for a second; it is rewritten at most ten
// times a second, and wiped when the work ends, so that the messages after
// it start on a clean line; a message written meanwhile starts at the
// line's beginning.
class ProgressLine {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    ProgressLine(QTextStream& err, bool terminal, QString what,
                 Clock clock = [] { return std::chrono::steady_clock::now(); });
    ~ProgressLine();
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;

    // done of total pieces are done.
    void update(long long done, long long total);

private:
    QTextStream& err_;
    bool terminal_;
    QString what_;
    Clock clock_;
    std::chrono::steady_clock::time_point started_;
    std::chrono::steady_clock::time_point written_;
    qsizetype width_ = 0;  // of the line written last; 0 before the first
};
