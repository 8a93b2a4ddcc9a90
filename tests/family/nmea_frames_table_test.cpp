/*
 * Tests the checks of the NMEA 2000 receive and transmit frame tables, and how their files
 * round-trip. Each table has one grid. Table_Of fills it with copies of a good row, and
 * Check_Receive and Check_Transmit edit row 3 and return the first message of Receive_NMEA_Check
 * or Transmit_NMEA_Check. Cases are listed in the order the checks run, with each boundary tried
 * from both sides. Further tests cover the byte total over all rows, the rendered texts, and keys
 * made only of blanks, which are saved instead of ending the rows.
 */
#include <gtest/gtest.h>

#include "family/nmea_receive_table.h"
#include "family/nmea_transmit_table.h"
#include "foundation/text_table.h"
#include "tables/table_file.h"
#include "tables/test_schemas.h"

namespace cs {
namespace {

using test::Fill_Row;
using Changes = std::vector<std::pair<int, std::string>>;

// One list of edits to row 3 and the message it should give; nullopt means every check passes.
struct Case {
    Changes changes;
    std::optional<Message> expected;
};

// Rows that pass every check; each case changes a few cells of row 3.
const std::vector<std::string> kGoodReceive{"127250", "10", "N", "N", "0", "8", "N", "heading"};
// Priority 3, a hex PGN, and 8 bytes in a single frame, sent on data change with a send timer of
// 1000.
const std::vector<std::string> kGoodTransmit{"3", "0x1F10D", "20", "N", "8", "N", "Y", "N", "1000", "rudder"};

// Fills rows 1 through rows of the only grid with the same cells and returns the table.
TableData Table_Of(TableSchema schema, const std::vector<std::string>& row, int rows) {
    TableData table(schema);
    for (int r = 1; r <= rows; ++r) Fill_Row(table.Grid(0), r, row);
    return table;
}

std::optional<Message> Check_Receive(const Changes& changes) {
    TableData table = Table_Of(Receive_NMEA_Schema(), kGoodReceive, 3);
    for (const auto& [col, text] : changes) table.Grid(0).Set_Text(3, col, text);
    return Receive_NMEA_Check(table);
}

std::optional<Message> Check_Transmit(const Changes& changes) {
    TableData table = Table_Of(Transmit_NMEA_Schema(), kGoodTransmit, 3);
    for (const auto& [col, text] : changes) table.Grid(0).Set_Text(3, col, text);
    return Transmit_NMEA_Check(table);
}

// Receive messages start with 3731 and transmit messages with 3835, followed by the row and the
// text id of the failing check.
Message Receive_Error(int text) { return Message{3731, "3", text}; }
Message Transmit_Error(int text) { return Message{3835, "3", text}; }

TEST(ReceiveNmea, ChecksInOrderWithTheirMessagesAndBoundaries) {
    // A single frame holds 8 bytes counted as start plus count: 7 + 1 = 8 passes and 1 + 8 = 9
    // fails. Transport allows 1785: 1400 + 385 = 1785 passes, and 1401 + 385 fails. With fast
    // packet, a start of 224 gets 3738 of its own, while 223 + 1 = 224 gets 3739. A PGN may be
    // decimal or hex, up to 131071 or 0x1FFFF.
    const std::vector<Case> cases{
        {{}, std::nullopt},
        {{{kRecNmeaPgn, "0"}}, std::nullopt},
        {{{kRecNmeaPgn, "131071"}}, std::nullopt},
        {{{kRecNmeaPgn, "0x1FFFF"}}, std::nullopt},
        {{{kRecNmeaPgn, "131072"}}, Receive_Error(3732)},
        {{{kRecNmeaPgn, "0x20000"}}, Receive_Error(3732)},
        {{{kRecNmeaPgn, " "}}, Receive_Error(3732)},  // a key of blanks is a saved, checked row
        {{{kRecNmeaSourceAddress, "239"}}, std::nullopt},
        {{{kRecNmeaSourceAddress, "240"}}, Receive_Error(3733)},
        // Start Byte and Number Bytes together or not at all.
        {{{kRecNmeaStartByte, ""}, {kRecNmeaNumberBytes, ""}}, std::nullopt},
        {{{kRecNmeaStartByte, ""}}, Receive_Error(3734)},
        {{{kRecNmeaNumberBytes, " "}}, Receive_Error(3734)},
        {{{kRecNmeaStartByte, "-1"}}, Receive_Error(3735)},
        {{{kRecNmeaStartByte, "1786"}}, Receive_Error(3735)},
        {{{kRecNmeaNumberBytes, "0"}}, Receive_Error(3736)},
        {{{kRecNmeaNumberBytes, "1786"}}, Receive_Error(3736)},
        // A single frame: at most 8 bytes.
        {{{kRecNmeaStartByte, "7"}, {kRecNmeaNumberBytes, "1"}}, std::nullopt},
        {{{kRecNmeaStartByte, "1"}, {kRecNmeaNumberBytes, "8"}}, Receive_Error(3740)},
        // Transport protocol: up to 1785 bytes.
        {{{kRecNmeaTransport, "Y"}, {kRecNmeaStartByte, "1000"}, {kRecNmeaNumberBytes, "385"}}, std::nullopt},
        {{{kRecNmeaTransport, "Y"}, {kRecNmeaStartByte, "1400"}, {kRecNmeaNumberBytes, "385"}}, std::nullopt},
        {{{kRecNmeaTransport, "Y"}, {kRecNmeaStartByte, "1401"}, {kRecNmeaNumberBytes, "385"}}, Receive_Error(3737)},
        // Fast packet: up to 223 bytes.
        {{{kRecNmeaFastPacket, "Y"}, {kRecNmeaStartByte, "222"}, {kRecNmeaNumberBytes, "1"}}, std::nullopt},
        {{{kRecNmeaFastPacket, "Y"}, {kRecNmeaStartByte, "0"}, {kRecNmeaNumberBytes, "223"}}, std::nullopt},
        {{{kRecNmeaFastPacket, "Y"}, {kRecNmeaStartByte, "224"}, {kRecNmeaNumberBytes, "1"}}, Receive_Error(3738)},
        {{{kRecNmeaFastPacket, "Y"}, {kRecNmeaStartByte, "223"}, {kRecNmeaNumberBytes, "1"}}, Receive_Error(3739)},
        {{{kRecNmeaPgn, "x"}, {kRecNmeaSourceAddress, "x"}}, Receive_Error(3732)},  // only the first failure
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.changes));
        EXPECT_EQ(Check_Receive(c.changes), c.expected);
    }
}

