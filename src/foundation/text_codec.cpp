/*
 * Converts text between UTF-8, UTF-16 and Windows-1252, and checks UTF-8 text. Every UTF-8 scan
 * goes through Decode_Utf8_At, which rejects overlong, out-of-range and surrogate forms. Code
 * points are written out with Append_Utf8 or Append_Utf16. Decode_Text_File_Bytes picks a whole
 * file's encoding from its byte-order mark, or else from whether its bytes are valid UTF-8.
 */
#include "foundation/text_codec.h"

#include <cstdio>
#include <cstring>

#include <array>
#include <cstdint>

namespace cs {
namespace {

// Replaces each malformed UTF-8 sequence and each unpaired surrogate; it is a single UTF-16 unit.
constexpr char16_t kReplacement = 0xFFFD;

// Decodes one code point at bytes[i]; returns its length, or 0 when the sequence is malformed.
size_t Decode_Utf8_At(std::string_view bytes, size_t i, char32_t& cp) {
    const auto byte = [&](size_t k) { return static_cast<uint8_t>(bytes[k]); };
    const uint8_t lead = byte(i);
    size_t length = 0;
    char32_t min = 0;
    if (lead < 0x80) {
        cp = lead;
        return 1;
    }
    // The lead byte's high bits give the length and its low bits the top of the code point. min is
    // the smallest value that needs this length. A stray continuation byte, or a lead of 0xF8 and
    // above, is malformed.
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        cp = lead & 0x1F;
        min = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        cp = lead & 0x0F;
        min = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        cp = lead & 0x07;
        min = 0x10000;
    } else
        return 0;
    // A sequence cut off by the end of the text is malformed, not read past the end.
    if (i + length > bytes.size()) return 0;
    for (size_t k = 1; k < length; ++k) {
        // Each continuation byte adds six bits: E2 82 AC gives (2 << 6 | 2) << 6 | 0x2C = 0x20AC.
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    // Overlong forms are rejected here: C0 80 decodes to 0, which is below min 0x80.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return length;
}

void Append_Utf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// U+1F600 less 0x10000 is 0xF600, which gives 0xD800 + 0x3D = 0xD83D and 0xDC00 + 0x200 = 0xDE00.
void Append_Utf16(std::u16string& out, char32_t cp) {
    if (cp < 0x10000) {
        out += static_cast<char16_t>(cp);
    } else {
        cp -= 0x10000;
        out += static_cast<char16_t>(0xD800 + (cp >> 10));
        out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
    }
}

// 0x80..0x9F of Windows-1252; 0 marks the five undefined bytes.
constexpr std::array<char16_t, 32> kCp1252High = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                  0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                                  0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                  0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Only the defined bytes of 0x80..0x9F are remapped; every other byte is its own code point.
char16_t Cp1252_Unit(uint8_t byte) {
    if (byte >= 0x80 && byte <= 0x9F && kCp1252High[byte - 0x80] != 0) return kCp1252High[byte - 0x80];
    return byte;
}

}  // namespace

// One unit per byte is enough, since no UTF-8 sequence yields more UTF-16 units than it has bytes.
std::u16string Utf8_To_Utf16(std::string_view utf8) {
    std::u16string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        char32_t cp = 0;
        const size_t length = Decode_Utf8_At(utf8, i, cp);
        // A bad sequence costs one U+FFFD and one byte, so decoding resumes at the next byte: C3
        // 41 gives U+FFFD and then 'A'.
        if (length == 0) {
            out += kReplacement;
            ++i;
        } else {
            Append_Utf16(out, cp);
            i += length;
        }
    }
    return out;
}

std::string Utf16_To_Utf8(std::u16string_view utf16) {
    std::string out;
    out.reserve(utf16.size());
    for (size_t i = 0; i < utf16.size(); ++i) {
        char32_t cp = utf16[i];
        // A high surrogate followed by a low one joins into one code point; either half alone
        // becomes U+FFFD.
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 && utf16[i + 1] <= 0xDFFF) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (utf16[i + 1] - 0xDC00);
            ++i;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            cp = kReplacement;
        }
        Append_Utf8(out, cp);
    }
    return out;
}

bool Is_Valid_Utf8(std::string_view bytes) {
    for (size_t i = 0; i < bytes.size();) {
        char32_t cp = 0;
        const size_t length = Decode_Utf8_At(bytes, i, cp);
        if (length == 0) return false;
        i += length;
    }
    return true;
}

std::optional<size_t> First_Invalid_Utf8(std::string_view bytes) {
    for (size_t i = 0; i < bytes.size();) {
        // Plain ASCII, the bulk of every project file, passes 32 bytes at a time, then eight.
        for (uint64_t words[4]; i + sizeof words <= bytes.size(); i += sizeof words) {
            std::memcpy(words, bytes.data() + i, sizeof words);
            // A set top bit stops the block without advancing i, so the decoder starts at the
            // block's first byte and the offset stays exact.
            if ((words[0] | words[1] | words[2] | words[3]) & 0x8080808080808080u) break;
        }
        for (uint64_t word = 0; i + sizeof word <= bytes.size(); i += sizeof word) {
            std::memcpy(&word, bytes.data() + i, sizeof word);
            if (word & 0x8080808080808080u) break;
        }
        if (i == bytes.size()) break;
        char32_t cp = 0;
        const size_t length = Decode_Utf8_At(bytes, i, cp);
        if (length == 0) return i;
        i += length;
    }
    return std::nullopt;
}

// A malformed sequence reports U+FFFD as the offending character.
std::optional<char32_t> First_Unstorable_One_Byte_Char(std::string_view utf8) {
    for (size_t i = 0; i < utf8.size();) {
        char32_t cp = 0;
        const size_t length = Decode_Utf8_At(utf8, i, cp);
        if (length == 0) return U'\uFFFD';
        // U+0100 is refused because its low byte is zero, while U+0101 and U+00E9 pass.
        if (cp > 0xFFFF || (cp > 0xFF && (cp & 0xFF) == 0)) return cp;
        i += length;
    }
    return std::nullopt;
}

// Always at least four hex digits, and 16 bytes hold the longest char32_t.
std::string Code_Point_Name(char32_t c) {
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(c));
    return name;
}

std::string Cp1252_To_Utf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char c : bytes) Append_Utf8(out, Cp1252_Unit(static_cast<uint8_t>(c)));
    return out;
}

std::u16string Decode_Text_File_Bytes(std::string_view bytes) {
    const auto starts = [&](std::string_view bom) { return bytes.substr(0, bom.size()) == bom; };
    if (starts("\xEF\xBB\xBF")) return Utf8_To_Utf16(bytes.substr(3));
    const bool littleEndian = starts("\xFF\xFE");
    if (littleEndian || starts("\xFE\xFF")) {
        std::u16string out;
        out.reserve(bytes.size() / 2);
        // Units are read in pairs after the two-byte mark, and an odd trailing byte is dropped.
        for (size_t i = 2; i + 1 < bytes.size(); i += 2) {
            const auto lo = static_cast<uint8_t>(bytes[littleEndian ? i : i + 1]);
            const auto hi = static_cast<uint8_t>(bytes[littleEndian ? i + 1 : i]);
            out += static_cast<char16_t>(lo | (hi << 8));
        }
        return out;
    }
    // Without a mark, one stray 0xE9 byte sends the whole file to Windows-1252.
    if (Is_Valid_Utf8(bytes)) return Utf8_To_Utf16(bytes);
    std::u16string out;
    out.reserve(bytes.size());
    for (char c : bytes) out += Cp1252_Unit(static_cast<uint8_t>(c));
    return out;
}

}  // namespace cs
