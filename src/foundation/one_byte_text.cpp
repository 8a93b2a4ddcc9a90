/*
 * Returns nothing when every character fits one byte; otherwise the message names the first one
 * that does not.
 */
#include "foundation/one_byte_text.h"

#include "foundation/text_codec.h"

namespace cs {

std::optional<Message> One_Byte_Text_Failure(std::string_view text, const std::string& field) {
    const std::optional<char32_t> c = First_Unstorable_One_Byte_Char(text);
    if (!c) return std::nullopt;
    return Message{1055, Code_Point_Name(*c), 1056, field};
}

}  // namespace cs
