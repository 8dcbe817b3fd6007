/*
 * Wraps POSIX calls so that output either arrives in full or fails with an error the program can
 * report.
 */
#include "platform/descriptors.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

std::optional<std::string> writeAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t written = write(fd, data.data(), data.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return std::generic_category().message(errno);
        }
        // After a short write, say 4 of 10 bytes, the loop goes on with the remaining 6.
        data.remove_prefix(static_cast<std::size_t>(written));
    }
    return std::nullopt;
}

void reserveStandardDescriptors() {
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        // F_GETFD only queries, so a descriptor that is already open stays as it is.
        if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        // open takes the lowest free number, which is fd: the ones below it
        // are open by now.
        const int reserved = open("/dev/null", O_RDONLY);
        // A descriptor that landed on another number is closed again rather than leaked.
        if (reserved != fd && reserved >= 0) close(reserved);
    }
}

void failWritesBeyondFileSizeLimit() { std::signal(SIGXFSZ, SIG_IGN); }
