#pragma once

#include <QByteArray>
#include <QImage>
#include <optional>

// The image as PNG file data; no value when it cannot be encoded (a null
// image, or the writer fails).
std::optional<QByteArray> encodePng(const QImage& image);
