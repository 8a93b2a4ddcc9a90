#pragma once
#include <QLocale>
#include <QString>
#include <optional>

namespace cs {

struct SharedState;

// The Qt locale of a language file, found by its name (the file's base name, as the options list shows it):
// the language's own name in that language ("Italiano", "Deutsch") or its English name ("Italian").
// Nothing for English and for names Qt does not know.
std::optional<QLocale> Qt_Locale_Of_Language(const QString& language);

// What Qt itself shows follows the language just loaded: the standard buttons of message boxes and dialogs
// (Yes, No, OK, Cancel) through Qt's own translation where one is installed, and the message box titles.
// Call after each Load_Language.
void Apply_Qt_Language(const SharedState& state);

}  // namespace cs
