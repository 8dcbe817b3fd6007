#pragma once

#include <optional>
#include <string>
#include <string_view>

// Writes data to the file at path so that nothing is lost on failure.
//
// A regular file, or a name not yet taken, is written to a new temporary
// file in the same folder, flushed to the disk and renamed over the target
// only when every write, the flush and the close have succeeded, and the
// folder is flushed after the rename; the new file keeps the old one's
// permissions, and its owner where the caller may give it (a new one gets
// 0666 less the umask).
// A symbolic link is followed to the file it names, which is replaced while
// the link stays a link. A target that exists and is not a regular file (a
// device, a FIFO, /dev/stdout) is written into where it is, not replaced.
//
// Returns the reason, in the user's terms, when the file cannot be written;
// the old file is then as it was and no temporary file is left.
std::optional<std::string> writeFileAtomically(const std::string& path, std::string_view data);

// Makes the names made or moved in folder durable: a crash afterwards must
// not bring the old ones back. A folder that cannot be opened for reading,
// or a file system that does not sync folders (EINVAL), leaves it to the
// kernel. The reason, in the user's terms, when the sync fails.
std::optional<std::string> syncFolder(const std::string& folder);