TEST(ReceiveNmea, TheBytesOfAllRowsFitTheDataArray) {
    TableData table(Receive_NMEA_Schema());
    Fill_Row(table.Grid(0), 1, {"1", "1", "Y", "N", "0", "1000"});
    Fill_Row(table.Grid(0), 2, {"2", "1", "Y", "N", "0", "438"});
    Fill_Row(table.Grid(0), 3, {"3", "1", "N", "N", "", ""});  // stores no byte
    EXPECT_EQ(Receive_NMEA_Check(table), std::nullopt);
    // Rows 1 and 2 use transport with 1000 + 438 = 1438 bytes, exactly the array. One more byte in
    // row 2 goes past it, and the message names row 2.
    table.Grid(0).Set_Text(2, kRecNmeaNumberBytes, "439");
    EXPECT_EQ(Receive_NMEA_Check(table), (Message{3731, "2", 3741}));
}

TEST(TransmitNmea, ChecksInOrderWithTheirMessagesAndBoundaries) {
    // Priority is 0 to 7, the source address at most 239, a single frame 0 to 8 bytes or a fast
    // packet up to 223, and the send timer 1 to 65535. A priority of only blanks fails like any
    // other bad number.
    const std::vector<Case> cases{
        {{}, std::nullopt},
        {{{kTraNmeaPriority, "0"}}, std::nullopt},
        {{{kTraNmeaPriority, "7"}}, std::nullopt},
        {{{kTraNmeaPriority, "8"}}, Transmit_Error(3836)},
        {{{kTraNmeaPriority, "  "}}, Transmit_Error(3836)},
        {{{kTraNmeaPgn, "0x1FFFF"}}, std::nullopt},
        {{{kTraNmeaPgn, "131072"}}, Transmit_Error(3837)},
        {{{kTraNmeaSourceAddress, "240"}}, Transmit_Error(3838)},
        {{{kTraNmeaNumByte, "0"}}, std::nullopt},
        {{{kTraNmeaNumByte, "9"}}, Transmit_Error(3839)},
        {{{kTraNmeaFastPacket, "Y"}, {kTraNmeaNumByte, "223"}}, std::nullopt},
        {{{kTraNmeaFastPacket, "Y"}, {kTraNmeaNumByte, "224"}}, Transmit_Error(3840)},
        {{{kTraNmeaSendTimer, "1"}}, std::nullopt},
        {{{kTraNmeaSendTimer, "65535"}}, std::nullopt},
        {{{kTraNmeaSendTimer, "0"}}, Transmit_Error(3841)},
        {{{kTraNmeaSendTimer, "65536"}}, Transmit_Error(3841)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.changes));
        EXPECT_EQ(Check_Transmit(c.changes), c.expected);
    }
    // Seven fast packets of 200 bytes fit the 1438 bytes of the array, an eighth does not.
    TableData table = Table_Of(Transmit_NMEA_Schema(), {"3", "1", "1", "Y", "200", "N", "N", "N", "10"}, 8);
    // 7 × 200 + 38 = 1438 fills the array exactly; 39 overruns it by one byte, which is reported
    // at row 8.
    table.Grid(0).Set_Text(8, kTraNmeaNumByte, "38");
    EXPECT_EQ(Transmit_NMEA_Check(table), std::nullopt);
    table.Grid(0).Set_Text(8, kTraNmeaNumByte, "39");
    EXPECT_EQ(Transmit_NMEA_Check(table), (Message{3835, "8", 3842}));
}

