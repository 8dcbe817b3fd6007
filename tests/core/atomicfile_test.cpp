/*
 * Tests writeFileAtomically on real files: what a replaced file keeps, how links and pipes are
 * treated, which reason a refused target gets, and what is left after a failed write. The function
 * returns no value for success and a text with the reason otherwise. Each test works in a
 * temporary folder of its own and counts the folder's entries to notice a forgotten temporary
 * file. Failures that need a resource limit or a mount are set up in a forked child, so that they
 * end with it, and the child's result comes back through a pipe.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sched.h>
#include <sstream>
#include <string>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/atomicfile.h"

namespace fs = std::filesystem;

namespace {

// A fresh folder of the test's own, removed afterwards.
class AtomicFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "atomicfile-XXXXXX").string();
        // mkdtemp replaces the X's in the string itself, so the pattern must be writable and holds
        // the folder's real name afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string path(const char* name) const { return (dir / name).string(); }
    // Counts the direct entries only: a subfolder or a link is one, whatever lies behind it.
    std::size_t entries() const {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
    }

    fs::path dir;
};

void put(const std::string& path, const std::string& text) {
    // The stream is a temporary, closed at the end of the statement, so the text is in the file
    // before the caller goes on.
    std::ofstream(path, std::ios::binary) << text;
}

std::string contentOf(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Follows links and returns the file type along with the permissions, so callers mask with 07777
// or test the type.
mode_t modeOf(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(stat(path.c_str(), &st), 0) << path;
    return st.st_mode;
}

// Runs writeFileAtomically(path, data) in a child prepared by prepare;
// the reason it gave ("" for success) and, after a blank, what report then
// tells, or "skip" when prepare could not prepare it.
template <typename Prepare, typename Report = std::string (*)()>
std::string reasonInChild(const std::string& path, const std::string& data, Prepare prepare,
                          Report report = [] { return std::string(); }) {
    int channel[2];
    if (pipe(channel) != 0) return "no pipe";
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        std::string reason = "skip";
        // The blank is added even when reason and report are both empty, so a plain success reads
        // " " and stays distinct from "skip".
        if (prepare()) reason = writeFileAtomically(path, data).value_or("") + " " + report();
        if (write(channel[1], reason.data(), reason.size()) < 0) _exit(1);
        // Leaves without returning into the test framework, whose TearDown would otherwise remove
        // the folder the parent still uses.
        _exit(0);
    }
    // Without this the parent would itself hold the pipe open for writing, and the loop below
    // would never see its end.
    close(channel[1]);
    std::string reason;
    char buffer[256];
    for (ssize_t n; (n = read(channel[0], buffer, sizeof buffer)) > 0;) reason.append(buffer, static_cast<std::size_t>(n));
    close(channel[0]);
    // Waits only after the pipe is drained: a child blocked on a full pipe would never exit.
    waitpid(child, nullptr, 0);
    return reason;
}

TEST_F(AtomicFileTest, ReplacesAFileKeepingItsPermissions) {
    // The old text is the longer one, so that a tail left over from it would show in the
    // comparison.
    put(path("a.json"), "old text, longer than the new");
    ASSERT_EQ(chmod(path("a.json").c_str(), 0640), 0);
    EXPECT_EQ(writeFileAtomically(path("a.json"), "new"), std::nullopt);
    EXPECT_EQ(contentOf(path("a.json")), "new");
    EXPECT_EQ(modeOf(path("a.json")) & 07777, 0640u);
    EXPECT_EQ(entries(), 1u);  // no temporary file is left
}

// Root saving over a user's file leaves it the user's, as editing it in
// place would.
TEST_F(AtomicFileTest, ReplacesAFileKeepingItsOwner) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
    constexpr uid_t kUser = 65534;
    constexpr gid_t kGroup = 65534;
    put(path("a.svg"), "old");
    ASSERT_EQ(chown(path("a.svg").c_str(), kUser, kGroup), 0);
    ASSERT_EQ(chmod(path("a.svg").c_str(), 0604), 0);
    EXPECT_EQ(writeFileAtomically(path("a.svg"), "new"), std::nullopt);
    struct stat st {};
    ASSERT_EQ(stat(path("a.svg").c_str(), &st), 0);
    EXPECT_EQ(contentOf(path("a.svg")), "new");
    EXPECT_EQ(st.st_uid, kUser);
    EXPECT_EQ(st.st_gid, kGroup);
    EXPECT_EQ(st.st_mode & 07777, 0604u);
}

TEST_F(AtomicFileTest, ANewFileGetsTheUsualPermissions) {
    // A new file's usual 0666 without the bits of 027 is 0640. The mask belongs to the whole
    // process, so it is put back before anything is checked.
    const mode_t mask = umask(027);
    const auto reason = writeFileAtomically(path("new.png"), "png");
    umask(mask);
    EXPECT_EQ(reason, std::nullopt);
    EXPECT_EQ(contentOf(path("new.png")), "png");
    EXPECT_EQ(modeOf(path("new.png")) & 07777, 0640u);
}

TEST_F(AtomicFileTest, ALinkStaysALinkAndItsTargetIsReplaced) {
    fs::create_directory(dir / "real");
    put(path("real/target.svg"), "old");
    // A relative link counts from the folder it lies in, not from the working directory. The
    // second link points to this one, so two steps lead to the target.
    fs::create_symlink("real/target.svg", dir / "relative.svg");
    fs::create_symlink(dir / "relative.svg", dir / "chain.svg");
    EXPECT_EQ(writeFileAtomically(path("chain.svg"), "new"), std::nullopt);
    EXPECT_TRUE(fs::is_symlink(dir / "chain.svg"));
    EXPECT_TRUE(fs::is_symlink(dir / "relative.svg"));
    EXPECT_EQ(contentOf(path("real/target.svg")), "new");
    // The folder and the two links; the next line looks in the target's own folder, where a
    // temporary file could be left as well.
    EXPECT_EQ(entries(), 3u);
    EXPECT_EQ(static_cast<std::size_t>(std::distance(fs::directory_iterator(dir / "real"), fs::directory_iterator())), 1u);
}

TEST_F(AtomicFileTest, AFifoIsWrittenIntoNotReplaced) {
    ASSERT_EQ(mkfifo(path("pipe").c_str(), 0600), 0);
    // The reading end is opened first and without blocking: opening it normally would wait for a
    // writer, and a writer would wait for a reader, all in this one thread.
    const int reader = open(path("pipe").c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    EXPECT_EQ(writeFileAtomically(path("pipe"), "through"), std::nullopt);
    // Zeroed and longer than the seven bytes expected, so the text read is terminated.
    char buffer[16] = {};
    EXPECT_EQ(read(reader, buffer, sizeof buffer), 7);
    close(reader);
    EXPECT_EQ(std::string(buffer), "through");
    EXPECT_TRUE(S_ISFIFO(modeOf(path("pipe"))));
}

TEST_F(AtomicFileTest, ARefusedTargetNamesTheCauseAndLeavesNothing) {
    fs::create_directory(dir / "folder.png");
    put(path("file"), "a file");
    const struct {
        std::string target;
        std::string reason;
    } cases[] = {
        {path("folder.png"), path("folder.png") + " is a folder"},
        {path("missing/a.png"), "the folder " + path("missing") + " does not exist"},
        {path("file/a.png"), path("file") + " is not a folder"},
        {"/proc/a.png", "the folder /proc is the kernel's and takes no new files"},
        {"/proc/version", "the folder /proc is the kernel's and takes no new files, so the file "
                          "cannot be replaced there"},
    };
    for (const auto& c : cases) EXPECT_EQ(writeFileAtomically(c.target, "data"), c.reason) << c.target;
    // Just the folder and the file made above.
    EXPECT_EQ(entries(), 2u);
    EXPECT_EQ(contentOf(path("file")), "a file");
}

// A full disk, as a file size limit: the write fails with EFBIG.
TEST_F(AtomicFileTest, AFailedWriteKeepsTheOldFileAndRemovesTheTemporary) {
    put(path("a.png"), "old");
    const std::string reason = reasonInChild(path("a.png"), std::string(4096, 'x'), [] {
        // The signal's default action would kill the child before the write could return its
        // error.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{1024, RLIM_INFINITY};
        return setrlimit(RLIMIT_FSIZE, &limit) == 0;
    });
    // The blank at the end is the separator before an empty report.
    EXPECT_EQ(reason, "File too large ");
    EXPECT_EQ(contentOf(path("a.png")), "old");
    EXPECT_EQ(entries(), 1u);
}

// A full disk, as a small file system of the child's own, filled up.
TEST_F(AtomicFileTest, AFullDiskKeepsTheOldFile) {
    const std::string folder = dir.string();
    const std::string target = path("a.png");
    const std::string reason = reasonInChild(
        target, std::string(4096, 'x'),
        [&folder, &target] {
            // Without root, a mount namespace can be made only together with a user namespace,
            // which unshare grants to a process with a single thread, as the forked child is.
            const int flags = geteuid() == 0 ? CLONE_NEWNS : CLONE_NEWUSER | CLONE_NEWNS;
            // Making all mounts private first keeps the new one from spreading to the parent's
            // namespace.
            if (unshare(flags) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
                mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=64k") != 0)
                return false;
            // Written after the mount, which hides whatever the folder held before.
            put(target, "old");
            const int filler = open((folder + "/filler").c_str(), O_WRONLY | O_CREAT, 0600);
            const std::string block(4096, 'f');
            // Writes until the file system takes no more, so the 4096 bytes of new data find no
            // room.
            while (write(filler, block.data(), block.size()) > 0) {
            }
            close(filler);
            return true;
        },
        [&folder, &target] {
            // Has to be read in the child: the parent does not see this mount, and it goes away
            // with the child's namespace.
            return contentOf(target) + " " +
                   std::to_string(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
        });
    if (reason == "skip") GTEST_SKIP() << "no file system can be mounted here";
    EXPECT_EQ(reason, "No space left on device old 2");  // a.png and the filler
}

TEST_F(AtomicFileTest, AReadOnlyFileSystemIsNamedAsSuch) {
    const std::string folder = dir.string();
    const std::string reason = reasonInChild(path("a.png"), "data", [&folder] {
        // The folder mounted read-only over itself, in a mount namespace of
        // the child's own (and a user namespace when not root).
        const int flags = geteuid() == 0 ? CLONE_NEWNS : CLONE_NEWUSER | CLONE_NEWNS;
        // The bind mount is made first and remounted read-only in a second call, because the call
        // that creates a bind mount ignores the read-only flag.
        return unshare(flags) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
               mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
               mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
    });
    if (reason == "skip") GTEST_SKIP() << "no read-only mount can be made here";
    EXPECT_EQ(reason, "the folder " + folder + " is on a read-only file system ");
    EXPECT_EQ(entries(), 0u);
}

}  // namespace
