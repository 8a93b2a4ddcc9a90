/*
 * Tests the CAN receive and transmit frame tables: their row checks, rendered messages, the
 * decimal-or-hex parser, and their files. Receive and Transmit each pass a single good row to
 * test::Check_Changed_Row3 for grid 0; the helper applies the case's changes and returns the table
 * check's first failure. Row3_Error and Row3_Byte build the expected message for row "3". The two
 * tables use different prefix and text ids for the same checks.
 */
#include <gtest/gtest.h>

#include "family/can_receive_table.h"
#include "family/can_transmit_table.h"
#include "family/frame_check_cases.h"
#include "family/frame_checks.h"
#include "foundation/text_table.h"
#include "tables/table_file.h"

namespace cs {
namespace {

using test::Changes;

// Rows that pass every check; each case changes a few cells of row 3.
const std::vector<std::string> kGoodReceive{"Y", "100",  "2.0A (11 bits)", "8",    "1000", "0",    "None",
                                            "",  "1437", "None",           "None", "None", "None", "motor"};
const std::vector<std::string> kGoodTransmit{"Y",    "0x7FF", "2.0A (11 bits)", "2",    "Y",    "N",    "N",    "0",
                                             "5",    "6",     "None",           "None", "None", "None", "None", "None",
                                             "valve"};

std::optional<Message> Receive(const Changes& changes) {
    return test::Check_Changed_Row3(Receive_CAN_Schema(), Receive_CAN_Check, {kGoodReceive}, 0, changes);
}
std::optional<Message> Transmit(const Changes& changes) {
    return test::Check_Changed_Row3(Transmit_CAN_Schema(), Transmit_CAN_Check, {kGoodTransmit}, 0, changes);
}

// Byte messages carry the bound 1437 and a second text, orNone, which renders as the trailing "or
// None" seen in MessagesRender.
Message Row3_Byte(int prefix, int text, int orNone) { return Message{prefix, "3", text, "1437", orNone}; }

const std::string k29Bits = "2.0B (29 bits)";

TEST(ReceiveCan, ChecksRefuseWithTheirMessagesAndAcceptTheBoundaries) {
    struct Case {
        Changes changes;
        std::optional<Message> expected;
    };
    // Bounds read off these cases: an 11-bit COBID is 0 to 2047, in decimal or hex of either case,
    // and a 29-bit one is 0 to 536870911 (0x1FFFFFFF). "-1", "1 00" and "0x" are refused. The
    // frame type is trimmed, so " 2.0A (11 bits) " counts as 11 bits. Dim is 1 to 8, TimeOut 0 to
    // 100000000 and not blank. "None" must match in case, and "y" does not enable a row.
    const std::vector<Case> cases{
        {{}, std::nullopt},
        {{{kRecCanCobId, "0"}}, std::nullopt},
        {{{kRecCanCobId, "2047"}}, std::nullopt},
        {{{kRecCanCobId, "0x7ff"}}, std::nullopt},
        {{{kRecCanCobId, "2048"}}, test::Row3_Error(2544, 2545)},
        {{{kRecCanCobId, "0x800"}}, test::Row3_Error(2544, 2545)},
        {{{kRecCanCobId, "-1"}}, test::Row3_Error(2544, 2545)},
        {{{kRecCanCobId, "1 00"}}, test::Row3_Error(2544, 2545)},
        {{{kRecCanType, k29Bits}, {kRecCanCobId, "0x1FFFFFFF"}}, std::nullopt},
        {{{kRecCanType, k29Bits}, {kRecCanCobId, "536870911"}}, std::nullopt},
        {{{kRecCanType, k29Bits}, {kRecCanCobId, "0x20000000"}}, test::Row3_Error(2544, 2546)},
        {{{kRecCanType, k29Bits}, {kRecCanCobId, "0x"}}, test::Row3_Error(2544, 2546)},
        // The frame type sets the CobID's range, so it must be one of the two.
        {{{kRecCanType, ""}, {kRecCanCobId, "4000"}}, test::Row3_Error(2544, 2558)},
        {{{kRecCanType, "2.0C"}}, test::Row3_Error(2544, 2558)},
        {{{kRecCanType, " 2.0A (11 bits) "}, {kRecCanCobId, "2048"}}, test::Row3_Error(2544, 2545)},
        {{{kRecCanDim, "1"}}, std::nullopt},
        {{{kRecCanDim, "0"}}, test::Row3_Error(2544, 2547)},
        {{{kRecCanDim, "9"}}, test::Row3_Error(2544, 2547)},
        {{{kRecCanTimeOut, "0"}}, std::nullopt},
        {{{kRecCanTimeOut, "100000000"}}, std::nullopt},
        {{{kRecCanTimeOut, "100000001"}}, test::Row3_Error(2544, 2548)},
        {{{kRecCanTimeOut, ""}}, test::Row3_Error(2544, 2548)},
        // Byte1 to Byte8: a position, "None" or nothing.
        {{{kRecCanByte1, "1438"}}, Row3_Byte(2544, 2549, 2550)},
        {{{kRecCanByte1 + 1, "1437"}}, std::nullopt},
        {{{kRecCanByte1 + 1, "-1"}}, Row3_Byte(2544, 2551, 2550)},
        {{{kRecCanByte1 + 2, "none"}}, Row3_Byte(2544, 2552, 2550)},
        {{{kRecCanByte1 + 7, "1438"}}, Row3_Byte(2544, 2557, 2550)},
        {{{kRecCanByte1 + 7, "  "}}, std::nullopt},
        // Disabled rows are not checked; Enable is trimmed.
        {{{kRecCanEnable, "N"}, {kRecCanDim, "0"}}, std::nullopt},
        {{{kRecCanEnable, "y"}, {kRecCanDim, "0"}}, std::nullopt},
        {{{kRecCanEnable, " Y "}, {kRecCanDim, "0"}}, test::Row3_Error(2544, 2547)},
        // A blank COBID ends the checked rows.
        {{{kRecCanCobId, " "}, {kRecCanDim, "0"}}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.changes));
        EXPECT_EQ(Receive(c.changes), c.expected);
    }
}

TEST(TransmitCan, ChecksRefuseWithTheirOwnMessagesAndAcceptTheBoundaries) {
    struct Case {
        Changes changes;
        std::optional<Message> expected;
    };
    // The transmit checks keep the receive rules under their own ids. Time is 0 to 100000000. A
    // frame type that is neither of the two is reported even when the COBID cannot be read either.
    const std::vector<Case> cases{
        {{}, std::nullopt},
        {{{kTraCanCobId, "2048"}}, test::Row3_Error(2647, 2648)},
        {{{kTraCanType, k29Bits}, {kTraCanCobId, "0x1FFFFFFF"}}, std::nullopt},
        {{{kTraCanType, k29Bits}, {kTraCanCobId, "0x20000000"}}, test::Row3_Error(2647, 2649)},
        {{{kTraCanType, ""}}, test::Row3_Error(2647, 2633)},
        {{{kTraCanType, "29 bits"}, {kTraCanCobId, "x"}}, test::Row3_Error(2647, 2633)},
        {{{kTraCanDim, "8"}}, std::nullopt},
        {{{kTraCanDim, "9"}}, test::Row3_Error(2647, 2650)},
        {{{kTraCanTime, "100000000"}}, std::nullopt},
        {{{kTraCanTime, "100000001"}}, test::Row3_Error(2647, 2651)},
        {{{kTraCanTime, "-1"}}, test::Row3_Error(2647, 2651)},
        {{{kTraCanByte1, "1438"}}, Row3_Byte(2647, 2652, 2653)},
        {{{kTraCanByte1 + 1, "x"}}, Row3_Byte(2647, 2654, 2653)},
        {{{kTraCanByte1 + 7, "1438"}}, Row3_Byte(2647, 2660, 2653)},
        {{{kTraCanEnable, "N"}, {kTraCanTime, "-1"}}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.changes));
        EXPECT_EQ(Transmit(c.changes), c.expected);
    }
}

