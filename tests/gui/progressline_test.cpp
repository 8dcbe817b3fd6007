// The renderer's progress line, on a clock the test moves.

#include <gtest/gtest.h>

#include <QString>
#include <QTextStream>

#include "render/progressline.h"

namespace {

using namespace std::chrono_literals;

// The function clock() returns keeps a pointer to this object and reads now afresh at each call,
// so a FakeClock must outlive the ProgressLine it drives.
struct FakeClock {
    std::chrono::steady_clock::time_point now{};
    ProgressLine::Clock clock() {
        return [this] { return now; };
    }
};

TEST(ProgressLine, ShowsAfterASecondOnATerminalAndWipesItself) {
    QString written;
    QTextStream err(&written);
    FakeClock time;
    {
        ProgressLine progress(err, true, QStringLiteral("frame"), time.clock());
        progress.update(1, 3207);
        time.now += 999ms;
        progress.update(2, 3207);
        EXPECT_EQ(written, QString());  // quiet for the first second
        time.now += 1ms;
        progress.update(1000, 3207);
        EXPECT_EQ(written, QStringLiteral("\rthickline-render: frame 1000 of 3207\r"));
        time.now += 50ms;
        progress.update(1001, 3207);  // too soon to write again
        time.now += 50ms;
        // This is 100 ms after the last write, at 1100 ms, and is written; the call at 1050 ms was
        // not.
        progress.update(999, 3207);
    }
    const QString line1 = QStringLiteral("thickline-render: frame 1000 of 3207");
    const QString line2 = QStringLiteral("thickline-render: frame 999 of 3207 ");
    // The line for 999 is one character shorter, so a blank covers the old last digit. The closing
    // blanks come as progress leaves its scope.
    EXPECT_EQ(written, "\r" + line1 + "\r\r" + line2 + "\r\r" + QString(line1.size(), ' ') + "\r");
}

TEST(ProgressLine, WritesNothingWhereStandardErrorIsNoTerminal) {
    QString written;
    QTextStream err(&written);
    FakeClock time;
    {
        ProgressLine progress(err, false, QStringLiteral("frame"), time.clock());
        // Well past the quiet first second, so only the false flag can keep it silent.
        time.now += 5s;
        progress.update(5, 10);
    }
    EXPECT_EQ(written, QString());
}

}  // namespace
