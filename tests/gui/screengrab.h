#pragma once

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

// What the screen shows of widget now, in device pixels: taken from the
// window's surface on the screen after the pending repaints, not from the
// widget's own painting. (At a fractional scale the offscreen platform
// grabs no further than the window's size in logical pixels.)
inline QImage shownOnScreen(const QWidget* widget) {
    QApplication::sendPostedEvents();
    QApplication::processEvents();
    const QWidget* window = widget->window();
    const QPoint topLeft = widget->mapTo(window, QPoint(0, 0));
    const QPixmap shot = window->screen()->grabWindow(window->winId(), topLeft.x(), topLeft.y(),
                                                      widget->width(), widget->height());
    return shot.toImage().convertToFormat(QImage::Format_RGB32);
}
