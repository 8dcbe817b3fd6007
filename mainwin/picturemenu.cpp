/*
 * Gives the image a context menu to copy its picture, save it as PNG or ask for the step-through
 * window. Copying and saving fetch the picture when the action is triggered, while stepping
 * through is only passed on as a signal. Saving runs from the file dialog to savePicture, which
 * encodes, writes and reports a failure.
 */
#include "mainwin/picturemenu.h"

#include <QAction>
#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>

#include "platform/qt/imagecontrol.h"
#include "platform/qt/messagedialog.h"
#include "platform/qt/pngencoding.h"
#include "platform/qt/savefile.h"

PictureMenu::PictureMenu(ImageControl* image, QWidget* owner)
    : QObject(image),
      image_(image),
      owner_(owner),
      copy_(new QAction(QStringLiteral("Copy Picture"), image)),
      save_(new QAction(QStringLiteral("Save Picture As\u2026"), image)),
      stepThrough_(new QAction(QStringLiteral("Step Through\u2026"), image)) {
    // With this policy Qt builds the menu from the widget's own actions, in the order they are
    // added.
    image->setContextMenuPolicy(Qt::ActionsContextMenu);
    image->addAction(copy_);
    image->addAction(save_);
    // No edit box or button of the main window uses Ctrl+T.
    stepThrough_->setShortcut(Qt::CTRL | Qt::Key_T);
    image->addAction(stepThrough_);
    connect(copy_, &QAction::triggered, this, &PictureMenu::copyPicture);
    connect(save_, &QAction::triggered, this, &PictureMenu::savePictureAs);
    connect(stepThrough_, &QAction::triggered, this, &PictureMenu::stepThroughRequested);
}

void PictureMenu::copyPicture() {
    QGuiApplication::clipboard()->setImage(image_->picture());
}

void PictureMenu::savePictureAs() {
    QFileDialog dialog(owner_, QStringLiteral("Save Picture As"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(QStringLiteral("PNG images (*.png)"));
    dialog.setDefaultSuffix(QStringLiteral("png"));
    dialog.selectFile(QStringLiteral("thickline.png"));
    // A cancelled dialog or an empty selection ends here, with nothing written.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;

    savePicture(dialog.selectedFiles().first());
}

void PictureMenu::savePicture(const QString& path) {
    // saveAtomically returns a reason only on failure, so success passes without a message.
    if (const auto reason = saveAtomically(path, encodePng(image_->picture())))
        showMessageDialog(owner_, QStringLiteral("Cannot save %1: %2").arg(path, *reason));
}
