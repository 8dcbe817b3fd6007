#include "platform/atomicfile.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <system_error>
#include <tuple>
#include <unistd.h>

#include "platform/descriptors.h"
#include "platform/pathparts.h"

namespace {

// The kernel's own limit on the links followed in one path.
constexpr int kMaxLinks = 40;
constexpr int kTemporaryNameTries = 100;
// The file system types of the kernel's folders, as statfs gives them
// (PROC_SUPER_MAGIC and SYSFS_MAGIC of the kernel's headers).
constexpr unsigned long kProcFileSystem = 0x9fa0;
constexpr unsigned long kSysFileSystem = 0x62656572;

std::string reasonOf(int error) {
    return std::generic_category().message(error);
}

// The file path names after following its symbolic links, or the reason
// they cannot be followed. A path that names nothing (yet) is itself.
struct Resolved {
    std::string path;
    int error = 0;
};
Resolved followLinks(std::string path) {
    for (int i = 0; i < kMaxLinks; ++i) {
        struct stat st {};
        if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return {path};
        char target[PATH_MAX];
        const ssize_t length = readlink(path.c_str(), target, sizeof target);
        if (length < 0) return {path, errno};
        if (static_cast<std::size_t>(length) == sizeof target) return {path, ENAMETOOLONG};
        std::string next(target, static_cast<std::size_t>(length));
        path = next.front() == '/' ? next : folderOf(path) + '/' + next;
    }
    return {path, ELOOP};
}

// Whether folder is one of the kernel's (/proc, /sys), whose files are the
// kernel's views and which makes no file of anyone else's.
bool kernelFolder(const std::string& folder) {
    struct statfs fs {};
    return statfs(folder.c_str(), &fs) == 0 &&
           (static_cast<unsigned long>(fs.f_type) == kProcFileSystem ||
            static_cast<unsigned long>(fs.f_type) == kSysFileSystem);
}

// Why no new file can be made in folder, from the error of the attempt, for
// a target file that exists already or not.
std::string refusedFolder(const std::string& folder, int error, bool exists) {
    switch (error) {
    case ENOENT: {
        // A folder of the kernel's, such as /proc, exists but says ENOENT.
        struct stat st {};
        if (stat(folder.c_str(), &st) != 0) return "the folder " + folder + " does not exist";
        if (!kernelFolder(folder)) break;
        const std::string why = "the folder " + folder + " is the kernel's and takes no new files";
        return exists ? why + ", so the file cannot be replaced there" : why;
    }
    case ENOTDIR:
        return folder + " is not a folder";
    case EACCES:
    case EPERM:
        return "no permission to write in the folder " + folder;
    case EROFS:
        return "the folder " + folder + " is on a read-only file system";
    default:
        break;
    }
    return "the folder " + folder + " does not take new files (" + reasonOf(error) + ")";
}

// Writes data into the file that exists at path without replacing it.
std::optional<std::string> writeInPlace(const std::string& path, std::string_view data) {
    const int fd = open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        if (errno == EACCES) return "no permission to write to " + path;
        return reasonOf(errno);
    }
    std::optional<std::string> failure = writeAll(fd, data);
    if (close(fd) != 0 && !failure) failure = reasonOf(errno);
    return failure;
}

// Makes a new file beside target under a name of its own: the descriptor
// and the name, or the descriptor -1 and the error.
struct Temporary {
    int fd = -1;
    std::string path;
    int error = 0;
};
Temporary makeTemporary(const std::string& target) {
    std::random_device random;
    const std::string stem = folderOf(target) + "/." + nameOf(target) + '.';
    for (int i = 0; i < kTemporaryNameTries; ++i) {
        std::string path = stem + std::to_string(random());
        // O_EXCL: never a file someone else made; 0666 less the umask, as any new file.
        const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) return {fd, std::move(path)};
        if (errno != EEXIST) return {-1, {}, errno};
    }
    return {-1, {}, EEXIST};
}

// Fills the temporary with data and closes it; the reason when any step fails.
std::optional<std::string> fill(int fd, std::string_view data, const struct stat* old) {
    // The replacement keeps the old file's owner where the caller may give
    // it (root, or a group the caller is in) and its permissions, after the
    // owner, whose change clears the set-id bits. A file system without
    // owners or permissions (FAT) refuses them; the data is what must not be
    // lost, so the save goes on without them.
    if (old) {
        std::ignore = fchown(fd, old->st_uid, old->st_gid);
        std::ignore = fchmod(fd, old->st_mode & 07777);
    }
    std::optional<std::string> failure = writeAll(fd, data);
    if (!failure && fsync(fd) != 0) failure = reasonOf(errno);
    if (close(fd) != 0 && !failure) failure = reasonOf(errno);
    return failure;
}

}  // namespace

std::optional<std::string> writeFileAtomically(const std::string& path, std::string_view data) {
    // stat follows every link, the kernel's own /proc/self/fd ones included.
    struct stat old {};
    const bool exists = stat(path.c_str(), &old) == 0;
    if (exists && S_ISDIR(old.st_mode)) return path + " is a folder";
    if (exists && !S_ISREG(old.st_mode)) return writeInPlace(path, data);

    const Resolved target = followLinks(path);
    if (target.error) return reasonOf(target.error);

    const Temporary temporary = makeTemporary(target.path);
    if (temporary.fd < 0)
        return refusedFolder(folderOf(target.path), temporary.error, exists);
    std::optional<std::string> failure = fill(temporary.fd, data, exists ? &old : nullptr);
    if (!failure && rename(temporary.path.c_str(), target.path.c_str()) != 0)
        failure = reasonOf(errno);
    if (failure) {
        unlink(temporary.path.c_str());
        return failure;
    }
    return syncFolder(folderOf(target.path));
}

std::optional<std::string> syncFolder(const std::string& folder) {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::optional<std::string> failure;
    if (fsync(fd) != 0 && errno != EINVAL)
        failure = "the folder " + folder + " was not saved to disk (" + reasonOf(errno) + ")";
    close(fd);
    return failure;
}
