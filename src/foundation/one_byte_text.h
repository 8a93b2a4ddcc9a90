#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "foundation/message.h"

namespace cs {

// A text the device keeps one byte per character (names, passwords, the NTP server name) must hold only
// characters it can store (First_Unstorable_One_Byte_Char); otherwise the message naming the character
// and the field: text 1055 + character + text 1056 + field.
std::optional<Message> One_Byte_Text_Failure(std::string_view text, const std::string& field);

}  // namespace cs
