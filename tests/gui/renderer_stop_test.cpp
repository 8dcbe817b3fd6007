// The renderer stopped by a signal in the middle of its frames: it leaves
// neither frames nor its temporary folder and ends by that signal.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <string>
#include <vector>

extern char** environ;

namespace {

// The names in folder, hidden ones too, one space between each.
std::string entriesOf(const QString& folder) {
    return QDir(folder)
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
        .join(' ')
        .toStdString();
}

// Whether a hidden folder in folder holds a frame: the frames are being
// written.
bool framesUnderWay(const QString& folder) {
    for (const QString& hidden : QDir(folder).entryList({".*"}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot))
        if (!QDir(folder + '/' + hidden).entryList({"frame-*.png"}, QDir::Files).isEmpty()) return true;
    return false;
}

// Starts the renderer in folder with the stop signals at their default
// actions, as a shell starts a command in the foreground; 0 when it cannot.
pid_t startRenderer(const QString& folder, const QStringList& arguments) {
    std::vector<QByteArray> texts{THICKLINE_RENDER_PATH};
    for (const QString& a : arguments) texts.push_back(a.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& t : texts) argv.push_back(t.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const QByteArray where = QFile::encodeName(folder);
    posix_spawn_file_actions_addchdir_np(&actions, where.constData());
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    for (const int s : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&stopSignals, s);
    posix_spawnattr_setsigdefault(&attributes, &stopSignals);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    return spawned == 0 ? child : 0;
}

TEST(RendererStopTest, AStopSignalLeavesNoFramesAndNoTemporaryFolder) {
    // 6,333 frames: the signal comes long before the last.
    const QStringList drawing{"--method", "perp", "--start", "0 0", "--end", "150 40", "--thickness", "40"};
    const struct {
        int signal;
        QStringList outputs;
        bool folderExists;  // with a file of its own, which stays
    } cases[] = {
        {SIGINT, {"--frames", "frames"}, false},
        {SIGTERM, {"--frames", "frames", "--gif", "frames.gif"}, false},
        {SIGHUP, {"--frames", "frames"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(strsignal(c.signal));
        QTemporaryDir dir;
        const QString frames = dir.filePath("frames");
        if (c.folderExists) {
            ASSERT_TRUE(QDir(dir.path()).mkdir("frames"));
            QFile mine(frames + "/notes.txt");
            ASSERT_TRUE(mine.open(QIODevice::WriteOnly));
        }
        const pid_t child = startRenderer(dir.path(), drawing + c.outputs);
        ASSERT_NE(child, 0);
        int status = 0;
        bool ended = false;
        while (!(ended = waitpid(child, &status, WNOHANG) == child) &&
               !framesUnderWay(c.folderExists ? frames : dir.path()))
            usleep(1000);
        ASSERT_FALSE(ended) << "the renderer ended before its frames were under way";
        ASSERT_EQ(kill(child, c.signal), 0);
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.signal) << "status " << status;
        EXPECT_EQ(entriesOf(dir.path()), c.folderExists ? "frames" : "");
        if (c.folderExists) {
            EXPECT_EQ(entriesOf(frames), "notes.txt");
        }
    }
}

}  // namespace
