#include "render/output.h"

#include <unistd.h>

#include "platform/descriptors.h"
#include "platform/qt/savefile.h"

bool writeOutput(const QString& path, const QByteArray& data, QTextStream& err) {
    if (path == "-") {
        // Unbuffered: a failure is seen by the write itself, none is left for
        // a flush at exit that nobody checks.
        const auto reason = writeAll(STDOUT_FILENO, std::string_view(data.constData(),
                                                                     static_cast<std::size_t>(data.size())));
        if (!reason) return true;
        err << "thickline-render: cannot write to standard output: "
            << QString::fromStdString(*reason) << "\n";
        return false;
    }
    if (const auto reason = saveAtomically(path, data)) {
        err << "thickline-render: cannot write " << path << ": " << *reason << "\n";
        return false;
    }
    return true;
}
