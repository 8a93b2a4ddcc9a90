// The walk over a project's family table files that cs40518-cli validate runs.
#include "family/family_check.h"

#include <gtest/gtest.h>
#include <algorithm>

#include "family/family_tables.h"
#include "foundation/user_error.h"
#include "support/temp_dir.h"
#include "tables/test_schemas.h"

namespace cs {
namespace {

class FamilyCheckTest : public ::testing::Test {
protected:
    FamilyCheckTest() {
        state.Project_Path = dir.path();
        state.Set_Files();
    }
    test::TempDir dir;
    SharedState state;
};

TEST_F(FamilyCheckTest, AProjectWithoutFamilyFilesPasses) { EXPECT_EQ(First_Family_Failure(state), std::nullopt); }

TEST_F(FamilyCheckTest, TheFirstFailingFileIsReportedAsItsWindowWould) {
    test::Write_File(state.Files.ModbusM_SetAccess,
                     "<EtherNetIP_to_Modbus><Modbus_Write><row Slave_ID=\"300\"/></Modbus_Write>"
                     "</EtherNetIP_to_Modbus>");
    EXPECT_EQ(First_Family_Failure(state), (Message{1268, "1", 1279}));
}

TEST_F(FamilyCheckTest, AnIllFormedFileIsAUserError) {
    test::Write_File(state.Files.ModbusM_SetAccess, "<EtherNetIP_to_Modbus><Modbus_Read>");
    EXPECT_THROW(First_Family_Failure(state), UserError);
}

TEST(FamilyTables, EveryWindowOnceWithItsOwnFile) {
    std::vector<std::string> windows;
    std::vector<std::filesystem::path ProjectFiles::*> files;
    for (const FamilyTable& table : Family_Tables()) {
        EXPECT_EQ(std::ranges::count(windows, table.window), 0) << table.window;
        EXPECT_EQ(std::ranges::count(files, table.file), 0) << table.window;
        EXPECT_TRUE(table.validate) << table.window;
        windows.push_back(table.window);
        files.push_back(table.file);
    }
    EXPECT_FALSE(windows.empty());
}

}  // namespace
}  // namespace cs
