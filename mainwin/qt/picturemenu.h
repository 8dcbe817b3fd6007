#pragma once

#include <QObject>
#include <QString>
#include <optional>

class ImageControl;
class QAction;
class QWidget;

// The picture's context menu: copy the picture to the clipboard, save it
// as a PNG file with exactly its pixels or as an SVG drawing, or ask for the
// Step Through window (also by Ctrl+T anywhere in the main window).
class PictureMenu final : public QObject {
    Q_OBJECT

public:
    PictureMenu(ImageControl* image, QWidget* owner);

    QAction* copyAction() const { return copy_; }
    QAction* saveAction() const { return save_; }
    QAction* stepThroughAction() const { return stepThrough_; }

    void copyPicture();
    void savePictureAs();

    // Writes the picture to path, as PNG or SVG by the name's ending; a name
    // with any other ending and a failure are shown in a message box.
    void savePicture(const QString& path);

    // The folder the save dialog opens in: the last one saved into while the
    // program runs, at first the working folder.
    const QString& folder() const { return folder_; }

signals:
    void stepThroughRequested();

private:
    // savePicture's writing: the message when the picture is not written.
    std::optional<QString> writePicture(const QString& path);

    ImageControl* image_;
    QWidget* owner_;
    QAction* copy_;
    QAction* save_;
    QString folder_;
    QAction* stepThrough_;
};
