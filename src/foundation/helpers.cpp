/*
 * Small text and number helpers: trimming blanks, strict integer parsing, splitting dotted IPv4
 * text, listing COM ports through a caller's probe, and reading reals written with either decimal
 * mark. Parse_Int sits under Str_To_Int_Def, which Split_IP_Address calls with 1000 as a fallback
 * that no part may hold. Split_IP_Address and Convert_Real trim their input, so surrounding blanks
 * never make them fail.
 */
#include "foundation/helpers.h"

#include <charconv>
#include <limits>

namespace cs {

std::string Trim(std::string_view text) {
    // In UTF-8 every byte up to 0x20 is a whole character, so trimming bytes is trimming characters.
    size_t begin = 0, end = text.size();
    while (begin < end && static_cast<unsigned char>(text[begin]) <= 0x20) ++begin;
    while (end > begin && static_cast<unsigned char>(text[end - 1]) <= 0x20) --end;
    return std::string(text.substr(begin, end - begin));
}

// UTF-16 units up to 0x20 are whole characters too, since surrogate halves are far above that, so
// unit trimming is character trimming.
std::u16string Trim(std::u16string_view text) {
    size_t begin = 0, end = text.size();
    while (begin < end && text[begin] <= 0x20) ++begin;
    while (end > begin && text[end - 1] <= 0x20) --end;
    return std::u16string(text.substr(begin, end - begin));
}

// An empty text, a lone sign, a second sign, any other character or a value outside int64 each
// give nullopt.
std::optional<int64_t> Parse_Int(std::string_view text) {
    if (text.empty()) return std::nullopt;
    bool negative = false;
    if (text.front() == '+' || text.front() == '-') {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    uint64_t magnitude = 0;
    // Reading into an unsigned type, from_chars takes no sign. That makes "+-5" or "--5" fail
    // here.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    constexpr uint64_t kMax = static_cast<uint64_t>(INT64_MAX);
    // Negative numbers may reach one past INT64_MAX. For example, "-9223372036854775808" passes
    // but "9223372036854775808" does not.
    if (magnitude > kMax + (negative ? 1 : 0)) return std::nullopt;
    // INT64_MIN is returned directly because negating kMax + 1 as int64 would overflow.
    if (negative) return magnitude == kMax + 1 ? INT64_MIN : -static_cast<int64_t>(magnitude);
    return static_cast<int64_t>(magnitude);
}

int64_t Str_To_Int_Def(std::string_view text, int64_t fallback) { return Parse_Int(text).value_or(fallback); }

// Needs exactly three dots. With fewer, the default SplitIp is returned. With more, the last part
// keeps a dot, fails to parse, and the result is not valid.
SplitIp Split_IP_Address(std::string_view text) {
    SplitIp result;
    std::string rest = Trim(text);
    for (int i = 0; i < 3; ++i) {
        const size_t dot = rest.find('.');
        if (dot == std::string::npos) return SplitIp{};
        result.parts[static_cast<size_t>(i)] = Trim(std::string_view(rest).substr(0, dot));
        rest = Trim(std::string_view(rest).substr(dot + 1));
    }
    result.parts[3] = rest;
    result.valid = true;
    for (const std::string& part : result.parts) {
        // An empty or non-numeric part takes the fallback 1000, which is out of range. For
        // example, "192.168.1.x" is not valid, while " 10 . 0 . 0 . 1 " is.
        const int64_t value = Str_To_Int_Def(part, 1000);
        if (value < 0 || value > 255) result.valid = false;
    }
    return result;
}

// Ports are tried from 1 up to highestPort and named by number. A highestPort of 0 or less gives
// an empty list.
std::vector<std::string> List_COM_Ports(int highestPort, const std::function<PortProbe(int)>& probe) {
    std::vector<std::string> ports;
    for (int n = 1; n <= highestPort; ++n)
        if (probe(n) != PortProbe::Absent) ports.push_back(std::to_string(n));
    return ports;
}

// Only a first character of '.' or ',' is taken; anything else, empty included, gives ','.
char Decimal_Separator_From(std::string_view localeDecimalPoint) {
    if (!localeDecimalPoint.empty() && (localeDecimalPoint[0] == '.' || localeDecimalPoint[0] == ','))
        return localeDecimalPoint[0];
    return ',';
}

bool Convert_Real(std::string_view text, char separator, float& value) {
    // Both marks are accepted by turning them into the separator; a text with both then holds two.
    std::string number(text);
    for (char& c : number)
        if (c == ',' || c == '.') c = separator;
    number = Trim(number);
    int marks = 0;
    for (char& c : number) {
        if (c == separator) {
            ++marks;
            c = '.';
        } else if (!((c >= '0' && c <= '9') || c == '+' || c == '-' || c == 'e' || c == 'E')) {
            // Any character other than digits, signs and exponent letters sets marks to 2, which
            // rejects the text below.
            marks = 2;  // letters such as inf or nan are no decimal notation
        }
    }
    std::string_view digits(number);
    // from_chars takes no leading '+', so it is stripped here. A '-' right after it is rejected,
    // so "+-3" fails.
    if (!digits.empty() && digits.front() == '+') {
        digits.remove_prefix(1);
        if (!digits.empty() && digits.front() == '-') marks = 2;
    }
    double parsed = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), parsed);
    // A double beyond float's range fails. For example, "1e39" parses but is rejected.
    const bool fitsFloat = parsed >= -std::numeric_limits<float>::max() && parsed <= std::numeric_limits<float>::max();
    // On any failure value becomes 1.0. For example, "1.234,5" has two marks and fails, while
    // "1,5" becomes 1.5 whatever the separator.
    if (marks > 1 || digits.empty() || error != std::errc() || end != digits.data() + digits.size() || !fitsFloat) {
        value = 1.0f;
        return false;
    }
    value = static_cast<float>(parsed);
    return true;
}

}  // namespace cs
