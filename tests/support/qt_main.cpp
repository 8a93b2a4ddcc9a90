// main() for window tests: one QApplication, message boxes answered by script. The platform is Qt's
// offscreen one unless QT_QPA_PLATFORM names another; on xcb without an X display the program lists its
// tests but runs none (exit code 77, which ctest counts as skipped).
#include <QApplication>
#include <cstdio>
#include <gtest/gtest.h>

#include "foundation/qt/dialogs.h"
#include "support/display.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    ::testing::InitGoogleTest(&argc, argv);
    if (!cs::test::Display_Available()) {
        if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
        std::fputs("No X display (DISPLAY is not set): the tests on the real display are skipped.\n", stderr);
        return cs::test::kSkippedExitCode;
    }
    QApplication app(argc, argv);
    cs::Dialogs::Set_Scripted(true);
    return RUN_ALL_TESTS();
}
