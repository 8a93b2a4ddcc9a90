#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cs {

// Removes blanks and control characters (everything up to U+0020) at both ends.
std::string Trim(std::string_view text);
std::u16string Trim(std::u16string_view text);

// The one integer reading of the program: an optional sign then decimal digits, nothing else
// (no blanks, no prefixes). Validation and the image compiler both read numbers this way.
std::optional<int64_t> Parse_Int(std::string_view text);
int64_t Str_To_Int_Def(std::string_view text, int64_t fallback);

struct SplitIp {
    bool valid = false;
    std::array<std::string, 4> parts;  // trimmed, as typed; meaningful only when valid
};
SplitIp Split_IP_Address(std::string_view text);

// How a probed serial port answered.
enum class PortProbe { Absent, Present, Busy };
// Serial port numbers present on the machine, as decimal texts in increasing order. The probe is
// injectable so tests need no hardware; the default probes the system's serial device nodes.
std::vector<std::string> List_COM_Ports();
std::vector<std::string> List_COM_Ports(int highestPort, const std::function<PortProbe(int)>& probe);

// The user's decimal mark: '.' or ','; anything else, or no answer, gives ','.
char Get_Decimal_Separator();
// Picks the mark from a locale's answer (exposed for tests).
char Decimal_Separator_From(std::string_view localeDecimalPoint);

// Each letter of a text in Unicode's lower case, as the system knows them, for comparing names without
// regard to letter case ("\u00DCber" and "\u00FCber", "\u0421" and "\u0441" meet).
std::u16string Lower_Case_Letters(std::u16string_view text);

// Reads a decimal number that may use ',' or '.' as its mark. On failure value is 1.0.
bool Convert_Real(std::string_view text, char separator, float& value);

}  // namespace cs
