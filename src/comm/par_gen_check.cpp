/*
 * Runs the checks that must pass before the communication parameters are saved. Each check either
 * reads a field as a number and tests it against an inclusive range, or tests four address octets.
 * Message numbers come from the field table, so a field's text and its check stay on the same row.
 * The first failing check ends the run, so a later field is only looked at once every earlier one
 * has passed.
 */
#include "comm/par_gen_check.h"

#include <cstdint>

#include "comm/par_gen_fields.h"
#include "foundation/helpers.h"
#include "foundation/one_byte_text.h"

namespace cs {
namespace {

int64_t Number(const std::string& text) { return ParGen_Integer(text).value_or(-1); }

// Both ends are inclusive: "255" passes 0..255 and "256" fails. Every range used here starts at 0,
// so the -1 of a text that is not a number always fails.
bool In_Range(const std::string& text, int64_t low, int64_t high) {
    const int64_t value = Number(text);
    return value >= low && value <= high;
}

// The message about a field, as its row of the field table gives it.
int Failure_Text(const ParGenMember& member) { return ParGen_Field(member).failure; }

// Octet 1 to 4 each 0..255; the texts of the four messages are consecutive, from the field's first.
std::optional<Message> Check_Octets(const ParGen& p, Octets ParGen::*address) {
    // Only the first bad octet is reported. For example, a bad third octet of serverAddress gives
    // message 607 + 2 = 609.
    const Octets& octets = p.*address;
    for (size_t i = 0; i < octets.size(); ++i)
        if (!In_Range(octets[i], 0, 255)) return Message{Failure_Text(address) + static_cast<int>(i)};
    return std::nullopt;
}

}  // namespace

std::optional<Message> Controllo_Dati(const ParGen& p) {
    std::optional<Message> failure;
    // Storing into failure lets the caller return the octet-specific message. Because ||
    // short-circuits, the checks after the first failure never run.
    const auto failed = [&failure, &p](Octets ParGen::*address) {
        failure = Check_Octets(p, address);
        return failure.has_value();
    };

    // DNS addresses are checked only while DNS is on. A bad primary address stops the run before
    // the secondary one is tested.
    if (p.dnsOn && (failed(&ParGen::primaryDns) || failed(&ParGen::secondaryDns))) return failure;
    if (failed(&ParGen::serverAddress) || failed(&ParGen::serverMask)) return failure;
    if (p.serverGatewayOn && failed(&ParGen::serverGateway)) return failure;
    // Port 10000 is refused even though it lies inside the range.
    if (!In_Range(p.serverPort, 0, 65535) || Number(p.serverPort) == 10000)
        return Message{Failure_Text(&ParGen::serverPort)};
    // A name made only of what Trim removes counts as empty.
    if (Trim(p.serverName).empty()) return Message{Failure_Text(&ParGen::serverName)};
    if (failed(&ParGen::etherNetIpAddress) || failed(&ParGen::etherNetIpMask)) return failure;
    if (p.etherNetIpGatewayOn && failed(&ParGen::etherNetIpGateway)) return failure;
    // The limit goes into the message as its argument.
    const std::string maxBytes = std::to_string(kEtherNetIP_Max_Bytes);
    if (!In_Range(p.etherNetIpInputSize, 0, kEtherNetIP_Max_Bytes))
        return Message{Failure_Text(&ParGen::etherNetIpInputSize), maxBytes};
    if (!In_Range(p.etherNetIpOutputSize, 0, kEtherNetIP_Max_Bytes))
        return Message{Failure_Text(&ParGen::etherNetIpOutputSize), maxBytes};
    if (!In_Range(p.ntpPollTime, 0, 10000000)) return Message{Failure_Text(&ParGen::ntpPollTime)};
    // The device keeps these texts one byte per character; the message names the element.
    for (const ParGenField& field : ParGen_Fields()) {
        if (!field.Has(field_trait::kOneByte)) continue;
        // Every kOneByte row of the table holds a string member, so this std::get does not throw.
        const std::string& text = p.*std::get<std::string ParGen::*>(field.member);
        if (std::optional<Message> oneByte = One_Byte_Text_Failure(text, field.element)) return oneByte;
    }
    return std::nullopt;
}

}  // namespace cs
