/*
 * Builds a dialog's button row and wires it to the dialog, which owns it as its parent.
 */
#include "platform/qt/closebuttons.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

#include "platform/buttoncaptions.h"
#include "platform/qt/qtext.h"

QDialogButtonBox* closeButtons(QDialog* dialog) {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
    buttons->button(QDialogButtonBox::Close)->setText(toQString(kCloseCaption));
    // Qt gives the standard Close button the reject role, so its click arrives as rejected().
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}
