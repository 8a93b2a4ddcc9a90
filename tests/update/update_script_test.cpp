/*
 * Checks the update script that Compile_XML_Parameter_New_Boot writes and Build_Update_Script
 * builds, against texts put together from kHead, one Operation per image and kTail. The fixture
 * points the shared state at a temp program folder and the project Plant, so the expected image
 * paths lie under MASTER and PROJECTS/Plant/bin in that folder. Further tests cover the reading of
 * the address parts, folder paths the script cannot name, full replacement of an earlier script, a
 * failed write that keeps the old file, and the mapping from list index to UpdateOption.
 */
#include <gtest/gtest.h>

#include "foundation/atomic_file.h"
#include "foundation/user_error.h"
#include "foundation/xml_file.h"
#include "support/temp_dir.h"
#include "update/update_script.h"

namespace cs {
namespace {

using test::Read_File;
using test::TempDir;

// The fixed head of every script; its device address matches the fields set in SetUp.
const std::string kHead =
    "<Ethernet_Update><Version>1000</Version><Title>Korvalen - CS40518 Ethernet Update</Title>"
    "<IP_Address_Dev>192.168.2.205</IP_Address_Dev><Application_Port>10000</Application_Port>"
    "<Boot_Port>2008</Boot_Port><Boot_Port_Sec>2007</Boot_Port_Sec>"
    "<Address_Protection>0x07800</Address_Protection><Protections><Protection>0x219</Protection></Protections>"
    "<Operations>";
// Closes the Operations list and the root element.
const std::string kTail = "</Operations></Ethernet_Update>";

// One Operation element exactly as the updater reads it.
std::string Operation(const std::string& file, const std::string& start, const std::string& bankType,
                      const std::string& readBack, const std::string& writeCss, const std::string& goToAppAfter) {
    return "<Operation><Ope_Protection_Enabled/><Ope_GoToBoot_Before>0</Ope_GoToBoot_Before>"
           "<Ope_GoToApp_Before>0</Ope_GoToApp_Before><Ope_IP_Address/><Ope_Port>2008</Ope_Port>"
           "<Ope_Port_Sec>2007</Ope_Port_Sec><Ope_Erase_Memory>0</Ope_Erase_Memory>"
           "<Ope_FileName>" +
           file + "</Ope_FileName><Ope_Start_Address>" + start +
           "</Ope_Start_Address>"
           "<Ope_Memory_Type>0</Ope_Memory_Type><Ope_Bank_Type>" +
           bankType +
           "</Ope_Bank_Type>"
           "<Ope_Read_Back>" +
           readBack + "</Ope_Read_Back><Ope_Write_CSS>" + writeCss +
           "</Ope_Write_CSS>"
           "<Ope_Address_CSS>0x07A00</Ope_Address_CSS><Ope_Command_CSS>0x02</Ope_Command_CSS>"
           "<Ope_Write_Internal_Data>0</Ope_Write_Internal_Data><Ope_WID_Address>0x07810</Ope_WID_Address>"
           "<Ope_WID_Command>0x02</Ope_WID_Command><Ope_WID_Data>0x00, 0x00, 0x00, 0x01</Ope_WID_Data>"
           "<Ope_GoToApp_After>" +
           goToAppAfter + "</Ope_GoToApp_After></Operation>";
}

class UpdateScript : public ::testing::Test {
protected:
    void SetUp() override {
        state.Set_Program_Folder(prog.path());
        state.Project_Name = "Plant";
        state.Project_Path = state.Projects_Path / "Plant";
        choices.ipFields = {"192", "168", "2", "205"};
    }
    std::string Firmware(const char* readBack, const char* goToApp) const {
        // The firmware image starts at 0x8000 with bank type 1 and Write_CSS 1.
        return Operation((prog / "MASTER" / "Img40518.sim").string(), "0x8000", "1", readBack, "1", goToApp);
    }
    std::string Bank(int bank, const char* readBack) const {
        // Bank 1 starts at 0x07000 and does not go to the application after it; bank 2 starts at
        // 0x80000 and does.
        return Operation((prog / "PROJECTS" / "Plant" / "bin" / ("bank" + std::to_string(bank) + ".bin")).string(),
                         bank == 1 ? "0x07000" : "0x80000", "2", readBack, "0", bank == 1 ? "0" : "1");
    }
    std::string Written() {
        // The returned path is checked first; the file's text is then returned for comparison.
        EXPECT_EQ(Compile_XML_Parameter_New_Boot(state, choices), prog / "Ethernet_Update.xml");
        return Read_File(prog / "Ethernet_Update.xml");
    }

