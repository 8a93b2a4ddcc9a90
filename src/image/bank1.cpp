/*
 * Lays the parameter values out in the 2048-byte bank 1 record and computes the checksum that
 * closes it. Build_Param_Bank starts from zeros and writes every constant of kParamBankFields. It
 * then writes each user value at the offset its field names, and the checksum last. The checksum
 * must come last because it sums every byte placed before it.
 */
#include "image/bank1.h"

#include <numeric>

namespace cs {

Bytes Build_Param_Bank(const TParam_Bank& v) {
    Bytes bank(kBank1Size, 0);
    for (const FieldLayout& field : kParamBankFields)
        if (field.constant) Put_Constant(bank, 0, field);
    Put_Ip(bank, 0, Param_Field("EtherNetIP_Address"), v.EtherNetIP_Address);
    Put_Ip(bank, 0, Param_Field("EtherNetIP_Mask"), v.EtherNetIP_Mask);
    Put_Ip(bank, 0, Param_Field("EtherNetIP_Gateway"), v.EtherNetIP_Gateway);
    Put_Number(bank, 0, Param_Field("NTP_Name_Add"), v.NTP_Name_Add);
    Put_Number(bank, 0, Param_Field("NTP_Poll_Seconds"), v.NTP_Poll_Seconds);
    Put_Number(bank, 0, Param_Field("EtherNetIP_Input_Size"), v.EtherNetIP_Input_Size);
    Put_Number(bank, 0, Param_Field("EtherNetIP_Output_Size"), v.EtherNetIP_Output_Size);
    Put_Ip(bank, 0, Param_Field("Server_Address"), v.Server_Address);
    Put_Ip(bank, 0, Param_Field("Server_Mask"), v.Server_Mask);
    Put_Ip(bank, 0, Param_Field("Server_Gateway"), v.Server_Gateway);
    // Flags holds only the DHCP bit, so a false DHCP_Cable writes 0 to both bytes.
    Put_Number(bank, 0, Param_Field("Flags"), v.DHCP_Cable ? kFlagDhcpCable : 0);
    Put_Text(bank, 0, Param_Field("Host_Name"), v.Host_Name);
    Put_Ip(bank, 0, Param_Field("Secondary_DNS"), v.Secondary_DNS);
    Put_Text(bank, 0, Param_Field("Server_Name"), v.Server_Name);
    Put_Ip(bank, 0, Param_Field("Primary_DNS"), v.Primary_DNS);
    Put_Number(bank, 0, Param_Field("IEC61850_Add"), v.IEC61850_Add);
    // When Has_Version is false, the eight Version bytes stay zero.
    if (v.Has_Version) Put_Text(bank, 0, Param_Field("Version"), kParamBankVersion);
    Put_Number(bank, 0, Param_Field("Checksum"), Param_Bank_Checksum(bank));  // last: it covers the rest
    return bank;
}

uint32_t Param_Bank_Checksum(const Bytes& bank) {
    // The sum runs over offsets 0 to 0x7FB, the 2044 bytes before the checksum field, so the
    // checksum's own bytes never count toward it.
    return std::accumulate(bank.begin(), bank.begin() + kBank1ChecksumOffset, uint32_t{0});
}

}  // namespace cs
