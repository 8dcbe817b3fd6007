#include <QApplication>
#include <QByteArray>
#include <QIcon>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/displaycheck.h"
#include "app/inforequest.h"
#include "mainwin/qt/thckline.h"
#include "platform/decimalseparator.h"
#include "platform/descriptors.h"
#include "stepwin/qt/stepthroughlauncher.h"

namespace {

constexpr int kNoDisplay = 1;

// The one line that tells a user without a display what to do.
void reportNoDisplay(const QByteArray& cause) {
    std::fprintf(stderr,
                 "thickline: cannot open the window: %s; set DISPLAY to your X display, or use "
                 "thickline-render to draw without a window\n",
                 cause.constData());
}

// A message of Qt's held back while the application object starts.
struct HeldMessage {
    QtMsgType type;
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString text;
};

QtMessageHandler qtHandler = nullptr;
std::vector<HeldMessage> heldMessages;

// Qt ends the process with a fatal message, after a few warnings, when its
// platform plugin cannot connect to the display the environment names (an X
// server that is not running). Then the platform's first warning, which
// names the display, becomes the cause in the one line, and the status is
// that of a missing display.
void holdWhileStarting(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        const auto platformMessage =
            std::find_if(heldMessages.begin(), heldMessages.end(),
                         [](const HeldMessage& held) { return held.category.startsWith("qt.qpa"); });
        reportNoDisplay(platformMessage != heldMessages.end() ? platformMessage->text.toLocal8Bit()
                                                              : QByteArray("Qt's platform plugin could not start"));
        std::_Exit(kNoDisplay);
    }
    heldMessages.push_back({type, context.file, context.line, context.function, context.category, text});
}

// Hands the held messages to Qt's own handler, which takes over from here.
void releaseHeldMessages() {
    qInstallMessageHandler(qtHandler);
    for (const HeldMessage& held : heldMessages) {
        const QMessageLogContext context(held.file.constData(), held.line, held.function.constData(),
                                         held.category.constData());
        qtHandler(held.type, context, held.text);
    }
    heldMessages.clear();
}

}  // namespace

int main(int argc, char* argv[]) {
    failWritesBeyondFileSizeLimit();
    if (const auto request = infoRequest(argc, argv)) {
        // A text that cannot be written (a full disk, a closed pipe) fails.
        const bool written = std::fputs(infoText(*request, THICKLINE_VERSION).c_str(), stdout) >= 0;
        return written && std::fflush(stdout) == 0 ? 0 : 1;
    }
    if (const auto cause = missingDisplay(std::getenv("QT_QPA_PLATFORM"), std::getenv("DISPLAY"),
                                          std::getenv("WAYLAND_DISPLAY"))) {
        reportNoDisplay(QByteArray::fromStdString(*cause));
        return kNoDisplay;
    }
    // Beyond --help and --version the program takes no command line: only its
    // own name reaches Qt.
    int qtArgc = argc > 0 ? 1 : 0;
    qtHandler = qInstallMessageHandler(holdWhileStarting);
    QApplication application(qtArgc, argv);
    releaseHeldMessages();

    // Docks and task bars find the desktop entry and the icon by these: the
    // desktop file name on Wayland, the application's name, which becomes the
    // window's class, on X11.
    QGuiApplication::setDesktopFileName(THICKLINE_APP_ID);
    QCoreApplication::setApplicationName(THICKLINE_WINDOW_CLASS);
    QApplication::setWindowIcon(QIcon::fromTheme(THICKLINE_APP_ID, QIcon(":/icons/thickline.svg")));
    const char32_t decimalSeparator = readDecimalSeparator();

    TForm1 Form1(decimalSeparator);
    StepThroughLauncher stepThrough(Form1, decimalSeparator);
    Form1.show();
    application.exec();
    return 0;
}
