/*
 * Matches the loaded language to a Qt locale and keeps at most one Qt translator installed for it.
 * That translator is owned through a static pointer that each call replaces.
 */
#include "foundation/qt/qt_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "foundation/qt/dialogs.h"
#include "foundation/shared_state.h"

namespace cs {
namespace {

QTranslator*& Installed_Translator() {
    static QTranslator* translator = nullptr;
    return translator;
}

void Install_Qt_Translation(const std::optional<QLocale>& locale) {
    QTranslator*& installed = Installed_Translator();
    // The old translator is removed first, so changing to English or to an unknown language
    // removes Qt's translation rather than keeping the last one.
    if (installed) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
        installed = nullptr;
    }
    if (!locale || !QCoreApplication::instance()) return;
    auto translator = std::make_unique<QTranslator>();
    // A missing translation package leaves Qt's English buttons: nothing to report.
    if (!translator->load(*locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return;
    // Ownership moves to the static pointer only after a successful load; after a failed one the
    // unique pointer frees the translator.
    installed = translator.release();
    QCoreApplication::installTranslator(installed);
}

}  // namespace

std::optional<QLocale> Qt_Locale_Of_Language(const QString& language) {
    const QString name = language.trimmed();
    // English is Qt's own language; asking for it must not cost the start-up a walk over every locale.
    if (name.isEmpty() || name.compare(QLatin1String("English"), Qt::CaseInsensitive) == 0) return std::nullopt;
    for (const QLocale& locale :
         QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
        // C and English locales are skipped, so only other languages can match.
        if (locale.language() == QLocale::C || locale.language() == QLocale::English) continue;
        // A name matches the language's own name or its English name, ignoring case. The result
        // carries only the language, so Qt picks that language's default territory.
        if (name.compare(locale.nativeLanguageName(), Qt::CaseInsensitive) == 0 ||
            name.compare(QLocale::languageToString(locale.language()), Qt::CaseInsensitive) == 0)
            return QLocale(locale.language());
    }
    return std::nullopt;
}

void Apply_Qt_Language(const SharedState& state) {
    Dialogs::Set_Titles(state.Text_Table);
    Install_Qt_Translation(Qt_Locale_Of_Language(QString::fromStdString(state.Language)));
}

}  // namespace cs
