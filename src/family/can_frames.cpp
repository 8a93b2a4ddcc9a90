/*
 * Checks the enabled rows of a CAN frame grid whose columns and texts come from a CanFrameLayout,
 * so one routine serves any grid laid out that way. It stops at the first failing row and returns
 * that row's single message.
 */
#include "family/can_frames.h"

#include "family/choice_check.h"
#include "family/frame_checks.h"
#include "foundation/helpers.h"

namespace cs {
namespace {

// Order: frame type, COB-ID range for that type, length 1 to 8, time, then the eight byte
// positions.
std::optional<Message> Check_Row(const GridData& grid, int row, const CanFrameLayout& at) {
    const std::string type = Trim(grid.Text(row, at.typeColumn));
    if (!Is_Choice(type, kCanTypes)) return Row_Error(at.prefix, row, at.typeText);
    // Any valid type other than the 11-bit one is handled as 29-bit.
    const bool elevenBits = type == kCan11Bits;
    if (elevenBits && !Id_Cell_In_Range(grid, row, at.cobIdColumn, 0, kCan11BitsLastId))
        return Row_Error(at.prefix, row, at.cobId11Text);
    if (!elevenBits && !Id_Cell_In_Range(grid, row, at.cobIdColumn, 0, kCan29BitsLastId))
        return Row_Error(at.prefix, row, at.cobId29Text);
    if (!Cell_In_Range(grid, row, at.dimColumn, 1, 8)) return Row_Error(at.prefix, row, at.dimText);
    if (!Cell_In_Range(grid, row, at.timeColumn, 0, kCanTimeLimitMs)) return Row_Error(at.prefix, row, at.timeText);
    if (const std::optional<int> bad = First_Bad_Position(grid, row, at.byte1Column, 8, /*skipUnused=*/true)) {
        // A bad first byte gets its own text; a later byte n gets orNoneText + n, and orNoneText
        // is added as a further part.
        Message message = Row_Position_Error(at.prefix, row, *bad == 0 ? at.byte1Text : at.orNoneText + *bad);
        message.parts.emplace_back(at.orNoneText);
        return message;
    }
    return std::nullopt;
}

}  // namespace

std::optional<Message> Check_CAN_Frames(const GridData& grid, const CanFrameLayout& layout) {
    const int rows = grid.Saved_Row_Count();
    // Rows are 1-based up to the saved count; unticked rows are skipped whatever they hold.
    for (int row = 1; row <= rows; ++row) {
        if (!Cell_Ticked(grid, row, layout.enableColumn)) continue;
        if (std::optional<Message> failure = Check_Row(grid, row, layout)) return failure;
    }
    return std::nullopt;
}

}  // namespace cs
