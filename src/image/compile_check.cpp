#include "image/compile_check.h"

#include "comm/par_gen.h"
#include "comm/par_gen_check.h"
#include "foundation/path_text.h"
#include "image/table_readers.h"
#include "tables/iec61850_variables.h"
#include "tables/table_file.h"
#include "tables/table_gaps.h"
#include "tables/tls_known_cert.h"

namespace cs {
namespace {

// The table file as its window reads it, after the count of the rows the compiler would send; an empty row
// above rows with data is refused as the window's OK refuses it.
std::optional<Message> Check_Table_File(const std::filesystem::path& file, const TableSchema& schema,
                                        TableData& table) {
    const size_t capacity = static_cast<size_t>(schema.grids.front().dataRows);
    if (Count_Table_Rows(file) > capacity)
        return Message{1057, Utf8_From_Path(file.filename()), 1058, std::to_string(capacity), 1059};
    Read_Table(table, file);
    return Gap_Failure(table);
}

}  // namespace

std::optional<Message> Check_ParGen_File(const std::filesystem::path& file) {
    return Controllo_Dati(Load_ParGen(file));
}

std::optional<Message> Check_IEC61850_Variables_File(const std::filesystem::path& file) {
    const TableSchema schema = Iec61850_Variables_Schema();
    TableData table(schema);
    if (std::optional<Message> failure = Check_Table_File(file, schema, table)) return failure;
    return Controllo_Dati_Iec61850(table.Grid(0));
}

std::optional<Message> Check_TLS_Known_Cert_File(const std::filesystem::path& file) {
    const TableSchema schema = TLS_Known_Cert_Schema();
    TableData table(schema);
    return Check_Table_File(file, schema, table);
}

}  // namespace cs
