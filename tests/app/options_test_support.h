#pragma once
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QString>
#include <filesystem>
#include <functional>
#include <string>

#include "foundation/qt/qt_text.h"
#include "support/temp_dir.h"

namespace cs::test {

// The language files shipped with the program.
inline const std::filesystem::path kShippedLanguages = CS_LANGUAGE_DATA;

// Runs the event loop until `done` holds; gives up after a generous bound so a fault cannot hang the
// run (this is no measure of speed).
inline bool Wait_Until(const std::function<bool()>& done) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > 30000) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// A 48 x 48 flag of one colour, or of bands (vertical when `vertical`).
inline void Write_Flag(const std::filesystem::path& file, std::initializer_list<QColor> bands, bool vertical = true) {
    QImage flag(48, 48, QImage::Format_RGB32);
    const int count = static_cast<int>(bands.size());
    int index = 0;
    for (const QColor& colour : bands) {
        const int from = 48 * index / count;
        const int to = 48 * (index + 1) / count;
        for (int a = from; a < to; ++a)
            for (int b = 0; b < 48; ++b) flag.setPixelColor(vertical ? a : b, vertical ? b : a, colour);
        ++index;
    }
    flag.save(Q(file));
}

}  // namespace cs::test
