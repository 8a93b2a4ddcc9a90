/*
 * Tests the J1939 receive and transmit frame tables. Each check runs over three good rows with
 * cells of row 3 changed, and the expected result is either a pass or the row-3 message with the
 * failing check's text. Boundaries come in pairs of the last accepted value and the first refused
 * one. The tests also render two messages, round-trip both files byte for byte including rows
 * whose key is only blanks, and read a file whose flag attributes are absent.
 */
#include <gtest/gtest.h>

#include "family/frame_check_cases.h"
#include "family/j1939_receive_table.h"
#include "family/j1939_transmit_table.h"
#include "foundation/text_table.h"
#include "tables/table_file.h"

namespace cs {
namespace {

using test::Changes;

// Rows that pass every check; each case changes a few cells of row 3.
const std::vector<std::string> kGoodReceive{"0", "0xFEF1", "239", "N", "0", "8", "N", "N", "", "speed"};
// Priority 7, PGN 0x1FFFF, source address 255 and timer 65535 are the largest accepted values, one
// below each refused case.
const std::vector<std::string> kGoodTransmit{"7", "1", "0x1FFFF", "255", "8", "N", "Y", "N", "65535", "out"};

// Both tables have one grid, so goodRows has one entry and the changes go to grid 0. In the
// receive row, 239 is the largest accepted source address.
std::optional<Message> Receive(const Changes& changes) {
    return test::Check_Changed_Row3(Receive_J1939_Schema(), Receive_J1939_Check, {kGoodReceive}, 0, changes);
}
std::optional<Message> Transmit(const Changes& changes) {
    return test::Check_Changed_Row3(Transmit_J1939_Schema(), Transmit_J1939_Check, {kGoodTransmit}, 0, changes);
}

// Rows 1 and 2 keep 8 bytes each, so row 3 may take 1422: 8 + 8 + 1422 = 1438 passes, and 1423
// makes 1439, which is refused.
TEST(ReceiveJ1939, ChecksRefuseWithTheirMessagesAndAcceptTheBoundaries) {
    struct Case {
        Changes changes;
        std::optional<Message> expected;
    };
    // With transport on, start plus count may reach 1785: 1000 + 785 passes, while 1000 + 786 and
    // 1785 + 1 fail. Without it they may reach 8: 7 + 1 passes and 1 + 8 fails. An empty transport
    // cell counts as off, so 0 + 9 fails. The request time must lie in 1 to 65535, but only when
    // OnRequest is Y. Data page takes only 0 or 1.
    const std::vector<Case> cases{
        {{}, std::nullopt},
        {{{kRecJ1939DataPage, "1"}}, std::nullopt},
        {{{kRecJ1939DataPage, "2"}}, test::Row3_Error(3235, 3241)},
        {{{kRecJ1939DataPage, ""}}, test::Row3_Error(3235, 3241)},
        {{{kRecJ1939Pgn, "0"}}, std::nullopt},
        {{{kRecJ1939Pgn, "65535"}}, std::nullopt},
        {{{kRecJ1939Pgn, "0x10000"}}, test::Row3_Error(3235, 3236)},
        {{{kRecJ1939Pgn, "  "}}, test::Row3_Error(3235, 3236)},  // a key of blanks is a row, and no number
        {{{kRecJ1939SourceAddress, "240"}}, test::Row3_Error(3235, 3237)},
        {{{kRecJ1939StartByte, "-1"}}, test::Row3_Error(3235, 3238)},
        {{{kRecJ1939StartByte, "1786"}}, test::Row3_Error(3235, 3238)},
        {{{kRecJ1939NumberBytes, "0"}}, test::Row3_Error(3235, 3239)},
        {{{kRecJ1939NumberBytes, "1786"}}, test::Row3_Error(3235, 3239)},
        // With the transport protocol up to 1785 bytes, within the rows' total of 1438.
        {{{kRecJ1939Transport, "Y"}, {kRecJ1939StartByte, "1000"}, {kRecJ1939NumberBytes, "785"}}, std::nullopt},
        {{{kRecJ1939Transport, "Y"}, {kRecJ1939StartByte, "1000"}, {kRecJ1939NumberBytes, "786"}},
         test::Row3_Error(3235, 3240)},
        {{{kRecJ1939Transport, "Y"}, {kRecJ1939StartByte, "1785"}, {kRecJ1939NumberBytes, "1"}},
         test::Row3_Error(3235, 3240)},
        // Without it one frame of 8 bytes.
        {{{kRecJ1939StartByte, "7"}, {kRecJ1939NumberBytes, "1"}}, std::nullopt},
        {{{kRecJ1939StartByte, "1"}, {kRecJ1939NumberBytes, "8"}}, test::Row3_Error(3235, 3244)},
        {{{kRecJ1939Transport, ""}, {kRecJ1939NumberBytes, "9"}}, test::Row3_Error(3235, 3244)},
        // The request time counts only for rows sent on request.
        {{{kRecJ1939OnRequest, "Y"}, {kRecJ1939RequestTime, "1"}}, std::nullopt},
        {{{kRecJ1939OnRequest, "Y"}, {kRecJ1939RequestTime, "65535"}}, std::nullopt},
        {{{kRecJ1939OnRequest, "Y"}, {kRecJ1939RequestTime, "0"}}, test::Row3_Error(3235, 3242)},
        {{{kRecJ1939OnRequest, "Y"}, {kRecJ1939RequestTime, "65536"}}, test::Row3_Error(3235, 3242)},
        {{{kRecJ1939OnRequest, "N"}, {kRecJ1939RequestTime, "x"}}, std::nullopt},
        // The rows' bytes together fill the data array at most.
        {{{kRecJ1939Transport, "Y"}, {kRecJ1939NumberBytes, "1422"}}, std::nullopt},
        {{{kRecJ1939Transport, "Y"}, {kRecJ1939NumberBytes, "1423"}}, test::Row3_Error(3235, 3245)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.changes));
        EXPECT_EQ(Receive(c.changes), c.expected);
    }
}

TEST(TransmitJ1939, ChecksRefuseWithTheirMessagesAndAcceptTheBoundaries) {
    struct Case {
        Changes changes;
        std::optional<Message> expected;
    };
    // 1786 breaks both the size and the array total yet reports the size, so the size is checked
    // first. 1785 passes it and fails only the array total.
    const std::vector<Case> cases{
        {{}, std::nullopt},
        {{{kTraJ1939Priority, "0"}}, std::nullopt},
        {{{kTraJ1939Priority, "8"}}, test::Row3_Error(3335, 3336)},
        {{{kTraJ1939Priority, " "}}, test::Row3_Error(3335, 3336)},  // a key of blanks is a row, and no number
        {{{kTraJ1939DataPage, "0"}}, std::nullopt},
        {{{kTraJ1939DataPage, "-1"}}, test::Row3_Error(3335, 3337)},
        {{{kTraJ1939Pgn, "0"}}, std::nullopt},
        {{{kTraJ1939Pgn, "0x20000"}}, test::Row3_Error(3335, 3338)},
        {{{kTraJ1939Pgn, "131072"}}, test::Row3_Error(3335, 3338)},
        {{{kTraJ1939SourceAddress, "0"}}, std::nullopt},
        {{{kTraJ1939SourceAddress, "256"}}, test::Row3_Error(3335, 3339)},
        {{{kTraJ1939NumByte, "1"}}, std::nullopt},
        {{{kTraJ1939NumByte, "0"}}, test::Row3_Error(3335, 3340)},
        {{{kTraJ1939NumByte, "1786"}}, test::Row3_Error(3335, 3340)},
        {{{kTraJ1939NumByte, "1785"}}, test::Row3_Error(3335, 3342)},  // a valid size, beyond the data array
        {{{kTraJ1939NumByte, "1422"}}, std::nullopt},
        {{{kTraJ1939NumByte, "1423"}}, test::Row3_Error(3335, 3342)},
        {{{kTraJ1939SendTimer, "1"}}, std::nullopt},
        {{{kTraJ1939SendTimer, "0"}}, test::Row3_Error(3335, 3341)},
        {{{kTraJ1939SendTimer, "65536"}}, test::Row3_Error(3335, 3341)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.changes));
        EXPECT_EQ(Transmit(c.changes), c.expected);
    }
}

