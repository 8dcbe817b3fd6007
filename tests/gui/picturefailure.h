#pragma once

#include <QDir>
#include <QImage>
#include <QString>

// Keeps both pictures of a failed comparison as PNG files, so that the
// difference can be looked at; returns whether the pictures are equal.
inline bool samePictureOrKept(const QImage& actual, const QImage& expected, const QString& name) {
    if (actual == expected) return true;
    const QDir folder(THICKLINE_PICTURE_FAILURES);
    folder.mkpath(".");
    actual.save(folder.filePath(name + "-actual.png"));
    expected.save(folder.filePath(name + "-expected.png"));
    return false;
}
