// Every save of the program, interrupted part-way by a full disk or by the process being killed, leaves
// the previous file intact and readable, and a full disk is reported.
#include <functional>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/settings.h"
#include "comm/par_gen.h"
#include "foundation/atomic_file.h"
#include "foundation/user_error.h"
#include "foundation/xml_file.h"
#include "image/banks.h"
#include "support/temp_dir.h"
#include "tables/iec61850_variables.h"
#include "tables/table_file.h"
#include "update/update_script.h"

namespace cs {
namespace {

// One save of the program: the file it writes, and how to write a first and a second version.
struct Save {
    // Shown in test output and, once made alphanumeric, used as the test's parameter name.
    const char* name;
    // Gives the path the save writes for the given state, so the test can read it back before and
    // after a fault.
    std::function<std::filesystem::path(SharedState&)> file;
    // Writes version `version`; each lambda builds the version number into the content, so
    // versions 1, 2 and 3 give different bytes.
    std::function<void(SharedState&, int version)> write;
};

std::vector<Save> All_Saves() {
    return {
        {"settings", [](SharedState& s) { return Settings_File(s); },
         [](SharedState& s, int v) {
             s.Device_IP = "10.0.0." + std::to_string(v);
             Save_Settings(s);
         }},
        {"ParGen.xml", [](SharedState& s) { return s.Files.ParGen; },
         [](SharedState& s, int v) {
             ParGen p = New_ParGen();
             p.deviceName = "device" + std::to_string(v);
             Save_ParGen(p, s.Files.ParGen);
         }},
        {"IEC61850_Variables.xml", [](SharedState& s) { return s.Files.IEC61850_Variables; },
         [](SharedState& s, int v) {
             TableData table(Iec61850_Variables_Schema());
             // Row texts depend on `row * v`, so all 50 rows change between versions and the file
             // is big enough for a half-size write limit to cut it part-way.
             for (int row = 1; row <= 50; ++row) table.Grid(0).Set_Text(row, 2, "Var" + std::to_string(row * v));
             Write_Table(table, s.Files.IEC61850_Variables);
         }},
        {"Ethernet_Update.xml", [](SharedState& s) { return Update_Script_Path(s); },
         [](SharedState& s, int v) {
             UpdateChoices choices;
             choices.ipFields = {"127", "0", "0", std::to_string(v)};
             Compile_XML_Parameter_New_Boot(s, choices);
         }},
        {"bank2.bin", [](SharedState& s) { return Bank2_File(s.Project_Path); },
         [](SharedState& s, int v) {
             CompiledBanks banks = Compile_Banks(s.Files);
             // Compiling the same project twice gives the same bytes, so the first byte of bank 2
             // is overwritten with v to make the versions differ.
             banks.bank2[0] = static_cast<uint8_t>(v);
             Save_Banks(banks, s.Project_Path);
         }},
    };
}

class SaveFaults : public ::testing::TestWithParam<size_t> {
protected:
    // Each test starts from a saved version 1 whose bytes are kept in `before`; the faulted save
    // of version 2 must leave exactly these bytes.
    void SetUp() override {
        state.Set_Program_Folder(dir.path());
        state.Project_Path = dir / "PROJECTS" / "P";
        std::filesystem::create_directories(state.Project_Path / "bin");
        state.Set_Files();
        save = All_Saves()[GetParam()];
        save.write(state, 1);
        before = test::Read_File(save.file(state));
        // An empty first version would make `before.size() / 2` zero and the fault tests
        // meaningless.
        ASSERT_FALSE(before.empty());
    }
    void TearDown() override {
        // The write limit and the kill switch are set through global setters, so they are reset
        // here even when a test fails early; otherwise the next test's saves would hit the old
        // limit.
        Set_Write_Limit_For_Tests(-1);
        Set_Kill_At_Write_Limit_For_Tests(false);
    }
    void Expect_Previous_File_Intact() {
        EXPECT_EQ(test::Read_File(save.file(state)), before) << save.name;
        // Equal bytes are not enough for XML saves: the file must also still parse.
        if (save.file(state).extension() == ".xml") {
            pugi::xml_document doc;
            EXPECT_NO_THROW(Load_Xml_File(doc, save.file(state)));
        }
    }

    test::TempDir dir;
    SharedState state;
    Save save;
    std::string before;
};

TEST_P(SaveFaults, FullDiskIsReportedAndKeepsThePreviousFile) {
    // Version 2 is about the size of version 1, so a limit of half of version 1's size runs out
    // part-way through the write.
    Set_Write_Limit_For_Tests(static_cast<long long>(before.size() / 2));
    EXPECT_THROW(save.write(state, 2), UserError) << save.name;
    Set_Write_Limit_For_Tests(-1);
    Expect_Previous_File_Intact();
    // After the limit is lifted, version 3 must replace the file, which shows the failed save left
    // nothing behind that blocks later saves.
    save.write(state, 3);
    EXPECT_NE(test::Read_File(save.file(state)), before) << "a later save works again";
}

TEST_P(SaveFaults, ProcessKilledMidSaveKeepsThePreviousFile) {
    // The kill is done in a forked child so it ends only the child; the parent then inspects the
    // file the child was writing.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Set_Write_Limit_For_Tests(static_cast<long long>(before.size() / 2));
        Set_Kill_At_Write_Limit_For_Tests(true);
        try {
            save.write(state, 2);
        } catch (...) {
        }
        ::_exit(0);  // not reached when the kill happened
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Death by SIGKILL proves the kill was triggered mid-write; a normal exit would mean the save
    // finished or failed before the limit was reached.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << save.name;
    Expect_Previous_File_Intact();
}

// Test names may hold only letters, digits and underscores, so "ParGen.xml" becomes "ParGen_xml".
INSTANTIATE_TEST_SUITE_P(EverySave, SaveFaults, ::testing::Range<size_t>(0, All_Saves().size()), [](const auto& save) {
    std::string name = All_Saves()[save.param].name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
});

}  // namespace
}  // namespace cs
