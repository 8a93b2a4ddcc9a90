#pragma once
#include <optional>

#include "foundation/message.h"
#include "tables/table_data.h"

namespace cs {

// Whether the row holds anything: a key, or a stored cell that is not blank and differs from a freshly
// inserted row's.
bool Row_Holds_Data(const GridData& grid, int row);

// A table is saved up to the first row with a blank key. While such a row has rows holding data below it,
// saving would drop them: the first such blank row, as "Error row N!! ..." (after the page's caption when
// the table has pages), or nothing when every row that holds data would be saved.
std::optional<Message> Gap_Failure(const TableData& table);

}  // namespace cs
