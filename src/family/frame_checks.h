#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/message.h"
#include "tables/table_data.h"

namespace cs {

// The CAN, CANopen, DeviceNet and J1939 tables place their bytes in the converter's internal data array,
// positions 0 to kFrameDataArrayBytes - 1, one array for the bytes received and one for those sent.
inline constexpr int kFrameDataArrayBytes = 1438;
inline constexpr int kFrameLastPosition = kFrameDataArrayBytes - 1;

// Identifiers (CAN ids, object indexes, PGNs) are often written in hexadecimal: a whole number in
// decimal as everywhere else, or "0x"/"0X" followed by hexadecimal digits. Anything else is no number.
std::optional<int64_t> Parse_Int_Or_Hex(std::string_view text);

// The cell read as a decimal number (or, for identifiers, decimal or hexadecimal) lies in [low, high].
bool Cell_In_Range(const GridData& grid, int row, int col, int64_t low, int64_t high);
bool Id_Cell_In_Range(const GridData& grid, int row, int col, int64_t low, int64_t high);

// A check box kept as text is ticked.
bool Cell_Ticked(const GridData& grid, int row, int col);

// The window's row prefix, the row number and the check's text.
Message Row_Error(int prefix, int row, int text);
// The same followed by the last position of the data array ("... between 0 and " 1437).
Message Row_Position_Error(int prefix, int row, int text);

// A grid on a tab page of its own: view ACG_<section>, page TS_<section>, rows under the element <section>.
GridSchema Page_Grid(const std::string& section, int pageCaption, int dataRows, int keyColumn);

// `count` columns <prefix>1, <prefix>2, ... holding positions of the data array, headers and hints numbered
// from firstHeader and firstHint. withNone: a pick list of "None" and "0" to the last position (the CAN
// frames); otherwise a list of the positions that also takes typed text, so a cell can be emptied.
void Append_Position_Columns(std::vector<ColumnSchema>& columns, const std::string& prefix, int count, int firstHeader,
                             int firstHint, bool withNone);

// The first of `count` position cells from `firstColumn` whose value is not a position of the data array,
// as 0 for the first cell, or nothing when all are. With skipUnused, empty cells and "None" pass.
std::optional<int> First_Bad_Position(const GridData& grid, int row, int firstColumn, int count, bool skipUnused);

// Every saved row by checkRow, in order. The rows' bytes fill the data array one after the other, so the
// byte counts of bytesColumn, summed down to each row, may not exceed it: the row that goes beyond fails
// with totalText.
std::optional<Message> Check_Packed_Rows(const GridData& grid,
                                         const std::function<std::optional<Message>(int row)>& checkRow,
                                         int bytesColumn, int prefix, int totalText);

}  // namespace cs
