#include <QApplication>

#include "mainwin/thckline.h"
#include "platform/decimalseparator.h"
#include "stepwin/stepthroughlauncher.h"

int main(int argc, char* argv[]) {
    // The program takes no command line: only its own name reaches Qt.
    int qtArgc = argc > 0 ? 1 : 0;
    QApplication application(qtArgc, argv);
    const char32_t decimalSeparator = readDecimalSeparator();

    TForm1 Form1(decimalSeparator);
    StepThroughLauncher stepThrough(Form1, decimalSeparator);
    Form1.show();
    application.exec();
    return 0;
}
