/*
 * Finds outputs of one run that would overwrite or mix with each other, before anything is
 * written. destinationError() walks the given paths in a fixed order and compares each with the
 * earlier ones through placeOf(), which turns a path into a Place that can be tested for equality.
 * It returns the message of the first clash; the file system is looked at but not changed.
 */
#include "render/destinations.h"

#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

struct Destination {
    const char* option;
    // Refers into the caller's options, so a Destination must not outlive them.
    const std::optional<QString>& path;
};

// Where an output writes: the file itself (device and inode, whatever name
// or link leads there) when it exists, standard output's own for "-", and
// otherwise the name made absolute.
struct Place {
    dev_t device = 0;
    ino_t inode = 0;
    QString path;

    bool operator==(const Place&) const = default;
};

Place placeOf(const QString& path) {
    struct stat st {};
    const bool found = path == "-" ? fstat(STDOUT_FILENO, &st) == 0
                                   : stat(QFile::encodeName(path).constData(), &st) == 0;
    // The path stays empty here, so that two names of one existing file compare equal. Files that
    // do not exist yet share 0 and 0 and are told apart by the path alone.
    if (found) return {st.st_dev, st.st_ino, {}};
    return {0, 0, QFileInfo(path).absoluteFilePath()};
}

}  // namespace

std::optional<QString> destinationError(const RenderOptions& options) {
    const std::vector<Destination> destinations{
        {"png", options.png},
        {"svg", options.svg},
        {"json", options.json},
        {"trace", options.animation.trace},
        {"gif", options.animation.gif},
        {"frames", options.animation.frames},
        {"sweep", options.analysis.sweepChart},
        {"sweep-csv", options.analysis.sweepCsv},
    };
    for (auto a = destinations.begin(); a != destinations.end(); ++a) {
        if (!a->path) continue;
        if (a->path->isEmpty()) return QStringLiteral("--%1 needs a name, not an empty text").arg(a->option);
        // Stopping short of a meets each pair once, and b's path has already passed the check for
        // an empty name.
        for (auto b = destinations.begin(); b != a; ++b) {
            if (!b->path) continue;
            if (*a->path == "-" && *b->path == "-")
                return QStringLiteral("--%1 and --%2 both write to standard output; give one of them a file")
                    .arg(b->option, a->option);
            if (placeOf(*a->path) != placeOf(*b->path)) continue;
            // A name for standard output's file, such as /dev/stdout.
            const QString& named = *a->path == "-" ? *b->path : *a->path;
            // With --json - and --png out.png, and standard output redirected to out.png, both
            // places have that file's inode, and the message names out.png.
            if (*a->path == "-" || *b->path == "-")
                return QStringLiteral("--%1 and --%2 both write to %3, which is standard output")
                    .arg(b->option, a->option, named);
            return QStringLiteral("--%1 and --%2 both write to %3").arg(b->option, a->option, named);
        }
    }
    return std::nullopt;
}
