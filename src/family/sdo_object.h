#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/message.h"
#include "tables/table_data.h"

namespace cs {

// What the CANopen SDO tables share: an object named by Index and SubIndex (three columns in a row: Index,
// SubIndex, NByte), N Byte 1, 2 or 4, and one position of the data array per byte of the object.
inline const std::vector<std::string> kSdoByteCounts{"1", "2", "4"};

struct SdoObjectTexts {
    int index, subIndex, nByte;
};

// Index firstIndex to lastIndex, SubIndex 0 to 255, N Byte 1, 2 or 4.
std::optional<Message> Check_SDO_Object(const GridData& grid, int row, int indexColumn, int64_t firstIndex,
                                        int64_t lastIndex, int prefix, const SdoObjectTexts& texts);
// Address Byte1 up to Byte<N Byte> each a position of the data array; the message of byte k is
// address1Text + k - 1 followed by the last position.
std::optional<Message> Check_SDO_Addresses(const GridData& grid, int row, int nByteColumn, int address1Column,
                                           int prefix, int address1Text);

}  // namespace cs
