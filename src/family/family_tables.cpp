/*
 * Builds the family's registry entries once, in the program's window order, and serves them from a
 * static vector. Most entries come from Grid_Table, which takes one schema function and one check
 * function. It fills validate with Check_Table_File over the same pair, empty with a fresh table
 * of that schema, and the look with a fixed height of 400. Entries whose windows have classes of
 * their own spell out their fields by hand. TFDefOffset sets no empty, check or look.
 */
#include "family/family_tables.h"

#include "family/bacnet_master_table.h"
#include "family/bacnet_slave_table.h"
#include "family/can_receive_table.h"
#include "family/can_transmit_table.h"
#include "family/dnet_offset_table.h"
#include "family/dnet_table.h"
#include "family/j1939_receive_table.h"
#include "family/j1939_transmit_table.h"
#include "family/knx_access_table.h"
#include "family/modbus_master_table.h"
#include "family/modbus_tcp_master_table.h"
#include "family/mqtt_set_topic_table.h"
#include "family/nmea_receive_table.h"
#include "family/nmea_transmit_table.h"
#include "family/pdo_table.h"
#include "family/sdo_client_table.h"
#include "family/sdo_server_table.h"
#include "family/snmp_manager_table.h"
#include "family/snmp_trap_table.h"
#include "family/table_file_check.h"

