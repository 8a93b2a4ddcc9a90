#include "foundation/xml_character_reference.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace cs {
namespace {

using namespace std::string_view_literals;

// The text as a row of code units of one width and byte order: the markup characters looked for are ASCII,
// and in every encoding a file may use each of them is one unit of its own.
class CodeUnits {
public:
    explicit CodeUnits(std::string_view bytes) : bytes_(bytes) {
        const auto startsWith = [bytes](std::string_view prefix) { return bytes.starts_with(prefix); };
        if (startsWith("\0\0\xFE\xFF"sv) || startsWith("\0\0\0<"sv))
            width_ = 4, bigEndian_ = true;
        else if (startsWith("\xFF\xFE\0\0"sv) || startsWith("<\0\0\0"sv))
            width_ = 4;
        else if (startsWith("\xFE\xFF"sv) || startsWith("\0<"sv))
            width_ = 2, bigEndian_ = true;
        else if (startsWith("\xFF\xFE"sv) || startsWith("<\0"sv))
            width_ = 2;
    }
    size_t Width() const { return width_; }
    size_t Size() const { return bytes_.size() / width_; }
    char32_t operator[](size_t i) const {
        char32_t unit = 0;
        for (size_t k = 0; k < width_; ++k)
            unit = (unit << 8) | static_cast<unsigned char>(bytes_[i * width_ + (bigEndian_ ? k : width_ - 1 - k)]);
        return unit;
    }
    bool Has_At(size_t i, std::string_view ascii) const {
        if (i + ascii.size() > Size()) return false;
        for (size_t k = 0; k < ascii.size(); ++k)
            if ((*this)[i + k] != static_cast<unsigned char>(ascii[k])) return false;
        return true;
    }

private:
    std::string_view bytes_;
    size_t width_ = 1;
    bool bigEndian_ = false;
};

int Digit_Value(char32_t c, bool hex) {
    if (c >= '0' && c <= '9') return static_cast<int>(c - '0');
    if (hex && c >= 'a' && c <= 'f') return static_cast<int>(c - 'a' + 10);
    if (hex && c >= 'A' && c <= 'F') return static_cast<int>(c - 'A' + 10);
    return -1;
}

// The reference whose "&#" is at `at`, when the parser would decode it to no character. A reference is
// decoded only with at least one digit and a closing ';' (a lower-case 'x' marking hexadecimal); anything
// else is kept as it is written.
std::optional<std::string> Unreadable_Reference_At(const CodeUnits& units, size_t at) {
    size_t i = at + 2;
    const bool hex = i < units.Size() && units[i] == 'x';
    if (hex) ++i;
    const size_t firstDigit = i;
    uint64_t value = 0;
    for (int digit; i < units.Size() && (digit = Digit_Value(units[i], hex)) >= 0; ++i)
        value = std::min<uint64_t>(value * (hex ? 16 : 10) + static_cast<unsigned>(digit), 0x110000);
    if (i == firstDigit || i >= units.Size() || units[i] != ';') return std::nullopt;
    if (value != 0 && value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF)) return std::nullopt;
    constexpr size_t kShownUnits = 24;
    std::string written;
    for (size_t k = at; k <= i && written.size() < kShownUnits; ++k) written += static_cast<char>(units[k]);
    if (written.size() < i - at + 1) written.replace(written.size() - 1, 1, "...;");
    return written;
}

// Sections whose text the parser takes as it is written, no reference decoded.
constexpr std::pair<std::string_view, std::string_view> kLiteralSections[] = {
    {"<!--", "-->"}, {"<![CDATA[", "]]>"}, {"<?", "?>"}};

}  // namespace

bool Might_Hold_Character_References(std::string_view text) {
    return CodeUnits(text).Width() != 1 || text.find("&#") != std::string_view::npos;
}

std::optional<UnreadableCharacterReference> First_Unreadable_Character_Reference(std::string_view text) {
    const CodeUnits units(text);
    int line = 1;
    std::string_view closing;  // of the literal section the scan is in; empty outside one
    bool inTag = false;        // a tag or declaration, where only quoted values hold references
    char32_t quote = 0;        // the quote of the value the scan is in; 0 outside one
    for (size_t i = 0; i < units.Size(); ++i) {
        const char32_t unit = units[i];
        if (unit == '\n') ++line;
        if (!closing.empty()) {
            if (units.Has_At(i, closing)) {
                i += closing.size() - 1;
                closing = {};
            }
            continue;
        }
        if (inTag && !quote) {
            if (unit == '"' || unit == '\'') quote = unit;
            if (unit == '>') inTag = false;
            continue;
        }
        if (quote && unit == quote) {
            quote = 0;  // a '<' inside a value, which the parser lets pass, opens nothing
            continue;
        }
        if (unit == '<' && !quote) {
            inTag = true;
            for (const auto& [open, close] : kLiteralSections)
                if (units.Has_At(i, open)) {
                    i += open.size() - 1;
                    closing = close;
                    inTag = false;
                    break;
                }
        } else if (unit == '&' && units.Has_At(i, "&#")) {
            if (std::optional<std::string> written = Unreadable_Reference_At(units, i))
                return UnreadableCharacterReference{std::move(*written), line};
        }
    }
    return std::nullopt;
}

}  // namespace cs
