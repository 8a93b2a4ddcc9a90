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

template <TableSchema (*Schema)()>
TableData Fixed(const SharedState&) {
    return TableData(Schema());
}

// A window that is its grid table and its checks, nothing else.
template <TableSchema (*Schema)(), std::optional<Message> (*Check)(const TableData&)>
FamilyTable Grid_Table(const char* window, std::filesystem::path ProjectFiles::*file) {
    return {window, file, Check_Table_File<Schema, Check>, Fixed<Schema>, Check};
}

}  // namespace

std::vector<FamilyTable> Family_Tables() {
    // One line per window, in the program's window order.
    return {
        {"TFSetAccess", &ProjectFiles::ModbusM_SetAccess, Check_Modbus_Master_File, Fixed<Modbus_Master_Schema>,
         [](const TableData& table) { return Modbus_Master_Check(table); }},
        {"TFModbus_TCP_Master_Set_Access", &ProjectFiles::ModbusTCPM_SetAccess, Check_Modbus_TCP_Master_File,
         Fixed<Modbus_TCP_Master_Schema>, [](const TableData& table) { return Modbus_TCP_Master_Check(table); }},
        {"TFBACnetAccess", &ProjectFiles::BACnet_Master_Access, Check_BACnet_Master_File, Fixed<BACnet_Master_Schema>,
         [](const TableData& table) { return BACnet_Master_Check(table); }},
        {"TFBACnetSlaveSetAccess", &ProjectFiles::BACnet_Slave_SetAccess, Check_BACnet_Slave_File,
         [](const SharedState& state) {
             return TableData(BACnet_Slave_Schema(BACnet_Slave_Row_Count(state.Files.ParGen)));
         },
         [](const TableData& table) { return BACnet_Slave_Check(table); }},
        Grid_Table<Receive_CAN_Schema, Receive_CAN_Check>("TFReceiveCAN", &ProjectFiles::CAN_Rec_Frames),
        Grid_Table<Transmit_CAN_Schema, Transmit_CAN_Check>("TFTransmitCAN", &ProjectFiles::CAN_Send_Frames),
        Grid_Table<PDO_Schema, PDO_Check>("TFSet_PDO_Access", &ProjectFiles::PDO_CANopen),
        Grid_Table<SDO_Client_Schema, SDO_Client_Check>("TFSet_SDO_Client_Access", &ProjectFiles::SDO_Client_CANopen),
        Grid_Table<SDO_Server_Schema, SDO_Server_Check>("TFSet_SDO_Server_Access", &ProjectFiles::SDO_Server_CANopen),
        Grid_Table<DNet_Schema, DNet_Check>("TFDNet", &ProjectFiles::DNETM_Net),
        {"TFDefOffset", &ProjectFiles::DNETM_DefOff, Check_Def_Offset_File},
        Grid_Table<Receive_J1939_Schema, Receive_J1939_Check>("TFReceiveJ1939", &ProjectFiles::J1939_Rec_Frames),
        Grid_Table<Transmit_J1939_Schema, Transmit_J1939_Check>("TFTransmitJ1939", &ProjectFiles::J1939_Send_Frames),
        Grid_Table<KNX_Access_Schema, KNX_Access_Check>("TFKNXAccess", &ProjectFiles::KNX_SetAccess),
        Grid_Table<MQTT_Set_Topic_Schema, MQTT_Set_Topic_Check>("TFMQTT_Set_Topic", &ProjectFiles::MQTT_Set_Topic),
        Grid_Table<Receive_NMEA_Schema, Receive_NMEA_Check>("TFReceiveNMEA", &ProjectFiles::NMEA_Rec_Frames),
        Grid_Table<Transmit_NMEA_Schema, Transmit_NMEA_Check>("TFTransmitNMEA", &ProjectFiles::NMEA_Send_Frames),
        Grid_Table<SNMP_Manager_Schema, SNMP_Manager_Check>("TFSNMPManagerAccess", &ProjectFiles::SNMP_Manager),
        Grid_Table<SNMP_Trap_Schema, SNMP_Trap_Check>("TFSNMP_Trap_Access", &ProjectFiles::SNMP_Trap),
    };
}

}  // namespace cs