TEST(NmeaFrames, MessagesRender) {
    TextTable texts;
    texts.Load_Default_Texts();
    // Both NMEA tables render their messages as Error in row, not the Error row of the MQTT and
    // SNMP tables.
    EXPECT_EQ(Check_Receive({{kRecNmeaSourceAddress, "240"}})->Render(texts),
              "Error in row 3!! Source Address must be between 0 and 239");
    EXPECT_EQ(Check_Transmit({{kTraNmeaSendTimer, "0"}})->Render(texts),
              "Error in row 3!! Send Timer must be between 1 and 65535");
}

TEST(NmeaFrames, FilesRoundTripWithUntrimmedKeysAndTheSameRoot) {
    // Every value stays as written, so a PGN of two blanks and a Mnemonic with spaces on both
    // sides come back unchanged.
    const std::string receive =
        "<Receive_NMEA_2000>"
        "<row PGN=\"127250\" SA=\"10\" TP=\"N\" FP=\"Y\" TP_Start=\"0\" TP_NByte=\"8\" Delete=\"N\" "
        "Mnemonic=\"heading\"/>"
        "<row PGN=\"  \" SA=\"\" TP=\"\" FP=\"N\" TP_Start=\"\" TP_NByte=\"\" Delete=\"Y\" Mnemonic=\" kept \"/>"
        "</Receive_NMEA_2000><!--SW_VERSION = 1.000-->";
    TableData rec(Receive_NMEA_Schema());
    Read_Table_Text(rec, receive, "NMEA_Rec_Frames.xml");
    EXPECT_EQ(rec.Grid(0).Saved_Row_Count(), 2);  // a PGN of blanks does not end the saved rows
    // Data_Rows is 62 although only two rows were read.
    EXPECT_EQ(rec.Grid(0).Data_Rows(), 62);
    EXPECT_EQ(Table_To_Xml(rec), receive);

    // The transmit file uses the same Receive_NMEA_2000 root element as the receive file.
    const std::string transmit =
        "<Receive_NMEA_2000>"
        "<row Priority=\" \" PGN=\"0x1F10D\" SA=\"20\" FP=\"N\" TP_NByte=\"8\" On_Request=\"N\" On_Data_Change=\"Y\" "
        "On_Timer=\"N\" SendTimer=\"1000\" Mnemonic=\"rudder\"/>"
        "</Receive_NMEA_2000><!--SW_VERSION = 1.000-->";
    TableData tra(Transmit_NMEA_Schema());
    Read_Table_Text(tra, transmit, "NMEA_Send_Frames.xml");
    // A priority of one blank is kept and not trimmed.
    EXPECT_EQ(tra.Grid(0).Text(1, kTraNmeaPriority), " ");
    EXPECT_EQ(Table_To_Xml(tra), transmit);

    tra.Grid(0).Set_Text(1, kTraNmeaPriority, "");  // only a truly empty key ends the saved rows
    // With no saved row left, the root is written as an empty element followed by the version
    // comment.
    EXPECT_EQ(Table_To_Xml(tra), "<Receive_NMEA_2000/><!--SW_VERSION = 1.000-->");
}

}  // namespace
}  // namespace cs
