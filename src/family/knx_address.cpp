/*
 * Validates KNX addresses typed as text. KNX_Address_Check trims the text, picks "/" or "." as the
 * separator (refusing text that has both), splits it with Split_Parts and turns each part into a
 * number with Part_Value. It then judges the number of parts against the mode's layouts and leaves
 * the per-part ranges and the all-zero rule to Check_Parts.
 */
#include "family/knx_address.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "foundation/helpers.h"

namespace cs {
namespace {

// A part of an address: one to five decimal digits, no sign, no blanks.
std::optional<int> Part_Value(std::string_view part) {
    // Allowing at most five digits keeps the value below 100000, so it cannot overflow an int.
    if (part.empty() || part.size() > 5) return std::nullopt;
    int value = 0;
    for (const char c : part) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// Splits at every separator and keeps empty parts: "1..2" gives "1", "", "2", and "" gives one
// empty part. A doubled, leading or trailing separator therefore fails in Part_Value.
std::vector<std::string_view> Split_Parts(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

int Check_Parts(const std::vector<int>& values, const std::vector<int>& maxima, bool allowAllZero) {
    bool allZero = true;
    for (size_t i = 0; i < values.size(); ++i) {
        if (values[i] > maxima[i]) return kKnxAddressOutOfRange;
        if (values[i] != 0) allZero = false;
    }
    // All-zero is reported only after every part has passed its maximum: "0/0/0" gives
    // kKnxAddressAllZero, while "32/0/0" gives kKnxAddressOutOfRange.
    return allZero && !allowAllZero ? kKnxAddressAllZero : kKnxAddressValid;
}

}  // namespace

int KNX_Address_Check(std::string_view text, KnxAddressMode mode, bool allowAllZero) {
    const std::string trimmed = Trim(text);
    const bool dots = trimmed.find('.') != std::string::npos;
    const bool slashes = trimmed.find('/') != std::string::npos;
    if (dots && slashes) return kKnxAddressBadForm;
    // Text with neither separator splits into one part, which is then judged as a plain number.
    const std::vector<std::string_view> parts = Split_Parts(trimmed, slashes ? '/' : '.');

    std::vector<int> values;
    for (const std::string_view part : parts) {
        const std::optional<int> value = Part_Value(part);
        if (!value) return kKnxAddressBadForm;
        values.push_back(*value);
    }
    // A single part must be 1 to 65535, so "0" is out of range whatever allowAllZero says.
    if (values.size() == 1) return values[0] >= 1 && values[0] <= 65535 ? kKnxAddressValid : kKnxAddressOutOfRange;
    if (mode == KnxAddressMode::Group) {
        if (values.size() == 3) return Check_Parts(values, {31, 7, 255}, false);
        if (values.size() == 2) return Check_Parts(values, {31, 2047}, false);
        return kKnxAddressBadForm;
    }
    // Individual addresses take only the three-part form, so "1.1" is a bad form.
    if (values.size() == 3) return Check_Parts(values, {15, 15, 255}, allowAllZero);
    return kKnxAddressBadForm;
}

}  // namespace cs
