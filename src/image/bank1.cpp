#include "image/bank1.h"

#include <numeric>

namespace cs {

Bytes Build_Param_Bank(const TParam_Bank& v) {
    Bytes bank(kBank1Size, 0);
    put_u32(bank, 0x000, 250000);
    put_u32(bank, 0x004, 250000);
    put_u32(bank, 0x00C, 9600);
    put_ip (bank, 0x028, v.EtherNetIP_IP);
    put_ip (bank, 0x02C, v.EtherNetIP_SM);
    put_ip (bank, 0x030, v.EtherNetIP_GAT);
    put_u16(bank, 0x034, 10000);
    put_u16(bank, 0x036, 10001);
    put_u16(bank, 0x038, 10001);
    put_u32(bank, 0x03C, v.NTP_Name_Add);
    put_u32(bank, 0x040, v.NTP_Poll_Time);
    put_u32(bank, 0x074, v.EtherNetIP_NB_Input);
    put_u32(bank, 0x078, v.EtherNetIP_NB_Output);
    put_ip (bank, 0x184, v.IEC61850_Server_IP);
    put_ip (bank, 0x188, v.IEC61850_Server_SM);
    put_ip (bank, 0x18C, v.IEC61850_Server_GAT);
    put_ip (bank, 0x1B4, {8, 8, 8, 8});
    put_ip (bank, 0x1B8, {8, 8, 8, 8});
    put_u16(bank, 0x4E8, v.DHCP_Cable ? 1 : 0);
    put_text(bank, 0x514, v.Host_Name, 31);  // 32 bytes, the last always zero
    put_ip (bank, 0x53C, v.Secondary_DNS);
    put_text(bank, 0x574, v.Server_Name, 15);  // 16 bytes, the last always zero
    put_ip (bank, 0x58C, v.Primary_DNS);
    put_u32(bank, 0x5E8, v.IEC61850_Add);
    if (v.Has_Version) put_text(bank, 0x66C, "1.000", 8);
    put_u32(bank, kBank1ChecksumOffset, Param_Bank_Checksum(bank));
    return bank;
}

uint32_t Param_Bank_Checksum(const Bytes& bank) {
    return std::accumulate(bank.begin(), bank.begin() + kBank1ChecksumOffset, uint32_t{0});
}

}  // namespace cs
