/*
 * Tests SNMP_Manager_Check and the manager file round trip. Filled_Table fills the rows with a
 * good row and gives each row its own OID, so rows clash only when a case makes them clash. Check
 * edits row 3 of a three-row table and returns the first message. The checks cover each field in a
 * fixed order, skip rows whose Enable is not Y, reject duplicates of IP address, version and OID,
 * and limit the characters summed over the enabled rows.
 */
#include "family/snmp_manager_table.h"

#include <gtest/gtest.h>

#include "foundation/text_table.h"
#include "tables/table_file.h"
#include "tables/test_schemas.h"

namespace cs {
namespace {

using test::Fill_Row;
using Changes = std::vector<std::pair<int, std::string>>;

// A row that passes every check; row r asks for the object 1.3.6.1.2.1.1.r so no two rows are the same.
const std::vector<std::string> kGoodRow{
    "Y", "192.168.1.20", "2c", "public", "", "TimeTicks", "Read",          "N",    "N",    "Y",     "1000", "0",
    "4", "None",         "N",  "",       "", "",          "NOAUTH NOPRIV", "None", "None", "uptime"};

// Row 1 gets 1.3.6.1.2.1.1.1, which is 15 characters long, as is every row up to 9.
std::string Oid_Of_Row(int row) { return "1.3.6.1.2.1.1." + std::to_string(row); }

TableData Filled_Table(int rows) {
    TableSchema schema = SNMP_Manager_Schema();
    schema.grids[0].dataRows = 4;  // small, so the many cases run fast
    TableData table(schema);
    for (int row = 1; row <= rows; ++row) {
        Fill_Row(table.Grid(0), row, kGoodRow);
        // The good row leaves the OID empty, so each row gets its own OID here.
        table.Grid(0).Set_Text(row, kMgrOID, Oid_Of_Row(row));
    }
    return table;
}

std::optional<Message> Check(const Changes& changes) {
    TableData table = Filled_Table(3);
    for (const auto& [col, text] : changes) table.Grid(0).Set_Text(3, col, text);
    return SNMP_Manager_Check(table);
}

// Every message of this table starts with 3937, then the row, then the check's text id; the value
// form adds the highest position, 1437.
Message Row3_Error(int text) { return Message{3937, "3", text}; }
Message Row3_Error(int text, const char* value) { return Message{3937, "3", text, value}; }

// Builds a run of 1s and single dots of the given length that ends in a digit. For 4, 1.1. is cut
// to 1.1 and becomes 1.11. For 129, the cut leaves a dot last, so the result ends in .1.
std::string Oid_Of_Length(size_t length) {
    std::string oid;
    while (oid.size() < length) oid += "1.";
    oid.resize(length - 1);
    return oid + "1";
}

TEST(SnmpManager, ChecksInOrderWithTheirMessagesAndBoundaries) {
    struct Case {
        Changes changes;
        std::optional<Message> expected;
    };
    // The good row has 4 bytes at position 0, so 1434 + 4 = 1438 fills the array and 1435 overruns
    // it, while position 1437 passes with 0 bytes. Version takes 1, 2c or 3, and all three rows
    // share position 0 without an error.
    const std::vector<Case> cases{
        {{}, std::nullopt},
        {{{kMgrIPAddress, "1.2.3.256"}}, Row3_Error(3961)},
        {{{kMgrIPAddress, "1.2.3"}}, Row3_Error(3961)},
        {{{kMgrVersion, "1"}}, std::nullopt},
        {{{kMgrVersion, "3"}}, std::nullopt},
        {{{kMgrVersion, ""}}, Row3_Error(3976)},
        {{{kMgrVersion, "2"}}, Row3_Error(3976)},
        // The object identifier, rule by rule.
        {{{kMgrOID, ""}}, Row3_Error(3962)},
        {{{kMgrOID, "1.3.a"}}, Row3_Error(3963)},
        {{{kMgrOID, " 1.3.6"}}, Row3_Error(3963)},
        {{{kMgrOID, Oid_Of_Length(128)}}, std::nullopt},
        {{{kMgrOID, Oid_Of_Length(129)}}, Row3_Error(3964)},
        {{{kMgrOID, ".1.3"}}, Row3_Error(3965)},
        {{{kMgrOID, "1.3."}}, Row3_Error(3965)},
        {{{kMgrOID, "1..3"}}, Row3_Error(3966)},
        {{{kMgrOID, "1.3.4294967295"}}, std::nullopt},
        {{{kMgrOID, "1.3.4294967296"}}, Row3_Error(3967)},
        {{{kMgrType, "IP Address"}}, std::nullopt},
        {{{kMgrType, ""}}, Row3_Error(3977)},
        {{{kMgrType, "Float"}}, Row3_Error(3977)},
        {{{kMgrMode, "Write"}}, std::nullopt},
        {{{kMgrMode, ""}}, Row3_Error(3978)},
        {{{kMgrMode, "Read/Write"}}, Row3_Error(3978)},
        {{{kMgrTime, "1"}}, std::nullopt},
        {{{kMgrTime, "100000000"}}, std::nullopt},
        {{{kMgrTime, "0"}}, Row3_Error(3968)},
        {{{kMgrTime, "100000001"}}, Row3_Error(3968)},
        {{{kMgrNumberBytes, "0"}}, std::nullopt},
        {{{kMgrNumberBytes, "1024"}}, std::nullopt},
        {{{kMgrNumberBytes, "1025"}}, Row3_Error(3969)},
        {{{kMgrNumberBytes, "-1"}}, Row3_Error(3969)},
        {{{kMgrPosition, "1438"}}, Row3_Error(3970, "1437")},
        {{{kMgrPosition, ""}}, Row3_Error(3970, "1437")},
        {{{kMgrPosition, "1434"}}, std::nullopt},
        {{{kMgrPosition, "1435"}}, Row3_Error(3971, "1437")},
        {{{kMgrPosition, "1437"}, {kMgrNumberBytes, "0"}}, std::nullopt},
        {{{kMgrConversion, ""}}, Row3_Error(3972)},
        {{{kMgrConversion, "Float to Int"}}, std::nullopt},
        {{{kMgrSecurityLevel, " "}}, Row3_Error(3973)},
        {{{kMgrSecurityLevel, "AUTH PRIV"}}, std::nullopt},
        {{{kMgrAuthMode, ""}}, Row3_Error(3974)},
        {{{kMgrAuthMode, "SHA"}}, std::nullopt},
        {{{kMgrPrivMode, ""}}, Row3_Error(3975)},
        {{{kMgrPrivMode, "AES"}}, std::nullopt},
        {{{kMgrIPAddress, "x"}, {kMgrTime, "0"}}, Row3_Error(3961)},  // only the first failure
        // Only an Enable of exactly "Y" (trimmed) is checked.
        {{{kMgrEnable, "N"}, {kMgrTime, "0"}}, std::nullopt},
        {{{kMgrEnable, " Y"}, {kMgrTime, "0"}}, Row3_Error(3968)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.changes));
        EXPECT_EQ(Check(c.changes), c.expected);
    }
}

TEST(SnmpManager, NoTwoEnabledRowsAskTheSameAgentForTheSameObject) {
    const std::string first = Oid_Of_Row(1);
    // Row 3 taking row 1's OID repeats IP address, version and OID, and the message carries both
    // rows and the OID. The address is compared after trimming, and a different version, a
    // different address or a disabled row ends the clash.
    EXPECT_EQ(Check({{kMgrOID, first}}), (Message{3937, "3", 3986, "1", 3987, first, 3988}));
    EXPECT_EQ(Check({{kMgrOID, first}, {kMgrIPAddress, " 192.168.1.20 "}}),
              (Message{3937, "3", 3986, "1", 3987, first, 3988}));  // the same address
    EXPECT_EQ(Check({{kMgrOID, first}, {kMgrVersion, "3"}}), std::nullopt);
    EXPECT_EQ(Check({{kMgrOID, first}, {kMgrIPAddress, "192.168.1.21"}}), std::nullopt);
    EXPECT_EQ(Check({{kMgrOID, first}, {kMgrEnable, "N"}}), std::nullopt);

    TextTable texts;
    texts.Load_Default_Texts();
    EXPECT_EQ(Check({{kMgrOID, first}})->Render(texts),
              "Error row 3!! The same IP Address, Version and OID are already in row 1 (OID 1.3.6.1.2.1.1.1)");
}

TEST(SnmpManager, NamesOidsAndPasswordsHaveAMaximumInCharacters) {
    TableData table = Filled_Table(3);
    GridData& grid = table.Grid(0);
    // With 6 characters of community and 15 of OID per row, used is 63, so the password brings the
    // enabled rows to exactly kSnmpMaxTotalCharacters. The user u on row 2 adds one character too
    // many, and the message names row 3, the last row counted.
    int64_t used = 0;
    for (int row = 1; row <= 3; ++row)
        used += static_cast<int64_t>(grid.Text(row, kMgrCommunity).size() + grid.Text(row, kMgrOID).size());
    std::string password;
    for (int64_t i = used; i < kSnmpMaxTotalCharacters; ++i) password += "\xC3\xA9";  // counted as one each
    grid.Set_Text(2, kMgrPrivPass, password);
    EXPECT_EQ(SNMP_Manager_Check(table), std::nullopt);
    grid.Set_Text(2, kMgrUser, "u");
    EXPECT_EQ(SNMP_Manager_Check(table), (Message{3937, "3", 3989}));
    grid.Set_Text(3, kMgrEnable, "N");  // a disabled row does not count
    EXPECT_EQ(SNMP_Manager_Check(table), std::nullopt);
}

TEST(SnmpManager, FileRoundTripsByteForByte) {
    const std::string file =
        "<SNMP_Agent_Access>"
        "<row Enable=\"Y\" IP_Address=\" 192.168.1.20\" Version=\"3\" Community_String=\"public\" "
        "OID=\"1.3.6.1.2.1.1.3.0\" Type=\"TimeTicks\" Mode=\"Read\" On_Change=\"N\" On_Command=\"N\" On_Timer=\"Y\" "
        "Time=\"1000\" Position=\"0\" Number_Bytes=\"4\" ConvertFrom=\"None\" Cancel=\"N\" User=\"admin\" "
        "Auth_Pass=\"secret \" Priv_Pass=\"\" Security_Level=\"AUTH NOPRIV\" Auth_Mode=\"SHA\" Priv_Mode=\"None\" "
        "Mnemonic=\"uptime\"/>"
        "</SNMP_Agent_Access><!--SW_VERSION = 1.001-->";
    TableData table(SNMP_Manager_Schema());
    Read_Table_Text(table, file, "SNMP_Manager.xml");
    // The IP address and the auth password keep their spaces. Data_Rows is 512 although only one
    // row was read, and the version comment 1.001 is written back unchanged.
    EXPECT_EQ(table.Grid(0).Text(1, kMgrAuthPass), "secret ");
    EXPECT_EQ(table.Grid(0).Data_Rows(), 512);
    EXPECT_EQ(Table_To_Xml(table), file);
}

}  // namespace
}  // namespace cs
