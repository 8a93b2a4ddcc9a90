// main() of the journey: the program's own application object (with its general error report), on the
// X display; without one the tests are listed but not run (exit code 77, skipped for ctest).
#include <cstdio>
#include <gtest/gtest.h>

#include "app/application.h"
#include "support/display.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (qgetenv("DISPLAY").isEmpty()) {
        if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
        std::fputs("No X display (DISPLAY is not set): the journey is skipped.\n", stderr);
        return cs::test::kSkippedExitCode;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    cs::Application app(argc, argv);
    return RUN_ALL_TESTS();
}
