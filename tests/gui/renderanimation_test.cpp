// The renderer's animation, frames and trace, written by the program itself.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include "gifreading.h"

namespace {

struct Rendered {
    int exitCode = -1;
    QByteArray out;
};

Rendered render(const QStringList& arguments) {
    QProcess process;
    process.start(THICKLINE_RENDER_PATH, arguments);
    process.waitForFinished(60000);
    return {process.exitCode(), process.readAllStandardOutput()};
}

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QImage rgb(const QImage& image) {
    return image.convertToFormat(QImage::Format_RGB32);
}

TEST(RenderAnimationTest, GifHasAFramePerCellWithItsDelaysAndEndsOnThePicture) {
    QTemporaryDir dir;
    const QString gif = dir.filePath("perp.gif");
    const QString png = dir.filePath("perp.png");
    ASSERT_EQ(render({"--method", "perp", "--gif", gif, "--frame-ms", "40", "--png", png}).exitCode, 0);
    const QByteArray data = contents(gif);
    // Frame delays need the GIF89a header.
    EXPECT_EQ(data.left(6), "GIF89a");
    const ReadGif read = readGif(data);
    ASSERT_TRUE(read.ok);
    // The empty grid and one frame for each of the 105 cells.
    ASSERT_EQ(read.frames.size(), 106u);
    EXPECT_EQ(read.delays.front(), 4);
    EXPECT_EQ(read.delays[104], 4);
    EXPECT_EQ(read.delays.back(), 200);  // held for 2 s
    EXPECT_EQ(read.frames.back(), rgb(QImage(png)));
}

TEST(RenderAnimationTest, FramesPerRunAreTheNumberedPngsOfTheGif) {
    QTemporaryDir dir;
    const QString gif = dir.filePath("par.gif");
    const QString frames = dir.filePath("frames/par");
    const QString png = dir.filePath("par.png");
    ASSERT_EQ(render({"--method", "par", "--frame-per", "run", "--gif", gif, "--frames", frames,
                      "--png", png, "--scale", "2"})
                  .exitCode,
              0);
    // The empty grid, then the seven runs of the worked example.
    const QStringList files = QDir(frames).entryList({"*.png"}, QDir::Files, QDir::Name);
    ASSERT_EQ(files.size(), 8);
    EXPECT_EQ(files.front(), "frame-0000.png");
    EXPECT_EQ(files.back(), "frame-0007.png");
    const ReadGif read = readGif(contents(gif));
    ASSERT_TRUE(read.ok);
    ASSERT_EQ(read.frames.size(), 8u);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(read.frames[static_cast<std::size_t>(i)], rgb(QImage(QDir(frames).filePath(files[i]))))
            << files[i].toStdString();
    EXPECT_EQ(read.frames.back(), rgb(QImage(png)));
    EXPECT_EQ(read.frames.back().size(), QSize(2 * 611, 2 * 361));
}

// Each frame of an enlarged GIF against the picture of the frame's cells
// drawn at scale 1 and enlarged here: only the pixels the frame's cells
// reach are written, many of them as transparent.
TEST(RenderAnimationTest, EnlargedGifFramesAreTheFramePicturesEnlarged) {
    QTemporaryDir dir;
    const QString gif = dir.filePath("perp.gif");
    const QString frames = dir.filePath("frames");
    const QStringList line{"--method", "perp", "--start", "3 2", "--end", "21 9", "--thickness", "4",
                           "--pattern", "2"};
    ASSERT_EQ(render(line + QStringList{"--frames", frames}).exitCode, 0);
    ASSERT_EQ(render(line + QStringList{"--gif", gif, "--scale", "3"}).exitCode, 0);
    const QStringList files = QDir(frames).entryList({"*.png"}, QDir::Files, QDir::Name);
    const ReadGif read = readGif(contents(gif));
    ASSERT_TRUE(read.ok);
    ASSERT_GT(files.size(), 60);
    ASSERT_EQ(read.frames.size(), static_cast<std::size_t>(files.size()));
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QImage small = rgb(QImage(QDir(frames).filePath(files[i])));
        EXPECT_EQ(read.frames[static_cast<std::size_t>(i)],
                  small.scaled(small.size() * 3, Qt::IgnoreAspectRatio, Qt::FastTransformation))
            << files[i].toStdString();
    }
}

