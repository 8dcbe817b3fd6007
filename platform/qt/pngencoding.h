#pragma once

#include <QByteArray>
#include <QImage>

// The image as PNG file data.
QByteArray encodePng(const QImage& image);
