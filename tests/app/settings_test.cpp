/*
 * Tests the settings file. Save_Settings writes the elements in a fixed order with no XML
 * declaration. Read_Settings takes each value on its own and uses its default when the value is
 * missing, ill-formed or not a safe folder name. A failed write throws UserError. The Read helper
 * writes the given text and reads it into a fresh SharedState, so nothing carries over from
 * `state`.
 */
#include "app/settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "foundation/shared_state.h"
#include "foundation/user_error.h"
#include "support/temp_dir.h"

namespace cs {
namespace {

class Settings : public ::testing::Test {
protected:
    // The program folder decides where Settings_File lies.
    void SetUp() override { state.Set_Program_Folder(dir.path()); }
    // Writes `content` as the settings file and returns a new state read from it, with defaults
    // wherever the reading finds nothing.
    SharedState Read(const std::string& content) {
        test::Write_File(Settings_File(state), content);
        SharedState read;
        read.Set_Program_Folder(dir.path());
        Read_Settings(read);
        return read;
    }
    test::TempDir dir;
    SharedState state;
};

TEST_F(Settings, WrittenWithoutDeclarationInTheFixedOrder) {
    Save_Settings(state);
    EXPECT_EQ(test::Read_File(Settings_File(state)),
              "<Conf_Settings><lastproj><projectname></projectname></lastproj><lastipadd><ipaddress>192.168.2.205"
              "</ipaddress></lastipadd><lastlang><language>English</language></lastlang><lastinternet>"
              "<enable_internet>0</enable_internet><enable_update>0</enable_update><enable_jump_field_tables>0"
              "</enable_jump_field_tables><Double_Click_Auto_Size>0</Double_Click_Auto_Size></lastinternet>"
              "</Conf_Settings>");
}

// A project name with non-ASCII letters survives the round trip. Flags left false stay false, and
// reading never sets Project_Path.
TEST_F(Settings, RoundTrip) {
    state.Project_Name = "Plant \xC3\xA9 1";
    state.Device_IP = "10.0.0.7";
    state.Language = "Italiano";
    // The chained assignment sets both flags to true.
    state.Enable_Internet = state.Double_Click_Auto_Size = true;
    Save_Settings(state);
    SharedState read;
    read.Set_Program_Folder(dir.path());
    Read_Settings(read);
    EXPECT_EQ(read.Project_Name, state.Project_Name);
    EXPECT_EQ(read.Device_IP, "10.0.0.7");
    EXPECT_EQ(read.Language, "Italiano");
    EXPECT_TRUE(read.Enable_Internet);
    EXPECT_FALSE(read.Enable_Update);
    EXPECT_FALSE(read.Enable_Jump_Field_Tables);
    EXPECT_TRUE(read.Double_Click_Auto_Size);
    EXPECT_TRUE(read.Project_Path.empty()) << "the main window decides whether the configuration is open";
}

// Without lastinternet, the flags stay false. A root with another name is still read, since
// elements are found by name, and a missing IP falls back to its default.
TEST_F(Settings, EachValueFallsBackOnItsOwn) {
    const SharedState noOptions = Read(
        "<Conf_Settings><lastproj><projectname>P</projectname></lastproj><lastipadd><ipaddress> 1.2.3.4"
        "</ipaddress></lastipadd><lastlang><language>Deutsch</language></lastlang></Conf_Settings>");
    EXPECT_EQ(noOptions.Project_Name, "P");
    EXPECT_EQ(noOptions.Device_IP, " 1.2.3.4") << "taken as it stands";
    EXPECT_EQ(noOptions.Language, "Deutsch");
    EXPECT_FALSE(noOptions.Enable_Internet || noOptions.Enable_Update);

    const SharedState otherRoot = Read(
        "<Other><lastlang><language>X</language></lastlang>"
        "<lastinternet><enable_update>1</enable_update></lastinternet></Other>");
    EXPECT_EQ(otherRoot.Language, "X");
    EXPECT_EQ(otherRoot.Device_IP, "192.168.2.205");
    EXPECT_TRUE(otherRoot.Enable_Update);
}

// Only the exact text "1" sets a flag; every near miss here, including a blank or an empty text,
// reads as false.
TEST_F(Settings, OnlyTheExactTextOneSetsAFlag) {
    for (const char* text : {"true", "01", " 1", "1 ", "", "Y"}) {
        const SharedState read =
            Read(std::string("<C><lastinternet><enable_update>") + text + "</enable_update></lastinternet></C>");
        EXPECT_FALSE(read.Enable_Update) << '"' << text << '"';
    }
}

// A declaration or a comment before the root does not stop the reading.
TEST_F(Settings, DeclarationOrCommentBeforeTheRootIsRead) {
    const std::string body = "<Conf_Settings><lastlang><language>X</language></lastlang></Conf_Settings>";
    for (const std::string& content : {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + body, "<!-- c -->" + body})
        EXPECT_EQ(Read(content).Language, "X") << content;
}

// Names that are absolute, contain a separator or "..", start with a dot, hold a colon or are
// device names are dropped: the project name becomes empty and the language English. Plain names
// with non-ASCII letters are kept.
TEST_F(Settings, NamesThatCouldLeadOutOfTheirFoldersAreNotFound) {
    for (const std::string bad : {"/etc", "../Plant", "..", "a/b", "a\\b", ".hidden", "a:b", "CON"}) {
        const SharedState read =
            Read("<Conf_Settings><lastproj><projectname>" + bad + "</projectname></lastproj><lastlang><language>" +
                 bad + "</language></lastlang></Conf_Settings>");
        EXPECT_EQ(read.Project_Name, "") << bad;
        EXPECT_EQ(read.Language, "English") << bad;
    }
    const SharedState read = Read(
        "<Conf_Settings><lastproj><projectname>Plant \u00E9</projectname></lastproj>"
        "<lastlang><language>Italiano</language></lastlang></Conf_Settings>");
    EXPECT_EQ(read.Project_Name, "Plant \u00E9");
    EXPECT_EQ(read.Language, "Italiano");
}

// An unclosed element or an empty file gives the defaults for every value.
TEST_F(Settings, IllFormedOrEmptyGivesDefaults) {
    for (const std::string& content : {std::string("<Conf_Settings><lastlang>"), std::string("")}) {
        const SharedState read = Read(content);
        EXPECT_EQ(read.Language, "English") << content;
        EXPECT_EQ(read.Device_IP, "192.168.2.205");
    }
}

// The first save creates the file, and chmod 0444 then makes it read-only, so the second save must
// throw.
TEST_F(Settings, UnwritableFileIsReported) {
    Save_Settings(state);
    ::chmod(Settings_File(state).c_str(), 0444);
    EXPECT_THROW(Save_Settings(state), UserError);
}

}  // namespace
}  // namespace cs