// Each byte message names its own byte, and the Time message gives its unit as ms.
TEST(CanFrames, MessagesRender) {
    TextTable texts;
    texts.Load_Default_Texts();
    EXPECT_EQ(Receive({{kRecCanByte1 + 2, "1438"}})->Render(texts),
              "Error row 3!! Byte3 must be between 0 and 1437 or None");
    EXPECT_EQ(Receive({{kRecCanCobId, "2048"}})->Render(texts),
              "Error row 3!! CobID must be between 0 and 2047 for the CAN Type 2.0A (11 bits)");
    EXPECT_EQ(Transmit({{kTraCanByte1 + 7, "x"}})->Render(texts),
              "Error row 3!! Byte8 must be between 0 and 1437 or None");
    EXPECT_EQ(Transmit({{kTraCanTime, ""}})->Render(texts), "Error row 3!! Time must be between 0 and 100000000 ms");
}

// The parser accepts signed decimal, and hex after 0x or 0X with digits of either case. It refuses
// empty text, a bare prefix, a bad digit, any surrounding space, "x" without the 0, a sign before
// hex, and the 16-digit hex value listed.
TEST(CanFrames, IdentifiersReadDecimalOrHexadecimal) {
    EXPECT_EQ(Parse_Int_Or_Hex("255"), 255);
    EXPECT_EQ(Parse_Int_Or_Hex("-3"), -3);
    EXPECT_EQ(Parse_Int_Or_Hex("0x1F"), 31);
    EXPECT_EQ(Parse_Int_Or_Hex("0XaB"), 171);
    EXPECT_EQ(Parse_Int_Or_Hex("0x0"), 0);
    for (const char* text : {"", "0x", "0x1G", " 0x1", "0x1 ", "x1F", "-0x1", "0x1000000000000000"})
        EXPECT_EQ(Parse_Int_Or_Hex(text), std::nullopt) << text;
}

