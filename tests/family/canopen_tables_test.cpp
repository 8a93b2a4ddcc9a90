/*
 * Tests the three CANopen tables: PDO, SDO client and SDO server. Each has two grids and one good
 * row for each grid, indexed by grid number. Run_Check passes the schema, the check, the good rows
 * and a Case to test::Check_Changed_Row3, which changes row 3 of the Case's grid and returns the
 * first failure. Expected messages carry row "3", the table's prefix text and a text id for each
 * check, with 1437 as the bound for address cells. Later tests round-trip the multi-section files,
 * read absent attributes and grid sizes, and delete a row with a hidden column.
 */
#include <gtest/gtest.h>

#include "family/frame_check_cases.h"
#include "family/pdo_table.h"
#include "family/sdo_client_table.h"
#include "family/sdo_server_table.h"
#include "foundation/text_table.h"
#include "tables/row_operations.h"
#include "tables/table_file.h"

namespace cs {
namespace {

using test::Changes;
using test::Fill_Row;

// A check case: which grid, the changes made to its row 3, the expected first failure.
struct Case {
    size_t grid;
    Changes changes;
    // Run_Check does not read expected; MessagesRender passes {} there.
    std::optional<Message> expected;
};

// Check is a template parameter so that the one helper serves PDO_Check, SDO_Client_Check and
// SDO_Server_Check. The schema is taken by value and moved on.
template <class Check>
std::optional<Message> Run_Check(TableSchema schema, Check check, const std::vector<std::vector<std::string>>& good,
                                 const Case& c) {
    return test::Check_Changed_Row3(std::move(schema), check, good, c.grid, c.changes);
}

// Address checks quote the upper bound 1437 as the message value.
Message Row3_Position(int prefix, int text) { return Message{prefix, "3", text, "1437"}; }

// ---------------------------------------------------------------------------------------------- PDO

const std::vector<std::vector<std::string>> kGoodPdo{
    {"0x181", "2", "0", "1437", "", "", "", "", "", "", "65535", "in"},
    {"0x201", "1", "5", "", "", "", "", "", "", "", "100000000", "Y", "out"},
};

TEST(PdoAccess, ChecksRefuseWithTheirMessagesAndAcceptTheBoundaries) {
    // COBID is 0 to 2047, hex included, and Dimension 1 to 8. Only the first Dimension address
    // cells are checked, so "junk" in B3 passes at dimension 2, while dimension 8 fails on B3, the
    // first blank. Each address has its own id. Receive TimeOut is 0 to 65535, and transmit
    // Send_Time is 0 to 100000000. In the transmit case, B8 is the first blank cell.
    const std::vector<Case> cases{
        {kReceivePdo, {}, std::nullopt},
        {kReceivePdo, {{kPdoCobId, "2047"}}, std::nullopt},
        {kReceivePdo, {{kPdoCobId, "2048"}}, test::Row3_Error(2768, 2769)},
        {kReceivePdo, {{kPdoCobId, "0x800"}}, test::Row3_Error(2768, 2769)},
        {kReceivePdo, {{kPdoDimension, "0"}}, test::Row3_Error(2768, 2770)},
        {kReceivePdo, {{kPdoDimension, "9"}}, test::Row3_Error(2768, 2770)},
        {kReceivePdo, {{kPdoAddressB1, "1438"}}, Row3_Position(2768, 2771)},
        {kReceivePdo, {{kPdoAddressB1 + 1, ""}}, Row3_Position(2768, 2772)},
        {kReceivePdo, {{kPdoAddressB1 + 2, "junk"}}, std::nullopt},  // beyond the dimension
        {kReceivePdo, {{kPdoDimension, "8"}}, Row3_Position(2768, 2773)},
        {kReceivePdo, {{kPdoTimeOut, "0"}}, std::nullopt},
        {kReceivePdo, {{kPdoTimeOut, "65536"}}, test::Row3_Error(2768, 2779)},
        {kTransmitPdo, {}, std::nullopt},
        {kTransmitPdo, {{kPdoCobId, "-1"}}, test::Row3_Error(2768, 2780)},
        {kTransmitPdo, {{kPdoDimension, ""}}, test::Row3_Error(2768, 2781)},
        {kTransmitPdo, {{kPdoAddressB1, "-1"}}, Row3_Position(2768, 2782)},
        {kTransmitPdo,
         {{kPdoDimension, "8"},
          {kPdoAddressB1 + 1, "1"},
          {kPdoAddressB1 + 2, "2"},
          {kPdoAddressB1 + 3, "3"},
          {kPdoAddressB1 + 4, "4"},
          {kPdoAddressB1 + 5, "5"},
          {kPdoAddressB1 + 6, "6"}},
         Row3_Position(2768, 2789)},
        {kTransmitPdo, {{kPdoSendTime, "0"}}, std::nullopt},
        {kTransmitPdo, {{kPdoSendTime, "100000001"}}, test::Row3_Error(2768, 2790)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.changes));
        EXPECT_EQ(Run_Check(PDO_Schema(), PDO_Check, kGoodPdo, c), c.expected);
    }
}

// ---------------------------------------------------------------------------------------------- SDO client

const std::vector<std::vector<std::string>> kGoodSdoClient{
    {"127", "0x1000", "0", "4", "1", "0", "1", "2", "1437", "read"},
    {"1", "0xFFFF", "0xFF", "2", "0", "Y", "10", "11", "", "", "write"},
};

// Read side: Device ID 1 to 127; Index 0x1000 to 0xFFFF, decimal accepted; SubIndex 0 to 255;
// NByte 3 or blank refused; Poll Time 1 to 100000000. Address cells count only up to NByte, so "x"
// in B4 passes at NByte 2. Write side: Poll Time 0 passes in the good row but -1 fails, NByte 8 is
// refused, and NByte 4 fails on the blank B3.
TEST(SdoClientAccess, ChecksRefuseWithTheirMessagesAndAcceptTheBoundaries) {
    const std::vector<Case> cases{
        {kSdoClientRead, {}, std::nullopt},
        {kSdoClientRead, {{kSdoClientDeviceId, "0"}}, test::Row3_Error(2860, 2861)},
        {kSdoClientRead, {{kSdoClientDeviceId, "128"}}, test::Row3_Error(2860, 2861)},
        {kSdoClientRead, {{kSdoClientIndex, "4096"}}, std::nullopt},
        {kSdoClientRead, {{kSdoClientIndex, "0xFFF"}}, test::Row3_Error(2860, 2862)},
        {kSdoClientRead, {{kSdoClientIndex, "0x10000"}}, test::Row3_Error(2860, 2862)},
        {kSdoClientRead, {{kSdoClientSubIndex, "255"}}, std::nullopt},
        {kSdoClientRead, {{kSdoClientSubIndex, "256"}}, test::Row3_Error(2860, 2863)},
        {kSdoClientRead, {{kSdoClientNByte, "3"}}, test::Row3_Error(2860, 2864)},
        {kSdoClientRead, {{kSdoClientNByte, ""}}, test::Row3_Error(2860, 2864)},
        {kSdoClientRead, {{kSdoClientPollTime, "100000000"}}, std::nullopt},
        {kSdoClientRead, {{kSdoClientPollTime, "0"}}, test::Row3_Error(2860, 2865)},
        {kSdoClientRead, {{kSdoClientReadAddressB1 + 3, "1438"}}, Row3_Position(2860, 2869)},
        {kSdoClientRead, {{kSdoClientNByte, "2"}, {kSdoClientReadAddressB1 + 3, "x"}}, std::nullopt},
        {kSdoClientWrite, {}, std::nullopt},
        {kSdoClientWrite, {{kSdoClientDeviceId, "x"}}, test::Row3_Error(2860, 2870)},
        {kSdoClientWrite, {{kSdoClientIndex, ""}}, test::Row3_Error(2860, 2871)},
        {kSdoClientWrite, {{kSdoClientSubIndex, "-1"}}, test::Row3_Error(2860, 2872)},
        {kSdoClientWrite, {{kSdoClientNByte, "8"}}, test::Row3_Error(2860, 2873)},
        {kSdoClientWrite, {{kSdoClientPollTime, "-1"}}, test::Row3_Error(2860, 2874)},
        {kSdoClientWrite, {{kSdoClientWriteAddressB1, ""}}, Row3_Position(2860, 2875)},
        {kSdoClientWrite, {{kSdoClientNByte, "4"}}, Row3_Position(2860, 2877)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.changes));
        EXPECT_EQ(Run_Check(SDO_Client_Schema(), SDO_Client_Check, kGoodSdoClient, c), c.expected);
    }
}

