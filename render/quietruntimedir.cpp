#include "render/quietruntimedir.h"

#include <QString>
#include <QtGlobal>

namespace {

QtMessageHandler qtHandler = nullptr;

void dropMissingRuntimeDir(QtMsgType type, const QMessageLogContext& context,
                           const QString& message) {
    if (type == QtWarningMsg &&
        message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")))
        return;
    qtHandler(type, context, message);
}

}  // namespace

void quietMissingRuntimeDir() {
    // Qt hands back its default handler when none was installed before.
    qtHandler = qInstallMessageHandler(dropMissingRuntimeDir);
}
