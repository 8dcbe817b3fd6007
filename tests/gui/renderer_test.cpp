/*
 * Tests the renderer at two levels. In process, renderDrawing's picture, JSON and SVG are compared
 * with what the window TForm1 draws from the same inputs, with a walk model and with worked
 * examples. As a command, the program is started through RendererCommandTest::run, and its exit
 * status, texts and files are checked: 0 for success, 1 for a refused line, 3 for an output that
 * could not be produced. Both levels read the JSON the same way: a cell is number, x, y, colour
 * and run, and a link is the start points of two successive runs.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextStream>
#include <cstdint>
#include <functional>
#include <linux/capability.h>
#include <sys/prctl.h>
#include <unistd.h>
#include <memory>
#include <optional>

#include "mainwin/qt/thckline.h"
#include "methodbutton.h"
#include "modelpicture.h"
#include "picturefailure.h"
#include "platform/qt/dropdowncombo.h"
#include "platform/qt/imagecontrol.h"
#include "render/renderer.h"
#include "rendererprocess.h"
#include "testsupport/drawing.h"
#include "testsupport/walkmodel.h"

namespace {

// Text that is not valid JSON gives an empty object, whose "cells" then read as an empty array, so
// callers notice it through their size checks.
QJsonObject jsonOf(const Rendering& r) {
    return QJsonDocument::fromJson(r.json).object();
}

// Turns the #RRGGBB text round into Colour's order, with red in the low byte: "#0000FF" becomes
// 0xFF0000.
Colour colourOfHex(const QString& hex) {
    const QColor c(hex);
    return Colour{static_cast<std::uint32_t>(c.blue() << 16 | c.green() << 8 | c.red())};
}

// The runs of the JSON's drawing: the first starts at lineStart, each link
// starts the next, and every cell goes to the run it names.
Drawing drawingOfJson(const QJsonObject& json, GridPoint lineStart) {
    const QJsonArray cells = json["cells"].toArray();
    Drawing drawing;
    if (cells.isEmpty()) return drawing;
    // A link names only the run it leads to as something new, so the first run's start has to come
    // from the caller. Six links therefore give seven runs, numbered 0 to 6.
    drawing.push_back({lineStart, {}});
    for (const QJsonValue& link : json["links"].toArray()) {
        const QJsonArray l = link.toArray();
        drawing.push_back({{static_cast<std::int16_t>(l[2].toInt()),
                            static_cast<std::int16_t>(l[3].toInt())},
                           {}});
    }
    for (const QJsonValue& value : cells) {
        const QJsonArray cell = value.toArray();
        // A negative run number wraps to a huge one here, so the single bound check below rejects
        // it too. The empty drawing returned then differs from any expected drawing that has runs.
        const auto run = static_cast<std::size_t>(cell[4].toInt());
        if (run >= drawing.size()) return {};
        drawing[run].cells.push_back({{static_cast<std::int16_t>(cell[1].toInt()),
                                       static_cast<std::int16_t>(cell[2].toInt())},
                                      colourOfHex(cell[3].toString())});
    }
    return drawing;
}

struct WindowCase {
    DrawingMethod method;
    // Kept as text because it goes into the window's edit box and into the options unparsed, so
    // both sides do their own reading.
    const char* thickness;
    int pattern;
    bool startPointsOnly;

    // GoogleTest finds this by argument lookup and uses its text as the case's value_param(),
    // which the test below also puts into the name it passes with the pictures.
    friend void PrintTo(const WindowCase& c, std::ostream* os) {
        *os << methodKey(c.method) << " thickness " << c.thickness << " pattern "
            << c.pattern << (c.startPointsOnly ? " start points" : "");
    }
};

class RendererMatchesWindowTest : public ::testing::TestWithParam<WindowCase> {};

// The start and end points are set on neither side, so the window's defaults and those of
// RenderOptions must agree for this to pass.
TEST_P(RendererMatchesWindowTest, SamePictureBytesAsOneClickInTheWindow) {
    const WindowCase& c = GetParam();
    TForm1 form(U'.');
    form.show();
    form.thickedbx->setText(c.thickness);
    form.patterncombo->setItemIndex(c.pattern);
    form.startcb->setChecked(c.startPointsOnly);
    // The click is what draws, so the thickness, pattern and start points settings must be in
    // place before it.
    buttonOf(form, c.method)->click();

    RenderOptions options;
    options.method = c.method;
    options.thickness = c.thickness;
    options.pattern = c.pattern;
    options.startPointsOnly = c.startPointsOnly;
    const Rendering rendering = renderDrawing(options, U'.');
    EXPECT_TRUE(rendering.accepted);
    EXPECT_TRUE(samePictureOrKept(rendering.picture, form.image->picture(),
                                  QString("renderer-%1").arg(::testing::UnitTest::GetInstance()
                                                                 ->current_test_info()
                                                                 ->value_param())
                                      .replace(' ', '-')));
    // The window's counter after a single drawing equals the number of cells, because the form is
    // new and was clicked once.
    EXPECT_EQ(jsonOf(rendering)["cells"].toArray().size(), form.drawState().seqno);

    // Both against the walk model, from the inputs the window read.
    const DrawState& state = form.drawState();
    // Takes the points and thickness as the window parsed them, so the model depends on no second
    // reading of the texts in this test.
    const Drawing expected = expectedDrawing(
        c.method, {state.startpt, state.endpt, state.thickness, state.thickvar, c.pattern,
                   c.startPointsOnly});
    EXPECT_EQ(drawingOfJson(jsonOf(rendering), state.startpt), expected);
    EXPECT_TRUE(showsCells(form.image->picture(), expected));
    EXPECT_TRUE(framedIn(form.image->picture(), clBlack));  // the first drawing of a run
}

// The first three cases differ only in the method; the last two bring in whole-number thicknesses,
// other patterns and, at the end, start points only.
INSTANTIATE_TEST_SUITE_P(Methods, RendererMatchesWindowTest,
                         ::testing::Values(WindowCase{DrawingMethod::ThinLine, "5.5", 0, false},
                                           WindowCase{DrawingMethod::ThickPerpendicular, "5.5", 0, false},
                                           WindowCase{DrawingMethod::ThickParallel, "5.5", 0, false},
                                           WindowCase{DrawingMethod::ThickPerpendicular, "3", 3, false},
                                           WindowCase{DrawingMethod::ThickParallel, "20", 5, true}));

TEST(RendererJsonTest, ParallelWorkedExampleAsData) {
    RenderOptions options;
    options.method = DrawingMethod::ThickParallel;
    const QJsonObject json = jsonOf(renderDrawing(options, U'.'));
    EXPECT_TRUE(json["accepted"].toBool());
    const QJsonArray cells = json["cells"].toArray();
    // The line from (4, 2) to (20, 8) takes 17 cells, one for each x, and 7 runs of 17 make 119.
    // Run 4 thus starts at cell 4 * 17 = 68.
    ASSERT_EQ(cells.size(), 119);
    EXPECT_EQ(cells[0].toArray(), (QJsonArray{0, 4, 2, "#C0C0C0", 0}));
    EXPECT_EQ(cells[16].toArray(), (QJsonArray{16, 20, 8, "#C0C0C0", 0}));
    EXPECT_EQ(cells[68].toArray(), (QJsonArray{68, 2, 5, "#C0C0C0", 4}));  // the extra run
    EXPECT_EQ(cells[118].toArray()[4], 6);
    const QJsonArray links = json["links"].toArray();
    ASSERT_EQ(links.size(), 6);
    EXPECT_EQ(links[0].toArray(), (QJsonArray{4, 2, 4, 3}));
    // This link leads from run 3 to run 4, so its second point (2, 5) is the place of cell 68
    // above.
    EXPECT_EQ(links[3].toArray(), (QJsonArray{3, 5, 2, 5}));
    EXPECT_EQ(links[5].toArray(), (QJsonArray{2, 6, 2, 7}));
}

TEST(RendererJsonTest, PerpendicularWorkedExampleAsData) {
    RenderOptions options;
    options.method = DrawingMethod::ThickPerpendicular;
    options.pattern = 1;
    const QJsonObject json = jsonOf(renderDrawing(options, U'.'));
    const QJsonArray cells = json["cells"].toArray();
    // The 18 links below make 19 runs, numbered 0 to 18, and the last of the 105 cells is in run
    // 18. Colours alternate across a run: gray at 0, white at 1 and again at 5.
    ASSERT_EQ(cells.size(), 105);
    EXPECT_EQ(cells[23].toArray(), (QJsonArray{23, 7, 4, "#808080", 4}));  // extra run, across 0
    EXPECT_EQ(cells[24].toArray(), (QJsonArray{24, 7, 5, "#FFFFFF", 4}));
    EXPECT_EQ(cells[104].toArray(), (QJsonArray{104, 18, 13, "#FFFFFF", 18}));  // across 5
    EXPECT_EQ(json["links"].toArray().size(), 18);
}

TEST(RendererJsonTest, ThinLineIsRunZeroInBlackWithoutLinks) {
    const QJsonObject json = jsonOf(renderDrawing(RenderOptions{}, U'.'));
    const QJsonArray cells = json["cells"].toArray();
    ASSERT_EQ(cells.size(), 17);
    // Three steps from (4, 2) x is 7, and the exact y is 2 + 3 * 6 / 16 = 3.125, which rounds to
    // 3.
    EXPECT_EQ(cells[3].toArray(), (QJsonArray{3, 7, 3, "#000000", 0}));
    EXPECT_TRUE(json["links"].toArray().isEmpty());
}

TEST(RendererJsonTest, RefusedLineHasNoCellsAndTheEmptyGrid) {
    RenderOptions options;
    // Running from (20, 8) back to (4, 2) makes both differences negative, which puts the line
    // outside the first octant.
    options.start = "20 8";
    options.end = "4 2";
    const Rendering refused = renderDrawing(options, U'.');
    EXPECT_FALSE(refused.accepted);
    EXPECT_FALSE(jsonOf(refused)["accepted"].toBool());
    EXPECT_TRUE(jsonOf(refused)["cells"].toArray().isEmpty());

    // No button is clicked, so this form still shows the grid it starts with, the picture a
    // refused line must give.
    TForm1 form(U'.');
    form.show();
    EXPECT_EQ(refused.picture, form.image->picture());
}

TEST(RendererJsonTest, TextsAreReadLikeTheEditBoxes) {
    RenderOptions options;
    options.start = "abc";           // falls back to (0, 0)
    options.end = "$A 2";            // (10, 2)
    options.thickness = "2,5";
    options.decimalSeparator = U',';
    options.method = DrawingMethod::ThickParallel;
    const QJsonArray cells = jsonOf(renderDrawing(options, U'.'))["cells"].toArray();
    ASSERT_FALSE(cells.isEmpty());
    EXPECT_EQ(cells[0].toArray()[1], 0);
    // From x 0 to x 10 the first run has 11 cells, so cell 10 is its last and shows that $A was
    // read as 10.
    EXPECT_EQ(cells[10].toArray()[1], 10);
}

TEST(RendererSvgTest, DrawsTheSameCellsAsVectorGraphics) {
    RenderOptions options;
    options.method = DrawingMethod::ThickPerpendicular;
    options.svg = "unused";
    const Rendering rendering = renderDrawing(options, U'.');
    const QString svg = QString::fromUtf8(rendering.svg);
    EXPECT_TRUE(svg.startsWith("<?xml"));
    EXPECT_TRUE(svg.contains("<svg"));
    EXPECT_TRUE(svg.contains(">104<"));  // the last cell's number
    EXPECT_TRUE(svg.contains("#ff0000", Qt::CaseInsensitive));  // the red links, not blue
    // Red written without swapping Colour's bytes would come out as #0000ff, so its absence guards
    // the conversion.
    EXPECT_FALSE(svg.contains("#0000ff", Qt::CaseInsensitive));
}

// The installed command line, run as a user would.
class RendererCommandTest : public ::testing::Test {
protected:
    // Runs the command to its end and returns its exit status; out and err are replaced on each
    // call. childSetUp runs in the child process before the program starts, so what it changes
    // does not touch the test process.
    int run(const QStringList& arguments, const std::function<void()>& childSetUp = {}) {
        QProcess process;
        if (childSetUp) process.setChildProcessModifier(childSetUp);
        QByteArray written;
        const int status = runRendererProcess(process, arguments, written, err);
        out = QString::fromUtf8(written);
        return status;
    }
    QString path(const char* name) const { return dir.filePath(name); }

    // Made anew for each test, as the fixture is, and deleted with its contents when the test
    // ends.
    QTemporaryDir dir;
    QString out;
    QString err;
};

TEST_F(RendererCommandTest, WritesThePictureAndTheData) {
    ASSERT_EQ(run({"--method", "par", "--png", path("p.png"), "--scale", "2", "--json",
                   path("p.json"), "--svg", path("p.svg")}),
              0)
        << err.toStdString();
    const QImage picture(path("p.png"));
    // Twice the unscaled picture of 611 by 361.
    EXPECT_EQ(picture.size(), QSize(1222, 722));
    RenderOptions options;
    options.method = DrawingMethod::ThickParallel;
    const QImage expected = renderDrawing(options, U'.').picture;
    // Pixel (100, 291) is the corner of the square of cell (4, 2). At scale 2 it must fill the
    // block from (200, 582) to (201, 583); checking both ends shows that it was enlarged without
    // blending in its neighbours.
    EXPECT_EQ(picture.pixelColor(2 * 100, 2 * 291), expected.pixelColor(100, 291));
    EXPECT_EQ(picture.pixelColor(2 * 100 + 1, 2 * 291 + 1), expected.pixelColor(100, 291));
    QFile json(path("p.json"));
    ASSERT_TRUE(json.open(QIODevice::ReadOnly));
    EXPECT_EQ(QJsonDocument::fromJson(json.readAll())["cells"].toArray().size(), 119);
    EXPECT_TRUE(QFileInfo(path("p.svg")).size() > 0);
}

TEST_F(RendererCommandTest, JsonToStandardOutput) {
    ASSERT_EQ(run({"--json", "-"}), 0);
    // The whole of standard output has to parse, so any other text printed there would make the
    // count 0 instead of 17.
    EXPECT_EQ(QJsonDocument::fromJson(out.toUtf8())["cells"].toArray().size(), 17);
}

TEST_F(RendererCommandTest, RefusedLineExitsWithOneAndTheMessage) {
    // The line falls from y 5 to y 2 and is refused, yet both files are still written; status 1
    // tells this apart from a failed write.
    EXPECT_EQ(run({"--start", "0 5", "--end", "10 2", "--png", path("r.png"), "--json",
                   path("r.json")}),
              1);
    EXPECT_TRUE(err.contains("Invalid Coordinates - Line not in first Octant"));
    EXPECT_TRUE(QFileInfo::exists(path("r.png")));
    QFile json(path("r.json"));
    ASSERT_TRUE(json.open(QIODevice::ReadOnly));
    EXPECT_FALSE(QJsonDocument::fromJson(json.readAll())["accepted"].toBool());
}

TEST_F(RendererCommandTest, HelpAndVersion) {
    EXPECT_EQ(run({"--help"}), 0);
    EXPECT_TRUE(out.contains("--start-points-only"));
    EXPECT_EQ(run({"--version"}), 0);
    EXPECT_TRUE(out.startsWith("thickline-render "));
}

TEST_F(RendererCommandTest, FileInAMissingFolderExitsWithThree) {
    const QString missing = path("no/such/folder/p.png");
    EXPECT_EQ(run({"--png", missing}), 3);
    EXPECT_TRUE(err.contains(missing));
}

TEST_F(RendererCommandTest, FolderWithoutWriteAccessGetsNoFileAtAll) {
    // The old file stays and nothing is left, not even a temporary file.
    // Root may write into any folder through its capabilities to override
    // and search past permissions, so as root the renderer runs without them
    // (dropped from the bounding set, which the program keeps after exec):
    // it stays the folders' owner, still reaches its own binary wherever the
    // build lies, and meets the locked folder's permissions as any user does.
    ASSERT_TRUE(QDir(dir.path()).mkdir("locked"));
    QFile old(path("locked/p.json"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    // Closing flushes the text to disk before the renderer runs, and lets the same object be
    // opened for reading afterwards.
    old.close();
    // Comes after the old file is made, since without the write permission no file could be
    // created in the folder.
    ASSERT_TRUE(QFile::setPermissions(path("locked"), QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                                          QFileDevice::ReadOther | QFileDevice::ExeOther));
    const auto withoutOverride = [] {
        if (geteuid() != 0) return;
        // A failed drop ends the child with 99, which cannot be mistaken for the expected 3. _exit
        // skips the exit handlers and buffers the child copied from the test process.
        if (prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE, 0, 0, 0) != 0 ||
            prctl(PR_CAPBSET_DROP, CAP_DAC_READ_SEARCH, 0, 0, 0) != 0)
            _exit(99);
    };
    EXPECT_EQ(run({"--json", path("locked/p.json")}, withoutOverride), 3);
    EXPECT_EQ(err, "thickline-render: cannot write " + path("locked/p.json") +
                       ": no permission to write in the folder " + path("locked") + "\n");
    // Hidden files are listed too, so a temporary file with a leading dot would show up.
    EXPECT_EQ(QDir(path("locked")).entryList(QDir::Files | QDir::Hidden), QStringList{"p.json"});
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "old");
}

TEST_F(RendererCommandTest, APictureThatCannotBeEncodedIsReportedAndNotWritten) {
    RenderOptions options;
    options.png = path("p.png");
    options.json = path("p.json");
    QString messages;
    QTextStream err(&messages);
    // An empty optional stands for a failed encoding. Calling runRenderer directly is what lets
    // the test pass in its own encoder, which the command line has no part in.
    const auto failingEncoder = [](const QImage&) { return std::optional<QByteArray>(); };
    EXPECT_EQ(runRenderer(options, U'.', err, failingEncoder), 3);
    err.flush();
    EXPECT_EQ(messages, "thickline-render: cannot encode the picture as PNG\n");
    EXPECT_FALSE(QFileInfo::exists(path("p.png")));
    EXPECT_TRUE(QFileInfo::exists(path("p.json")));  // the other outputs are written
}

// A folder cannot be opened or replaced as a file even by root, so this case needs no dropped
// capabilities.
TEST_F(RendererCommandTest, FailedWriteKeepsTheOldFile) {
    // A folder in place of the file: the write fails and the folder stays.
    ASSERT_TRUE(QDir(dir.path()).mkdir("taken.png"));
    EXPECT_EQ(run({"--png", path("taken.png")}), 3);
    EXPECT_TRUE(QFileInfo(path("taken.png")).isDir());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 0);
}

}  // namespace
