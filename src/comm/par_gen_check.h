#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "comm/par_gen.h"
#include "foundation/message.h"

namespace cs {

// Highest number of EtherNet/IP input or output bytes; also appended to their messages.
inline constexpr int kEtherNetIP_Max_Bytes = 496;

// The checks of the communication parameters before a save, in their fixed order; the message of the
// first failure, or nothing when every check passes. Numbers are read with ParGen_Integer; a text that
// is not an integer counts as -1 and so fails every range.
std::optional<Message> Controllo_Dati(const ParGen& parGen);

}  // namespace cs
