/*
 * Assembles the Modbus TCP master table from the shared Modbus grids, with the IP address and port
 * columns turned on. Only the text numbers, root name, version and delete prompt differ from the
 * serial master. Because both grids are built with withEndpoint set, Check_Row tests each row's IP
 * address and port before the common Modbus checks. Check_Modbus_TCP_Master_File reads a file into
 * a fresh table, reports gaps first, then checks the read grid and the write grid in that order
 * with kModbusNByte bytes each.
 */
#include "family/modbus_tcp_master_table.h"

#include "family/column_list.h"
#include "tables/table_file.h"
#include "tables/table_gaps.h"

namespace cs {

// Titles and hints lie in 1400-1463, beyond the messages.
const ModbusGridTexts& Modbus_TCP_Master_Read_Texts() {
    // Headers and hints come in back-to-back blocks: read headers from 1400, write headers from
    // 1416, read hints from 1433 and write hints from 1448, each block starting where the previous
    // one ends. Each count is two more than the serial master's, for the IP address and port.
    static const ModbusGridTexts texts{.headers = Text_Numbers(1400, 16),
                                       .hints = Text_Numbers(1433, 15),
                                       .pageCaption = 1314,
                                       .rowPrefix = 1338,
                                       .ipAddress = 1339,
                                       .port = 1340,
                                       .slaveId = 1341,
                                       .type = 1342,
                                       .address = 1343,
                                       .nPoint = 1344,
                                       .pollTime = 1399,
                                       .maxError = 1346,
                                       .position = 1347,
                                       .bit = 1348,
                                       .tooManyBytes = 1349,
                                       .topic = 1398,
                                       .lastAddress = 1396};
    return texts;
}

const ModbusGridTexts& Modbus_TCP_Master_Write_Texts() {
    // This grid sets ipAddress and port, which Check_Row reads only for grids built with
    // withEndpoint. The topic stays kNoText.
    static const ModbusGridTexts texts{.headers = Text_Numbers(1416, 17),
                                       .hints = Text_Numbers(1448, 16),
                                       .pageCaption = 1315,
                                       .rowPrefix = 1338,
                                       .ipAddress = 1350,
                                       .port = 1351,
                                       .slaveId = 1352,
                                       .type = 1353,
                                       .address = 1354,
                                       .nPoint = 1355,
                                       .pollTime = 1356,
                                       .maxError = 1357,
                                       .position = 1358,
                                       .bit = 1359,
                                       .tooManyBytes = 1360,
                                       .lastAddress = 1397};
    return texts;
}

TableSchema Modbus_TCP_Master_Schema() {
    return TableSchema{.root = "PROFINET_Master_to_Modbus_TCP_Master",
                       .version = "1.003",
                       .deleteConfirmText = 1361,
                       .grids = {Modbus_Read_Grid(Modbus_TCP_Master_Read_Texts(), true),
                                 Modbus_Write_Grid(Modbus_TCP_Master_Write_Texts(), true)}};
}

std::optional<Message> Modbus_TCP_Master_Check(const TableData& table, int NByte_IN, int NByte_OUT) {
    // A failure in the read grid is returned before the write grid is looked at.
    if (auto failure = Check_Modbus_Read(table.Grid(0), Modbus_TCP_Master_Read_Texts(), true, NByte_IN)) return failure;
    return Check_Modbus_Write(table.Grid(1), Modbus_TCP_Master_Write_Texts(), true, NByte_OUT);
}

std::optional<Message> Check_Modbus_TCP_Master_File(const SharedState&, const std::filesystem::path& file) {
    TableData table(Modbus_TCP_Master_Schema());
    Read_Table(table, file);
    // A gap found by Gap_Failure is returned before any row is checked.
    if (std::optional<Message> gap = Gap_Failure(table)) return gap;
    return Modbus_TCP_Master_Check(table);
}

}  // namespace cs
