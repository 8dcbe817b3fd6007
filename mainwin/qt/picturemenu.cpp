/*
 * Serves the picture's context menu: copying, saving as PNG or SVG, and asking for the
 * step-through window by a signal. Both ways of saving meet in writePicture, which chooses the
 * format by the path's ending and returns a message on failure or nothing on success.
 * savePictureAs hands that result to runSaveDialog, while savePicture shows it in a message box
 * itself.
 */
#include "mainwin/qt/picturemenu.h"

#include <QAction>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>

#include "platform/qt/imagecontrol.h"
#include "platform/qt/messagedialog.h"
#include "platform/qt/pngencoding.h"
#include "platform/qt/savedialog.h"
#include "platform/qt/savefile.h"
#include "platform/qt/svgdevice.h"

namespace {

const QString kPngFilter = QStringLiteral("PNG images (*.png)");
const QString kSvgFilter = QStringLiteral("SVG drawings (*.svg)");

// Anything other than the SVG filter, an empty text included, counts as PNG.
QString suffixFor(const QString& filter) {
    return filter == kSvgFilter ? QStringLiteral("svg") : QStringLiteral("png");
}

}  // namespace

PictureMenu::PictureMenu(ImageControl* image, QWidget* owner)
    : QObject(image),
      image_(image),
      owner_(owner),
      copy_(new QAction(QStringLiteral("Copy Picture"), image)),
      save_(new QAction(QStringLiteral("Save Picture As\u2026"), image)),
      stepThrough_(new QAction(QStringLiteral("Step Through\u2026"), image)) {
    image->setContextMenuPolicy(Qt::ActionsContextMenu);
    image->addAction(copy_);
    image->addAction(save_);
    // No edit box or button of the main window uses Ctrl+T.
    stepThrough_->setShortcut(Qt::CTRL | Qt::Key_T);
    // The shortcut works only because the action is added to a widget; by Qt's default it then
    // answers throughout the window that holds the image.
    image->addAction(stepThrough_);
    connect(copy_, &QAction::triggered, this, &PictureMenu::copyPicture);
    connect(save_, &QAction::triggered, this, &PictureMenu::savePictureAs);
    connect(stepThrough_, &QAction::triggered, this, &PictureMenu::stepThroughRequested);
}

void PictureMenu::copyPicture() {
    QGuiApplication::clipboard()->setImage(image_->picture());
}

void PictureMenu::savePictureAs() {
    QFileDialog dialog(owner_, QStringLiteral("Save Picture As"), folder_);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters({kPngFilter, kSvgFilter});
    // A name typed without an ending gets the one of the chosen file type.
    dialog.setDefaultSuffix(suffixFor(kPngFilter));
    // Keeps the default ending in step when the user switches the file type. With the dialog as
    // context object the connection ends together with it.
    connect(&dialog, &QFileDialog::filterSelected, &dialog,
            [&dialog](const QString& filter) { dialog.setDefaultSuffix(suffixFor(filter)); });
    dialog.selectFile(QStringLiteral("thickline.png"));
    // The callback refers to the local dialog, so it must not be kept or called after this method
    // returns.
    runSaveDialog(dialog, [this, &dialog](QString path) {
        // Covers a path that still arrives without an ending: "plan" with the SVG type becomes
        // "plan.svg". A name like "my.plan" already has the ending "plan", is left alone and is
        // refused by writePicture.
        if (QFileInfo(path).suffix().isEmpty()) path += '.' + suffixFor(dialog.selectedNameFilter());
        // Set before the writing, so the next dialog opens in this folder whether or not the
        // writing succeeds.
        folder_ = QFileInfo(path).absolutePath();
        return writePicture(path);
    });
}

void PictureMenu::savePicture(const QString& path) {
    if (const auto failure = writePicture(path)) showMessageDialog(owner_, *failure);
}

std::optional<QString> PictureMenu::writePicture(const QString& path) {
    // Only the part after the last dot counts, in either case: "a.svg.PNG" is written as PNG.
    const QString suffix = QFileInfo(path).suffix().toLower();
    std::optional<QByteArray> data;
    if (suffix == QLatin1String("png")) {
        data = encodePng(image_->picture());
    } else if (suffix == QLatin1String("svg")) {
        // The bitmap only supplies the size here; the surface paints its picture into the SVG
        // device, so the file holds drawing commands and not a copy of the bitmap.
        const QImage picture = image_->picture();
        SvgDevice svg(picture.width(), picture.height());
        image_->surface().paintPicture(svg);
        data = svg.finish();
    } else {
        return QStringLiteral("Cannot save %1: the name must end in .png or .svg").arg(path);
    }
    // Without encoded data saveAtomically is not called, so a file already at path stays
    // untouched.
    const std::optional<QString> reason =
        data ? saveAtomically(path, *data) : QStringLiteral("the picture cannot be encoded as PNG");
    // Both texts go in with a single arg call, so a "%2" inside the path is not taken for a
    // placeholder.
    if (reason) return QStringLiteral("Cannot save %1: %2").arg(path, *reason);
    return std::nullopt;
}