    TempDir prog;
    SharedState state;
    UpdateChoices choices;
};

TEST_F(UpdateScript, FirmwareAndConfigurationWithReadBack) {
    choices.option = UpdateOption::FirmwareAndConfiguration;
    choices.readBack = true;
    // With both banks following, firmware has GoToApp_After 0 and only the last bank sets it;
    // firmware alone sets it itself.
    EXPECT_EQ(Written(), kHead + Firmware("1", "0") + Bank(1, "1") + Bank(2, "1") + kTail);
}

TEST_F(UpdateScript, FirmwareOnlyWithoutReadBack) {
    choices.option = UpdateOption::Firmware;
    choices.readBack = false;
    EXPECT_EQ(Written(), kHead + Firmware("0", "1") + kTail);
}

TEST_F(UpdateScript, ConfigurationOnly) {
    choices.option = UpdateOption::Configuration;
    choices.readBack = true;
    EXPECT_EQ(Written(), kHead + Bank(1, "1") + Bank(2, "1") + kTail);
}

// A part typed 010 is ten, as the echo test reads it: the updater must get the same address.
TEST_F(UpdateScript, AddressIsWrittenAsTheDecimalNumbersItWasReadAs) {
    // Each part is read as a decimal number: "010" gives 10, " 2" gives 2 and "003" gives 3.
    choices.ipFields = {"010", "1", " 2", "003"};
    pugi::xml_document doc;
    Build_Update_Script(doc, state, choices);
    EXPECT_EQ(Child_Text(Root_Node(doc), "IP_Address_Dev"), "10.1.2.3");
}

TEST_F(UpdateScript, FolderPathTheScriptCannotNameIsRefused) {
    // The fixture's own project path is accepted.
    EXPECT_EQ(Script_Path_Failure(state), std::nullopt);
    const struct {
        const char* what;
        std::string path;
        std::string shown;
    } cases[] = {
        {"line feed", "/p/a\nb", "/p/a\\x0Ab"},
        {"escape", "/p/a\x1B", "/p/a\\x1B"},
        {"Latin-1 byte", "/p/h\xE9st", "/p/h\\xE9st"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SharedState bad = state;
        bad.Project_Path = c.path;
        // Each control byte or byte that is not valid UTF-8 is refused with text 1061, which shows
        // it escaped as \xHH; the é below, written as valid UTF-8, passes.
        EXPECT_EQ(Script_Path_Failure(bad), (Message{1061, c.shown}));
    }
    SharedState accented = state;
    accented.Project_Path = "/p/h\u00E9st";
    EXPECT_EQ(Script_Path_Failure(accented), std::nullopt);
}

TEST_F(UpdateScript, ReplacesAnEarlierScriptCompletely) {
    // The earlier file is longer than the new script, so any leftover tail would show in the
    // comparison.
    test::Write_File(
        prog / "Ethernet_Update.xml",
        "<?xml version=\"1.0\"?><Ethernet_Update><Old>kept?</Old></Ethernet_Update>" + std::string(5000, ' '));
    choices.option = UpdateOption::Firmware;
    choices.readBack = false;
    EXPECT_EQ(Written(), kHead + Firmware("0", "1") + kTail);
}

TEST_F(UpdateScript, UnwritableProgramFolderIsReportedAndKeepsTheOldScript) {
    test::Write_File(prog / "Ethernet_Update.xml", "old");
    // A 10 byte write limit makes the write fail: Compile_XML_Parameter_New_Boot throws UserError
    // and the old file keeps its content; the limit is set back to -1 before the check.
    Set_Write_Limit_For_Tests(10);
    EXPECT_THROW(Compile_XML_Parameter_New_Boot(state, choices), UserError);
    Set_Write_Limit_For_Tests(-1);
    EXPECT_EQ(Read_File(prog / "Ethernet_Update.xml"), "old");
}

TEST(UpdateOption, ListIndexes) {
    EXPECT_EQ(Update_Option_From_Index(0), UpdateOption::FirmwareAndConfiguration);
    EXPECT_EQ(Update_Option_From_Index(1), UpdateOption::Firmware);
    EXPECT_EQ(Update_Option_From_Index(2), UpdateOption::Configuration);
    // Indexes outside 0 to 2 give no option.
    EXPECT_FALSE(Update_Option_From_Index(-1));
    EXPECT_FALSE(Update_Option_From_Index(3));
}

}  // namespace
}  // namespace cs
