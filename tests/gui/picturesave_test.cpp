/*
 * Saves the window's picture as PNG or SVG, through the dialog or by calling savePicture directly,
 * and checks the files, the messages and the folder the dialog opens in. The fixture draws a thick
 * perpendicular line first and gives each test its own temporary folder. For the dialog,
 * saveThroughDialog starts a timer that fills it in, then triggers the save action and returns
 * what the dialog showed. Failed saves are answered by a ModalAnswer or a RefusedSaveAnswer, which
 * must exist before the save begins.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QXmlStreamReader>

#include "mainwin/qt/picturemenu.h"
#include "mainwin/qt/thckline.h"
#include "modalanswer.h"
#include "refusedsave.h"
#include "platform/qt/imagecontrol.h"
#include "raster/drawingmethod.h"
#include "render/renderer.h"
#include "shownwindow.h"

namespace {

// What the save dialog showed when it came up.
struct DialogSeen {
    // Stays false when no dialog came up before the tries ran out.
    bool seen = false;
    QString folder;
    QStringList filters;
};

class PictureSaveTest : public ShownWindowTest {
protected:
    void SetUp() override {
        ShownWindowTest::SetUp();
        form->ThickPerpBtn->click();
    }

    // Saves through the dialog: chooses the file type filter (when given) and
    // types name, then accepts.
    DialogSeen saveThroughDialog(const QString& name, const QString& filter = {}) {
        DialogSeen seen;
        // Must come before trigger, which is held up while the dialog is open. The timer writes
        // into seen during that time, so the variable has to stay alive until the dialog is
        // answered.
        answer(seen, name, filter, 500);
        form->pictureMenu()->saveAction()->trigger();
        return seen;
    }

    QImage savedPicture(const QString& path) const {
        // Brought to the same format as shownPicture, since QImage's comparison also looks at the
        // format.
        return QImage(path).convertToFormat(QImage::Format_RGB32);
    }
    QImage shownPicture() const {
        return form->image->picture().convertToFormat(QImage::Format_RGB32);
    }

    QTemporaryDir dir;

private:
    static void answer(DialogSeen& seen, const QString& name, const QString& filter,
                       int triesLeft) {
        // The texts are captured by value because each try runs after the call that started it has
        // returned; only seen is shared with the caller.
        QTimer::singleShot(10, [&seen, name, filter, triesLeft] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog) {
                if (triesLeft > 0) answer(seen, name, filter, triesLeft - 1);
                return;
            }
            // Recorded before the filter and the name are set, so the folder is the one the dialog
            // opened in.
            seen = {true, dialog->directory().absolutePath(), dialog->nameFilters()};
            if (!filter.isEmpty()) {
                dialog->selectNameFilter(filter);
                emit dialog->filterSelected(filter);  // as a choice in the dialog does
            }
            // Typed, as a user does: a file of the folder that the dialog
            // has selected meanwhile does not win over the typed name.
            auto* field = dialog->findChild<QLineEdit*>("fileNameEdit");
            ASSERT_NE(field, nullptr);
            field->setText(name);
            static_cast<QDialog*>(dialog)->accept();
        });
    }
};

TEST_F(PictureSaveTest, OffersPngAndSvg) {
    const DialogSeen seen = saveThroughDialog(dir.filePath("a.png"));
    ASSERT_TRUE(seen.seen);
    EXPECT_EQ(seen.filters, (QStringList{"PNG images (*.png)", "SVG drawings (*.svg)"}));
}

// The ending of the name decides; without one, the chosen file type does.
TEST_F(PictureSaveTest, WritesTheFormatOfTheNameOrOfTheChosenType) {
    // An ending beats the chosen type, in capitals too: "upper.SVG" becomes an SVG although PNG is
    // selected. An empty filter leaves the dialog's own type alone, which gives "bydefault" its
    // .png.
    const struct {
        const char* typed;
        const char* filter;
        const char* written;
        bool svg;
    } cases[] = {
        {"plain.png", "", "plain.png", false},
        {"drawing.svg", "", "drawing.svg", true},
        {"upper.SVG", "PNG images (*.png)", "upper.SVG", true},
        {"bytype", "SVG drawings (*.svg)", "bytype.svg", true},
        {"bydefault", "", "bydefault.png", false},
    };
    for (const auto& c : cases) {
        // The typed name is a full path, so the file lands in dir whatever folder the dialog
        // shows.
        ASSERT_TRUE(saveThroughDialog(dir.filePath(c.typed), c.filter).seen) << c.typed;
        const QString path = dir.filePath(c.written);
        ASSERT_TRUE(QFileInfo::exists(path)) << c.typed;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray data = file.readAll();
        // An SVG is checked by its text, a PNG by its pixels.
        if (c.svg) {
            EXPECT_TRUE(data.startsWith("<?xml")) << c.typed;
            EXPECT_TRUE(data.contains(R"(<svg width="611" height="361")")) << c.typed;
            EXPECT_TRUE(data.contains(">104<")) << c.typed;  // the last cell's number
        } else {
            EXPECT_EQ(savedPicture(path), shownPicture()) << c.typed;
        }
    }
}

// The SVG of the window's picture is the renderer's SVG of the same click.
TEST_F(PictureSaveTest, SvgOfAFreshClickEqualsTheRenderersDrawing) {
    const QString path = dir.filePath("window.svg");
    form->pictureMenu()->savePicture(path);
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray svg = saved.readAll();
    RenderOptions options;
    // The same method as the button clicked in SetUp. The other options keep their defaults, which
    // must match the inputs of a fresh window for the two texts to be equal.
    options.method = DrawingMethod::ThickPerpendicular;
    options.svg = "unused";
    EXPECT_EQ(svg, renderDrawing(options, U'.').svg);
    // Equal texts could still both be malformed, so the SVG is also read through to the end as
    // XML.
    QXmlStreamReader xml(svg);
    while (!xml.atEnd()) xml.readNext();
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
}

TEST_F(PictureSaveTest, AnUnknownEndingIsRefusedWithAMessage) {
    const QString path = dir.filePath("drawing.bmp");
    ModalAnswer answer;
    form->pictureMenu()->savePicture(path);
    EXPECT_EQ(answer.answered(), 1);
    EXPECT_EQ(answer.text(), "Cannot save " + path + ": the name must end in .png or .svg");
    EXPECT_FALSE(QFileInfo::exists(path));
    // Also rules out a file under another name, such as one with an ending added.
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST_F(PictureSaveTest, TheDialogOpensInTheLastFolderSavedInto) {
    ASSERT_TRUE(QDir(dir.path()).mkdir("first"));
    ASSERT_TRUE(QDir(dir.path()).mkdir("second"));
    saveThroughDialog(dir.filePath("first/a.png"));
    // Each save reports the folder its dialog opened in, so the second shows where the first went
    // and the third where the second went. Where the third went is read from folder() below.
    EXPECT_EQ(saveThroughDialog(dir.filePath("second/b.png")).folder,
              QDir(dir.filePath("first")).absolutePath());
    EXPECT_EQ(saveThroughDialog(dir.filePath("c.png")).folder,
              QDir(dir.filePath("second")).absolutePath());
    EXPECT_EQ(form->pictureMenu()->folder(), QDir(dir.path()).absolutePath());
}

TEST_F(PictureSaveTest, AFailedSaveNamesTheCause) {
    // A folder that bears a picture's name, for the second case.
    ASSERT_TRUE(QDir(dir.path()).mkdir("taken.png"));
    const struct {
        QString path;
        QString cause;
    } cases[] = {
        {dir.filePath("missing/drawing.png"),
         "the folder " + dir.filePath("missing") + " does not exist"},
        {dir.filePath("taken.png"), dir.filePath("taken.png") + " is a folder"},
        {"/proc/drawing.png", "the folder /proc is the kernel's and takes no new files"},
    };
    for (const auto& c : cases) {
        // A ModalAnswer answers a single box, so each case needs a new one.
        ModalAnswer answer;
        form->pictureMenu()->savePicture(c.path);
        EXPECT_EQ(answer.answered(), 1) << c.path.toStdString();
        // Only the beginning is compared; the message may go on after the cause.
        EXPECT_TRUE(answer.text().startsWith("Cannot save " + c.path + ": " + c.cause))
            << answer.text().toStdString();
    }
}

// A full disk: the old file stays, the reason is shown and the dialog comes
// back with the name, so the picture can go elsewhere.
TEST_F(PictureSaveTest, ARefusedSaveKeepsTheOldFileAndOffersTheDialogAgain) {
    const QString old = dir.filePath("a.png");
    {
        // The block closes the file, so its text is on disk before the size limit is set.
        QFile file(old);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("the old picture");
    }
    FileSizeLimit full(64);
    // The save into b.png can only succeed without the limit, so the answer is given a callback
    // that lifts it.
    RefusedSaveAnswer answer(old, dir.filePath("b.png"), [&full] { full.lift(); });
    form->pictureMenu()->saveAction()->trigger();
    // Lifts the limit even if the callback never ran, so that it cannot disturb the checks below
    // or later tests.
    full.lift();
    ASSERT_TRUE(answer.finished());
    EXPECT_EQ(answer.message().toStdString(), ("Cannot save " + old + ": File too large").toStdString());
    EXPECT_EQ(answer.offeredName().toStdString(), "a.png");
    EXPECT_EQ(answer.offeredFolder(), QDir(dir.path()).absolutePath());
    QFile file(old);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "the old picture");
    EXPECT_EQ(savedPicture(dir.filePath("b.png")), shownPicture());
    // Hidden files are listed as well, so a temporary file left behind by the refused save would
    // show up here.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{"a.png", "b.png"}));
}

}  // namespace
