#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <memory>

#include "mainwin/qt/thckline.h"
#include "shownwindow.h"
#include "platform/qt/qtext.h"

namespace {

QString repeated(const QString& piece, int times) {
    QString text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

const QString kEmoji = QString::fromUtf8("\U0001F600");  // two UTF-16 units

TEST(FirstCharactersTest, CountsCodePointsNotUtf16Units) {
    const std::u32string cut = firstCharacters(repeated(kEmoji, 300), 255);
    EXPECT_EQ(cut.size(), 255u);
    EXPECT_EQ(cut.front(), U'\U0001F600');
    EXPECT_EQ(firstCharacters("ab" + kEmoji + "c", 255), U"ab\U0001F600c");
    EXPECT_EQ(firstCharacters("abc", 2), U"ab");
}

// A text of length UTF-16 units ("7"s) of which only the first memory page
// may be read: the rest is mapped without access, so reading beyond the
// page faults.
class GuardedText {
public:
    explicit GuardedText(qsizetype length)
        : bytes_(static_cast<std::size_t>(length) * sizeof(char16_t)),
          memory_(mmap(nullptr, bytes_, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0)),
          readable_(static_cast<qsizetype>(sysconf(_SC_PAGESIZE)) /
                    static_cast<qsizetype>(sizeof(char16_t))),
          length_(length) {
        if (memory_ == MAP_FAILED) return;
        ok_ = mprotect(memory_, static_cast<std::size_t>(sysconf(_SC_PAGESIZE)),
                       PROT_READ | PROT_WRITE) == 0;
        if (ok_) std::fill_n(static_cast<char16_t*>(memory_), readable_, u'7');
    }
    ~GuardedText() {
        if (memory_ != MAP_FAILED) munmap(memory_, bytes_);
    }
    GuardedText(const GuardedText&) = delete;
    GuardedText& operator=(const GuardedText&) = delete;

    bool ok() const { return ok_; }
    qsizetype readable() const { return readable_; }
    QString text() const {
        return QString::fromRawData(static_cast<const QChar*>(memory_), length_);
    }

private:
    std::size_t bytes_;
    void* memory_;
    qsizetype readable_;
    qsizetype length_;
    bool ok_ = false;
};

TEST(FirstCharactersTest, ALongTextIsReadOnlyAsFarAsItsFirstCharacters) {
    const GuardedText huge(10'000'000);
    ASSERT_TRUE(huge.ok());
    // 255 characters take at most 510 units, well within the readable page.
    ASSERT_GE(huge.readable(), 510);
    EXPECT_EQ(firstCharacters(huge.text(), 255), std::u32string(255, U'7'));
}

using HostileTextTest = ShownWindowTest;

TEST_F(HostileTextTest, TextThatIsNotPlainAsciiTakesTheFallbacks) {
    const QString texts[] = {
        QString::fromUtf8("5\u00E9"),          // an accented letter
        QString::fromUtf8("\uFF15"),           // a full-width digit
        kEmoji,
        QString::fromUtf8("\u200F5"),          // a right-to-left mark
        QString::fromUtf8("5\u0007"),          // a control character
        QString(QChar(0)) + "5",              // NUL
        QString::fromUtf8("\u0665"),           // an Arabic-Indic digit
        QString::fromUtf8("5\u00A0"),          // a no-break space is no blank
    };
    for (const QString& text : texts) {
        form->endedbx->setText("9 " + text);
        form->thickedbx->setText(text);
        form->tvaredbx->setText(text);
        form->startedbx->setText("0 0");
        form->ThinBtn->click();
        const DrawState& s = form->drawState();
        EXPECT_EQ(s.endpt, (GridPoint{9, 0})) << text.toStdString();
        EXPECT_EQ(s.thickness, 3.0f) << text.toStdString();
        EXPECT_EQ(s.thickvar, 0.0f) << text.toStdString();
        EXPECT_EQ(form->thickedbx->text(), text);
    }
}

TEST_F(HostileTextTest, OnlyTheFirst255CharactersAreRead) {
    // 253 emoji, a blank and "5": 255 characters, so y is 5.
    form->startedbx->setText(repeated(kEmoji, 253) + " 5");
    form->endedbx->setText("20 8");
    form->ThinBtn->click();
    EXPECT_EQ(form->drawState().startpt, (GridPoint{0, 5}));
    // One emoji more and the "5" is cut off.
    form->startedbx->setText(repeated(kEmoji, 254) + " 5");
    form->ThinBtn->click();
    EXPECT_EQ(form->drawState().startpt, (GridPoint{0, 0}));
}

TEST_F(HostileTextTest, AMillionCharactersInEveryBoxAreCutToTheirFirstCharacters) {
    const QString tail = repeated("9", 1'000'000);
    form->startedbx->setText("4 2" + tail);
    form->endedbx->setText("20 8" + tail);
    form->thickedbx->setText("5" + QString(62, ' ') + tail);
    form->tvaredbx->setText(tail);
    form->ThickPerpBtn->click();
    const DrawState& s = form->drawState();
    // The work of the click: the 17 runs of 6 cells of (4, 0) -> (20, 0),
    // 5 thick, read from the first characters of each box.
    EXPECT_EQ(s.seqno, 102);
    EXPECT_EQ(s.startpt, (GridPoint{4, 0}));  // "299...9" is out of range
    EXPECT_EQ(s.endpt, (GridPoint{20, 0}));
    EXPECT_EQ(s.thickness, 5.0f);  // only the first 63 characters count
    EXPECT_EQ(s.thickvar, 0.0f);
    EXPECT_EQ(form->startedbx->text().size(), 3 + 1'000'000);
}

}  // namespace