namespace cs {
namespace {

// The state is ignored: the empty table depends only on the schema. As a template on the function
// pointer, each schema yields a distinct plain function that fits the entry's empty field.
template <TableSchema (*Schema)()>
TableData Fixed(const SharedState&) {
    return TableData(Schema());
}

// A window that is its grid table and its checks, nothing else: the entry is all there is of it.
template <TableSchema (*Schema)(), std::optional<Message> (*Check)(const TableData&)>
FamilyTable Grid_Table(const char* window, const char* file, int textBase, int width, WindowButton button = {}) {
    // The same schema feeds validate, empty and look, so the file check, a new table and the
    // window agree on columns. The button is left empty when none is passed, as for the J1939 and
    // NMEA windows.
    return {.window = window,
            .file = file,
            .validate = Check_Table_File<Schema, Check>,
            .empty = Fixed<Schema>,
            .check = Check,
            .button = button,
            .look = TableLook{Schema, textBase, width, 400}};
}

// Entry order is significant: First_Family_Failure reports the first failing file in this order,
// and the header ties it to Change_Language.
std::vector<FamilyTable> Make_Family_Tables() {
    // One entry per window, in the program's window order.
    return {
        {.window = "TFSetAccess",
         .file = "ModbusM_SetAccess.xml",
         .validate = Check_Modbus_Master_File,
         .empty = Fixed<Modbus_Master_Schema>,
         .check = [](const TableData& table) { return Modbus_Master_Check(table); },
         .look = TableLook{Modbus_Master_Schema, 1200, 1050, 337}},
        {.window = "TFModbus_TCP_Master_Set_Access",
         .file = "ModbusTCPM_SetAccess.xml",
         .validate = Check_Modbus_TCP_Master_File,
         .empty = Fixed<Modbus_TCP_Master_Schema>,
         .check = [](const TableData& table) { return Modbus_TCP_Master_Check(table); },
         .look = TableLook{Modbus_TCP_Master_Schema, 1300, 1210, 337}},
        {.window = "TFBACnetAccess",
         .file = "BACnet_Master_Access.xml",
         .validate = Check_BACnet_Master_File,
         .empty = Fixed<BACnet_Master_Schema>,
         .check = [](const TableData& table) { return BACnet_Master_Check(table); },
         .look = TableLook{BACnet_Master_Schema, 2100, 1250, 400}},
        {.window = "TFBACnetSlaveSetAccess",
         .file = "BACnet_Slave_SetAccess.xml",
         .validate = Check_BACnet_Slave_File,
         .empty =
             [](const SharedState& state) {
                 // Unlike the fixed tables, the BACnet slave table's row count comes from the open
                 // project's ParGen file, while its look builds the schema with its default row
                 // count.
                 return TableData(BACnet_Slave_Schema(BACnet_Slave_Row_Count(state.Files.ParGen)));
             },
         .check = [](const TableData& table) { return BACnet_Slave_Check(table); },
         .button = {"Btn_BACnet_SetAccess", 33, 34},
         .look = TableLook{[] { return BACnet_Slave_Schema(); }, 2300, 800, 450}},
        Grid_Table<Receive_CAN_Schema, Receive_CAN_Check>("TFReceiveCAN", "CAN_Rec_Frames.xml", 2500, 1070,
                                                          {"Btn_CAN_Rec_Frame", 37, 39}),
        Grid_Table<Transmit_CAN_Schema, Transmit_CAN_Check>("TFTransmitCAN", "CAN_Send_Frames.xml", 2600, 1260,
                                                            {"Btn_CAN_Send_Frame", 38, 40}),
        Grid_Table<PDO_Schema, PDO_Check>("TFSet_PDO_Access", "PDO_CANopen.xml", 2700, 1110,
                                          {"Btn_PDO_CANopen", 49, 50}),
        Grid_Table<SDO_Client_Schema, SDO_Client_Check>("TFSet_SDO_Client_Access", "SDO_Client_CANopen.xml", 2800, 920,
                                                        {"Btn_SDO_Client_CANopen", 47, 48}),
        Grid_Table<SDO_Server_Schema, SDO_Server_Check>("TFSet_SDO_Server_Access", "SDO_Server_CANopen.xml", 2900, 700,
                                                        {"Btn_SDO_Server_CANopen", 45, 46}),
        Grid_Table<DNet_Schema, DNet_Check>("TFDNet", DNETM_Net_File, 3000, 660, {"Btn_DNet_Net", 54, 55}),
        {.window = "TFDefOffset",
         .file = DNETM_DefOff_File,
         .validate = Check_Def_Offset_File,
         .button = {"Btn_DNet_Offset", 56, 57}},
        Grid_Table<Receive_J1939_Schema, Receive_J1939_Check>("TFReceiveJ1939", "J1939_Rec_Frames.xml", 3200, 830),
        Grid_Table<Transmit_J1939_Schema, Transmit_J1939_Check>("TFTransmitJ1939", "J1939_Send_Frames.xml", 3300, 850),
        Grid_Table<KNX_Access_Schema, KNX_Access_Check>("TFKNXAccess", "KNX_SetAccess.xml", 3400, 1300,
                                                        {"Btn_KNX_Access", 58, 59}),
        Grid_Table<MQTT_Set_Topic_Schema, MQTT_Set_Topic_Check>("TFMQTT_Set_Topic", "MQTT_Set_Topic.xml", 3500, 1300,
                                                                {"Btn_MQTT_Set_Topic", 60, 61}),
        Grid_Table<Receive_NMEA_Schema, Receive_NMEA_Check>("TFReceiveNMEA", "NMEA_Rec_Frames.xml", 3700, 760),
        Grid_Table<Transmit_NMEA_Schema, Transmit_NMEA_Check>("TFTransmitNMEA", "NMEA_Send_Frames.xml", 3800, 900),
        Grid_Table<SNMP_Manager_Schema, SNMP_Manager_Check>("TFSNMPManagerAccess", "SNMP_Manager.xml", 3900, 1300,
                                                            {"Btn_SNMP_Manager_Access", 64, 65}),
        Grid_Table<SNMP_Trap_Schema, SNMP_Trap_Check>("TFSNMP_Trap_Access", "SNMP_Trap.xml", 4000, 1300,
                                                      {"Btn_SNMP_Trap", 66, 67}),
    };
}

}  // namespace

// The vector is built on the first call, under C++'s thread-safe static initialisation, and the
// same reference is returned afterwards. Entries thus stay valid for the program's lifetime, as
// references held by windows require.
const std::vector<FamilyTable>& Family_Tables() {
    static const std::vector<FamilyTable> tables = Make_Family_Tables();
    return tables;
}

}  // namespace cs
