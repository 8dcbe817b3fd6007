#include "render/output.h"

#include <QFile>
#include <cstdio>

#include "platform/qt/savefile.h"

bool writeOutput(const QString& path, const QByteArray& data, QTextStream& err) {
    if (path == "-") {
        QFile out;
        if (out.open(stdout, QIODevice::WriteOnly) && out.write(data) == data.size()) return true;
        err << "thickline-render: cannot write to standard output: " << out.errorString() << "\n";
        return false;
    }
    if (const auto reason = saveAtomically(path, data)) {
        err << "thickline-render: cannot write " << path << ": " << *reason << "\n";
        return false;
    }
    return true;
}