// ---------------------------------------------------------------------------------------------- SDO server

const std::vector<std::vector<std::string>> kGoodSdoServer{
    {"0x2000", "1", "2", "10", "11", "", "", "status"},
    {"0x5FFF", "0", "1", "0", "", "", "", "command"},
};

// Index is 0x2000 to 0x5FFF (24575 is 0x5FFF), and SubIndex is at most 255 and not blank. NByte 0
// and 5 are refused. Every address up to NByte must be filled, so write NByte 4 with B4 blank
// fails on B4, and read NByte 2 fails on a blank B2.
TEST(SdoServerAccess, ChecksRefuseWithTheirMessagesAndAcceptTheBoundaries) {
    const std::vector<Case> cases{
        {kSdoServerRead, {}, std::nullopt},
        {kSdoServerRead, {{kSdoServerIndex, "0x1FFF"}}, test::Row3_Error(2950, 2951)},
        {kSdoServerRead, {{kSdoServerIndex, "24575"}}, std::nullopt},
        {kSdoServerRead, {{kSdoServerIndex, "0x6000"}}, test::Row3_Error(2950, 2951)},
        {kSdoServerRead, {{kSdoServerSubIndex, "256"}}, test::Row3_Error(2950, 2952)},
        {kSdoServerRead, {{kSdoServerNByte, "0"}}, test::Row3_Error(2950, 2953)},
        {kSdoServerRead, {{kSdoServerAddressB1 + 1, ""}}, Row3_Position(2950, 2955)},
        {kSdoServerWrite, {}, std::nullopt},
        {kSdoServerWrite, {{kSdoServerIndex, "0x1000"}}, test::Row3_Error(2950, 2958)},
        {kSdoServerWrite, {{kSdoServerSubIndex, ""}}, test::Row3_Error(2950, 2959)},
        {kSdoServerWrite, {{kSdoServerNByte, "5"}}, test::Row3_Error(2950, 2960)},
        {kSdoServerWrite, {{kSdoServerAddressB1, "1438"}}, Row3_Position(2950, 2961)},
        {kSdoServerWrite,
         {{kSdoServerNByte, "4"}, {kSdoServerAddressB1 + 1, "1"}, {kSdoServerAddressB1 + 2, "2"}},
         Row3_Position(2950, 2964)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.changes));
        EXPECT_EQ(Run_Check(SDO_Server_Schema(), SDO_Server_Check, kGoodSdoServer, c), c.expected);
    }
}

