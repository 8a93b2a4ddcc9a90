// The README's gallery: `gallery FOLDER` shows each window on the X display, as a user meets it with the
// window manager's frame, and saves its picture in FOLDER (scripts/screenshots.sh runs it on Xvfb with
// openbox). --gtest_filter picks some of the pictures; the exit code is 1 when a picture was not made as
// described.
#include <QDir>
#include <cstdio>
#include <gtest/gtest.h>

#include "app/application.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (argc != 2) {
        std::fputs("usage: gallery FOLDER\n", stderr);
        return 2;
    }
    if (qgetenv("DISPLAY").isEmpty()) {
        std::fputs("gallery: the pictures are taken on an X display, and DISPLAY is not set\n", stderr);
        return 2;
    }
    const QString folder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "gallery: cannot make the folder %s\n", argv[1]);
        return 2;
    }
    qputenv("CS_SCREENSHOT_DIR", folder.toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "xcb");
    cs::Application app(argc, argv);
    return RUN_ALL_TESTS();
}
