#include "comm/par_gen_check.h"

#include <cstdint>

#include "foundation/helpers.h"
#include "foundation/one_byte_text.h"

namespace cs {
namespace {

int64_t Number(const std::string& text) { return ParGen_Integer(text).value_or(-1); }

bool In_Range(const std::string& text, int64_t low, int64_t high) {
    const int64_t value = Number(text);
    return value >= low && value <= high;
}

// Octet 1 to 4 each 0..255; the texts of the four messages are consecutive, starting at firstText.
std::optional<Message> Check_Octets(const Octets& octets, int firstText) {
    for (size_t i = 0; i < octets.size(); ++i)
        if (!In_Range(octets[i], 0, 255)) return Message{firstText + static_cast<int>(i)};
    return std::nullopt;
}

}  // namespace

std::optional<Message> Controllo_Dati(const ParGen& p) {
    std::optional<Message> failure;
    const auto failed = [&failure](std::optional<Message> result) {
        failure = std::move(result);
        return failure.has_value();
    };

    if (p.Eth_Conn_Enable_DNS &&
        (failed(Check_Octets(p.Eth_Conn_Primary_DNS, 1951)) || failed(Check_Octets(p.Eth_Conn_Secondary_DNS, 1955))))
        return failure;
    if (failed(Check_Octets(p.IEC61850_Server_IP, 607)) || failed(Check_Octets(p.IEC61850_Server_SM, 611)))
        return failure;
    if (p.IEC61850_Server_EN_GAT && failed(Check_Octets(p.IEC61850_Server_GAT, 615))) return failure;
    if (!In_Range(p.IEC61850_Server_Port, 0, 65535) || Number(p.IEC61850_Server_Port) == 10000) return Message{437};
    if (Trim(p.IEC61850_Server_Name_Of_Server).empty()) return Message{1961};
    if (failed(Check_Octets(p.EtherNetIP_IP, 1638)) || failed(Check_Octets(p.EtherNetIP_SM, 1642))) return failure;
    if (p.EtherNetIP_EN_GAT && failed(Check_Octets(p.EtherNetIP_GAT, 1646))) return failure;
    const std::string maxBytes = std::to_string(kEtherNetIP_Max_Bytes);
    if (!In_Range(p.EtherNetIP_NB_Input, 0, kEtherNetIP_Max_Bytes)) return Message{1651, maxBytes};
    if (!In_Range(p.EtherNetIP_NB_Output, 0, kEtherNetIP_Max_Bytes)) return Message{1652, maxBytes};
    if (!In_Range(p.NTP_Poll_Time, 0, 10000000)) return Message{1921};
    // The device keeps these texts one byte per character.
    const std::pair<const char*, const std::string*> oneByteTexts[] = {
        {"IEC61850_Server_Password", &p.IEC61850_Server_Password},
        {"IEC61850_Server_Name_Of_Server", &p.IEC61850_Server_Name_Of_Server},
        {"Eth_Conn_Device_Name", &p.Eth_Conn_Device_Name},
        {"NTP_Server_URL", &p.NTP_Server_URL},
    };
    for (const auto& [field, text] : oneByteTexts)
        if (const std::optional<Message> failure = One_Byte_Text_Failure(*text, field)) return failure;
    return std::nullopt;
}

}  // namespace cs
