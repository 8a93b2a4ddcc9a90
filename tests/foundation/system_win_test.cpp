// The Windows forms of what the foundation asks the system: program folder, paths, regional settings,
// language files without a mark, serial ports, reading and replacing files with any name.
#include <windows.h>

#include <gtest/gtest.h>

#include "foundation/atomic_file.h"
#include "foundation/console.h"
#include "foundation/file_read.h"
#include "foundation/helpers.h"
#include "foundation/lang_file.h"
#include "foundation/shared_state.h"
#include "foundation/text_codec.h"
#include "foundation/user_error.h"
#include "support/temp_dir.h"

namespace cs {
namespace {

// Listed through the long-path prefix, which the standard library does not add by itself.
bool Has_Temporary_Files(const std::filesystem::path& folder) {
    // The prefix requires an absolute path, since it turns off the resolution of relative parts.
    const std::filesystem::path listed = L"\\\\?\\" + std::filesystem::absolute(folder).native();
    for (const auto& entry : std::filesystem::directory_iterator(listed))
        if (entry.path().filename().wstring().find(L'.') != entry.path().filename().wstring().rfind(L'.')) return true;
    return false;
}

TEST(SystemWin, ProgramFolderIsTheExecutablesFolderJoinedWithBackslashes) {
    const std::filesystem::path folder = Executable_Folder();
    // The program folder must be where the test program itself lies.
    EXPECT_TRUE(std::filesystem::exists(folder / "foundation_tests.exe"));
    SharedState state;
    state.Set_Program_Folder(folder);
    // Language_Path is built from the program folder and must use backslashes only, while
    // Prog_Path ends without a separator.
    const std::string languages = state.Language_Path.string();
    EXPECT_TRUE(languages.ends_with("\\LANGUAGE")) << languages;
    EXPECT_EQ(languages.find('/'), std::string::npos) << languages;
    EXPECT_NE(state.Prog_Path.string().back(), '\\');
}

TEST(SystemWin, ConsoleShowsUtf8) {
    // A process without a console gets 0 from GetConsoleOutputCP, so there is nothing to switch.
    if (::GetConsoleOutputCP() == 0) GTEST_SKIP() << "no console";
    Show_Utf8_In_Console();
    EXPECT_EQ(::GetConsoleOutputCP(), static_cast<UINT>(CP_UTF8));
}

TEST(SystemWin, DecimalMarkIsTheRegionalSettingsOne) {
    wchar_t mark[8] = {};
    ASSERT_NE(::GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, mark, 8), 0);
    // Any mark other than a point counts as a comma, the same reduction Decimal_Separator_From
    // makes.
    const char expected = mark[0] == L'.' ? '.' : ',';
    EXPECT_EQ(Get_Decimal_Separator(), expected);
}

TEST(SystemWin, LanguageFileWithoutMarkIsInTheAnsiCodePage) {
    // Without a mark the bytes above 127 are read in the system's ANSI code page, so the expected
    // text is built with that same code page and the test holds under any regional setting.
    const std::string bytes = "STR 16 = Ouvrir caf\xE9 \x80";
    std::wstring expected(64, L'\0');
    // The returned count of UTF-16 units written shrinks the 64-unit buffer to the converted text.
    expected.resize(static_cast<size_t>(
        ::MultiByteToWideChar(::GetACP(), 0, bytes.data(), static_cast<int>(bytes.size()), expected.data(), 64)));
    EXPECT_EQ(Decode_Lang_File_Bytes(bytes), std::u16string(expected.begin(), expected.end()));
    // A mark still decides: UTF-8 and UTF-16 files read the same everywhere.
    EXPECT_EQ(Decode_Lang_File_Bytes("\xEF\xBB\xBF"
                                     "caf\xC3\xA9"),
              u"caf\u00e9");
    // The explicit length of 6 keeps the zero bytes inside the UTF-16 text.
    EXPECT_EQ(Decode_Lang_File_Bytes(std::string("\xFF\xFE"
                                                 "A\0\xE9\0",
                                                 6)),
              u"A\u00e9");
}

TEST(SystemWin, SerialPortsAreNumbersInOrder) {
    const std::vector<std::string> ports = List_COM_Ports();
    int previous = 0;
    for (const std::string& port : ports) {
        // A name that is not a number reads as 0 and fails; each number must exceed the one
        // before, so the list is ascending without repeats, and an empty list passes.
        const int number = static_cast<int>(Str_To_Int_Def(port, 0));
        EXPECT_GT(number, previous) << port;
        previous = number;
    }
}

// Names beyond the 260 characters of old Windows and outside any code page, as UTF-16 throughout.
TEST(SystemWin, FilesOfAnyNameAreReplacedAtomically) {
    test::TempDir dir;
    std::filesystem::path deep = dir.path();
    // Six nested folders of 50 letters each take the full path past 300 characters.
    for (int i = 0; i < 6; ++i) deep /= std::wstring(50, static_cast<wchar_t>(L'a' + i));
    std::filesystem::create_directories(deep);
    const std::filesystem::path file = deep / L"Pr\u00fcfung \u65e5\u672c \u0394.xml";
    ASSERT_GT(file.native().size(), 300u);

    Write_File_Atomically(file, "first");
    EXPECT_EQ(Read_Whole_File(file), "first");
    // The second, longer content replaces the first entirely.
    Write_File_Atomically(file, "second, longer");
    EXPECT_EQ(Read_Whole_File(file), "second, longer");
    EXPECT_FALSE(Has_Temporary_Files(deep));
}

TEST(SystemWin, FailedWriteKeepsThePreviousFile) {
    test::TempDir dir;
    const std::filesystem::path file = dir / "bank1.bin";
    Write_File_Atomically(file, "previous");
    // The limit makes the write fail before its content is complete; it is lifted again before the
    // file is read.
    Set_Write_Limit_For_Tests(3);
    EXPECT_THROW(Write_File_Atomically(file, "new content"), UserError);
    Set_Write_Limit_For_Tests(-1);
    EXPECT_EQ(Read_Whole_File(file), "previous");
    // The failed attempt must leave no temporary file either.
    EXPECT_FALSE(Has_Temporary_Files(dir.path()));
}

TEST(SystemWin, ReadOnlyFileIsNotReplaced) {
    test::TempDir dir;
    const std::filesystem::path file = dir / "ParGen.xml";
    Write_File_Atomically(file, "kept");
    ASSERT_TRUE(::SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_READONLY));
    try {
        Write_File_Atomically(file, "lost");
        ADD_FAILURE() << "a read-only file was replaced";
    } catch (const UserError& error) {
        // The message names the file and gives the reason after a colon.
        EXPECT_TRUE(std::string(error.what()).starts_with("Cannot write " + file.string() + ": ")) << error.what();
    }
    ::SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(Read_Whole_File(file), "kept");
}

