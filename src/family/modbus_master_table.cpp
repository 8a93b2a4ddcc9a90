/*
 * Assembles the serial Modbus master table from the shared Modbus grids, supplying this window's
 * text numbers. The read grid is grid 0 and the write grid is grid 1, both built without the IP
 * address and port columns. The checks run in that order and return the first failure.
 * Check_Modbus_Master_File reads a file into a fresh table, reports gaps first, and only then runs
 * the row checks with the default array size kModbusNByte.
 */
#include "family/modbus_master_table.h"

#include "tables/table_file.h"
#include "tables/table_gaps.h"

namespace cs {

const ModbusGridTexts& Modbus_Master_Read_Texts() {
    // Built once on the first call and then shared by reference. There is one more header than
    // hint, because the hints leave out the row-number column.
    static const ModbusGridTexts texts{
        .headers = {1216, 1217, 1218, 1219, 1220, 1221, 1222, 1223, 1224, 1225, 1226, 1290, 1242, 1227},
        .hints = {1243, 1244, 1245, 1246, 1247, 1248, 1249, 1250, 1251, 1252, 1292, 1253, 1254},
        .pageCaption = 1214,
        .rowPrefix = 1268,
        .slaveId = 1269,
        .type = 1270,
        .address = 1271,
        .nPoint = 1272,
        .pollTime = 1289,
        .maxError = 1274,
        .position = 1275,
        .bit = 1276,
        .tooManyBytes = 1277,
        .topic = 1278,
        .lastAddress = 1294};
    return texts;
}

const ModbusGridTexts& Modbus_Master_Write_Texts() {
    // Topic stays kNoText, because the write rules never check a topic. IP address and port stay
    // kNoText as well, since this grid has no endpoint columns.
    static const ModbusGridTexts texts{
        .headers = {1228, 1229, 1230, 1231, 1232, 1233, 1234, 1235, 1236, 1237, 1238, 1239, 1240, 1291, 1241},
        .hints = {1255, 1256, 1257, 1258, 1259, 1260, 1261, 1262, 1263, 1264, 1265, 1266, 1293, 1267},
        .pageCaption = 1215,
        .rowPrefix = 1268,
        .slaveId = 1279,
        .type = 1280,
        .address = 1281,
        .nPoint = 1282,
        .pollTime = 1283,
        .maxError = 1284,
        .position = 1285,
        .bit = 1286,
        .tooManyBytes = 1287,
        .lastAddress = 1295};
    return texts;
}

TableSchema Modbus_Master_Schema() {
    return TableSchema{.root = "EtherNetIP_to_Modbus",
                       .version = "1.006",
                       .deleteConfirmText = 1288,
                       .grids = {Modbus_Read_Grid(Modbus_Master_Read_Texts(), false),
                                 Modbus_Write_Grid(Modbus_Master_Write_Texts(), false)}};
}

std::optional<Message> Modbus_Master_Check(const TableData& table, int NByte_IN, int NByte_OUT) {
    // A failure in the read grid is returned before the write grid is looked at.
    if (auto failure = Check_Modbus_Read(table.Grid(0), Modbus_Master_Read_Texts(), false, NByte_IN)) return failure;
    return Check_Modbus_Write(table.Grid(1), Modbus_Master_Write_Texts(), false, NByte_OUT);
}

std::optional<Message> Check_Modbus_Master_File(const SharedState&, const std::filesystem::path& file) {
    TableData table(Modbus_Master_Schema());
    Read_Table(table, file);
    // A gap found by Gap_Failure is returned before any row is checked.
    if (std::optional<Message> gap = Gap_Failure(table)) return gap;
    return Modbus_Master_Check(table);
}

}  // namespace cs
