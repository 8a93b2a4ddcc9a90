#pragma once
#include <optional>
#include <string>
#include <vector>

#include "foundation/message.h"
#include "tables/table_data.h"

namespace cs {

// The two CAN frame formats; a row must name one of them.
inline const std::string kCan11Bits = "2.0A (11 bits)";
inline const std::string kCan29Bits = "2.0B (29 bits)";
inline const std::vector<std::string> kCanTypes{kCan11Bits, kCan29Bits};

inline constexpr int kCan11BitsLastId = 2047;
inline constexpr int kCan29BitsLastId = 0x1FFFFFFF;
inline constexpr int kCanTimeLimitMs = 100000000;

// Where a CAN frame table keeps its columns and texts. The eight byte columns follow one another; the
// message of byte k > 1 is orNoneText + k - 1, the one of byte 1 is byte1Text.
struct CanFrameLayout {
    int enableColumn, cobIdColumn, typeColumn, dimColumn, timeColumn, byte1Column;
    int prefix, typeText, cobId11Text, cobId29Text, dimText, timeText, byte1Text, orNoneText;
};

// The checks both CAN windows share, on the enabled rows among the saved ones: the frame type chosen
// (before the CobID, whose range it sets), CobID by frame type,
// Dimension 1 to 8, the time 0 to 100000000 ms, each filled-in byte a position of the data array or "None".
std::optional<Message> Check_CAN_Frames(const GridData& grid, const CanFrameLayout& layout);

}  // namespace cs