TEST(SystemWin, PendingFilesChangeTogetherOnCommit) {
    test::TempDir dir;
    Write_File_Atomically(dir / "bank1.bin", "old 1");
    Write_File_Atomically(dir / "bank2.bin", "old 2");
    {
        // A PendingFile prepares its content without touching the target; only Commit replaces it,
        // so both files can be prepared before either changes.
        PendingFile first(dir / "bank1.bin", "new 1");
        PendingFile second(dir / "bank2.bin", "new 2");
        EXPECT_EQ(Read_Whole_File(dir / "bank1.bin"), "old 1");
        first.Commit();
        second.Commit();
    }
    EXPECT_EQ(Read_Whole_File(dir / "bank1.bin"), "new 1");
    EXPECT_EQ(Read_Whole_File(dir / "bank2.bin"), "new 2");
    { PendingFile abandoned(dir / "bank1.bin", "never"); }
    // The PendingFile above was destroyed without Commit, so bank1.bin still holds new 1 and its
    // prepared content left no temporary file.
    EXPECT_EQ(Read_Whole_File(dir / "bank1.bin"), "new 1");
    EXPECT_FALSE(Has_Temporary_Files(dir.path()));
}

TEST(SystemWin, ReadingNamesTheFileAndTheReason) {
    test::TempDir dir;
    // Returns the error text, or an empty string when reading did not throw, so a missing error
    // fails the checks below.
    const auto message = [](const std::filesystem::path& file) {
        try {
            Read_Whole_File(file);
        } catch (const UserError& error) {
            return std::string(error.what());
        }
        return std::string();
    };
    EXPECT_TRUE(message(dir / "missing.xml").starts_with("Cannot read " + (dir / "missing.xml").string() + ": "));
    // A folder gives the exact message, ending in Is a directory.
    EXPECT_EQ(message(dir.path()), "Cannot read " + dir.path().string() + ": Is a directory");
    test::Write_File(dir / "big.xml", "0123456789");
    // A 10-byte file read with a limit of 5 must fail.
    EXPECT_THROW(Read_Whole_File(dir / "big.xml", 5), UserError);
}

}  // namespace
}  // namespace cs
