#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace cs {

// A numeric character reference that names no character a text may hold: &#0;, a surrogate (&#xD800;), a
// number beyond U+10FFFF or too long to hold at all. The parser would put bytes that are no UTF-8 (or, for a
// number past 32 bits, some unrelated character) into the value it decodes.
struct UnreadableCharacterReference {
    std::string written;  // as the file writes it, cut short when very long
    int line = 1;
};

// Whether a text may hold numeric character references: it holds "&#", or its code units are wider than a
// byte (and no plain search shows).
bool Might_Hold_Character_References(std::string_view text);

// The first such reference in the markup of an XML text in UTF-8, Latin-1, UTF-16 or UTF-32 (as its byte
// order mark or first character shows); comments, CDATA sections and processing instructions hold text as
// written and are passed over. nullopt when every reference names a character. It reads the whole text unit by
// unit: asked first, Might_Hold_Character_References spares that for the usual file.
std::optional<UnreadableCharacterReference> First_Unreadable_Character_Reference(std::string_view text);

}  // namespace cs
