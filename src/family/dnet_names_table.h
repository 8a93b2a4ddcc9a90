#pragma once
#include <optional>

#include "foundation/message.h"
#include "tables/table_data.h"

namespace cs {

// The names shown for the DeviceNet slaves (DNETM_Names.xml): up to 64 rows of MAC ID and name.
TableSchema DNet_Names_Schema();

// Every saved row: an ID from 0 to 63, each ID once; the first failure as text 3023 + row + the check's text.
std::optional<Message> DNet_Names_Check(const TableData& table);

}  // namespace cs
