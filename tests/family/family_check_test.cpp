// The walk over a project's family table files that cs40518-cli validate runs.
#include "family/family_check.h"

#include <gtest/gtest.h>
#include <algorithm>

#include "comm/par_gen.h"
#include "family/family_tables.h"
#include "foundation/user_error.h"
#include "support/temp_dir.h"
#include "tables/test_schemas.h"

namespace cs {
namespace {

// Each test gets a fresh temporary directory as its project path.
class FamilyCheckTest : public ::testing::Test {
protected:
    FamilyCheckTest() {
        state.Project_Path = dir.path();
        // Called after Project_Path is set, so that state.Files names files inside the temporary
        // directory.
        state.Set_Files();
    }
    test::TempDir dir;
    SharedState state;
};

TEST_F(FamilyCheckTest, AProjectWithoutFamilyFilesPasses) { EXPECT_EQ(First_Family_Failure(state), std::nullopt); }

TEST_F(FamilyCheckTest, TheFirstFailingFileIsReportedAsItsWindowWould) {
    // Slave_ID 300 in the first Modbus_Write row fails that window's check.
    test::Write_File(state.Files.In("ModbusM_SetAccess.xml"),
                     "<EtherNetIP_to_Modbus><Modbus_Write><row Slave_ID=\"300\"/></Modbus_Write>"
                     "</EtherNetIP_to_Modbus>");
    // The result is the window's own message for row "1", not a separate one.
    EXPECT_EQ(First_Family_Failure(state), (Message{1268, "1", 1279}));
}

TEST_F(FamilyCheckTest, AnIllFormedFileIsAUserError) {
    // An unclosed element makes the file ill-formed, which throws UserError instead of returning a
    // message.
    test::Write_File(state.Files.In("ModbusM_SetAccess.xml"), "<EtherNetIP_to_Modbus><Modbus_Read>");
    EXPECT_THROW(First_Family_Failure(state), UserError);
}

// Every file a project may hold reaches the checks through the window registry: validate reads each one,
// a compile the three the compiler reads.
TEST_F(FamilyCheckTest, EveryProjectFileIsCheckedThroughTheRegistry) {
    const struct {
        const char* file;
        bool compiled;
    } files[] = {
        {"ParGen.xml", true},
        {"IEC61850_Variables.xml", true},
        {"TLS_Known_Cert.xml", true},
        {"ModbusM_SetAccess.xml", false},
        {"ModbusTCPM_SetAccess.xml", false},
        {"BACnet_Master_Access.xml", false},
        {"BACnet_Slave_SetAccess.xml", false},
        {"CAN_Rec_Frames.xml", false},
        {"CAN_Send_Frames.xml", false},
        {"SDO_Server_CANopen.xml", false},
        {"SDO_Client_CANopen.xml", false},
        {"PDO_CANopen.xml", false},
        {"DNETM_Net.xml", false},
        {"DNETM_DefOff.xml", false},
        {"J1939_Rec_Frames.xml", false},
        {"J1939_Send_Frames.xml", false},
        {"KNX_SetAccess.xml", false},
        {"MQTT_Set_Topic.xml", false},
        {"NMEA_Rec_Frames.xml", false},
        {"NMEA_Send_Frames.xml", false},
        {"SNMP_Manager.xml", false},
        {"SNMP_Trap.xml", false},
    };
    // A valid ParGen keeps the checks of other files from failing on ParGen instead.
    ParGen valid = New_ParGen();
    valid.ntpPollTime = "60";  // the values the window offers for a new file are not all accepted
    for (const auto& f : files) {
        SCOPED_TRACE(f.file);
        // The same unclosed text in each file, so any read of it throws.
        test::Write_File(dir / f.file, "<Root><row>");
        // This turns false only while one of the three compiled files exists.
        EXPECT_EQ(Has_None_Of_The_Compiled_Files(state.Files), !f.compiled);
        // ParGen is written only when absent, so in the ParGen.xml case the ill-formed file stays
        // in place.
        if (!std::filesystem::exists(state.Files.ParGen)) Save_ParGen(valid, state.Files.ParGen);
        for (const CheckFor purpose : {CheckFor::Validate, CheckFor::Compile}) {
            // Validate reads every file, a compile only the three compiled ones.
            const bool checked = purpose == CheckFor::Validate || f.compiled;
            try {
                EXPECT_EQ(First_Project_Failure(state, purpose), std::nullopt);
                // A pass is right only when the purpose does not read the file.
                EXPECT_FALSE(checked) << "the ill-formed file passed";
            } catch (const UserError& error) {
                EXPECT_TRUE(checked) << error.what();
                // The error text names the file that was read.
                EXPECT_NE(std::string(error.what()).find(f.file), std::string::npos) << error.what();
            }
        }
        // Both files are removed, so the next case starts with only its own file and a fresh
        // ParGen.
        std::filesystem::remove(dir / f.file);
        std::filesystem::remove(state.Files.ParGen);
    }
}

TEST(FamilyTables, EveryWindowOnceWithItsOwnFile) {
    std::vector<std::string> windows;
    // Starts with the three compiled files, so no registry entry may reuse one of them.
    std::vector<std::string> files{ParGen_File, TLS_Known_Cert_File, IEC61850_Variables_File};
    for (const FamilyTable& table : Family_Tables()) {
        EXPECT_EQ(std::ranges::count(windows, table.window), 0) << table.window;
        // The count below compares strings with the file, so a null file stops the test here.
        ASSERT_NE(table.file, nullptr) << table.window;
        EXPECT_EQ(std::ranges::count(files, table.file), 0) << table.window;
        EXPECT_TRUE(table.validate) << table.window;
        windows.push_back(table.window);
        files.push_back(table.file);
    }
    EXPECT_FALSE(windows.empty());
}

}  // namespace
}  // namespace cs
