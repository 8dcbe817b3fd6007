#include "animation/framefolder.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

#include "platform/atomicfile.h"
#include "platform/descriptors.h"
#include "platform/pathparts.h"

namespace {

constexpr int kTemporaryNameTries = 100;
// Files queued for each writer: enough to keep them busy, few enough that
// the frames waiting take little memory.
constexpr std::size_t kQueuedPerWriter = 2;

std::string reasonOf(int error) {
    return std::generic_category().message(error);
}

std::string withoutTrailingSlashes(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

// Renames from to to, never over something that is there already. A file
// system that cannot refuse to replace (EINVAL) gets a look first instead.
int renameNew(int fromFolder, const std::string& from, int toFolder, const std::string& to) {
    if (renameat2(fromFolder, from.c_str(), toFolder, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL) return errno;
    struct stat st {};
    if (fstatat(toFolder, to.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) return EEXIST;
    if (errno != ENOENT) return errno;
    return renameat(fromFolder, from.c_str(), toFolder, to.c_str()) == 0 ? 0 : errno;
}

}  // namespace

FrameFolder::FrameFolder(std::string folder, int writers)
    : folder_(withoutTrailingSlashes(std::move(folder))), writerCount_(std::max(1, writers)) {}

FrameFolder::~FrameFolder() {
    abandon();
}

std::optional<FrameFolder::Failure> FrameFolder::open() {
    struct stat st {};
    existed_ = stat(folder_.c_str(), &st) == 0;
    if (existed_ && !S_ISDIR(st.st_mode)) return Failure{folder_, "not a folder"};
    const std::string stem = existed_ ? folder_ + "/.frames-" : folderOf(folder_) + "/." + nameOf(folder_) + '-';
    std::random_device random;
    for (int i = 0; i < kTemporaryNameTries && temporary_.empty(); ++i) {
        std::string path = stem + std::to_string(random());
        // 0777 less the umask, as any new folder; never one someone else made.
        if (mkdir(path.c_str(), 0777) == 0)
            temporary_ = std::move(path);
        else if (errno != EEXIST)
            return Failure{folder_, reasonOf(errno)};
    }
    if (temporary_.empty()) return Failure{folder_, reasonOf(EEXIST)};
    temporaryFd_ = ::open(temporary_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (temporaryFd_ < 0) {
        const int error = errno;
        abandon();
        return Failure{folder_, reasonOf(error)};
    }
    for (int i = 0; i < writerCount_; ++i) writers_.emplace_back([this] { write(); });
    return std::nullopt;
}

bool FrameFolder::add(std::string name, Data data) {
    std::unique_lock lock(mutex_);
    roomFreed_.wait(lock, [this] {
        return failure_ || queue_.size() < kQueuedPerWriter * static_cast<std::size_t>(writerCount_);
    });
    if (failure_) return false;
    queue_.push_back({std::move(name), std::move(data)});
    jobQueued_.notify_one();
    return true;
}

void FrameFolder::fail(Failure failure) {
    const std::lock_guard lock(mutex_);
    if (!failure_) failure_ = std::move(failure);
    roomFreed_.notify_all();
}

void FrameFolder::write() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            jobQueued_.wait(lock, [this] { return !queue_.empty() || closing_; });
            if (queue_.empty()) return;
            job = std::move(queue_.front());
            queue_.pop_front();
            roomFreed_.notify_one();
            if (failure_) continue;
        }
        const int fd = openat(temporaryFd_, job.name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            fail({pathOf(job.name), reasonOf(errno)});
            continue;
        }
        {
            const std::lock_guard lock(mutex_);
            written_.push_back(job.name);
        }
        std::optional<std::string> failure = writeAll(
            fd, std::string_view(reinterpret_cast<const char*>(job.data->data()), job.data->size()));
        // Starts the file's way to the disk now, without waiting: commit()
        // waits for all of them at once.
        if (!failure) static_cast<void>(sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE));
        if (close(fd) != 0 && !failure) failure = reasonOf(errno);
        if (failure) fail({pathOf(job.name), *failure});
    }
}

std::optional<FrameFolder::Failure> FrameFolder::stopWriters() {
    {
        const std::lock_guard lock(mutex_);
        closing_ = true;
        jobQueued_.notify_all();
    }
    writers_.clear();  // joins them
    return failure_;
}

std::optional<FrameFolder::Failure> FrameFolder::flush() {
    // One flush of the file system that holds the temporary folder puts
    // every file and the folder itself on the disk, where a flush of each
    // file costs a journal commit each; it reports the files' write-back
    // errors as well (Linux 5.8 and later). Nothing is in place before
    // this returns, so a crash meanwhile leaves only the hidden folder.
    if (syncfs(temporaryFd_) != 0) return Failure{folder_, reasonOf(errno)};
    return std::nullopt;
}

std::optional<FrameFolder::Failure> FrameFolder::putInPlace() {
    if (!existed_) {
        if (const int error = renameNew(AT_FDCWD, temporary_, AT_FDCWD, folder_))
            return Failure{folder_, reasonOf(error)};
        // The temporary folder is the folder now, and its files are in place.
        temporary_.clear();
        written_.clear();
        if (const auto failure = syncFolder(folderOf(folder_))) return Failure{folder_, *failure};
        return std::nullopt;
    }
    for (const std::string& name : written_) {
        if (const int error = renameNew(temporaryFd_, name, AT_FDCWD, pathOf(name)))
            return Failure{pathOf(name), reasonOf(error)};
        ++moved_;
    }
    if (const auto failure = syncFolder(folder_)) return Failure{folder_, *failure};
    return std::nullopt;
}

std::optional<FrameFolder::Failure> FrameFolder::commit() {
    std::optional<Failure> failure = stopWriters();
    if (!failure) failure = flush();
    if (!failure) failure = putInPlace();
    if (failure) {
        abandon();
        return failure;
    }
    // The files have left the temporary folder inside the folder.
    written_.clear();
    moved_ = 0;
    abandon();
    return std::nullopt;
}

void FrameFolder::abandon() {
    stopWriters();
    for (std::size_t i = 0; i < written_.size(); ++i) {
        if (i < moved_)
            unlink(pathOf(written_[i]).c_str());
        else
            unlinkat(temporaryFd_, written_[i].c_str(), 0);
    }
    written_.clear();
    moved_ = 0;
    if (temporaryFd_ >= 0) close(temporaryFd_);
    temporaryFd_ = -1;
    if (!temporary_.empty()) rmdir(temporary_.c_str());
    temporary_.clear();
}
