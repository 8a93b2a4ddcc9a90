/*
 * Tests the DNet network table and the offset table that places each slave's input and output
 * bytes at positions of a data array. The network grid is checked row by row for ID range, byte
 * counts and repeated IDs, then round-tripped through XML and turned into a list of slaves. That
 * list sizes an empty offset table through Empty_Def_Offset, and the offset file is then read into
 * it node by node. Offsets are checked against the range 0 to 1437 and against one position given
 * to two bytes of the same direction. Single nodes are shown in a pair of grids and taken back.
 */
#include <gtest/gtest.h>

#include "family/dnet_offset_table.h"
#include "family/dnet_table.h"
#include "foundation/text_table.h"
#include "foundation/user_error.h"
#include "support/temp_dir.h"
#include "tables/table_file.h"
#include "tables/test_schemas.h"

namespace cs {
namespace {

using test::Fill_Row;
using Changes = std::vector<std::pair<int, std::string>>;

// ---------------------------------------------------------------------------------------------- network

std::optional<Message> Network(const Changes& changes) {
    // Row 3 starts at the largest accepted ID and NB_IN (63, 65535) and the smallest NB_OUT, so
    // each case moves one cell just past a boundary. Rows 1 and 2 hold IDs 1 and 2 so that the
    // repeated-ID cases have a row to clash with.
    TableData table(DNet_Schema());
    GridData& grid = table.Grid(0);
    Fill_Row(grid, 1, {"1", "4", "2", "drive"});
    Fill_Row(grid, 2, {"2", "0", "0", "io"});
    Fill_Row(grid, 3, {"63", "65535", "0", "last"});
    // Every change lands in row 3 after the fill, which is why each expected message carries the
    // row "3".
    for (const auto& [col, text] : changes) grid.Set_Text(3, col, text);
    // nullopt means the table passes; otherwise the result is the message of the failure.
    return DNet_Check(table);
}

// Builds the expected message for a failure in row 3: the row prefix with "3", then the text of
// the failing check.
Message Row3(int text) { return Message{3023, "3", text}; }

TEST(DNetNetwork, ChecksRefuseWithTheirMessagesAndAcceptTheBoundaries) {
    struct Case {
        Changes changes;
        std::optional<Message> expected;
    };
    // ID accepts 0 to 63, and NB_IN and NB_OUT accept 0 to 65535. An empty NB_IN is refused rather
    // than read as 0. In the last case the blank ID ends the rows, so the bad NB_IN beside it is
    // never checked.
    const std::vector<Case> cases{
        {{}, std::nullopt},
        {{{kDNetId, "0"}}, std::nullopt},
        {{{kDNetId, "64"}}, Row3(3024)},
        {{{kDNetId, "-1"}}, Row3(3024)},
        {{{kDNetId, " 5"}}, Row3(3024)},  // an untrimmed key: blanks keep the row, and are no number
        {{{kDNetId, "0x3"}}, Row3(3024)},
        {{{kDNetNbIn, "0"}}, std::nullopt},
        {{{kDNetNbIn, "65536"}}, Row3(3025)},
        {{{kDNetNbIn, ""}}, Row3(3025)},
        {{{kDNetNbOut, "65535"}}, std::nullopt},
        {{{kDNetNbOut, "-1"}}, Row3(3026)},
        {{{kDNetId, "2"}}, Message{3023, "3", 3027, "2"}},  // each ID once
        {{{kDNetId, ""}, {kDNetNbIn, "x"}}, std::nullopt},  // an empty ID ends the rows
    };
    for (const Case& c : cases) {
        // Prints the changes so that a failing case can be told apart in the output.
        SCOPED_TRACE(testing::PrintToString(c.changes));
        EXPECT_EQ(Network(c.changes), c.expected);
    }
    TextTable texts;
    texts.Load_Default_Texts();
    // Giving row 3 ID 1 clashes with row 1, and the rendered message names that earlier row.
    EXPECT_EQ(Network({{kDNetId, "1"}})->Render(texts), "Error in row 3!! ID is already used in row 1");
}

// The second row's key is one blank, so it stays a row. Its NB_IN "x" and NB_OUT "70000" are kept
// as text, which lets the file write back unchanged.
const std::string kNetworkFile =
    "<DNET_Net>"
    "<row ID=\"3\" NB_IN=\"2\" NB_OUT=\"1\" Mnemonic=\"drive\"/>"
    "<row ID=\" \" NB_IN=\"x\" NB_OUT=\"70000\" Mnemonic=\"\"/>"
    "<row ID=\"5\" NB_IN=\"1\" NB_OUT=\"2\" Mnemonic=\"valve\"/>"
    "</DNET_Net><!--SW_VERSION = 1.000-->";

TEST(DNetNetwork, FileWithAnUntrimmedKeyRoundTripsAndGivesTheSlaves) {
    TableData table(DNet_Schema());
    Read_Table_Text(table, kNetworkFile, "DNETM_Net.xml");
    // The grid keeps its 64 rows whatever number of rows the file holds.
    EXPECT_EQ(table.Grid(0).Data_Rows(), 64);
    EXPECT_EQ(Table_To_Xml(table), kNetworkFile);
    // Counts that do not parse or are out of range, such as "x" and "70000", become 0 in the slave
    // list, while ID and mnemonic are kept as text.
    const std::vector<DNetSlave> expected{{"3", 2, 1, "drive"}, {" ", 0, 0, ""}, {"5", 1, 2, "valve"}};
    EXPECT_EQ(DNet_Slaves(table), expected);
}

// ---------------------------------------------------------------------------------------------- offsets

// Slave 3 sends 2 bytes and receives 1, slave 5 sends 1 and receives 2.
DefOffsetTable Two_Slaves() { return Empty_Def_Offset({{"3", 2, 1, "drive"}, {"5", 1, 2, "valve"}}); }

// One Nodo_DNET per slave, with one row per byte up to the slave's counts. Slave 5's only input
// row is empty, and its first output takes 1437, the last accepted position, with a mnemonic whose
// blanks are kept.
const std::string kOffsetFile =
    "<Define_Offset>"
    "<Nodo_DNET ID=\"3\"><ByteIN><row Offset=\"0\" Mnemonic=\"speed lo\"/><row Offset=\"1\" Mnemonic=\"\"/></ByteIN>"
    "<ByteOUT><row Offset=\"0\" Mnemonic=\"cmd\"/></ByteOUT></Nodo_DNET>"
    "<Nodo_DNET ID=\"5\"><ByteIN><row Offset=\"\" Mnemonic=\"\"/></ByteIN>"
    "<ByteOUT><row Offset=\"1437\" Mnemonic=\" open \"/><row Offset=\"1\" Mnemonic=\"\"/></ByteOUT></Nodo_DNET>"
    "</Define_Offset><!--SW_VERSION = 1.000-->";

TEST(DNetOffsets, OneNodePerSlaveWithARowPerByteRoundTrips) {
    DefOffsetTable table = Two_Slaves();
    Read_Def_Offset_Text(table, kOffsetFile, "DNETM_DefOff.xml");
    // One node per slave of the list, in the list's order.
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table[0].byteIn[0], (DNetByte{"0", "speed lo"}));
    EXPECT_EQ(table[1].byteOut[0], (DNetByte{"1437", " open "}));
    EXPECT_EQ(Def_Offset_To_Xml(table), kOffsetFile);
    // Position 0 is held by slave 3's input byte 1 and its output byte 1, and position 1 by slave
    // 3's input byte 2 and slave 5's output byte 2; none of these pairs share a direction.
    EXPECT_EQ(Def_Offset_Check(table), std::nullopt);  // input and output offsets are apart
}

TEST(DNetOffsets, ANetworkWithoutSlavesWritesAnEmptyRoot) {
    // With no slaves the root is written self-closed, still followed by the version comment.
    EXPECT_EQ(Def_Offset_To_Xml(Empty_Def_Offset({})), "<Define_Offset/><!--SW_VERSION = 1.000-->");
}

TEST(DNetOffsets, NodesFollowTheirSlaveByIdOrPosition) {
    // The network now lists slave 5 first and a new slave 7; slave 3 sends one byte fewer.
    DefOffsetTable table = Empty_Def_Offset({{"5", 1, 2, ""}, {"7", 1, 0, ""}, {"3", 1, 1, ""}});
    Read_Def_Offset_Text(table, kOffsetFile, "DNETM_DefOff.xml");
    EXPECT_EQ(table[0].byteOut[0].offset, "1437");
    EXPECT_EQ(table[1].byteIn[0].offset, "");
    EXPECT_EQ(table[2].byteIn.size(), 1u);  // the row beyond the byte count is dropped
    EXPECT_EQ(table[2].byteIn[0].offset, "0");

    // Without IDs the nodes go by position; missing rows and attributes stay empty.
    table = Two_Slaves();
    // These nodes carry no ID attribute, so the first node goes to the first slave and the second
    // to the second.
    Read_Def_Offset_Text(table,
                         "<R><Nodo_DNET><ByteIN><row Offset=\"9\"/></ByteIN></Nodo_DNET>"
                         "<Nodo_DNET><ByteOUT><row Mnemonic=\"m\"/></ByteOUT></Nodo_DNET></R>",
                         "DNETM_DefOff.xml");
    EXPECT_EQ(table[0].byteIn[0], (DNetByte{"9", ""}));
    // Slave 3's second input byte has no row in this file, so it stays a default DNetByte.
    EXPECT_EQ(table[0].byteIn[1], DNetByte{});
    EXPECT_EQ(table[1].byteOut[0], (DNetByte{"", "m"}));
}

TEST(DNetOffsets, DeclarationAndCommentsTakeNoNodeAndNoRow) {
    DefOffsetTable table = Two_Slaves();
    // Nodes by position: a comment before the first node must not move the second node onto slave 2.
    Read_Def_Offset_Text(table,
                         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!--c--><R><!--first--><Nodo_DNET><ByteIN>"
                         "<!--x--><row Offset=\"9\"/></ByteIN></Nodo_DNET>\n<Nodo_DNET><ByteOUT><row Mnemonic=\"m\"/>"
                         "</ByteOUT></Nodo_DNET></R>",
                         "DNETM_DefOff.xml");
    // The row after the comment inside ByteIN is still byte 1 of the first slave.
    EXPECT_EQ(table[0].byteIn[0], (DNetByte{"9", ""}));
    EXPECT_EQ(table[1].byteOut[0], (DNetByte{"", "m"}));
}

TEST(DNetOffsets, ReadingStartsEmptyAndAnIllFormedFileIsReported) {
    test::TempDir dir;
    DefOffsetTable table = Two_Slaves();
    // A byte set before the read shows whether reading starts from an empty table.
    table[0].byteIn.Set(0, {"4", ""});
    Read_Def_Offset(table, dir.path() / "missing.xml");
    // A missing file throws nothing and leaves every byte empty rather than keeping the earlier
    // one.
    EXPECT_EQ(table, Two_Slaves());

    // The elements are never closed, so the file is ill-formed.
    test::Write_File(dir.path() / "DNETM_DefOff.xml", "<Define_Offset><Nodo_DNET>");
    table[0].byteIn.Set(0, {"4", ""});
    EXPECT_THROW(Read_Def_Offset(table, dir.path() / "DNETM_DefOff.xml"), UserError);
    // Even a failed read leaves the table emptied, not half-filled or as it was.
    EXPECT_EQ(table, Two_Slaves());
}

TEST(DNetOffsets, SlavesComeFromTheNetworkFile) {
    test::TempDir dir;
    // A missing network file yields no slaves.
    EXPECT_TRUE(Read_DNet_Slaves(dir.path() / "DNETM_Net.xml").empty());
    test::Write_File(dir.path() / "DNETM_Net.xml", kNetworkFile);
    // The row whose key is one blank counts as a slave, so three rows give three slaves.
    EXPECT_EQ(Read_DNet_Slaves(dir.path() / "DNETM_Net.xml").size(), 3u);
}

TEST(DNetOffsets, CheckRefusesAPositionGivenToTwoBytesAndOffsetsOutsideTheArray) {
    struct Case {
        const char* what;
        std::function<void(DefOffsetTable&)> edit;
        std::optional<Message> expected;
    };
    // A repeated position is reported with the offset, then the slave ID and 1-based byte number
    // of each of the two bytes holding it. The offset is trimmed first, so " 4" and "4" clash. An
    // out-of-range offset is reported with the slave ID, the direction's text with the byte
    // number, and the limit 1437.
    const std::vector<Case> cases{
        {"all empty", [](DefOffsetTable&) {}, std::nullopt},
        {"first and last position",
         [](DefOffsetTable& t) {
             t[0].byteIn.Set(0, {"0", ""});
             t[1].byteIn.Set(0, {"1437", ""});
             t[0].byteOut.Set(0, {"1437", ""});
         },
         std::nullopt},
        {"blank offsets are empty",
         [](DefOffsetTable& t) {
             // An offset of blanks counts as empty and is not read as a number.
             t[0].byteIn.Set(0, {"  ", ""});
         },
         std::nullopt},
        {"one position in and out",
         [](DefOffsetTable& t) {
             // One position may serve an input and an output; only bytes of the same direction
             // clash.
             t[0].byteIn.Set(1, {"7", ""});
             t[1].byteOut.Set(1, {"7", ""});
         },
         std::nullopt},
        {"output given twice",
         [](DefOffsetTable& t) {
             t[0].byteOut.Set(0, {"10", ""});
             t[1].byteOut.Set(1, {"10", ""});
         },
         Message{3121, "10", 3122, "3", 3123, "1", 3124, "5", 3125, "2"}},
        {"output given twice in one slave",
         [](DefOffsetTable& t) {
             t[1].byteOut.Set(0, {" 4", ""});
             t[1].byteOut.Set(1, {"4", ""});
         },
         Message{3121, "4", 3122, "5", 3123, "1", 3124, "5", 3125, "2"}},
        {"input given twice",
         [](DefOffsetTable& t) {
             t[0].byteIn.Set(1, {"0", ""});
             t[1].byteIn.Set(0, {"0", ""});
         },
         Message{3130, "0", 3122, "3", 3123, "2", 3124, "5", 3125, "1"}},
        {"input beyond the array",
         [](DefOffsetTable& t) {
             t[0].byteIn.Set(1, {"1438", ""});
         },
         Message{3126, "3", 3127, "2", 3129, "1437"}},
        {"output not a number",
         [](DefOffsetTable& t) {
             t[1].byteOut.Set(1, {"x", ""});
         },
         Message{3126, "5", 3128, "2", 3129, "1437"}},
        {"negative output",
         [](DefOffsetTable& t) {
             t[0].byteOut.Set(0, {"-1", ""});
         },
         Message{3126, "3", 3128, "1", 3129, "1437"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh table for each case, so the edits of one case never reach the next.
        DefOffsetTable table = Two_Slaves();
        c.edit(table);
        EXPECT_EQ(Def_Offset_Check(table), c.expected);
    }
}

TEST(DNetOffsets, MessagesRender) {
    TextTable texts;
    texts.Load_Default_Texts();
    DefOffsetTable table = Two_Slaves();
    // Slave 3's output byte 1 and slave 5's output byte 2 both take position 10, as the rendered
    // text shows with its 1-based byte numbers.
    table[0].byteOut.Set(0, {"10", ""});
    table[1].byteOut.Set(1, {"10", ""});
    EXPECT_EQ(Def_Offset_Check(table)->Render(texts),
              "Error!! The Output Offset 10 of the Data Array is given to the Slave ID 3 Byte 1 and to the Slave ID 5 "
              "Byte 2");
    // Moving slave 5's byte to 1438 removes the clash and leaves only the range failure.
    table[1].byteOut.Set(1, {"1438", ""});
    EXPECT_EQ(Def_Offset_Check(table)->Render(texts),
              "Error!! Slave ID 5 Byte OUT 2: the Offset must be empty or between 0 and 1437");
}

TEST(DNetOffsets, OnlyFilledBytesAreHeldAndEmptyingOneDropsIt) {
    // The size is fixed at construction. Only filled bytes are held, and every other index reads
    // as an empty DNetByte.
    DNetBytes bytes(65535);
    EXPECT_EQ(bytes.size(), 65535u);
    EXPECT_EQ(bytes[65534], DNetByte{});
    bytes.Set(65534, {"7", "last"});
    // A mnemonic alone, with no offset, already counts as a filled byte.
    bytes.Set(3, {"", "named only"});
    bytes.Set(65535, {"1", "beyond the count"});  // ignored
    // The two held bytes are 65534 and 3; the set beyond the count added nothing.
    EXPECT_EQ(bytes.Filled().size(), 2u);
    EXPECT_EQ(bytes[65534], (DNetByte{"7", "last"}));
    // Setting an empty byte drops it from the filled ones.
    bytes.Set(3, {});
    EXPECT_EQ(bytes.Filled().size(), 1u);
    // Equality looks at size and filled bytes, so a byte that was emptied equals one that was
    // never set.
    EXPECT_EQ(bytes, [] {
        DNetBytes expected(65535);
        expected.Set(65534, {"7", "last"});
        return expected;
    }());
    // Clear empties the bytes but keeps the size of 65535.
    bytes.Clear();
    EXPECT_EQ(bytes, DNetBytes(65535));
}

TEST(DNetOffsets, AFileOfEmptyRowsForLargeSlavesHoldsNothing) {
    // Two slaves of 5000 bytes each way, the file written for them with every row empty but one.
    DefOffsetTable table = Empty_Def_Offset({{"1", 5000, 5000, ""}, {"2", 5000, 5000, ""}});
    // The mnemonic holds <, &, > and a quote. The written file escapes <, & and the quote and
    // leaves > as it is.
    table[1].byteOut.Set(4999, {"1437", "last <&> \"byte\""});
    const std::string file = Def_Offset_To_Xml(table);
    EXPECT_NE(file.find("<row Offset=\"1437\" Mnemonic=\"last &lt;&amp;> &quot;byte&quot;\"/></ByteOUT></Nodo_DNET>"
                        "</Define_Offset><!--SW_VERSION = 1.000-->"),
              std::string::npos);
    DefOffsetTable read = Empty_Def_Offset({{"1", 5000, 5000, ""}, {"2", 5000, 5000, ""}});
    Read_Def_Offset_Text(read, file, "DNETM_DefOff.xml");
    EXPECT_EQ(read, table);
    // Empty rows read back do not become filled bytes, so 10000 rows per slave leave only the one
    // byte held.
    EXPECT_TRUE(read[0].byteIn.Filled().empty());
    EXPECT_EQ(read[1].byteOut.Filled().size(), 1u);
    EXPECT_EQ(Def_Offset_Check(read), std::nullopt);
}

TEST(DNetOffsets, OneSlaveGoesIntoTheGridsAndBack) {
    DefOffsetTable table = Two_Slaves();
    Read_Def_Offset_Text(table, kOffsetFile, "DNETM_DefOff.xml");
    TableData grids(Def_Offset_Grid_Schema());
    // The grids take the slave's byte counts as row counts: slave 5 has 1 input row and 2 output
    // rows.
    Show_Node(table[1], grids);
    EXPECT_EQ(grids.Grid(kDefOffsetByteIn).Data_Rows(), 1);
    EXPECT_EQ(grids.Grid(kDefOffsetByteOut).Data_Rows(), 2);
    EXPECT_EQ(grids.Grid(kDefOffsetByteOut).Text(1, kDefOffsetMnemonic), " open ");
    // Column 0 holds the 1-based byte number, so row 2 shows "2".
    EXPECT_EQ(grids.Grid(kDefOffsetByteOut).Text(2, 0), "2");
    grids.Grid(kDefOffsetByteOut).Set_Text(2, kDefOffsetOffset, "12");
    grids.Grid(kDefOffsetByteOut).Set_Text(1, kDefOffsetOffset, "");
    grids.Grid(kDefOffsetByteOut).Set_Text(1, kDefOffsetMnemonic, "");
    // Row 2 is written back to byteOut[1] with offset 12. Row 1, with both cells now empty,
    // becomes an empty byte.
    Take_Node(grids, table[1]);
    EXPECT_EQ(table[1].byteOut[1], (DNetByte{"12", ""}));
    EXPECT_EQ(table[1].byteOut.Filled().size(), 1u);  // the emptied byte 1 is dropped
    // Showing slave 3 resizes the grids to its counts of 2 in and 1 out and replaces slave 5's
    // texts.
    Show_Node(table[0], grids);
    EXPECT_EQ(grids.Grid(kDefOffsetByteOut).Data_Rows(), 1);
    EXPECT_EQ(grids.Grid(kDefOffsetByteOut).Text(1, kDefOffsetOffset), "0");
    EXPECT_EQ(grids.Grid(kDefOffsetByteIn).Text(2, kDefOffsetOffset), "1");
}

}  // namespace
}  // namespace cs
