#pragma once
// Whether the platform the tests run on can be reached: always for Qt's offscreen platform, only with an
// X display for xcb (scripts/test.sh starts one).
#include <QByteArray>
#include <QtGlobal>

namespace cs::test {

inline constexpr int kSkippedExitCode = 77;

inline bool On_Real_Display() { return qgetenv("QT_QPA_PLATFORM").startsWith("xcb"); }

inline bool Display_Available() { return !On_Real_Display() || !qgetenv("DISPLAY").isEmpty(); }

}  // namespace cs::test
