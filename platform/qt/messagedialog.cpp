#include "platform/qt/messagedialog.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QWidget>

#include "platform/buttoncaptions.h"
#include "platform/qt/qtext.h"

void showMessageDialog(QWidget* owner, const QString& text) {
    QMessageBox box(owner);
    box.setIcon(QMessageBox::NoIcon);
    box.setWindowTitle(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    box.setText(text);
    box.setTextFormat(Qt::PlainText);
    box.addButton(toQString(kOkCaption), QMessageBox::AcceptRole);
    box.adjustSize();
    // Centred on the screen, not on the owner: a position of our own keeps
    // the dialog from placing itself over its owner.
    QScreen* screen = owner && owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
    if (screen) box.move(screen->geometry().center() - box.rect().center());
    box.exec();
}
