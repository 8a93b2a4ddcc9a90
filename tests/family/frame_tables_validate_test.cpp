// The CAN, CANopen, DeviceNet and J1939 files as cs40518-cli validate checks them: each through its
// window's entry of the family registry.
#include <gtest/gtest.h>

#include "family/family_tables.h"
#include "support/temp_dir.h"
#include "tables/test_schemas.h"

namespace cs {
namespace {

// The vector is static, so the returned pointer stays valid across calls. The result is nullptr
// when no entry has that window name.
const FamilyTable* Entry(const std::string& window) {
    static const std::vector<FamilyTable> tables = Family_Tables();
    for (const FamilyTable& table : tables)
        if (table.window == window) return &table;
    return nullptr;
}

TEST(FrameTablesValidate, EachFileIsCheckedAsItsWindowChecksIt) {
    struct Case {
        const char* window;
        std::string badFile;
        Message expected;
    };
    // Each bad file fails in row 1 with its window's message. For TFDefOffset the one node goes to
    // slave 7, which has one input byte, and offset 2000 lies beyond 1437.
    const std::vector<Case> cases{
        {"TFReceiveCAN", "<R><row COBID=\"1\" CAN_Type=\"2.0A (11 bits)\" Dim=\"9\"/></R>", {2544, "1", 2547}},
        {"TFTransmitCAN", "<R><row COBID=\"4096\" CAN_Type=\"2.0A (11 bits)\"/></R>", {2647, "1", 2648}},
        {"TFSet_PDO_Access",
         "<R><Transmit_PDO><row COB-ID=\"1\" Dimension=\"0\"/></Transmit_PDO></R>",
         {2768, "1", 2781}},
        {"TFSet_SDO_Client_Access", "<R><SDO_Write><row Device_ID=\"0\"/></SDO_Write></R>", {2860, "1", 2870}},
        {"TFSet_SDO_Server_Access", "<R><SDO_Read><row Index=\"1\"/></SDO_Read></R>", {2950, "1", 2951}},
        {"TFDNet", "<R><row ID=\"64\"/></R>", {3023, "1", 3024}},
        {"TFDefOffset",
         "<R><Nodo_DNET><ByteIN><row Offset=\"2000\"/></ByteIN></Nodo_DNET></R>",
         {3126, "7", 3127, "1", 3129, "1437"}},
        {"TFReceiveJ1939", "<R><row PGN=\" \"/></R>", {3235, "1", 3241}},
        {"TFTransmitJ1939", "<R><row Priority=\"9\"/></R>", {3335, "1", 3336}},
    };
    test::TempDir dir;
    SharedState state;
    state.Project_Path = dir.path();
    state.Set_Files();
    // The network file gives the offset check its only slave, ID 7, with one input byte.
    test::Write_File(state.Files.In("DNETM_Net.xml"), "<DNET_Net><row ID=\"7\" NB_IN=\"1\" NB_OUT=\"0\"/></DNET_Net>");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        const FamilyTable* table = Entry(c.window);
        ASSERT_NE(table, nullptr);
        // Each file is named after its window, not after the project file name, and validate is
        // handed this path.
        const std::filesystem::path file = dir.path() / (std::string(c.window) + ".xml");
        test::Write_File(file, c.badFile);
        EXPECT_EQ(table->validate(state, file), c.expected);
    }
}

TEST(FrameTablesValidate, TheWindowsStandInTheProgramOrder) {
    std::vector<std::string> mine;
    for (const FamilyTable& table : Family_Tables()) {
        const std::string window = table.window;
        // Picks this family's windows by name; TFDefOffset is listed apart because it holds none
        // of the substrings.
        if (window.find("CAN") != std::string::npos || window.find("SDO") != std::string::npos ||
            window.find("PDO") != std::string::npos || window.find("DNet") != std::string::npos ||
            window == "TFDefOffset" || window.find("J1939") != std::string::npos)
            mine.push_back(window);
    }
    const std::vector<std::string> expected{
        "TFReceiveCAN", "TFTransmitCAN", "TFSet_PDO_Access", "TFSet_SDO_Client_Access", "TFSet_SDO_Server_Access",
        "TFDNet",       "TFDefOffset",   "TFReceiveJ1939",   "TFTransmitJ1939"};
    EXPECT_EQ(mine, expected);
}

}  // namespace
}  // namespace cs
