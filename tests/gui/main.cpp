#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

// Qt tests run without a display on the offscreen platform, also when the
// test list is read at build time outside the test environment.
int main(int argc, char* argv[]) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
