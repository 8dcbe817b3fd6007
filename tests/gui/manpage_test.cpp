// The program's man page held to the windows: every entry of the Step
// Through window's menus with its shortcut, every key of its grid and
// timeline, and the main window's Ctrl+T are named in thickline(1).

#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QShortcut>
#include <QStringList>
#include <algorithm>
#include <utility>

#include "mainwin/qt/picturemenu.h"
#include "openstepwindow.h"

namespace {

// The page's text as it reads: roff's requests and escapes taken off, its
// quotes dropped, every run of blanks one blank.
QString manPageText() {
    QFile file(QStringLiteral(THICKLINE_MAN_PAGE));
    if (!file.open(QIODevice::ReadOnly)) return {};
    QString text = QString::fromUtf8(file.readAll());
    text.remove(QRegularExpression(QStringLiteral("^\\.[A-Z]+"), QRegularExpression::MultilineOption));
    text.remove(QStringLiteral("\\&"));
    text.remove(QRegularExpression(QStringLiteral("\\\\f[BIR]")));
    text.replace(QStringLiteral("\\-"), QStringLiteral("-"));
    text.remove(QLatin1Char('"'));
    return text.simplified();
}

// Whether the page names the words as a whole: not as part of a longer
// word or key ("+" in "Ctrl++", "-" in "x2-x1", "=" in ">=").
bool names(const QString& page, const QString& words) {
    QString pattern = QRegularExpression::escape(words.simplified());
    pattern.replace(QStringLiteral("\\ "), QStringLiteral("\\s+"));
    const QRegularExpression whole(QStringLiteral("(?<![\\w+=<>-])%1(?![\\w+=<>-])").arg(pattern));
    return whole.match(page).hasMatch();
}

// A key as the page writes it: Qt's short names of the page keys spelt out.
QString keyName(const QKeySequence& key) {
    QString name = key.toString(QKeySequence::PortableText);
    name.replace(QStringLiteral("PgUp"), QStringLiteral("Page Up"));
    name.replace(QStringLiteral("PgDown"), QStringLiteral("Page Down"));
    return name;
}

// A menu entry's text as the page writes it: without its mnemonic, with
// three full stops for the ellipsis.
QString entryName(const QAction* action) {
    QString name = action->text();
    name.remove(QLatin1Char('&'));
    name.replace(QChar(0x2026), QStringLiteral("..."));
    return name;
}

// The keys that X11 desktops give the standard keys of the window, as the
// page names them; the offscreen platform's keys for Close are Windows'.
const std::pair<QKeySequence::StandardKey, const char*> kDesktopKeys[] = {
    {QKeySequence::Close, "Ctrl+W"},
    {QKeySequence::ZoomIn, "Ctrl++"},
    {QKeySequence::ZoomOut, "Ctrl+-"},
    {QKeySequence::HelpContents, "F1"},
};

// The names of an action's keys: the platform's, and a desktop's where the
// keys are a standard key's.
QStringList keyNames(const QAction* action) {
    QStringList keys;
    for (const QKeySequence& key : action->shortcuts()) keys << keyName(key);
    if (keys.isEmpty()) return keys;
    for (const auto& [standard, desktopKey] : kDesktopKeys)
        if (action->shortcut() == QKeySequence(standard)) keys << QString::fromLatin1(desktopKey);
    return keys;
}

// Fails the test unless the page names one of the texts.
void expectNamesOneOf(const QString& page, const QStringList& texts) {
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&page](const QString& text) { return names(page, text); }))
        << "thickline(1) names none of: " << texts.join(QStringLiteral(", ")).toStdString();
}

using ManPageTest = OpenStepWindowTest;

TEST_F(ManPageTest, NamesEveryMenuEntryOfStepThroughWithItsShortcut) {
    const QString page = manPageText();
    ASSERT_FALSE(page.isEmpty()) << THICKLINE_MAN_PAGE;
    // The menus and their entries; a submenu is named, not its entries,
    // which are the pairs of methods.
    int entries = 0;
    for (QAction* menuAction : window->menuBar()->actions()) {
        expectNamesOneOf(page, {entryName(menuAction)});
        for (QAction* action : menuAction->menu()->actions()) {
            if (action->isSeparator()) continue;
            expectNamesOneOf(page, {entryName(action)});
            const QStringList keys = keyNames(action);
            if (!keys.isEmpty()) expectNamesOneOf(page, keys);
            ++entries;
        }
    }
    EXPECT_GE(entries, 17);
}

TEST_F(ManPageTest, NamesEveryKeyOfTheGridAndTheTimelineAndCtrlT) {
    const QString page = manPageText();
    QStringList keys{keyName(form->pictureMenu()->stepThroughAction()->shortcut())};
    for (const QShortcut* shortcut : window->findChildren<QShortcut*>()) keys << keyName(shortcut->key());
    EXPECT_EQ(keys.size(), 11);
    for (const QString& key : keys) expectNamesOneOf(page, {key});
}

TEST(ManPageWords, AreFoundWholeOnly) {
    const QString page = QStringLiteral("Ctrl++ and x2-x1 >= 0, Page Up, Home");
    for (const char* named : {"Ctrl++", "Page Up", "Home"})
        EXPECT_TRUE(names(page, QString::fromLatin1(named))) << named;
    for (const char* missing : {"+", "-", "=", "Ctrl", "x1", "Hom"})
        EXPECT_FALSE(names(page, QString::fromLatin1(missing))) << missing;
}

}  // namespace