// The rendered messages put the grid's name in brackets after the row, give the SDO client Index
// bounds in hex, and list the allowed server N Byte values.
TEST(CanopenTables, MessagesRender) {
    TextTable texts;
    texts.Load_Default_Texts();
    EXPECT_EQ(
        Run_Check(PDO_Schema(), PDO_Check, kGoodPdo, {kTransmitPdo, {{kPdoAddressB1, "1438"}}, {}})->Render(texts),
        "Error row 3!! [Transmit PDO] Address Byte1 must be between 0 and 1437");
    EXPECT_EQ(
        Run_Check(SDO_Client_Schema(), SDO_Client_Check, kGoodSdoClient, {kSdoClientRead, {{kSdoClientIndex, "1"}}, {}})
            ->Render(texts),
        "Error row 3!! [SDO Read] Index must be between 0x1000 and 0xFFFF");
    EXPECT_EQ(Run_Check(SDO_Server_Schema(), SDO_Server_Check, kGoodSdoServer,
                        {kSdoServerWrite, {{kSdoServerNByte, "3"}}, {}})
                  ->Render(texts),
              "Error row 3!! [SDO Write] N Byte must be 1, 2 or 4");
}

// ---------------------------------------------------------------------------------------------- files

const std::string kPdoFile =
    "<PDO_CANopen><Receive_PDO>"
    "<row COB-ID=\"0x181\" Dimension=\"2\" Address_B1=\"0\" Address_B2=\"1\" Address_B3=\"\" Address_B4=\"\" "
    "Address_B5=\"\" Address_B6=\"\" Address_B7=\"\" Address_B8=\"\" TimeOut=\"100\" Mnemonic=\"in \"/>"
    "</Receive_PDO><Transmit_PDO>"
    "<row COB-ID=\"0x201\" Dimension=\"1\" Address_B1=\"5\" Address_B2=\"\" Address_B3=\"\" Address_B4=\"\" "
    "Address_B5=\"\" Address_B6=\"\" Address_B7=\"\" Address_B8=\"\" Send_Time=\"10\" On_Change=\"Y\" Mnemonic=\"\"/>"
    "<row COB-ID=\"0x202\" Dimension=\"1\" Address_B1=\"6\" Address_B2=\"\" Address_B3=\"\" Address_B4=\"\" "
    "Address_B5=\"\" Address_B6=\"\" Address_B7=\"\" Address_B8=\"\" Send_Time=\"0\" On_Change=\"N\" Mnemonic=\"b\"/>"
    "</Transmit_PDO></PDO_CANopen><!--SW_VERSION = 1.000-->";

