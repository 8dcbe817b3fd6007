// Where the renderer's outputs go and what becomes of them when they cannot
// be written: a full disk, a full or closed standard output, special files,
// links, clashing outputs and folders that refuse new files.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>
#include <functional>

#include "rendererprocess.h"

namespace {

constexpr char kPrefix[] = "thickline-render: ";

class RendererOutputTest : public ::testing::Test {
protected:
    // Runs the renderer in dir; childSetUp runs in the child before the
    // program starts.
    int run(const QStringList& arguments, const std::function<void()>& childSetUp = {}) {
        QProcess process;
        process.setWorkingDirectory(dir.path());
        if (childSetUp) process.setChildProcessModifier(childSetUp);
        if (!stdoutFile.isEmpty()) process.setStandardOutputFile(stdoutFile);
        return runRendererProcess(process, arguments, out, err);
    }

    // Runs a command line that must be refused with message and the pointer to the help.
    void expectRefused(const QStringList& arguments, const char* message) {
        const std::string what = arguments.join(' ').toStdString();
        EXPECT_EQ(run(arguments), 2) << what;
        EXPECT_EQ(err.toStdString(), std::string(kPrefix) + message +
                                         "\nthickline-render: try 'thickline-render --help'\n")
            << what;
    }

    QStringList errLines() const { return err.split('\n', Qt::SkipEmptyParts); }
    QString path(const QString& name) const { return dir.filePath(name); }
    QStringList entries(const QString& folder = ".") const {
        return QDir(path(folder)).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }
    QByteArray contentOf(const QString& name) const {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
    }
    void put(const QString& name, const QByteArray& data) const {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(data);
    }

