#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// Writes a set of files into a folder as one: all of them or none.
//
// The files are written, by a few threads at once, into a hidden temporary
// folder on the same file system: beside the folder when it does not exist
// yet, inside it when it does. Once every file is written, commit() flushes
// them to the disk and puts them in place, with one rename of the temporary
// folder when it stands beside the folder and one rename a file otherwise,
// never over a file that is there already. Any failure, and a FrameFolder
// destroyed before its commit, leaves the folder as it was: no file of the
// set, no temporary folder.
class FrameFolder {
public:
    // Where a write failed, as the user named it, and the system's reason.
    struct Failure {
        std::string path;
        std::string reason;
    };
    using Data = std::shared_ptr<const std::vector<std::uint8_t>>;

    // folder's parent must exist; `writers` threads write the files.
    FrameFolder(std::string folder, int writers);
    ~FrameFolder();
    FrameFolder(const FrameFolder&) = delete;
    FrameFolder& operator=(const FrameFolder&) = delete;

    // Makes the temporary folder and starts the writers.
    std::optional<Failure> open();
    // Hands the file `name` (no slash) to a writer, waiting while many are
    // queued already; false once a write has failed, after which commit()
    // says which.
    bool add(std::string name, Data data);
    // Waits for the writes, flushes the files and puts them in place.
    std::optional<Failure> commit();

private:
    struct Job {
        std::string name;
        Data data;
    };

    void write();
    void fail(Failure failure);
    std::optional<Failure> stopWriters();
    std::optional<Failure> flush();
    std::optional<Failure> putInPlace();
    void abandon();
    std::string pathOf(const std::string& name) const { return folder_ + '/' + name; }

    std::string folder_;
    int writerCount_;
    bool existed_ = false;  // the folder, before the set
    std::string temporary_;
    int temporaryFd_ = -1;
    std::vector<std::string> written_;  // in the temporary folder
    std::size_t moved_ = 0;             // of written_, into the folder one by one

    std::mutex mutex_;
    // Each wakes only the side that can go on: a writer for a job queued,
    // add() for room in the queue.
    std::condition_variable jobQueued_;
    std::condition_variable roomFreed_;
    std::deque<Job> queue_;
    bool closing_ = false;
    std::optional<Failure> failure_;
    std::vector<std::jthread> writers_;
};