TEST(J1939Tables, MessagesRender) {
    TextTable texts;
    texts.Load_Default_Texts();
    // Start 0 plus 9 bytes, without transport.
    EXPECT_EQ(Receive({{kRecJ1939NumberBytes, "9"}})->Render(texts),
              "Error in row 3!! Without TP (Transport Protocol) Start Byte plus Number Bytes must not be more than 8");
    EXPECT_EQ(Transmit({{kTraJ1939NumByte, "1423"}})->Render(texts),
              "Error in row 3!! Too many Bytes: the Num Byte of the rows up to this one are more than 1438 in total");
}

// The key of blanks is saved and read back; only a truly empty key ends the rows.
const std::string kReceiveFile =
    "<Receive_J1939>"
    "<row DP=\"0\" PGN=\"0xFEF1\" SA=\"0\" TP=\"N\" TP_Start=\"0\" TP_NByte=\"8\" Delete=\"Y\" OnRequest=\"N\" "
    "OnReq_Time=\"\" Mnemonic=\"speed\"/>"
    "<row DP=\"\" PGN=\"  \" SA=\"\" TP=\"\" TP_Start=\"\" TP_NByte=\"\" Delete=\"\" OnRequest=\"\" OnReq_Time=\"\" "
    "Mnemonic=\"\"/>"
    "</Receive_J1939><!--SW_VERSION = 1.000-->";

