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

std::vector<FamilyTable> Family_Tables() {
    // One line per window, in the program's window order.
    return {
        {"TFSetAccess", &ProjectFiles::ModbusM_SetAccess, Check_Modbus_Master_File},
        {"TFModbus_TCP_Master_Set_Access", &ProjectFiles::ModbusTCPM_SetAccess, Check_Modbus_TCP_Master_File},
        {"TFBACnetAccess", &ProjectFiles::BACnet_Master_Access, Check_BACnet_Master_File},
        {"TFBACnetSlaveSetAccess", &ProjectFiles::BACnet_Slave_SetAccess, Check_BACnet_Slave_File},
        {"TFReceiveCAN", &ProjectFiles::CAN_Rec_Frames, Check_Table_File<Receive_CAN_Schema, Receive_CAN_Check>},
        {"TFTransmitCAN", &ProjectFiles::CAN_Send_Frames, Check_Table_File<Transmit_CAN_Schema, Transmit_CAN_Check>},
        {"TFSet_PDO_Access", &ProjectFiles::PDO_CANopen, Check_Table_File<PDO_Schema, PDO_Check>},
        {"TFSet_SDO_Client_Access", &ProjectFiles::SDO_Client_CANopen, Check_Table_File<SDO_Client_Schema, SDO_Client_Check>},
        {"TFSet_SDO_Server_Access", &ProjectFiles::SDO_Server_CANopen, Check_Table_File<SDO_Server_Schema, SDO_Server_Check>},
        {"TFDNet", &ProjectFiles::DNETM_Net, Check_Table_File<DNet_Schema, DNet_Check>},
        {"TFDefOffset", &ProjectFiles::DNETM_DefOff, Check_Def_Offset_File},
        {"TFReceiveJ1939", &ProjectFiles::J1939_Rec_Frames, Check_Table_File<Receive_J1939_Schema, Receive_J1939_Check>},
        {"TFTransmitJ1939", &ProjectFiles::J1939_Send_Frames, Check_Table_File<Transmit_J1939_Schema, Transmit_J1939_Check>},
        {"TFKNXAccess", &ProjectFiles::KNX_SetAccess, Check_Table_File<KNX_Access_Schema, KNX_Access_Check>},
        {"TFMQTT_Set_Topic", &ProjectFiles::MQTT_Set_Topic, Check_Table_File<MQTT_Set_Topic_Schema, MQTT_Set_Topic_Check>},
        {"TFReceiveNMEA", &ProjectFiles::NMEA_Rec_Frames, Check_Table_File<Receive_NMEA_Schema, Receive_NMEA_Check>},
        {"TFTransmitNMEA", &ProjectFiles::NMEA_Send_Frames, Check_Table_File<Transmit_NMEA_Schema, Transmit_NMEA_Check>},
        {"TFSNMPManagerAccess", &ProjectFiles::SNMP_Manager, Check_Table_File<SNMP_Manager_Schema, SNMP_Manager_Check>},
        {"TFSNMP_Trap_Access", &ProjectFiles::SNMP_Trap, Check_Table_File<SNMP_Trap_Schema, SNMP_Trap_Check>},
    };
}

}  // namespace cs
