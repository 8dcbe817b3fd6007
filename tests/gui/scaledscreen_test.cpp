#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <cstdlib>
#include <memory>

#include "mainwin/qt/thckline.h"
#include "picturefailure.h"
#include "platform/qt/imagecontrol.h"
#include "screengrab.h"

// Run with the desktop scale in QT_SCALE_FACTOR (set before the application
// starts, hence a program of its own).
namespace {

// Device pixels for each picture pixel: the most that fit the 611 x 361
// control, 1 at worst.
int expectedPixelScale(qreal ratio) {
    struct Case {
        qreal ratio;
        int scale;
    };
    const Case cases[] = {{1.0, 1}, {1.25, 1}, {1.5, 1}, {1.75, 1}, {2.0, 2}, {2.5, 2}, {3.0, 3}};
    for (const Case& c : cases)
        if (qFuzzyCompare(c.ratio, ratio)) return c.scale;
    ADD_FAILURE() << "no expectation for scale " << ratio;
    return 0;
}

TEST(ScaledScreenTest, ThePictureIsShownAtWholeDevicePixelsCentred) {
    TForm1 form(U'.');
    form.show();
    QApplication::processEvents();
    const qreal ratio = form.devicePixelRatioF();
    // Large enough in logical pixels for the offscreen platform to grab the
    // whole control in device pixels; the controls stay where they are.
    form.resize((QSizeF(form.size()) * ratio).toSize());
    form.ThickPerpBtn->click();
    const QImage shown = shownOnScreen(form.image);
    const int scale = expectedPixelScale(ratio);
    ASSERT_GT(scale, 0);
    EXPECT_EQ(form.image->pixelScale(ratio), scale);

    const QImage picture = form.image->picture().convertToFormat(QImage::Format_RGB32);
    const QImage enlarged = picture.scaled(picture.size() * scale, Qt::IgnoreAspectRatio,
                                           Qt::FastTransformation);
    const QPoint inset((shown.width() - enlarged.width()) / 2,
                       (shown.height() - enlarged.height()) / 2);
    ASSERT_GE(inset.x(), 0);
    ASSERT_GE(inset.y(), 0);
    // Centred: at most one device pixel more on one side than on the other.
    EXPECT_LE(shown.width() - enlarged.width() - 2 * inset.x(), 1);
    EXPECT_LE(shown.height() - enlarged.height() - 2 * inset.y(), 1);
    ASSERT_EQ(shown.size(), (QSizeF(form.image->size()) * ratio).toSize());
    const QImage inside = shown.copy(QRect(inset, enlarged.size()));
    EXPECT_TRUE(samePictureOrKept(inside, enlarged, QStringLiteral("scaled-%1").arg(ratio)))
        << "scale " << ratio;
}

}  // namespace

int main(int argc, char* argv[]) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
