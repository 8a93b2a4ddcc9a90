/*
 * Checks SNMP object identifiers, reads the SNMPv3 security-level text and holds the shared list
 * of value conversions. OID_Numbers_Fit_32_Bits assumes a text that OID_Check has already passed,
 * since it treats every character other than '.' as a digit.
 */
#include "family/snmp_helpers.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string>

#include "foundation/helpers.h"

namespace cs {

int OID_Check(std::string_view oid) {
    if (oid.empty()) return kOidEmpty;
    if (!std::all_of(oid.begin(), oid.end(), [](char c) { return c == '.' || (c >= '0' && c <= '9'); }))
        return kOidNotDigitsAndDots;
    // The length is checked after the character set, so an over-long text that holds a letter
    // reports kOidNotDigitsAndDots.
    if (oid.size() > static_cast<size_t>(kOID_Max_Length)) return kOidTooLong;
    if (oid.front() == '.' || oid.back() == '.') return kOidDotAtEnd;
    if (oid.find("..") != std::string_view::npos) return kOidTwoDotsInARow;
    return kOidValid;
}

bool OID_Numbers_Fit_32_Bits(std::string_view oid) {
    uint64_t number = 0;
    for (const char c : oid) {
        if (c == '.') {
            number = 0;
            continue;
        }
        number = number * 10 + static_cast<uint64_t>(c - '0');
        // For example, "1.4294967296" reaches 4294967296 on its last digit, which is over
        // 4294967295, so the result is false.
        if (number > UINT32_MAX) return false;  // checked per digit, so the sum never overflows
    }
    return true;
}

int SNMP_Security_Level(std::string_view text) {
    std::string level = Trim(text);
    // Upper-casing makes the match ignore case, so "auth priv" gives 3.
    std::transform(level.begin(), level.end(), level.begin(), [](unsigned char c) { return std::toupper(c); });
    if (level.empty()) return -1;
    if (level == "AUTH NOPRIV") return 1;
    if (level == "AUTH PRIV") return 3;
    return 0;
}

}  // namespace cs

namespace cs {

const std::vector<std::string>& SNMP_Conversions() {
    // Built on the first call and kept, so every caller gets the same list that the schemas' pick
    // columns and the checks' Is_Choice use.
    static const std::vector<std::string> conversions{"None", "Int to Float", "Float to Int"};
    return conversions;
}

}  // namespace cs
