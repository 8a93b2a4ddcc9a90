#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace cs {

// Longest object identifier the SNMP tables take, in characters.
inline constexpr int kOID_Max_Length = 128;

// Results of OID_Check; 0 means valid, every other value names the rule that failed.
enum OidCheckResult : int {
    kOidValid = 0,
    kOidEmpty = 1,
    kOidNotDigitsAndDots = 2,
    kOidTooLong = 3,        // more than kOID_Max_Length characters
    kOidDotAtEnd = 4,       // begins or ends with "."
    kOidTwoDotsInARow = 5,  // holds ".."
};

// Checks an object identifier as typed (no trimming: a blank is not a digit), rules in the order above.
int OID_Check(std::string_view oid);

// True when every number between the dots of a valid identifier fits 32 bits (at most 0xFFFFFFFF).
bool OID_Numbers_Fit_32_Bits(std::string_view oid);

// The SNMPv3 security level of a text, upper-cased and trimmed: "AUTH NOPRIV" 1, "AUTH PRIV" 3, an empty
// text -1, anything else (such as "NOAUTH NOPRIV") 0.
int SNMP_Security_Level(std::string_view text);

}  // namespace cs

namespace cs {

// The conversions an SNMP value may get on its way to or from the data array (Conversion columns).
const std::vector<std::string>& SNMP_Conversions();

}  // namespace cs