    QTemporaryDir dir;
    QString stdoutFile;
    QByteArray out;
    QString err;
};

// No file may grow beyond bytes, as after a shell's `ulimit -f`: SIGXFSZ
// at its default action, which ends a program that does not ignore it.
std::function<void()> fileSizeLimit(rlim_t bytes) {
    return [bytes] {
        std::signal(SIGXFSZ, SIG_DFL);
        const rlimit limit{bytes, RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &limit);
    };
}

TEST_F(RendererOutputTest, AFullDiskKeepsTheOldFileAndSaysSo) {
    // Every output is larger than the limit (the JSON, the smallest, is 397 bytes).
    for (const char* option : {"--png", "--svg", "--json", "--trace", "--gif"}) {
        put("old", "the old file");
        EXPECT_EQ(run({"--method", "perp", option, "old"}, fileSizeLimit(100)), 3) << option;
        EXPECT_EQ(err.toStdString(), "thickline-render: cannot write old: File too large\n") << option;
        EXPECT_EQ(contentOf("old"), "the old file") << option;
        EXPECT_EQ(entries(), QStringList{"old"}) << option;
    }
}

TEST_F(RendererOutputTest, AFailedWriteToStandardOutputExitsWithThree) {
    const struct {
        const char* stdoutFile;
        std::function<void()> childSetUp;
        const char* reason;
    } ways[] = {
        {"/dev/full", {}, "No space left on device"},
        {"", [] { close(STDOUT_FILENO); }, "Bad file descriptor"},
    };
    for (const auto& way : ways) {
        stdoutFile = way.stdoutFile;
        for (const QStringList& outputs :
             {QStringList{"--json", "-"}, {"--png", "-"}, {"--svg", "-"}, {"--trace", "-"}, {"--gif", "-"}, {},
              {"--help"}, {"--version"}}) {
            const std::string what = outputs.join(' ').toStdString() + " " + way.reason;
            EXPECT_EQ(run(outputs, way.childSetUp), 3) << what;
            EXPECT_EQ(err.toStdString(),
                      std::string("thickline-render: cannot write to standard output: ") + way.reason + "\n")
                << what;
        }
        EXPECT_EQ(run({"--sweep-csv", "-", "--sweep-length", "20"}, way.childSetUp), 3) << way.reason;
    }
}

TEST_F(RendererOutputTest, ASpecialFileIsWrittenIntoAndALinkFollowed) {
    ASSERT_EQ(mkfifo(QFile::encodeName(path("fifo")).constData(), 0600), 0);
    const int reader = open(QFile::encodeName(path("fifo")).constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    put("real.json", "old");
    ASSERT_TRUE(QFile::link("real.json", path("link.json")));
    EXPECT_EQ(run({"--json", "fifo", "--png", "/dev/stdout", "--svg", "link.json"}), 0) << err.toStdString();
    QByteArray fromFifo(1000, '\0');
    fromFifo.resize(read(reader, fromFifo.data(), fromFifo.size()));
    close(reader);
    EXPECT_EQ(QJsonDocument::fromJson(fromFifo)["cells"].toArray().size(), 17);
    struct stat fifo {};
    ASSERT_EQ(lstat(QFile::encodeName(path("fifo")).constData(), &fifo), 0);
    EXPECT_TRUE(S_ISFIFO(fifo.st_mode));
    EXPECT_TRUE(out.startsWith("\x89PNG"));
    EXPECT_TRUE(QFileInfo(path("link.json")).isSymLink());
    EXPECT_TRUE(contentOf("real.json").startsWith("<?xml"));
    EXPECT_EQ(entries().size(), 3);
}

TEST_F(RendererOutputTest, TwoOutputsToOnePlaceAreRefused) {
    const struct {
        QStringList arguments;
        const char* message;
    } cases[] = {
        {{"--png", "same.x", "--svg", "same.x"}, "--png and --svg both write to same.x"},
        {{"--json", "j.json", "--trace", "./j.json"}, "--json and --trace both write to ./j.json"},
        {{"--gif", "a", "--frames", "a"}, "--gif and --frames both write to a"},
        {{"--png", "-", "--svg", "-"}, "--png and --svg both write to standard output; give one of them a file"},
        {{"--png", "-", "--json", "-", "--trace", "-"},
         "--png and --json both write to standard output; give one of them a file"},
        {{"--sweep", "s.svg", "--sweep-csv", "s.svg"}, "--sweep and --sweep-csv both write to s.svg"},
        {{"--png", ""}, "--png needs a name, not an empty text"},
        {{"--frames", ""}, "--frames needs a name, not an empty text"},
    };
    for (const auto& c : cases) {
        expectRefused(c.arguments, c.message);
        EXPECT_TRUE(out.isEmpty()) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(entries().isEmpty()) << c.arguments.join(' ').toStdString();
    }
}

// One file by two names, a link or standard output's own, is one place too.
TEST_F(RendererOutputTest, AFileByAnotherNameIsTheSamePlace) {
    put("real.json", "old");
    ASSERT_EQ(link(QFile::encodeName(path("real.json")).constData(),
                   QFile::encodeName(path("hard.json")).constData()),
              0);
    ASSERT_TRUE(QFile::link("real.json", path("soft.json")));
    stdoutFile = path("out.txt");
    const struct {
        QStringList arguments;
        const char* message;
    } cases[] = {
        {{"--png", "-", "--svg", "/dev/stdout"}, "--png and --svg both write to /dev/stdout, which is standard output"},
        {{"--json", "out.txt", "--png", "-"}, "--png and --json both write to out.txt, which is standard output"},
        {{"--json", "hard.json", "--trace", "soft.json"}, "--json and --trace both write to soft.json"},
    };
    for (const auto& c : cases) {
        expectRefused(c.arguments, c.message);
        EXPECT_EQ(contentOf("out.txt"), "") << c.arguments.join(' ').toStdString();
        EXPECT_EQ(contentOf("real.json"), "old") << c.arguments.join(' ').toStdString();
    }
}

TEST_F(RendererOutputTest, FramesGoIntoAFolderWithoutEarlierFrames) {
    ASSERT_EQ(run({"--method", "perp", "--frames", "first"}), 0) << err.toStdString();
    EXPECT_EQ(entries("first").size(), 106);
    EXPECT_EQ(run({"--method", "perp", "--end", "8 2", "--frames", "first"}), 3);
    EXPECT_EQ(err.toStdString(), "thickline-render: the folder first holds frames already "
                                 "(frame-0000.png): remove them or choose another folder\n");
    EXPECT_EQ(entries("first").size(), 106);
    // Other files do not stand in the way.
    ASSERT_TRUE(QDir(dir.path()).mkdir("other"));
    put("other/notes.txt", "mine");
    put("other/frame-1.png", "not of the pattern");
    EXPECT_EQ(run({"--method", "perp", "--end", "8 2", "--frames", "other"}), 0) << err.toStdString();
    EXPECT_EQ(entries("other").size(), 2 + 31);  // 30 cells, and the empty grid
}

TEST_F(RendererOutputTest, AFullDiskStopsTheFramesAtTheFirstFailureAndLeavesNone) {
    // The first frames (the empty grid, 5413 bytes) fit, the later ones
    // (the last is 13268 bytes) do not.
    EXPECT_EQ(run({"--method", "perp", "--frames", "frames"}, fileSizeLimit(9000)), 3);
    ASSERT_EQ(errLines().size(), 1) << err.toStdString();
    EXPECT_TRUE(errLines()[0].startsWith("thickline-render: cannot write frames/frame-0")) << err.toStdString();
    EXPECT_TRUE(errLines()[0].endsWith(": File too large")) << err.toStdString();
    // Neither the folder nor a temporary one of the frames is left.
    EXPECT_TRUE(entries().isEmpty()) << entries().join(' ').toStdString();
    // A folder that was there keeps what it held, and only that.
    ASSERT_TRUE(QDir(dir.path()).mkdir("frames"));
    put("frames/notes.txt", "mine");
    EXPECT_EQ(run({"--method", "perp", "--frames", "frames"}, fileSizeLimit(9000)), 3);
    EXPECT_EQ(errLines().size(), 1) << err.toStdString();
    EXPECT_EQ(entries("frames"), QStringList{"notes.txt"});
    EXPECT_EQ(contentOf("frames/notes.txt"), "mine");
}

}  // namespace
