/*
 * Tests the configuration functions. Create_Project checks a typed name and returns 0, or the
 * number of the text that explains the refusal. Load_Existing_Configuration lists the project
 * folders, Search_Open_Conf finds a name without regard to case, and Open_Configuration sets or
 * clears the open project. Each test works in a fresh temporary program folder.
 */
#include "app/projects.h"

#include <gtest/gtest.h>

#include "foundation/path_text.h"
#include "foundation/shared_state.h"
#include "support/temp_dir.h"

namespace cs {
namespace {

class Projects : public ::testing::Test {
protected:
    // Set_Program_Folder derives Projects_Path from the folder, and SetUp creates that folder so
    // creating and listing have somewhere to work.
    void SetUp() override {
        state.Set_Program_Folder(dir.path());
        std::filesystem::create_directory(state.Projects_Path);
    }
    test::TempDir dir;
    SharedState state;
};

// The name is kept as typed, leading blank included. Project_Path and the file paths are set under
// it, and only an empty bin folder is created.
TEST_F(Projects, NewConfigurationHoldsOnlyAnEmptyBinFolder) {
    ASSERT_EQ(Create_Project(state, " Plant 1"), 0);
    EXPECT_EQ(state.Project_Name, " Plant 1") << "the name is taken as typed";
    EXPECT_EQ(state.Project_Path, state.Projects_Path / " Plant 1");
    EXPECT_EQ(state.Files.ParGen, state.Project_Path / "ParGen.xml");
    EXPECT_EQ(state.Files.In("SNMP_Trap.xml"), state.Project_Path / "SNMP_Trap.xml");
    std::vector<std::string> entries;
    // The walk is recursive, so any file or folder other than bin would show up in `entries`.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(state.Project_Path))
        entries.push_back(entry.path().filename().string());
    EXPECT_EQ(entries, std::vector<std::string>{"bin"});
}

// An empty name gives 107, and an existing name in any letter case gives 106. Everything else here
// gives 105: reserved characters, a tab, dot names, a trailing dot or blank, device names with or
// without an extension, and a leading dot. No refusal may set Project_Path.
TEST_F(Projects, RefusedNamesAndTheirTexts) {
    std::filesystem::create_directory(state.Projects_Path / "Existing");
    const struct {
        const char* name;
        int text;
    } cases[] = {
        {"", 107},
        {"Existing", 106},
        {"EXISTING", 106},
        {"existing", 106},
        {"a:b", 105},
        {"a?b", 105},
        {"a/b", 105},
        {"a\\b", 105},
        {"a<b", 105},
        {"a>b", 105},
        {"a\"b", 105},
        {"a|b", 105},
        {"a*b", 105},
        {"a\tb", 105},
        {".", 105},
        {"..", 105},
        {"name.", 105},
        {"name ", 105},
        {"CON", 105},
        {"nul", 105},
        {"Com1", 105},
        {"lpt9.txt", 105},
        {"aux.cfg", 105},
        // Open never lists a name starting with ".": it could not be reached again.
        {".plant", 105},
        {".", 105},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Create_Project(state, c.name), c.text) << '"' << c.name << '"';
        EXPECT_TRUE(state.Project_Path.empty());
    }
    // Names that only resemble refused ones pass and are created.
    for (const char* fine : {"COM10", "CONSOLE", "a.b", "Caf\xC3\xA9"})
        EXPECT_EQ(Create_Project(state, fine), 0) << fine;
}

// Only folders that are not hidden are listed. The search ignores case and returns the index, or
// -1 when there is no match.
TEST_F(Projects, ListingAndSearchIgnoreFilesHiddenEntriesAndLetterCase) {
    for (const char* name : {"Alpha", "beta", ".hidden"}) std::filesystem::create_directory(state.Projects_Path / name);
    test::Write_File(state.Projects_Path / "file.txt", "x");
    auto list = Load_Existing_Configuration(state.Projects_Path);
    // The list is sorted here so the comparison does not depend on the listing's order.
    std::sort(list.begin(), list.end());
    EXPECT_EQ(list, (std::vector<std::string>{"Alpha", "beta"}));
    EXPECT_EQ(Search_Open_Conf(list, "BETA"), 1);
    EXPECT_EQ(Search_Open_Conf(list, "gamma"), -1);
    EXPECT_TRUE(Load_Existing_Configuration(dir / "missing").empty());
}

// Case is ignored beyond ASCII, so every form of Über and Станция counts as existing (106). In a
// name that is not UTF-8, only the ASCII letters are folded and the other bytes must match
// exactly, so "plant\xFE" finds nothing. "Ubers" differs and is created.
TEST_F(Projects, LetterCaseIsIgnoredForEveryLetter) {
    std::filesystem::create_directory(state.Projects_Path / Path_From_Utf8("\u00DCber"));  // Über
    std::filesystem::create_directory(state.Projects_Path /
                                      Path_From_Utf8("\u0421\u0442\u0430\u043D\u0446\u0438\u044F"));  // Станция
    for (const char* same : {"\u00FCber", "\u00DCBER", "\u0441\u0442\u0430\u043D\u0446\u0438\u044F",
                             "\u0421\u0422\u0410\u041D\u0426\u0418\u042F"})
        EXPECT_EQ(Create_Project(state, same), 106) << same;
    const std::vector<std::string> list = {"Alpha", "\u00C9t\u00E9", "plant\xFF"};
    EXPECT_EQ(Search_Open_Conf(list, "\u00E9T\u00C9"), 1);
    EXPECT_EQ(Search_Open_Conf(list, "PLANT\xFF"), 2) << "a name that is not UTF-8 folds its ASCII letters";
    EXPECT_EQ(Search_Open_Conf(list, "plant\xFE"), -1);
    EXPECT_EQ(Create_Project(state, "Ubers"), 0);
}

// Sorting ignores case, so Alpha, alpha2 and ALPHA3 stay together ahead of beta.
TEST_F(Projects, ListIsSortedByNameIgnoringLetterCase) {
    for (const char* name : {"delta", "Gamma", "beta", "alpha2", "Alpha", "ALPHA3"})
        std::filesystem::create_directory(state.Projects_Path / name);
    EXPECT_EQ(Load_Existing_Configuration(state.Projects_Path),
              (std::vector<std::string>{"Alpha", "alpha2", "ALPHA3", "beta", "delta", "Gamma"}));
}

// A name sets Project_Path under Projects_Path. An empty name clears it, and the open name then
// reads back empty.
TEST_F(Projects, OpeningAnEmptyNameClosesTheConfiguration) {
    Open_Configuration(state, "Alpha");
    EXPECT_EQ(state.Project_Path, state.Projects_Path / "Alpha");
    EXPECT_EQ(Open_Configuration_Name(state), "Alpha");
    Open_Configuration(state, "");
    EXPECT_TRUE(state.Project_Path.empty());
    EXPECT_EQ(Open_Configuration_Name(state), "");
}

}  // namespace
}  // namespace cs
