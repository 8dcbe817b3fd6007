#pragma once

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <cmath>

// What the screen shows of widget now, in device pixels: taken from the
// window's surface on the screen after the pending repaints, not from the
// widget's own painting.
inline QImage shownOnScreen(const QWidget* widget) {
    QApplication::sendPostedEvents();
    QApplication::processEvents();
    const QWidget* window = widget->window();
    const QPixmap shot = window->screen()->grabWindow(window->winId());
    const qreal ratio = shot.devicePixelRatio();
    const QPoint topLeft = widget->mapTo(window, QPoint(0, 0));
    const QRect area(qRound(topLeft.x() * ratio), qRound(topLeft.y() * ratio),
                     qRound(widget->width() * ratio), qRound(widget->height() * ratio));
    return shot.toImage().copy(area).convertToFormat(QImage::Format_RGB32);
}
