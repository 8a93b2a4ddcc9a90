// main() for window tests: one QApplication on the offscreen platform, message boxes answered by script.
#include <QApplication>
#include <gtest/gtest.h>

#include "foundation/qt/dialogs.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    cs::Dialogs::setScripted(true);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
