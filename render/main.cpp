#include <QApplication>
#include <QTextStream>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>
#include <variant>

#include "platform/decimalseparator.h"
#include "platform/descriptors.h"
#include "render/exitstatus.h"
#include "render/output.h"
#include "render/quietruntimedir.h"
#include "render/renderer.h"
#include "render/renderoptions.h"

int main(int argc, char* argv[]) {
    reserveStandardDescriptors();
    failWritesBeyondFileSizeLimit();
    // No window is ever shown: Qt's offscreen platform needs no display.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    quietMissingRuntimeDir();
    // Qt's own warnings name the program too, as every line on standard error does.
    qSetMessagePattern(QStringLiteral("thickline-render: %{if-category}%{category}: %{endif}%{message}"));
    QApplication application(argc, argv);  // the sweep's charts are graphics widgets
    QGuiApplication::setApplicationName("thickline-render");
    QGuiApplication::setApplicationVersion(THICKLINE_VERSION);
    const char32_t localeSeparator = readDecimalSeparator();

    const ParsedCommandLine parsed = parseCommandLine(QGuiApplication::arguments());
    QTextStream err(stderr);
    if (std::holds_alternative<ShowHelp>(parsed))
        return writeOutput(QStringLiteral("-"), usageText().toUtf8(), err) ? 0 : kUnwritable;
    if (std::holds_alternative<ShowVersion>(parsed)) {
        const QByteArray version = "thickline-render " THICKLINE_VERSION "\n";
        return writeOutput(QStringLiteral("-"), version, err) ? 0 : kUnwritable;
    }
    if (const auto* error = std::get_if<UsageError>(&parsed)) {
        err << "thickline-render: " << error->message << "\n"
            << "thickline-render: try 'thickline-render --help'\n";
        return kBadCommandLine;
    }
    RenderOptions options = std::get<RenderOptions>(parsed);
    if (options.writesNothing()) {
        // A picture is never written over a terminal, where it would be noise.
        if (isatty(STDOUT_FILENO)) {
            err << "thickline-render: nothing to write: give --png, --svg, --json, --trace, --gif, "
                   "--frames, --sweep or --sweep-csv\n";
            return kBadCommandLine;
        }
        options.png = QStringLiteral("-");
    }
    return runRenderer(options, localeSeparator, err);
}
