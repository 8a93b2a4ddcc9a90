#pragma once
#include <cstdint>
#include <string>

#include "image/field_layout.h"
#include "image/image_bytes.h"

namespace cs {

inline constexpr size_t kBank1Size = 2048;

// The device's parameter record, in offset order; every byte no field holds is zero.
//
// The constants are the converter firmware's own values; the user sets none of them, and the firmware
// expects each as it stands:
// - 250000, 250000 and 9600 have the form of line speeds in bit/s (250 kbit/s, 9600 bit/s). With the
//   block address they are what tells a bank 1 image from any other file.
// - 10000 is the port on which the converter listens for the update program (the update script's
//   application port); that is why the IEC 61850 server may not use port 10000. 10001, stored twice,
//   is the port after it.
// - The eight bytes of 8 read as two addresses 8.8.8.8 (a public name server), apart from the DNS
//   servers the user sets.
inline constexpr FieldLayout kParamBankFields[] = {
    {"Line_Speed_A", 0x000, 4, FieldKind::Number32, "Constant", 250000},
    {"Line_Speed_B", 0x004, 4, FieldKind::Number32, "Constant", 250000},
    {"Line_Speed_C", 0x00C, 4, FieldKind::Number32, "Constant", 9600},
    {"EtherNetIP_Address", 0x028, 4, FieldKind::Ip, "EtherNet/IP address"},
    {"EtherNetIP_Mask", 0x02C, 4, FieldKind::Ip, "EtherNet/IP subnet mask"},
    {"EtherNetIP_Gateway", 0x030, 4, FieldKind::Ip, "EtherNet/IP gateway"},
    {"Update_Port", 0x034, 2, FieldKind::Number16, "Constant", 10000},
    {"Next_Port_A", 0x036, 2, FieldKind::Number16, "Constant", 10001},
    {"Next_Port_B", 0x038, 2, FieldKind::Number16, "Constant", 10001},
    {"NTP_Name_Add", 0x03C, 4, FieldKind::Address32, "NTP server name address"},
    {"NTP_Poll_Seconds", 0x040, 4, FieldKind::Number32, "NTP poll time (s)"},
    {"EtherNetIP_Input_Size", 0x074, 4, FieldKind::Number32, "EtherNet/IP input size (bytes)"},
    {"EtherNetIP_Output_Size", 0x078, 4, FieldKind::Number32, "EtherNet/IP output size (bytes)"},
    {"Server_Address", 0x184, 4, FieldKind::Ip, "IEC 61850 server address"},
    {"Server_Mask", 0x188, 4, FieldKind::Ip, "IEC 61850 server subnet mask"},
    {"Server_Gateway", 0x18C, 4, FieldKind::Ip, "IEC 61850 server gateway"},
    {"Firmware_DNS", 0x1B4, 8, FieldKind::Raw, "Constant", 8},
    {"Flags", 0x4E8, 2, FieldKind::Flags16, "Flags (bit 0: DHCP on the cable)"},
    {"Host_Name", 0x514, 32, FieldKind::Text, "Host name"},
    {"Secondary_DNS", 0x53C, 4, FieldKind::Ip, "Secondary DNS"},
    {"Server_Name", 0x574, 16, FieldKind::Text, "IEC 61850 server name"},
    {"Primary_DNS", 0x58C, 4, FieldKind::Ip, "Primary DNS"},
    {"IEC61850_Add", 0x5E8, 4, FieldKind::Address32, "IEC 61850 configuration address"},
    {"Version", 0x66C, 8, FieldKind::Text, "Format version"},
    {"Checksum", 0x7FC, 4, FieldKind::Checksum32, "Checksum"},
};
static_assert(Fields_Fit(kParamBankFields, kBank1Size, false));

consteval const FieldLayout& Param_Field(std::string_view name) { return Find_Field(kParamBankFields, name); }

inline constexpr size_t kBank1ChecksumOffset = Param_Field("Checksum").offset;
static_assert(kBank1ChecksumOffset + 4 == kBank1Size, "the checksum closes the record");

// Bit 0 of the Flags field.
inline constexpr uint16_t kFlagDhcpCable = 1;
// The format version the record carries when the project has a ParGen.xml.
inline constexpr std::string_view kParamBankVersion = "1.000";

// The values of the device's parameter record (bank 1) before they are laid out. The initial values
// are those of a project without ParGen.xml.
struct TParam_Bank {
    IPv4 EtherNetIP_Address{192, 168, 2, 205};
    IPv4 EtherNetIP_Mask{255, 255, 255, 0};
    IPv4 EtherNetIP_Gateway{255, 255, 255, 255};  // 255.255.255.255: no gateway
    uint32_t NTP_Name_Add = 0;                    // device address of the NTP server name, 0 when none
    uint32_t NTP_Poll_Seconds = 0;
    uint32_t EtherNetIP_Input_Size = 0;
    uint32_t EtherNetIP_Output_Size = 0;
    IPv4 Server_Address{};
    IPv4 Server_Mask{};
    IPv4 Server_Gateway{};
    bool DHCP_Cable = false;
    std::string Host_Name;  // one-byte text
    IPv4 Secondary_DNS{};
    std::string Server_Name;  // one-byte text
    IPv4 Primary_DNS{};
    uint32_t IEC61850_Add = 0x80400;  // device address of the IEC 61850 configuration block
    bool Has_Version = false;         // the format version is written when ParGen.xml exists
};

// The 2048-byte record with its checksum.
Bytes Build_Param_Bank(const TParam_Bank& values);

// Sum of the bytes before the checksum field, the value the device expects in it.
uint32_t Param_Bank_Checksum(const Bytes& bank);

}  // namespace cs
