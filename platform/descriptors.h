#pragma once

#include <optional>
#include <string>
#include <string_view>

// Writes all of data to the open descriptor fd, retrying short and
// interrupted writes. The system's reason ("No space left on device") when
// a write fails.
std::optional<std::string> writeAll(int fd, std::string_view data);

// Gives each of the standard descriptors 0, 1 and 2 that is closed a
// read-only /dev/null, so that no file the program opens later takes its
// number and a write to a closed standard output fails (EBADF) instead of
// landing in that file. Called first thing at start-up.
void reserveStandardDescriptors();

// Makes a write beyond the file-size limit (a shell's `ulimit -f`) fail with
// EFBIG, which the saver reports like a full disk, instead of raising
// SIGXFSZ, whose default action ends the program with its temporary file
// left behind. Called first thing at start-up.
void failWritesBeyondFileSizeLimit();
