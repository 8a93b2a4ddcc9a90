// cs40518-cli export and import: every table of a project out as CSV and back into an empty project, byte
// for byte; the table's checks before anything is written.
#include <gtest/gtest.h>

#include <map>

#include "family/project_tables.h"
#include "run_cli.h"
#include "support/temp_dir.h"
#include "tables/table_file.h"

namespace cs::test {
namespace {

// Awkward but harmless texts: quotes, both separators, a line break, blanks at the ends, non-ASCII, a
// leading zero.
const std::vector<std::string> kTexts = {"k \"1\"; a,b", "007", "  Città °C ", "two\r\nlines", "x\ny"};

// Values the window's checks accept, for the tables that check every row ("#" stands for the row number).
const std::map<std::string, std::map<std::string, std::string>> kValidValues = {
    {"BACnet_Slave_SetAccess", {{"Eng_Unit", "#"}, {"Position", "#0"}, {"Bit", "0"}, {"Length", "1"}}},
    {"PDO_CANopen",
     {{"COB-ID", "#"},
      {"Dimension", "1"},
      {"Address_B1", "#"},
      {"Address_B2", "#"},
      {"Address_B3", "#"},
      {"Address_B4", "#"},
      {"Address_B5", "#"},
      {"Address_B6", "#"},
      {"Address_B7", "#"},
      {"Address_B8", "#"},
      {"TimeOut", "100"},
      {"Send_Time", "100"}}},
    {"SDO_Client_CANopen",
     {{"Device_ID", "#"},
      {"Index", "0x200#"},
      {"SubIndex", "#"},
      {"NByte", "1"},
      {"Poll_Time", "100"},
      {"Address_B1", "#"},
      {"Address_B2", "#"},
      {"Address_B3", "#"},
      {"Address_B4", "#"}}},
    {"SDO_Server_CANopen",
     {{"Index", "0x200#"},
      {"SubIndex", "#"},
      {"NByte", "1"},
      {"Address_B1", "#"},
      {"Address_B2", "#"},
      {"Address_B3", "#"},
      {"Address_B4", "#"}}},
    {"DNETM_Net", {{"ID", "#"}, {"NB_IN", "1"}, {"NB_OUT", "1"}}},
    {"J1939_Rec_Frames",
     {{"DP", "0"}, {"PGN", "#"}, {"SA", "#"}, {"TP_Start", "0"}, {"TP_NByte", "1"}, {"OnReq_Time", "100"}}},
    {"J1939_Send_Frames",
     {{"Priority", "#"}, {"DP", "0"}, {"PGN", "#"}, {"SA", "#"}, {"TP_NByte", "1"}, {"SendTimer", "100"}}},
    {"MQTT_Set_Topic",
     {{"DataType", "Integer"},
      {"Dimension", "1"},
      {"Position", "#"},
      {"IPAddress", "10.0.0.#"},
      {"Port", "1883"},
      {"Time", "100"},
      {"Template", "%VALUE%"},
      {"InputTemplate", "%VALUE%"}}},
    {"NMEA_Rec_Frames", {{"PGN", "#"}, {"SA", "#"}, {"TP", "N"}, {"FP", "N"}, {"TP_Start", "0"}, {"TP_NByte", "1"}}},
    {"NMEA_Send_Frames",
     {{"Priority", "#"}, {"PGN", "#"}, {"SA", "#"}, {"FP", "N"}, {"TP_NByte", "1"}, {"SendTimer", "100"}}},
};

std::string With_Row(std::string value, int row) {
    for (size_t at = value.find('#'); at != std::string::npos; at = value.find('#'))
        value.replace(at, 1, std::to_string(row));
    return value;
}

// Rows 1 to 3 of every grid, each stored column given something. Enable is "N", so the window's checks leave
// the rows alone where the table has an Enable column; the other tables take the values above.
void Fill_Generic(TableData& table, const std::map<std::string, std::string>& valid) {
    for (GridData& grid : table.grids) {
        for (int row = 1; row <= std::min(3, grid.Data_Rows()); ++row) {
            for (int col = 1; col < grid.Column_Count(); ++col) {
                const ColumnSchema& column = grid.Column(col);
                if (column.attribute.empty() || column.fromAttribute) continue;
                if (const auto value = valid.find(column.attribute); value != valid.end()) {
                    grid.Set_Text(row, col, With_Row(value->second, row));
                    continue;
                }
                const std::string text = kTexts[static_cast<size_t>(row + col) % kTexts.size()];
                switch (column.kind) {
                case CellKind::CheckText: grid.Set_Text(row, col, column.attribute == "Enable" ? "N" : "Y"); break;
                case CellKind::CheckState: grid.Set_Checked(row, col, row % 2 == 0); break;
                case CellKind::PickList: {
                    const std::vector<std::string>& choices = grid.Choices(col);
                    grid.Set_Text(row, col, choices.empty() ? "" : choices[static_cast<size_t>(row) % choices.size()]);
                    break;
                }
                default: grid.Set_Text(row, col, col == grid.Schema().keyColumn ? "key " + text : text);
                }
            }
        }
    }
}

TEST(CliCsv, EveryTableGoesOutAndComesBackByteForByte) {
    TempDir source;
    TempDir target;
    SharedState state;
    state.Project_Path = source.path();
    state.Set_Files();
    const std::vector<std::string> separators = {",", ";", "tab"};
    size_t exported = 0;
    for (const ProjectTable& table : Project_Tables(state)) {
        SCOPED_TRACE(table.name);
        TableData data = table.empty(state);
        const auto valid = kValidValues.find(table.name);
        Fill_Generic(data, valid == kValidValues.end() ? std::map<std::string, std::string>{} : valid->second);
        if (const std::optional<Message> failure = table.check(data)) {
            ADD_FAILURE() << Describe(*failure);
            continue;
        }
        Write_Table(data, table.file);
        for (const GridSchema& grid : data.schema->grids) {
            std::vector<std::string> section;
            if (data.schema->grids.size() > 1) section = {"--section", grid.section};
            std::vector<std::string> out = {"export", source.path().string(), table.name, "--separator",
                                            separators[exported++ % separators.size()]};
            out.insert(out.end(), section.begin(), section.end());
            const CliResult csv = Run_Cli(out);
            ASSERT_EQ(csv.exitCode, 0) << csv.err;
            const std::filesystem::path file = target / (table.name + grid.section + ".csv");
            Write_File(file, csv.out);
            std::vector<std::string> in = {"import", target.path().string(), table.name, file.string()};
            in.insert(in.end(), section.begin(), section.end());
            const CliResult imported = Run_Cli(in);
            ASSERT_EQ(imported.exitCode, 0) << imported.err;
        }
        EXPECT_EQ(Read_File(target / table.file.filename().string()), Read_File(table.file));
    }
    EXPECT_GT(exported, 0u);
}

// A file that fails the window's checks is reported with the window's message and writes nothing.
TEST(CliCsv, ImportRunsTheChecksBeforeWriting) {
    TempDir project;
    const std::string before = "<IEC61850_Variables/><!--SW_VERSION = 1.000-->";
    Write_File(project / "IEC61850_Variables.xml", before);
    Write_File(project / "bad.csv",
               "Name;Length;Position;Conversion;MultiplicationFactor\r\n"
               "ok;2;0;None;None\r\nwide;5;4;None;None\r\n");
    const auto Import = [&](const char* file) {
        return Run_Cli({"import", project.path().string(), "IEC61850_Variables", (project / file).string()});
    };
    CliResult result = Import("bad.csv");
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err, "Error row 2!! Length must be between 1 and 4\n");
    EXPECT_EQ(Read_File(project / "IEC61850_Variables.xml"), before);

