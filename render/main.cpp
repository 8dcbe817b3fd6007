#include <QApplication>
#include <QTextStream>
#include <cstdio>
#include <cstdlib>
#include <variant>

#include "platform/decimalseparator.h"
#include "render/renderer.h"
#include "render/renderoptions.h"

namespace {
constexpr int kBadCommandLine = 2;
}  // namespace

int main(int argc, char* argv[]) {
    // No window is ever shown: Qt's offscreen platform needs no display.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);  // the sweep's charts are graphics widgets
    QGuiApplication::setApplicationName("thickline-render");
    QGuiApplication::setApplicationVersion(THICKLINE_VERSION);
    const char32_t localeSeparator = readDecimalSeparator();

    const ParsedCommandLine parsed = parseCommandLine(QGuiApplication::arguments());
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (std::holds_alternative<ShowHelp>(parsed)) {
        out << usageText();
        return 0;
    }
    if (std::holds_alternative<ShowVersion>(parsed)) {
        out << "thickline-render " << THICKLINE_VERSION << "\n";
        return 0;
    }
    if (const auto* error = std::get_if<UsageError>(&parsed)) {
        err << "thickline-render: " << error->message << "\n\n" << usageText();
        return kBadCommandLine;
    }
    return runRenderer(std::get<RenderOptions>(parsed), localeSeparator);
}
