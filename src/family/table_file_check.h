#pragma once
#include <filesystem>
#include <optional>

#include "foundation/message.h"
#include "foundation/shared_state.h"
#include "tables/table_file.h"
#include "tables/table_gaps.h"

namespace cs {

// A grid table's file read as its window reads it and checked as its OK button checks it (rows lost to a
// blank row first) (UserError when
// the file is not well-formed). Fits FamilyTable::validate for the windows whose check needs nothing else.
template <TableSchema (*Schema)(), std::optional<Message> (*Check)(const TableData&)>
std::optional<Message> Check_Table_File(const SharedState&, const std::filesystem::path& file) {
    TableData table(Schema());
    Read_Table(table, file);
    if (std::optional<Message> gap = Gap_Failure(table)) return gap;
    return Check(table);
}

}  // namespace cs
