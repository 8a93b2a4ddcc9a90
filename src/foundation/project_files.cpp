#include "foundation/project_files.h"

namespace cs {

ProjectFiles Make_Project_Files(const std::filesystem::path& projectPath) {
    const auto in = [&](const char* name) { return projectPath / name; };
    ProjectFiles files;
    files.ParGen = in("ParGen.xml");
    files.TLS_Known_Cert = in("TLS_Known_Cert.xml");
    files.IEC61850_Variables = in("IEC61850_Variables.xml");
    files.ModbusM_SetAccess = in("ModbusM_SetAccess.xml");
    files.ModbusTCPM_SetAccess = in("ModbusTCPM_SetAccess.xml");
    files.BACnet_Master_Access = in("BACnet_Master_Access.xml");
    files.BACnet_Slave_SetAccess = in("BACnet_Slave_SetAccess.xml");
    files.CAN_Rec_Frames = in("CAN_Rec_Frames.xml");
    files.CAN_Send_Frames = in("CAN_Send_Frames.xml");
    files.SDO_Server_CANopen = in("SDO_Server_CANopen.xml");
    files.SDO_Client_CANopen = in("SDO_Client_CANopen.xml");
    files.PDO_CANopen = in("PDO_CANopen.xml");
    files.DNETM_Net = in("DNETM_Net.xml");
    files.DNETM_DefOff = in("DNETM_DefOff.xml");
    files.J1939_Rec_Frames = in("J1939_Rec_Frames.xml");
    files.J1939_Send_Frames = in("J1939_Send_Frames.xml");
    files.KNX_SetAccess = in("KNX_SetAccess.xml");
    files.MQTT_Set_Topic = in("MQTT_Set_Topic.xml");
    files.NMEA_Rec_Frames = in("NMEA_Rec_Frames.xml");
    files.NMEA_Send_Frames = in("NMEA_Send_Frames.xml");
    files.SNMP_Manager = in("SNMP_Manager.xml");
    files.SNMP_Trap = in("SNMP_Trap.xml");
    return files;
}

}  // namespace cs
