// The language files shipped in data/LANGUAGE: the English template and the Italian translation.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "foundation/lang_file.h"
#include "foundation/text_table.h"
#include "support/temp_dir.h"

namespace cs {
namespace {

const std::filesystem::path kLanguages = CS_LANGUAGE_DATA;

// The numbers of the windows this model shows.
constexpr std::pair<int, int> kModelBlocks[] = {{0, 69},      {100, 110},   {200, 207},  {300, 321},
                                                {400, 799},   {800, 899},   {900, 999},  {1000, 1099},
                                                {1100, 1199}, {1600, 1999}, {2000, 2099}};

bool Is_Worded(const std::string& text) { return text != " "; }

TEST(ShippedLanguages, EnglishTemplateMatchesTheBuiltInTexts) {
    TextTable table;
    table.Load_Default_Texts();
    std::string expected = "\xEF\xBB\xBF";
    for (int number = 0; number < table.Count(); ++number) expected += Lang_File_Line(number, table[number]) + "\r\n";
    EXPECT_TRUE(test::Read_File(kLanguages / "English.lng") == expected)
        << "data/LANGUAGE/English.lng is out of date: regenerate it with `cs40518-cli texts`";
}

TEST(ShippedLanguages, ItalianTranslatesEveryTextOfThisModel) {
    TextTable english;
    english.Load_Default_Texts();
    // Every entry starts as a mark no file sets, so an untranslated number stays visible.
    TextTable italian;
    italian.Load_Default_Texts();
    const std::string untranslated = "\x01";
    for (int number = 0; number < italian.Count(); ++number) italian.Set(number, untranslated);
    ASSERT_TRUE(Read_Lang_File(italian, kLanguages / "Italiano.lng"));

    for (const auto& [first, last] : kModelBlocks) {
        for (int number = first; number <= last; ++number) {
            const std::string& source = english[number];
            if (!Is_Worded(source)) continue;
            const std::string& translation = italian[number];
            ASSERT_NE(translation, untranslated) << "text " << number << " \"" << source << "\" has no translation";
            ASSERT_FALSE(translation.empty()) << number;
            // Texts that other text or a value is appended to keep their blanks at the ends.
            EXPECT_EQ(source.front() == ' ', translation.front() == ' ') << number << ": " << translation;
            EXPECT_EQ(source.back() == ' ', translation.back() == ' ') << number << ": " << translation;
        }
    }
}

}  // namespace
}  // namespace cs