// Row 2 is disabled and has a blank TimeOut. The Mnemonic " speed " keeps its spaces through
// reading and writing.
const std::string kReceiveFile =
    "<Receive_Frames>"
    "<row Enable=\"Y\" COBID=\"0x181\" CAN_Type=\"2.0A (11 bits)\" Dim=\"2\" TimeOut=\"500\" Byte1=\"0\" "
    "Byte2=\"1437\" Byte3=\"None\" Byte4=\"\" Byte5=\"\" Byte6=\"\" Byte7=\"\" Byte8=\"\" Mnemonic=\" speed \"/>"
    "<row Enable=\"N\" COBID=\"1\" CAN_Type=\"2.0B (29 bits)\" Dim=\"8\" TimeOut=\"\" Byte1=\"None\" Byte2=\"None\" "
    "Byte3=\"None\" Byte4=\"None\" Byte5=\"None\" Byte6=\"None\" Byte7=\"None\" Byte8=\"None\" Mnemonic=\"\"/>"
    "</Receive_Frames><!--SW_VERSION = 1.000-->";

const std::string kTransmitFile =
    "<Transmit_Frames>"
    "<row Enable=\"Y\" COBID=\"0x201\" CAN_Type=\"2.0A (11 bits)\" Dim=\"1\" OnChange=\"Y\" OnCMD=\"N\" "
    "OnTimer=\"Y\" Time=\"100\" Byte1=\"7\" Byte2=\"None\" Byte3=\"\" Byte4=\"\" Byte5=\"\" Byte6=\"\" Byte7=\"\" "
    "Byte8=\"\" Mnemonic=\"out\"/>"
    "</Transmit_Frames><!--SW_VERSION = 1.000-->";

TEST(CanFrames, FilesRoundTripByteForByte) {
    TableData receive(Receive_CAN_Schema());
    Read_Table_Text(receive, kReceiveFile, "CAN_Rec_Frames.xml");
    EXPECT_EQ(receive.Grid(0).Saved_Row_Count(), 2);
    EXPECT_EQ(receive.Grid(0).Text(1, kRecCanMnemonic), " speed ");
    EXPECT_EQ(Table_To_Xml(receive), kReceiveFile);

    TableData transmit(Transmit_CAN_Schema());
    Read_Table_Text(transmit, kTransmitFile, "CAN_Send_Frames.xml");
    EXPECT_EQ(transmit.Grid(0).Text(1, kTraCanOnTimer), "Y");
    EXPECT_EQ(Table_To_Xml(transmit), kTransmitFile);
}

// A row that gives only COBID reads Enable as Y, OnChange and OnTimer as N, and the Byte cells as
// blank. Row 2, absent from the file, stays blank even in OnChange, so these defaults fill only
// the rows the file has. The grid still has 512 data rows.
TEST(CanFrames, AbsentFlagsReadAsNoAndTheGridHoldsAllRows) {
    TableData transmit(Transmit_CAN_Schema());
    Read_Table_Text(transmit, "<X><row COBID=\"5\"/></X>", "CAN_Send_Frames.xml");
    const GridData& grid = transmit.Grid(0);
    EXPECT_EQ(grid.Data_Rows(), 512);
    EXPECT_EQ(grid.Text(1, kTraCanEnable), "Y");
    EXPECT_EQ(grid.Text(1, kTraCanOnChange), "N");
    EXPECT_EQ(grid.Text(1, kTraCanOnTimer), "N");
    EXPECT_EQ(grid.Text(1, kTraCanByte1), "");
    EXPECT_EQ(grid.Text(2, kTraCanOnChange), "");
}

}  // namespace
}  // namespace cs
