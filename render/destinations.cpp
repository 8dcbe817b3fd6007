#include "render/destinations.h"

#include <QFileInfo>
#include <vector>

namespace {

struct Destination {
    const char* option;
    const std::optional<QString>& path;
};

// Where path writes, the same text for two names of one file.
QString placeOf(const QString& path) {
    const QFileInfo file(path);
    const QString canonical = file.canonicalFilePath();  // empty for a file not yet made
    return canonical.isEmpty() ? file.absoluteFilePath() : canonical;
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
        for (auto b = destinations.begin(); b != a; ++b) {
            if (!b->path) continue;
            if (*a->path == "-" && *b->path == "-")
                return QStringLiteral("--%1 and --%2 both write to standard output; give one of them a file")
                    .arg(b->option, a->option);
            if (*a->path != "-" && *b->path != "-" && placeOf(*a->path) == placeOf(*b->path))
                return QStringLiteral("--%1 and --%2 both write to %3").arg(b->option, a->option, *a->path);
        }
    }
    return std::nullopt;
}
