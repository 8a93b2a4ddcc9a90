#pragma once
#include <filesystem>

namespace cs {

// The full paths of every project file of the open configuration (empty folder part when none is open).
struct ProjectFiles {
    // This model's files.
    std::filesystem::path ParGen;
    std::filesystem::path TLS_Known_Cert;
    std::filesystem::path IEC61850_Variables;
    // The family's other table files.
    std::filesystem::path ModbusM_SetAccess;
    std::filesystem::path ModbusTCPM_SetAccess;
    std::filesystem::path BACnet_Master_Access;
    std::filesystem::path BACnet_Slave_SetAccess;
    std::filesystem::path CAN_Rec_Frames;
    std::filesystem::path CAN_Send_Frames;
    std::filesystem::path SDO_Server_CANopen;
    std::filesystem::path SDO_Client_CANopen;
    std::filesystem::path PDO_CANopen;
    std::filesystem::path DNETM_Net;
    std::filesystem::path DNETM_DefOff;
    std::filesystem::path J1939_Rec_Frames;
    std::filesystem::path J1939_Send_Frames;
    std::filesystem::path KNX_SetAccess;
    std::filesystem::path MQTT_Set_Topic;
    std::filesystem::path NMEA_Rec_Frames;
    std::filesystem::path NMEA_Send_Frames;
    std::filesystem::path SNMP_Manager;
    std::filesystem::path SNMP_Trap;
};

// The 22 paths as project folder + file name.
ProjectFiles Make_Project_Files(const std::filesystem::path& projectPath);

}  // namespace cs