// The second row's key is one blank and its only other value is the mnemonic "kept".
const std::string kTransmitFile =
    "<Transmit_J1939>"
    "<row Priority=\"6\" DP=\"0\" PGN=\"61444\" SA=\"0\" TP_NByte=\"8\" On_Request=\"N\" On_Data_Change=\"Y\" "
    "On_Timer=\"Y\" SendTimer=\"100\" Mnemonic=\"\"/>"
    "<row Priority=\" \" DP=\"\" PGN=\"\" SA=\"\" TP_NByte=\"\" On_Request=\"\" On_Data_Change=\"\" On_Timer=\"\" "
    "SendTimer=\"\" Mnemonic=\"kept\"/>"
    "</Transmit_J1939><!--SW_VERSION = 1.000-->";

TEST(J1939Tables, FilesWithUntrimmedKeysRoundTripByteForByte) {
    TableData receive(Receive_J1939_Schema());
    Read_Table_Text(receive, kReceiveFile, "J1939_Rec_Frames.xml");
    // The blank-key row counts as saved.
    EXPECT_EQ(receive.Grid(0).Saved_Row_Count(), 2);
    // The blanks are read as they stand, not trimmed.
    EXPECT_EQ(receive.Grid(0).Text(2, kRecJ1939Pgn), "  ");
    EXPECT_EQ(Table_To_Xml(receive), kReceiveFile);

    TableData transmit(Transmit_J1939_Schema());
    Read_Table_Text(transmit, kTransmitFile, "J1939_Send_Frames.xml");
    EXPECT_EQ(transmit.Grid(0).Saved_Row_Count(), 2);
    EXPECT_EQ(Table_To_Xml(transmit), kTransmitFile);

    // With the key truly empty, the row is no longer saved, though its mnemonic remains.
    transmit.Grid(0).Set_Text(2, kTraJ1939Priority, "");
    EXPECT_EQ(transmit.Grid(0).Saved_Row_Count(), 1);
}

TEST(J1939Tables, AbsentFlagsReadAsNo) {
    TableData receive(Receive_J1939_Schema());
    Read_Table_Text(receive, "<X><row PGN=\"1\"/></X>", "J1939_Rec_Frames.xml");
    const GridData& grid = receive.Grid(0);
    // The grid has 512 rows though the file holds one.
    EXPECT_EQ(grid.Data_Rows(), 512);
    for (const int col : {kRecJ1939Transport, kRecJ1939Delete, kRecJ1939OnRequest}) EXPECT_EQ(grid.Text(1, col), "N");
    // Missing flags read as "N", but a missing data page stays empty.
    EXPECT_EQ(grid.Text(1, kRecJ1939DataPage), "");
}

}  // namespace
}  // namespace cs
