/*
 * Checks how language files override the built-in English texts: the STR line syntax read by
 * Apply_Lang_Text, the lines it skips, line endings, and Load_Language's fallback to English, its
 * encodings and its rebuild on each load. The LangFile fixture starts from the default table, and
 * LineRules reloads it before each case so one line cannot affect the next. The last test writes
 * every default text with Lang_File_Line and reads all of them back, showing the writer marks
 * whatever the reader would otherwise lose.
 */
#include "foundation/lang_file.h"

#include <gtest/gtest.h>

#include "foundation/shared_state.h"
#include "foundation/text_codec.h"
#include "support/temp_dir.h"

namespace cs {
namespace {

class LangFile : public ::testing::Test {
protected:
    void SetUp() override { table.Load_Default_Texts(); }
    // Lines are given as UTF-8 and converted to UTF-16, the form Apply_Lang_Text takes.
    void Apply(const std::string& utf8) { Apply_Lang_Text(table, Utf8_To_Utf16(utf8)); }
    TextTable table;
};

TEST_F(LangFile, LineRules) {
    // Saved before any override, so the end of the test can show that text 12 was left alone.
    const std::string english12 = table[12];
    const struct {
        const char* line;
        int number;
        const char* expected;
    } cases[] = {
        {"STR 12 = Abc", 12, "Abc"},
        {"STR 0012 = Abc", 12, "Abc"},
        {"STR12 =Abc", 12, "Abc"},
        {"   STR 12 = Abc", 12, "Abc"},
        {"STR 4099 = x", 4099, "x"},
        {"STR 5 = a = b", 5, "a = b"},
        {"STR 5 = Hello /#/ note", 5, "Hello"},
        {"STR 5 = \xC2\xB6 Hello \xC2\xB6", 5, " Hello "},
        {"STR 5 = \xC2\xB6\xC2\xB6", 5, ""},
        {"STR 5 = Hel\xC2\xB6lo", 5, "Hel"},
        {"STR 5 = caf\xC3\xA9", 5, "caf\xC3\xA9"},
    };
    // Leading zeros and spaces, blanks around '=' and further '=' signs in the text are allowed,
    // and 4099 is the highest number. The text is trimmed and ends at a /#/ note. A marker at its
    // start keeps everything up to the next marker, spaces included, while a marker inside plain
    // text cuts the text there.
    for (const auto& c : cases) {
        table.Load_Default_Texts();
        Apply(c.line);
        EXPECT_EQ(table[c.number], c.expected) << c.line;
    }
    table.Load_Default_Texts();
    Apply("STR12=Abc");  // the character before '=' is dropped: this sets text 1
    EXPECT_EQ(table[1], "Abc");
    EXPECT_EQ(table[12], english12);
}

TEST_F(LangFile, IgnoredLinesChangeNothing) {
    TextTable english;
    english.Load_Default_Texts();
    // Lower or mixed case STR, numbers below 0 or above 4099, an empty or note-only text, a number
    // that is not digits and a line without '=' are all skipped; STR1=Abc also sets nothing, since
    // dropping the character before '=' leaves no number.
    Apply(
        "STR1=Abc\nstr 5 = x\nStr 5 = x\nSTR 4100 = x\nSTR -1 = x\nSTR 5 =\nSTR 5 = /#/ note\n"
        "STR x = y\n; comment\n\nSTR 5\n");
    // Compared against a separate default table, so a change from any of these lines would show.
    for (int n = 0; n < english.Count(); ++n) ASSERT_EQ(table[n], english[n]) << n;
}

TEST_F(LangFile, LaterLineWinsAndAllLineEndsCount) {
    // CR LF, a lone CR and a lone LF each end a line, and for number 5 the later line wins.
    Apply("STR 5 = one\r\nSTR 6 = two\rSTR 7 = three\nSTR 5 = four");
    EXPECT_EQ(table[5], "four");
    EXPECT_EQ(table[6], "two");
    EXPECT_EQ(table[7], "three");
}

TEST(LoadLanguage, FallsBackToEnglishAndAppliesEnglishLng) {
    test::TempDir dir;
    SharedState state;
    state.Set_Program_Folder(dir.path());
    std::filesystem::create_directory(state.Language_Path);
    state.Language = "Klingon";
    // With no file for the chosen language, loading falls back to English and changes
    // state.Language to match; the table holds all 4100 defaults.
    Load_Language(state);
    EXPECT_EQ(state.Language, "English");
    EXPECT_EQ(state.Text_Table.Count(), 4100);
    EXPECT_EQ(state.Text_Table[18], "Error! Project not Valid");

    // An English.lng in the language folder is applied over the defaults even when English was
    // reached by fallback.
    test::Write_File(state.Language_Path / "English.lng", "STR 18 = Overridden\n");
    state.Language = "Klingon";
    Load_Language(state);
    EXPECT_EQ(state.Text_Table[18], "Overridden");
}

TEST(LoadLanguage, RebuildsFromEnglishEachTime) {
    test::TempDir dir;
    SharedState state;
    state.Set_Program_Folder(dir.path());
    std::filesystem::create_directory(state.Language_Path);
    // UTF-16 LE with a mark, and a Windows-1252 file without one.
    const std::string utf16(
        "\xFF\xFE"
        "S\0T\0R\0 \0"
        "1\0"
        "5\0 \0=\0 \0"
        "A\0",
        22);
    // The explicit length of 22 keeps the zero bytes of the UTF-16 text, which a plain C string
    // would stop at.
    test::Write_File(state.Language_Path / "One.lng", utf16);
    test::Write_File(state.Language_Path / "Two.lng", "STR 16 = Ouvrir caf\xE9\r\n");
    state.Language = "One";
    Load_Language(state);
    EXPECT_EQ(state.Text_Table[15], "A");
    state.Language = "Two";
    Load_Language(state);
    // Loading Two starts again from the defaults, so the text 15 set by One is gone.
    EXPECT_EQ(state.Text_Table[15], "New Configuration");
    // The single byte read from the file without a mark is stored as its two-byte UTF-8 form.
    EXPECT_EQ(state.Text_Table[16], "Ouvrir caf\xC3\xA9");
    EXPECT_EQ(state.Language, "Two");
}

TEST(LoadLanguage, UnreadableFileLeavesEnglish) {
    test::TempDir dir;
    SharedState state;
    state.Set_Program_Folder(dir.path());
    // A folder with the language file's name cannot be read as a file, so the English table stays
    // in place.
    std::filesystem::create_directories(state.Language_Path / "Folder.lng");
    state.Language = "Folder";
    Load_Language(state);
    EXPECT_EQ(state.Text_Table.Count(), 4100);
    EXPECT_EQ(state.Text_Table[15], "New Configuration");
    // A missing file is reported by returning false, not by throwing.
    EXPECT_FALSE(Read_Lang_File(state.Text_Table, dir / "missing.lng"));
}

TEST(LangFileLine, QuotesWhatWouldBeLostAndRoundTrips) {
    // A text with a leading or trailing space, or an empty one, is wrapped in the marker pair
    // because the reader would otherwise trim it; plain text is written as it is.
    EXPECT_EQ(Lang_File_Line(9, "None Configuration Opened "), "STR 9 = \xC2\xB6None Configuration Opened \xC2\xB6");
    EXPECT_EQ(Lang_File_Line(1, " "), "STR 1 = \xC2\xB6 \xC2\xB6");
    EXPECT_EQ(Lang_File_Line(2, ""), "STR 2 = \xC2\xB6\xC2\xB6");
    EXPECT_EQ(Lang_File_Line(3, "Plain"), "STR 3 = Plain");

    TextTable english, copy;
    english.Load_Default_Texts();
    copy.Load_Default_Texts();
    for (int n = 0; n < copy.Count(); ++n) copy.Set(n, "x");
    std::string file;
    // Every default is written with CR LF endings and read into a table filled with x, so each
    // text must come back from the file alone.
    for (int n = 0; n < english.Count(); ++n) file += Lang_File_Line(n, english[n]) + "\r\n";
    Apply_Lang_Text(copy, Utf8_To_Utf16(file));
    for (int n = 0; n < english.Count(); ++n) ASSERT_EQ(copy[n], english[n]) << n;
}

}  // namespace
}  // namespace cs
