// Every table file reader over every schema: the first byte picks the schema, the rest is the file.
// Reading never crashes, leaves the same cells whatever the table held before, and what was read is
// written, read and written again to the same bytes.
#include <cstdlib>
#include <string_view>

#include "all_table_schemas.h"
#include "foundation/user_error.h"
#include "tables/table_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::vector<cs::TableSchema> schemas = cs::fuzz::All_Table_Schemas();
    if (size == 0) return 0;
    const cs::TableSchema& schema = schemas[data[0] % schemas.size()];
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    cs::TableData table(schema);
    try {
        cs::Read_Table_Text(table, text, "table.xml");
    } catch (const cs::UserError&) {
        return 0;
    }
    // A read leaves the same cells whatever the table held before.
    cs::TableData used(schema);
    for (cs::GridData& grid : used.grids)
        for (int row = 1; row <= grid.Data_Rows(); ++row)
            for (int col = 0; col < grid.Column_Count(); ++col) grid.At(row, col) = cs::Cell{"held before", true, 5};
    cs::Read_Table_Text(used, text, "table.xml");
    for (size_t g = 0; g < table.grids.size(); ++g)
        for (int row = 1; row <= table.Grid(g).Data_Rows(); ++row)
            for (int col = 0; col < table.Grid(g).Column_Count(); ++col)
                if (!(used.Grid(g).At(row, col) == table.Grid(g).At(row, col))) std::abort();
    const std::string written = cs::Table_To_Xml(table);
    cs::TableData again(schema);
    cs::Read_Table_Text(again, written, "table.xml");
    if (cs::Table_To_Xml(again) != written) std::abort();
    return 0;
}
