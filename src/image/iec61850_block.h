#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/user_error.h"
#include "image/field_layout.h"
#include "image/image_bytes.h"

namespace cs {

// The IEC 61850 configuration would not fit into bank 2; the message names its size and the limit.
class BankCapacityError : public UserError {
public:
    using UserError::UserError;
};

// A certificate or key text (UTF-8) with the place the layout gives it.
struct TTLS_Certificate {
    std::string Certificate;
    uint32_t Certificate_Add = 0;
    uint32_t Certificate_Length = 0;  // UTF-8 bytes plus 1; set by the layout from the text
};

struct TTLS_Bank {
    std::string key;  // UTF-8
    uint32_t key_add = 0;
    uint32_t Key_Length = 0;   // UTF-8 bytes plus 1; set by the layout from the text
    std::string Key_Password;  // UTF-8
    uint32_t Key_Password_Add = 0;
    TTLS_Certificate Server_Cert;
    TTLS_Certificate Root_Cert;
    uint32_t Known_Cert_En = 0;  // only 1 means on
    uint32_t Known_Cert_Num = 0;
    uint32_t Known_Cert_Add = 0;
    std::vector<TTLS_Certificate> Known_Cert;
};

struct TIEC61850_Var {
    std::string Name;  // one-byte text
    uint32_t Name_Add = 0;
    uint32_t Data_Type = 0;  // kDataType...
    uint32_t Position = 0;
    uint32_t Start_Bit = 0;
    uint32_t Length = 0;
    uint32_t Read_Only = 0;
    float Multiplication_Factor = 0;
    uint16_t Operation = 0;  // kOperation...
    uint16_t Options = 0;    // kOption... bits
};

// The IEC 61850 server's configuration as the block carries it. Initial values are those of a
// project without files.
struct TIEC61850 {
    uint16_t port = 102;
    uint32_t TLS_Enable = 0;  // only 1 means on
    TTLS_Bank TLS_Data;
    std::string Password;  // one-byte text
    uint32_t Password_Add = 0;
    uint32_t Var_Number = 0;
    uint32_t Var_Add = 0;
    std::vector<TIEC61850_Var> Variables;
};

// The codes a variable entry carries.
inline constexpr uint32_t kDataTypeBit = 2;    // one bit of the data array
inline constexpr uint32_t kDataTypeInt = 4;    // an integer, the type of every row that names no other
inline constexpr uint32_t kDataTypeFloat = 6;  // single precision
inline constexpr uint16_t kOperationNone = 0;
inline constexpr uint16_t kOperationIntToFloat = 1;
inline constexpr uint16_t kOperationFloatToInt = 2;
inline constexpr uint16_t kOptionBytesSwapped = 1;
inline constexpr uint16_t kOptionWordsSwapped = 2;

// The block: the header, the known-certificate table (only while Known_Cert_Table_Included), the
// variable table, one zero byte that empty keys and certificates point at, then the text pool. Every
// address is a device address; every length is a text's bytes without its zero byte.
inline constexpr size_t kBlockHeaderSize = 54;
inline constexpr FieldLayout kBlockHeaderFields[] = {
    {"port", 0, 2, FieldKind::Number16, "Port"},
    {"TLS_Enable", 2, 4, FieldKind::Number32, "TLS enable"},
    {"key_add", 6, 4, FieldKind::Address32, "Key"},
    {"Key_Length", 10, 4, FieldKind::Number32, "Key length"},
    {"Key_Password_Add", 14, 4, FieldKind::Address32, "Key password"},
    {"Server_Cert_Add", 18, 4, FieldKind::Address32, "Server certificate"},
    {"Server_Cert_Length", 22, 4, FieldKind::Number32, "Server certificate length"},
    {"Root_Cert_Add", 26, 4, FieldKind::Address32, "Root certificate"},
    {"Root_Cert_Length", 30, 4, FieldKind::Number32, "Root certificate length"},
    {"Known_Cert_Num", 34, 4, FieldKind::Number32, "Known certificates"},        // 0 while the table is left out
    {"Known_Cert_Add", 38, 4, FieldKind::Address32, "Known certificate table"},  // always just after the header
    {"Password_Add", 42, 4, FieldKind::Address32, "Server password"},
    {"Var_Number", 46, 4, FieldKind::Number32, "Variables"},
    {"Var_Add", 50, 4, FieldKind::Address32, "Variable table"},
};
static_assert(Fields_Fit(kBlockHeaderFields, kBlockHeaderSize, true));

inline constexpr size_t kKnownCertEntrySize = 8;
inline constexpr FieldLayout kKnownCertEntryFields[] = {
    {"Certificate_Add", 0, 4, FieldKind::Address32, "Certificate"},
    {"Certificate_Length", 4, 4, FieldKind::Number32, "Certificate length"},
};
static_assert(Fields_Fit(kKnownCertEntryFields, kKnownCertEntrySize, true));

inline constexpr size_t kVariableEntrySize = 32;
inline constexpr FieldLayout kVariableEntryFields[] = {
    {"Name_Add", 0, 4, FieldKind::Address32, "Name"},  // one-byte text
    {"Data_Type", 4, 4, FieldKind::Number32, "Data type"},
    {"Position", 8, 4, FieldKind::Number32, "Position"},
    {"Start_Bit", 12, 4, FieldKind::Number32, "Start bit"},
    {"Length", 16, 4, FieldKind::Number32, "Length"},
    {"Read_Only", 20, 4, FieldKind::Number32, "Read only"},
    {"Multiplication_Factor", 24, 4, FieldKind::Float32, "Multiplication factor"},
    {"Operation", 28, 2, FieldKind::Number16, "Operation"},
    {"Options", 30, 2, FieldKind::Flags16, "Options"},
};
static_assert(Fields_Fit(kVariableEntryFields, kVariableEntrySize, true));

consteval const FieldLayout& Header_Field(std::string_view name) { return Find_Field(kBlockHeaderFields, name); }
consteval const FieldLayout& Known_Cert_Field(std::string_view name) { return Find_Field(kKnownCertEntryFields, name); }
consteval const FieldLayout& Variable_Field(std::string_view name) { return Find_Field(kVariableEntryFields, name); }

// The known-certificate table is in the block only while TLS and the restriction are both on.
bool Known_Cert_Table_Included(const TIEC61850& block);

// First pass: gives every text its device address for a block starting at `base`, sets the length
// fields from the texts, and returns the block's size in bytes.
uint64_t Layout_IEC61850_Block(TIEC61850& block, uint32_t base);

// Lays the block out for `base`, then writes it into bank2 from offset `start` (the buffer grows to
// hold it) and returns the offset just after it. A block larger than `limit` bytes is refused with
// BankCapacityError naming both sizes, before anything is written.
size_t Build_IEC61850_Block(Bytes& bank2, size_t start, uint32_t base, TIEC61850& block, size_t limit);

}  // namespace cs
