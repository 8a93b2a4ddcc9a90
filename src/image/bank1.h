#pragma once
#include <cstdint>
#include <string>

#include "image/image_bytes.h"

namespace cs {

inline constexpr size_t kBank1Size = 2048;
inline constexpr size_t kBank1ChecksumOffset = 0x7FC;

// The values of the device's parameter record (bank 1) before they are laid out. The initial values
// are those of a project without ParGen.xml.
struct TParam_Bank {
    IPv4 EtherNetIP_IP{192, 168, 2, 205};
    IPv4 EtherNetIP_SM{255, 255, 255, 0};
    IPv4 EtherNetIP_GAT{255, 255, 255, 255};  // 255.255.255.255: no gateway
    uint32_t NTP_Name_Add = 0;                // device address of the NTP server name, 0 when none
    uint32_t NTP_Poll_Time = 0;
    uint32_t EtherNetIP_NB_Input = 0;
    uint32_t EtherNetIP_NB_Output = 0;
    IPv4 IEC61850_Server_IP{};
    IPv4 IEC61850_Server_SM{};
    IPv4 IEC61850_Server_GAT{};
    bool DHCP_Cable = false;
    std::string Host_Name;    // one-byte text
    IPv4 Secondary_DNS{};
    std::string Server_Name;  // one-byte text
    IPv4 Primary_DNS{};
    uint32_t IEC61850_Add = 0x80400;  // device address of the IEC 61850 configuration block
    bool Has_Version = false;         // the format version is written when ParGen.xml exists
};

// The 2048-byte record with its checksum.
Bytes Build_Param_Bank(const TParam_Bank& values);

// Sum of bytes 0 to 2043, the value the device expects at offset 2044.
uint32_t Param_Bank_Checksum(const Bytes& bank);

}  // namespace cs
