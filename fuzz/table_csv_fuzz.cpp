// CSV import over every schema: the first byte picks the schema and its grid, the rest is the file.
// Importing never crashes and leaves the grid as it was when it refuses; what it took exports and imports
// again to the same table.
#include <cstdlib>
#include <string_view>

#include "all_table_schemas.h"
#include "tables/table_csv.h"
#include "tables/table_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::vector<cs::TableSchema> schemas = cs::fuzz::All_Table_Schemas();
    if (size == 0) return 0;
    const cs::TableSchema& schema = schemas[data[0] % schemas.size()];
    const size_t grid = (data[0] / schemas.size()) % schema.grids.size();
    const std::string_view csv(reinterpret_cast<const char*>(data + 1), size - 1);
    cs::TableData table(schema);
    const std::string before = cs::Table_To_Xml(table);
    try {
        cs::Grid_From_Csv(table.Grid(grid), csv);
    } catch (const cs::CsvError&) {
        if (cs::Table_To_Xml(table) != before) std::abort();
        return 0;
    }
    const std::string imported = cs::Table_To_Xml(table);
    cs::TableData again(schema);
    cs::Grid_From_Csv(again.Grid(grid), cs::Grid_To_Csv(table.Grid(grid), data[0] & 1 ? ';' : ','));
    if (cs::Table_To_Xml(again) != imported) std::abort();
    return 0;
}