    Write_File(project / "bad.csv", "Name;Type\r\nok;Real\r\n");
    result = Import("bad.csv");
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err,
              (project / "bad.csv").string() + ": Line 2: in the column Type, not among the choices: Real\n");
    EXPECT_EQ(Read_File(project / "IEC61850_Variables.xml"), before);

    Write_File(project / "good.csv",
               "Name,Length,Position,Conversion,MultiplicationFactor,Comment\nok,2,0,None,None,x\n");
    result = Import("good.csv");
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.err, "Columns not in the table, left out: Comment\n");
    EXPECT_NE(Read_File(project / "IEC61850_Variables.xml").find("Name=\"ok\""), std::string::npos);
}

TEST(CliCsv, TablesAndSectionsAreNamedOrTheCommandSaysWhich) {
    TempDir project;
    CliResult result = Run_Cli({"export", project.path().string(), "Nothing"});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_NE(result.err.find("IEC61850_Variables TLS_Known_Cert"), std::string::npos) << result.err;

    result = Run_Cli({"export", project.path().string(), "MQTT_Set_Topic"});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_NE(result.err.find("--section: MQTT_Publish MQTT_Subscribe"), std::string::npos) << result.err;

    result = Run_Cli({"export", project.path().string(), "TLS_Known_Cert", "--separator", "|"});
    EXPECT_EQ(result.exitCode, 2);

    result = Run_Cli({"export", project.path().string(), "TLS_Known_Cert", "--separator", "tab"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out,
              "\xEF\xBB\xBF"
              "Enable\tCertificate\tMnemonic\r\n");
}

// The DeviceNet offsets: one grid per slave and direction, every byte a line, empty bytes included.
TEST(CliCsv, DeviceNetOffsetsGoOutAndComeBackPerSlaveAndDirection) {
    TempDir source;
    TempDir target;
    const std::string network =
        "<DNET_Net><row ID=\"3\" NB_IN=\"4\" NB_OUT=\"1\"/><row ID=\"5\" NB_IN=\"0\" NB_OUT=\"2\"/></DNET_Net>";
    Write_File(source / "DNETM_Net.xml", network);
    Write_File(target / "DNETM_Net.xml", network);
    Write_File(source / "DNETM_DefOff.xml",
               "<Define_Offset><Nodo_DNET ID=\"3\"><ByteIN><row Offset=\"0\" Mnemonic=\"k &quot;1&quot;; a,b\"/>"
               "<row Offset=\"\" Mnemonic=\"\"/><row Offset=\"2\" Mnemonic=\"two&#13;&#10;lines\"/>"
               "<row Offset=\"\" Mnemonic=\"  Città °C \"/></ByteIN><ByteOUT><row Offset=\"1\" Mnemonic=\"\"/>"
               "</ByteOUT></Nodo_DNET><Nodo_DNET ID=\"5\"><ByteIN/><ByteOUT><row Offset=\"\" Mnemonic=\"\"/>"
               "<row Offset=\"0\" Mnemonic=\"x\"/></ByteOUT></Nodo_DNET></Define_Offset><!--SW_VERSION = 1.000-->");
    for (const char* section : {"3/ByteIN", "3/ByteOUT", "5/ByteIN", "5/ByteOUT"}) {
        SCOPED_TRACE(section);
        const CliResult csv = Run_Cli({"export", source.path().string(), "DNETM_DefOff", "--section", section});
        ASSERT_EQ(csv.exitCode, 0) << csv.err;
        Write_File(target / "in.csv", csv.out);
        const CliResult imported = Run_Cli(
            {"import", target.path().string(), "DNETM_DefOff", (target / "in.csv").string(), "--section", section});
        ASSERT_EQ(imported.exitCode, 0) << imported.err;
    }
    EXPECT_EQ(Read_File(target / "DNETM_DefOff.xml"), Read_File(source / "DNETM_DefOff.xml"));

    const std::string saved = Read_File(target / "DNETM_DefOff.xml");
    const auto Import = [&](const char* csv) {
        Write_File(target / "in.csv", csv);
        return Run_Cli(
            {"import", target.path().string(), "DNETM_DefOff", (target / "in.csv").string(), "--section", "5/ByteOUT"});
    };
    CliResult result = Import("Offset,Mnemonic\r\n0,a\r\n1,b\r\n");  // output 1 is slave 3's already
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err,
              "Error!! The Output Offset 1 of the Data Array is given to the Slave ID 3 Byte 1 and to "
              "the Slave ID 5 Byte 2\n");
    EXPECT_EQ(Read_File(target / "DNETM_DefOff.xml"), saved);
    result = Import("Offset,Mnemonic\r\n0,a\r\n1,b\r\n2,c\r\n");
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err, (target / "in.csv").string() + ": Line 4: the table holds no more than 2 rows\n");
    EXPECT_EQ(Read_File(target / "DNETM_DefOff.xml"), saved);
    result = Import("Mnemonic;Offset\r\na;5\r\nb;6\r\n");
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_NE(Read_File(target / "DNETM_DefOff.xml").find("<row Offset=\"6\" Mnemonic=\"b\"/>"), std::string::npos);

    result = Run_Cli({"export", target.path().string(), "DNETM_DefOff", "--section", "4/ByteIN"});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_NE(result.err.find("its sections are: 3/ByteIN 3/ByteOUT 5/ByteIN 5/ByteOUT"), std::string::npos)
        << result.err;
}

}  // namespace
}  // namespace cs::test
