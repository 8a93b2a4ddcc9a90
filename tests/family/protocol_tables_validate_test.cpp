// The KNX, MQTT, NMEA 2000 and SNMP files as cs40518-cli validate checks them: each through its window's
// entry of the family registry, in the program's window order.
#include <gtest/gtest.h>

#include <algorithm>

#include "family/family_tables.h"
#include "support/temp_dir.h"

namespace cs {
namespace {

TEST(ProtocolTablesValidate, EachFileIsCheckedAsItsWindowChecksItInTheProgramOrder) {
    struct Case {
        const char* window;
        std::string badFile;
        Message expected;
    };
    // Each bad file breaks one rule in its first row under the neutral root R, and the expected
    // message shows which window's check caught it.
    const std::vector<Case> cases{
        {"TFKNXAccess", "<R><KNX_in_Write><row Source_Address=\"16.0.0\"/></KNX_in_Write></R>", {3448, "1", 3449}},
        {"TFMQTT_Set_Topic",
         "<R><MQTT_Subscribe><row Topic=\"t\" QoS=\"0\" DataType=\"Float\"/></MQTT_Subscribe></R>",
         {3551, "1", 3559}},
        {"TFReceiveNMEA", "<R><row PGN=\" \"/></R>", {3731, "1", 3732}},
        {"TFTransmitNMEA", "<R><row Priority=\"8\"/></R>", {3835, "1", 3836}},
        {"TFSNMPManagerAccess", "<R><row IP_Address=\"1.2.3.4\" Version=\"1\" OID=\"1..2\"/></R>", {3937, "1", 3966}},
        {"TFSNMP_Trap_Access",
         "<R><SNMP_Trap_Write><row Community_Name=\"a b\"/></SNMP_Trap_Write></R>",
         {4060, "1", 4072}},
    };
    const std::vector<FamilyTable> tables = Family_Tables();
    test::TempDir dir;
    SharedState state;
    // Positions in the registry must rise strictly from case to case. Because previous starts at
    // 0, the first window also must not be the registry's first entry.
    size_t previous = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        const auto entry = std::find_if(tables.begin(), tables.end(),
                                        [&c](const FamilyTable& t) { return t.window == std::string(c.window); });
        ASSERT_NE(entry, tables.end());
        const size_t position = static_cast<size_t>(entry - tables.begin());
        EXPECT_GT(position, previous);
        previous = position;
        // Each window's file is named after the window inside the temporary directory, so no case
        // reads another case's file.
        const std::filesystem::path file = dir.path() / (std::string(c.window) + ".xml");
        test::Write_File(file, c.badFile);
        // validate gets the shared state and the file path, and its result must equal the expected
        // message.
        EXPECT_EQ(entry->validate(state, file), c.expected);
    }
}

}  // namespace
}  // namespace cs
