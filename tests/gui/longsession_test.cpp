/*
 * Drives one window through 4000 random actions and compares every drawing with the walk model.
 * TextSource makes the texts for the edit boxes; the other actions toggle the check box, choose a
 * pattern, click help or click a drawing button. After each drawing click the window's own state
 * is fed to the model, and the cell count, outline colours and frame must agree. The pen colour is
 * carried from click to click, so the checks depend on the order of the actions. Memory is read
 * after a warm-up and again at the end.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <random>
#include <utility>

#include "mainwin/qt/thckline.h"
#include "methodbutton.h"
#include "modalanswer.h"
#include "modelpicture.h"
#include "platform/qt/dropdowncombo.h"
#include "platform/qt/imagecontrol.h"
#include "raster/drawingmethod.h"
#include "testsupport/drawing.h"
#include "testsupport/walkmodel.h"

#if defined(__SANITIZE_ADDRESS__)
// GCC sets the macro tested above, while Clang answers through __has_feature. That test stands in
// an #if of its own because a compiler without __has_feature could not parse it.
#define THICKLINE_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define THICKLINE_ASAN 1
#endif
#endif

namespace {

// Resident memory of this process in kilobytes.
long residentKilobytes() {
    // A line such as "VmRSS:   5120 kB" loses its six-character label and its blanks, and the
    // first word left gives 5120. The result is 0 when the file or the line is missing.
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toLong();
    return 0;
}

// Random texts of the kinds users type: numbers, points, near misses,
// hostile characters and, now and then, very long texts.
class TextSource {
public:
    // Keeps a reference to the caller's generator, which must outlive this object. Texts and
    // actions draw from the same sequence, so one extra draw here changes everything that follows
    // in the session.
    explicit TextSource(std::mt19937& random) : random_(random) {}

    // A line in the first octant, mostly on the grid.
    std::pair<QString, QString> line() {
        const int x = number(-4, 22);
        const int y = number(-4, 12);
        const int dx = pick(30) == 0 ? number(1, 3000) : number(1, 24);
        // The remainder is never larger than the number drawn, so 0 <= dy < dx and the line lies
        // in the first octant. With dx = 20 and 17 drawn, dy is 2.
        const int dy = number(0, dx - 1) % 15;
        return {QString("%1  %2").arg(x).arg(y), QString("%1 %2").arg(x + dx).arg(y + dy)};
    }

    QString point() {
        switch (pick(6)) {
            case 0: return QString("%1 %2").arg(number(-3, 26)).arg(number(-3, 16));
            case 1: return QString("%1  %2").arg(number(-40, 60)).arg(number(-40, 60));
            // The first number is written in hexadecimal behind a dollar sign: 26 becomes "$1a".
            case 2: return QString("$%1 %2").arg(number(0, 30), 0, 16).arg(number(0, 14));
            // Reaches past the 16-bit limit of 32767 on both sides, so that differences which wrap
            // are tried too.
            case 3: return QString("%1 %2").arg(number(-40000, 40000)).arg(number(-5, 5));
            case 4: return oddText();
            default: return QString::number(number(0, 20));
        }
    }

    QString real() {
        // Cases 4 and 5 both fall to the default, so a third of the draws are eighths from 0 to
        // 10.
        switch (pick(6)) {
            case 0: return QString::number(number(-20, 400) / 10.0);
            case 1: return QString::number(number(-3, 60));
            case 2: return QString("%1E%2").arg(number(1, 9)).arg(number(-3, 40));
            case 3: return oddText();
            default: return QString::number(number(0, 80) / 8.0);
        }
    }

private:
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    int number(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

    QString oddText() {
        static const std::array<const char*, 12> odd{
            "", " ", "abc", ".", "-", "$", "1e400", "5,5", "\xC3\xA9", "\xEF\xBC\x95",
            "\xF0\x9F\x98\x80 3", "\xE2\x80\x8F" "4 2"};
        // One draw in forty gives 256 to 5000 sevens; of the others, one in forty begins with a
        // control character, code 0 to 31.
        if (pick(40) == 0) return QString(number(256, 5000), QChar('7')) + " 3";
        if (pick(40) == 0) return QString(QChar(number(0, 31))) + "2 1";
        return QString::fromUtf8(odd[static_cast<std::size_t>(pick(static_cast<int>(odd.size())))]);
    }

    std::mt19937& random_;
};

// Whether the window accepts the line: x2 - x1 > y2 - y1 >= 0, the
// differences taken in 16 bits.
bool inFirstOctant(GridPoint start, GridPoint end) {
    // The cast wraps: from x = -30000 to x = 30000 the difference 60000 becomes -5536, so the line
    // counts as refused although it runs to the right.
    const auto dx = static_cast<std::int16_t>(end.x - start.x);
    const auto dy = static_cast<std::int16_t>(end.y - start.y);
    return dx > dy && dy >= 0;
}

std::int64_t cellCount(const Drawing& drawing) {
    std::int64_t count = 0;
    for (const DrawnRun& run : drawing) count += static_cast<std::int64_t>(run.cells.size());
    return count;
}

TEST(LongSessionTest, ThousandsOfRandomActionsDrawWhatTheWalkModelPredicts) {
    TForm1 form(U'.');
    form.show();
    std::mt19937 random(20261222);
    TextSource texts(random);
    QLineEdit* const points[] = {form.startedbx, form.endedbx};
    QLineEdit* const reals[] = {form.thickedbx, form.tvaredbx};

    constexpr int kActions = 4000;
    constexpr int kWarmUp = 1000;
    long memoryAfterWarmUp = 0;
    int clicks = 0;
    int refusals = 0;
    // The pen colour the canvas holds: black until the first drawing, then
    // kept from one drawing to the next; every wipe frames the picture in it.
    Colour pen = clBlack;
    for (int action = 0; action < kActions; ++action) {
        if (action == kWarmUp) memoryAfterWarmUp = residentKilobytes();
        constexpr int kFirstClick = 7;  // kinds from here on click a drawing button
        // Kinds 0 to 6 change an input or click help; each kind from 7 on stands for one entry of
        // kDrawingMethods, so the range grows with that table.
        const int kind = std::uniform_int_distribution<int>(
            0, kFirstClick + static_cast<int>(kDrawingMethods.size()) - 1)(random);
        if (kind == 0) {
            const auto [start, end] = texts.line();
            form.startedbx->setText(start);
            form.endedbx->setText(end);
            continue;
        }
        if (kind == 1) {
            points[std::uniform_int_distribution<int>(0, 1)(random)]->setText(texts.point());
            continue;
        }
        if (kind <= 3) {
            // Kinds 2 and 3 become index 0 and 1.
            reals[kind - 2]->setText(texts.real());
            continue;
        }
        if (kind == 4) {
            form.startcb->setChecked(!form.startcb->isChecked());
            continue;
        }
        if (kind == 5) {
            const int pattern = std::uniform_int_distribution<int>(-1, 5)(random);
            if (pattern < 0) {
                // Qt emits textEdited for a user's typing but not for setText, so the signal is
                // emitted by hand to stand for typing.
                emit form.patterncombo->lineEdit()->textEdited("my pattern");
            } else {
                form.patterncombo->setItemIndex(pattern);
            }
            continue;
        }
        if (kind == 6) {
            form.helpbtn->click();
            continue;
        }

        const DrawingMethod method = kDrawingMethods[static_cast<std::size_t>(kind - kFirstClick)];
        // A message box holds up click() until it is closed, so the answer has to be waiting
        // beforehand and its count is final afterwards. Leaving the block stops the polling before
        // the next action.
        int answered = 0;
        {
            ModalAnswer answer;  // answers only a box that appears during the click
            buttonOf(form, method)->click();
            answered = answer.answered();
        }
        ++clicks;
        refusals += answered;

        // The inputs as the click read them, drawn by the model.
        const DrawState& state = form.drawState();
        // Judged by the points the window read, not by the texts typed, so the check holds
        // whatever an odd text was turned into.
        const bool accepted = inFirstOctant(state.startpt, state.endpt);
        ASSERT_EQ(answered, accepted ? 0 : 1) << "action " << action;
        const Drawing expected =
            accepted ? expectedDrawing(method, {state.startpt, state.endpt, state.thickness,
                                                state.thickvar, form.patterncombo->itemIndex(),
                                                form.startcb->isChecked()})
                     : Drawing{};
        // For a refused line the expected drawing is empty: seqno must be 0, showsCells has no
        // cell to look at, and the frame is still checked.
        ASSERT_EQ(state.seqno, cellCount(expected)) << "action " << action;
        const QImage picture = form.image->picture();
        ASSERT_TRUE(showsCells(picture, expected)) << "action " << action;
        ASSERT_TRUE(framedIn(picture, pen)) << "action " << action;
        // Updated only after the frame check, because the frame was drawn in the pen from before
        // this click. When penAfter has no value the old colour stays.
        pen = penAfter(expected).value_or(pen);
    }
    // Both readings are in kilobytes. The difference covers the 3000 actions after the warm-up and
    // must stay below 20 * 1024, which is 20 MB.
    const long memoryAtEnd = residentKilobytes();
    std::printf("%d clicks, %d refused; resident memory %ld kB after warm-up, %ld kB at the end\n",
                clicks, refusals, memoryAfterWarmUp, memoryAtEnd);
    // These floors, 800 clicks and 10 refusals, keep the test from passing on a session that
    // hardly drew or hardly ever met a bad line.
    EXPECT_GT(clicks, kActions / 5);
    EXPECT_GT(refusals, 10);
#ifndef THICKLINE_ASAN
    // The sanitizer holds freed memory back on purpose; elsewhere the
    // session must not grow.
    EXPECT_LT(memoryAtEnd - memoryAfterWarmUp, 20 * 1024);
#endif
}

}  // namespace