TEST(RenderAnimationTest, TraceListsTheRunsWithTheirTerms) {
    const Rendered rendered = render({"--method", "par", "--trace", "-"});
    ASSERT_EQ(rendered.exitCode, 0);
    const QJsonObject trace = QJsonDocument::fromJson(rendered.out).object();
    EXPECT_TRUE(trace["accepted"].toBool());
    EXPECT_EQ(trace["stepThreshold"].toInt(), 4);
    const QJsonArray runs = trace["runs"].toArray();
    ASSERT_EQ(runs.size(), 7);
    const QJsonObject extra = runs[4].toObject();
    EXPECT_EQ(extra["start"].toArray(), (QJsonArray{2, 5}));
    EXPECT_TRUE(extra["extra"].toBool());
    EXPECT_EQ(extra["step"].toInt(), 3);
    EXPECT_EQ(extra["distanceTerm"].toInt(), 120);
    EXPECT_EQ(extra["startError"].toInt(), -8);
    const QJsonArray cells = extra["cells"].toArray();
    ASSERT_EQ(cells.size(), 17);
    EXPECT_EQ(cells[0].toObject()["number"].toInt(), 68);
    EXPECT_EQ(cells[0].toObject()["error"].toInt(), 8);
    EXPECT_EQ(runs[3].toObject()["stepKind"].toString(), "double");
    EXPECT_EQ(runs[6].toObject()["limitDistance"].toInt(), 216);
    EXPECT_EQ(runs[6].toObject()["thicknessLimit"].toDouble(), 187.96807861328125);
}

// The limit ends the walk at the double step of step 1 (distance 20 > 19):
// its extra run is not drawn, and the trace does not claim one.
TEST(RenderAnimationTest, TraceNamesADoubleStepTheLimitEndedAsNotTaken) {
    const Rendered rendered = render({"--method", "par", "--start", "4 2", "--end", "8 5",
                                      "--thickness", "1.9", "--trace", "-"});
    ASSERT_EQ(rendered.exitCode, 0);
    const QJsonArray runs = QJsonDocument::fromJson(rendered.out).object()["runs"].toArray();
    ASSERT_EQ(runs.size(), 3);
    EXPECT_EQ(runs[0].toObject()["stepKind"].toString(), "double");
    EXPECT_TRUE(runs[1].toObject()["extra"].toBool());
    EXPECT_EQ(runs[2].toObject()["stepKind"].toString(), "doubleNotTaken");
    EXPECT_EQ(runs[2].toObject()["limitDistance"].toInt(), 20);
    // The decisions in the window's words: the step's last test, and the
    // move after the run's third cell (5, 5), a tie at the threshold -2.
    const QJsonArray tests = runs[2].toObject()["tests"].toArray();
    ASSERT_FALSE(tests.isEmpty());
    EXPECT_EQ(tests.last().toObject()["test"].toString(), "Extra run");
    EXPECT_EQ(tests.last().toObject()["outcome"].toString(),
              QString::fromUtf8("not taken: distance 20 > limit 19 \u2192 the walk ends instead"));
    EXPECT_EQ(runs[2].toObject()["cells"].toArray()[2].toObject()["move"].toString(),
              QString::fromUtf8("run error -2 = threshold -2, a tie \u2192 square step "
                                "(a tie stays in the lower row)"));
}

TEST(RenderAnimationTest, RefusedLineTracesAsRefused) {
    const Rendered rendered = render({"--start", "20 8", "--end", "4 2", "--trace", "-"});
    EXPECT_EQ(rendered.exitCode, 1);
    EXPECT_EQ(QJsonDocument::fromJson(rendered.out).object(), (QJsonObject{{"accepted", false}}));
}

// Frame times from 10 to 10000 ms, rounded to the GIF's hundredths of a
// second; the last frame is held for 2 s, or as long as a frame when that
// is longer.
TEST(RenderAnimationTest, FrameTimesAreTakenWithinTheirBoundsAndRoundedToCentiseconds) {
    struct Case {
        const char* ms;
        int delay;
        int lastDelay;
    };
    for (const Case& c : {Case{"10", 1, 200}, Case{"44", 4, 200}, Case{"45", 5, 200},
                          Case{"2004", 200, 200}, Case{"2005", 201, 201}, Case{"10000", 1000, 1000}}) {
        SCOPED_TRACE(c.ms);
        QTemporaryDir dir;
        const QString gif = dir.filePath("par.gif");
        ASSERT_EQ(render({"--method", "par", "--frame-per", "run", "--frame-ms", c.ms, "--gif", gif})
                      .exitCode,
                  0);
        const ReadGif read = readGif(contents(gif));
        ASSERT_TRUE(read.ok);
        // The empty grid and the seven runs.
        ASSERT_EQ(read.delays.size(), 8u);
        for (std::size_t i = 0; i + 1 < read.delays.size(); ++i)
            EXPECT_EQ(read.delays[i], c.delay) << "frame " << i;
        EXPECT_EQ(read.delays.back(), c.lastDelay);
    }
}

TEST(RenderAnimationTest, BadFrameOptionsAreRefused) {
    QTemporaryDir dir;
    const QString gif = dir.filePath("refused.gif");
    EXPECT_EQ(render({"--frame-per", "step", "--gif", gif}).exitCode, 2);
    for (const char* ms : {"9", "10001", "0", "-100", "ten", "10.5"})
        EXPECT_EQ(render({"--frame-ms", ms, "--gif", gif}).exitCode, 2) << ms;
    EXPECT_FALSE(QFile::exists(gif));
}

}  // namespace
