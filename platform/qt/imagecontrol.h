#pragma once

#include <QWidget>

#include "platform/imagesurface.h"
#include "platform/qt/qttextrenderer.h"

// Shows the canvas bitmap centred in the control, each of its pixels as a
// square of whole device pixels: the most that fit the control, 1 at worst,
// so the cells stay crisp at any desktop scale. Repaints itself whenever the
// bitmap changes.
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

    // Device pixels across each bitmap pixel at the given device pixel ratio.
    int pixelScale(qreal devicePixelRatio) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void requestRepaint();

    QtTextRenderer text_;
    bool repaintRequested_ = false;
    ImageSurface surface_;
};
