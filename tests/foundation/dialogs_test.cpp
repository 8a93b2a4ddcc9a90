// Message boxes (kinds, titles, default answers), the Qt translation chosen by the language file, and the
// Enter key on a focused button.
#include "foundation/qt/dialogs.h"

#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <stdexcept>

#include "foundation/lang_file.h"
#include "foundation/qt/qt_language.h"
#include "foundation/qt/window_style.h"
#include "foundation/shared_state.h"

namespace cs {
namespace {

// CS_LANGUAGE_DATA is a macro supplied at compile time naming the folder of language files that
// every LanguageState test loads from.
const std::filesystem::path kLanguages = CS_LANGUAGE_DATA;

// Loads a language into its own SharedState and installs the matching Qt translation. Make_Box
// takes no state yet shows texts in the loaded language, so the effect reaches beyond this object;
// the destructor switches back to English so a test that ends in Italian leaves English for the
// next one.
class LanguageState : public ::testing::Test {
protected:
    LanguageState() { state.Language_Path = kLanguages; }
    ~LanguageState() override { Switch_To("English"); }
    // Load_Language runs first because it may change state.Language, for instance to English for
    // an unknown name, and Apply_Qt_Language then works from the language the state now holds.
    void Switch_To(const std::string& language) {
        state.Language = language;
        Load_Language(state);
        Apply_Qt_Language(state);
    }
    SharedState state;
};

TEST_F(LanguageState, BoxesCarryTheStandardTitleOfTheirKindInTheLoadedLanguage) {
    Switch_To("English");
    const struct {
        Dialogs::Kind kind;
        QMessageBox::Icon icon;
        const char* english;
        const char* italian;
    } kinds[] = {{Dialogs::Kind::Error, QMessageBox::Critical, "Error", "Errore"},
                 {Dialogs::Kind::Warning, QMessageBox::Warning, "Warning", "Avviso"},
                 {Dialogs::Kind::Question, QMessageBox::Question, "Question", "Domanda"},
                 {Dialogs::Kind::Information, QMessageBox::Information, "Information", "Informazione"}};
    // Each kind maps to one Qt icon and a standard title in the loaded language, and the text
    // passes through unchanged.
    for (const auto& k : kinds) {
        const auto box = Dialogs::Make_Box(k.kind, nullptr, QStringLiteral("text"));
        EXPECT_EQ(box->windowTitle(), k.english);
        EXPECT_EQ(box->icon(), k.icon);
        EXPECT_EQ(box->text(), "text");
    }
    Switch_To("Italiano");
    // Boxes made after the switch carry Italian titles, so titles are looked up when each box is
    // made.
    for (const auto& k : kinds) EXPECT_EQ(Dialogs::Make_Box(k.kind, nullptr, "x")->windowTitle(), k.italian);
}

TEST_F(LanguageState, QuestionsHaveYesAndNoWithTheAskedDefaultOthersOk) {
    // Asking with Answer::No makes No both the default button for Enter and the escape button.
    const auto question = Dialogs::Make_Box(Dialogs::Kind::Question, nullptr, "q", Dialogs::Answer::No);
    EXPECT_EQ(question->standardButtons(), QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(question->defaultButton(), question->button(QMessageBox::No));
    EXPECT_EQ(question->escapeButton(), question->button(QMessageBox::No));
    // Without an answer given, Yes becomes the default.
    const auto yes = Dialogs::Make_Box(Dialogs::Kind::Question, nullptr, "q");
    EXPECT_EQ(yes->defaultButton(), yes->button(QMessageBox::Yes));
    // Every kind other than Question gets a single Ok button.
    EXPECT_EQ(Dialogs::Make_Box(Dialogs::Kind::Warning, nullptr, "w")->standardButtons(), QMessageBox::Ok);
}

TEST_F(LanguageState, ARealQuestionAnsweredWithEnterTakesItsDefault) {
    // Scripting is turned off so a real modal box appears, and back on afterwards because the
    // other tests expect boxes to be recorded rather than shown.
    Dialogs::Set_Scripted(false);
    bool sawBox = false;
    // The zero-delay timer fires only once Ask is running the box's event loop, so the active
    // modal widget is the question box, where Enter picks the default.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        sawBox = true;
        EXPECT_EQ(box->windowTitle(), "Question");
        QTest::keyClick(box, Qt::Key_Return);
    });
    const bool yes = Dialogs::Ask(nullptr, "Discard?", Dialogs::Answer::No);
    Dialogs::Set_Scripted(true);
    EXPECT_TRUE(sawBox);
    // No was the default, so Enter answers no and Ask returns false.
    EXPECT_FALSE(yes);
}

TEST_F(LanguageState, TheDiscardQuestionIsAskedInTheLoadedLanguageWithNoAsDefault) {
    // Clear empties the record so that Shown_Texts holds only this test's two questions.
    Dialogs::Clear();
    Switch_To("Italiano");
    EXPECT_FALSE(Dialogs::Ask_Discard_Changes(nullptr));
    Switch_To("English");
    EXPECT_FALSE(Dialogs::Ask_Discard_Changes(nullptr));
    // In scripted mode each question is recorded in the language loaded at the time of its call,
    // in call order.
    EXPECT_EQ(Dialogs::Shown_Texts(), (QStringList{QString::fromUtf8("Uscire senza salvare le modifiche?"),
                                                   "Do you want to exit without saving changes?"}));
    EXPECT_EQ(Dialogs::Last_Kind(), Dialogs::Kind::Question);
    EXPECT_EQ(Dialogs::Last_Default(), Dialogs::Answer::No);
    Dialogs::Clear();
}

TEST(ErrorBox, ACaughtErrorShowsItsOwnTextReadAsUtf8) {
    Dialogs::Clear();
    // The what() bytes must be read as UTF-8, not in a local narrow encoding, for the text to
    // reach the box unchanged.
    Dialogs::Show_Error(nullptr, std::runtime_error("Datei gr\xC3\xB6\xC3\x9F"
                                                    "er als erlaubt"));
    EXPECT_EQ(Dialogs::Shown_Texts(), QStringList{QString::fromUtf8("Datei gr\xC3\xB6\xC3\x9F"
                                                                    "er als erlaubt")});
    EXPECT_EQ(Dialogs::Last_Kind(), Dialogs::Kind::Error);
    Dialogs::Clear();
}

TEST(QtLocale, LanguageFilesMapToQtLocalesByTheirOwnOrEnglishName) {
    const struct {
        const char* language;
        std::optional<QLocale::Language> expected;
    } cases[] = {{"Italiano", QLocale::Italian},
                 {"italiano", QLocale::Italian},
                 {"Italian", QLocale::Italian},
                 {"Deutsch", QLocale::German},
                 {"English", std::nullopt},
                 {"Klingon-ish", std::nullopt},
                 {"", std::nullopt}};
    // A language's own name and its English name both map, whatever their case, while English, an
    // unknown name and an empty name give no locale.
    for (const auto& c : cases) {
        const std::optional<QLocale> locale = Qt_Locale_Of_Language(QString::fromUtf8(c.language));
        ASSERT_EQ(locale.has_value(), c.expected.has_value()) << c.language;
        if (locale) {
            EXPECT_EQ(locale->language(), *c.expected) << c.language;
        }
    }
}

TEST_F(LanguageState, StandardButtonsFollowTheChosenLanguage) {
    // Asserted first so that a missing translation fails with a clear message instead of a
    // mismatched button text further down.
    ASSERT_TRUE(QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_it.qm"))
        << "Qt's Italian translation is missing: scripts/install-deps.sh installs it";
    Switch_To("English");
    auto box = Dialogs::Make_Box(Dialogs::Kind::Question, nullptr, "q");
    EXPECT_EQ(box->button(QMessageBox::Yes)->text(), "&Yes");
    Switch_To("Italiano");
    // Each check builds a new box after the switch, so it sees the translation in force when the
    // box was made.
    box = Dialogs::Make_Box(Dialogs::Kind::Question, nullptr, "q");
    EXPECT_EQ(box->button(QMessageBox::Yes)->text(), QString::fromUtf8("&Sì"));
    EXPECT_EQ(box->button(QMessageBox::No)->text(), "&No");
    EXPECT_EQ(Dialogs::Make_Box(Dialogs::Kind::Error, nullptr, "e")->button(QMessageBox::Ok)->text(), "OK");
    Switch_To("English");
    box = Dialogs::Make_Box(Dialogs::Kind::Question, nullptr, "q");
    // Switching back must give the English texts again, so the Italian translation stops applying
    // once English is chosen.
    EXPECT_EQ(box->button(QMessageBox::Yes)->text(), "&Yes");
}

TEST(EnterKey, PressesTheFocusedButtonOfAWindowWithoutDefault) {
    QWidget window;
    // A plain QWidget has no default button, so Enter pressing the focused button depends on the
    // window style applied here.
    Apply_Window_Style(&window);
    auto* first = new QPushButton("first", &window);
    auto* second = new QPushButton("second", &window);
    second->move(0, 40);
    int firstClicks = 0;
    int secondClicks = 0;
    QObject::connect(first, &QPushButton::clicked, [&] { ++firstClicks; });
    QObject::connect(second, &QPushButton::clicked, [&] { ++secondClicks; });
    window.show();
    second->setFocus();
    QTest::keyClick(second, Qt::Key_Return);
    // Both the main Return key and the keypad Enter press the focused button.
    QTest::keyClick(second, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(secondClicks, 2);
    EXPECT_EQ(firstClicks, 0);
    second->setEnabled(false);
    first->setFocus();
    // Return with Ctrl held must not press the button: only an unmodified Enter, or the keypad
    // one, counts.
    QTest::keyClick(first, Qt::Key_Return, Qt::ControlModifier);  // not a plain Enter
    EXPECT_EQ(firstClicks, 0);
}

}  // namespace
}  // namespace cs