// A client file with one row in each section, and a server file whose empty SDO_Write section is
// written as a self-closing element.
const std::string kSdoClientFile =
    "<SDO_Client_CANopen><SDO_Read>"
    "<row Device_ID=\"5\" Index=\"0x6000\" SubIndex=\"1\" NByte=\"1\" Poll_Time=\"100\" Address_B1=\"0\" "
    "Address_B2=\"\" Address_B3=\"\" Address_B4=\"\" Mnemonic=\"a\"/>"
    "</SDO_Read><SDO_Write>"
    "<row Device_ID=\"6\" Index=\"0x6200\" SubIndex=\"1\" NByte=\"2\" Poll_Time=\"0\" On_Change=\"Y\" "
    "Address_B1=\"0\" Address_B2=\"1\" Address_B3=\"\" Address_B4=\"\" Mnemonic=\"b\"/>"
    "</SDO_Write></SDO_Client_CANopen><!--SW_VERSION = 1.000-->";

const std::string kSdoServerFile =
    "<SDO_Server_CANopen><SDO_Read>"
    "<row Index=\"0x2000\" SubIndex=\"0\" NByte=\"4\" Address_B1=\"0\" Address_B2=\"1\" Address_B3=\"2\" "
    "Address_B4=\"3\" Mnemonic=\"\"/>"
    "</SDO_Read><SDO_Write/></SDO_Server_CANopen><!--SW_VERSION = 1.000-->";

// Each file is read under the name root + ".xml", and savedRows lists the expected saved rows of
// each grid in grid order. The empty SDO_Write section gives 0 saved rows and is still rebuilt
// exactly.
TEST(CanopenTables, MultiSectionFilesRoundTripByteForByte) {
    struct FileCase {
        TableSchema schema;
        const std::string* file;
        std::vector<int> savedRows;
    };
    const std::vector<FileCase> files{{PDO_Schema(), &kPdoFile, {1, 2}},
                                      {SDO_Client_Schema(), &kSdoClientFile, {1, 1}},
                                      {SDO_Server_Schema(), &kSdoServerFile, {1, 0}}};
    for (const FileCase& f : files) {
        SCOPED_TRACE(f.schema.root);
        TableData table(f.schema);
        Read_Table_Text(table, *f.file, f.schema.root + ".xml");
        for (size_t g = 0; g < f.savedRows.size(); ++g) EXPECT_EQ(table.Grid(g).Saved_Row_Count(), f.savedRows[g]);
        EXPECT_EQ(Table_To_Xml(table), *f.file);
    }
}

// An absent On_Change reads as N. The grids hold 30 receive PDO rows, 256 SDO client write rows
// and 500 SDO server write rows.
TEST(CanopenTables, GridSizesAndAbsentOnChange) {
    TableData pdo(PDO_Schema());
    Read_Table_Text(pdo, "<X><Transmit_PDO><row COB-ID=\"1\"/></Transmit_PDO></X>", "PDO_CANopen.xml");
    EXPECT_EQ(pdo.Grid(kTransmitPdo).Text(1, kPdoOnChange), "N");
    EXPECT_EQ(pdo.Grid(kReceivePdo).Saved_Row_Count(), 0);  // the missing section stays reset
    EXPECT_EQ(pdo.Grid(kReceivePdo).Data_Rows(), 30);
    EXPECT_EQ(TableData(SDO_Client_Schema()).Grid(kSdoClientWrite).Data_Rows(), 256);
    EXPECT_EQ(TableData(SDO_Server_Schema()).Grid(kSdoServerWrite).Data_Rows(), 500);
}

// Delete_Row moves only shown columns up. Row 1 takes row 2's COBID but keeps its own hidden B1
// value of 0, row 2 keeps 7, and the last row, 30, ends blank.
TEST(CanopenTables, DeleteShiftsTheShownColumnsOnly) {
    TableData table(PDO_Schema());
    GridData& grid = table.Grid(kReceivePdo);
    Fill_Row(grid, 1, kGoodPdo[kReceivePdo]);
    Fill_Row(grid, 2, {"0x182", "1", "7"});
    grid.Set_Hidden(kPdoAddressB1, true);  // a column the window hides stays with its row
    Delete_Row(grid, 1);
    EXPECT_EQ(grid.Text(1, kPdoCobId), "0x182");
    EXPECT_EQ(grid.Text(1, kPdoAddressB1), "0");
    EXPECT_EQ(grid.Text(2, kPdoAddressB1), "7");
    EXPECT_EQ(grid.Text(30, kPdoCobId), "");
}

}  // namespace
}  // namespace cs
