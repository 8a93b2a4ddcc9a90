#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/user_error.h"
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
    uint32_t Key_Length = 0;  // UTF-8 bytes plus 1; set by the layout from the text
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
    uint32_t Data_Type = 0;  // 4 integer, 6 float, 2 single bit
    uint32_t Position = 0;
    uint32_t Start_Bit = 0;
    uint32_t Length = 0;
    uint32_t Read_Only = 0;
    float Multiplication_Factor = 0;
    uint16_t Operation = 0;  // 1 integer to float, 2 float to integer
    uint16_t Options = 0;    // bit 0 bytes swapped, bit 1 words swapped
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

inline constexpr size_t kBlockHeaderSize = 54;
inline constexpr size_t kKnownCertEntrySize = 8;
inline constexpr size_t kVariableEntrySize = 32;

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
