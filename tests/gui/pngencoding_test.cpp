/*
 * Turns pictures into PNG data and reads them back, then follows a null picture from encodePng up
 * to savePicture, where it has to end as one message and no file.
 */
#include <gtest/gtest.h>

#include <QColor>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "mainwin/qt/picturemenu.h"
#include "modalanswer.h"
#include "platform/qt/imagecontrol.h"
#include "platform/qt/pngencoding.h"

namespace {

TEST(EncodePngTest, KeepsEveryPixel) {
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setPixelColor(0, 0, QColor(0xFF, 0x00, 0x00));
    image.setPixelColor(2, 1, QColor(0x00, 0x00, 0xFF));
    const std::optional<QByteArray> png = encodePng(image);
    ASSERT_TRUE(png.has_value());
    // Image equality also compares the pixel format, so what the PNG reader chose is brought back
    // to RGB32 first.
    EXPECT_EQ(QImage::fromData(*png, "png").convertToFormat(QImage::Format_RGB32), image);
}

TEST(EncodePngTest, RefusesANullImage) {
    EXPECT_EQ(encodePng(QImage()), std::nullopt);
}

TEST(EncodePngTest, SavingANullPictureIsReportedAndLeavesNoFile) {
    ImageControl image;  // nothing drawn yet, so its picture is null
    PictureMenu menu(&image, nullptr);
    QTemporaryDir dir;
    const QString path = dir.filePath("drawing.png");
    // Has to exist before savePicture, so that it is there when the message opens.
    ModalAnswer answer;
    menu.savePicture(path);
    EXPECT_EQ(answer.answered(), 1);
    EXPECT_TRUE(answer.text().startsWith("Cannot save " + path)) << answer.text().toStdString();
    EXPECT_FALSE(QFile::exists(path));
}

}  // namespace
