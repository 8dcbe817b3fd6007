#pragma once

#include <QWidget>

#include "platform/imagesurface.h"
#include "platform/qt/qttextrenderer.h"

// Shows the canvas bitmap at its top-left corner, pixel for pixel: on a
// high-density screen each pixel is enlarged without smoothing, so the cells
// stay crisp. Repaints itself whenever the bitmap changes.
class ImageControl final : public QWidget {
    Q_OBJECT

public:
    explicit ImageControl(QWidget* parent = nullptr);

    ImageSurface& surface() { return surface_; }

    // The control's place and size; a bitmap created later takes the size.
    void setBounds(int left, int top, int width, int height);
    void setHeight(int height);
    void setWidth(int width);

    // The picture as shown; a null image before the first drawing.
    QImage picture() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QtTextRenderer text_;
    ImageSurface surface_;
};
