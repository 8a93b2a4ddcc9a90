#include "image/compile_check.h"

#include "comm/par_gen.h"
#include "comm/par_gen_check.h"
#include "foundation/file_read.h"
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
        return Message{1057, file.filename().string(), 1058, std::to_string(capacity), 1059};
    Read_Table(table, file);
    return Gap_Failure(table);
}

}  // namespace

std::optional<Message> Check_Compiled_Files(const ProjectFiles& files, MissingFile missing) {
    if (missing == MissingFile::CheckDefaults || Project_File_Exists(files.ParGen))
        if (std::optional<Message> failure = Controllo_Dati(Load_ParGen(files.ParGen))) return failure;

    if (Project_File_Exists(files.IEC61850_Variables)) {
        const TableSchema schema = Iec61850_Variables_Schema();
        TableData table(schema);
        if (std::optional<Message> failure = Check_Table_File(files.IEC61850_Variables, schema, table)) return failure;
        if (std::optional<Message> failure = Controllo_Dati_Iec61850(table.Grid(0))) return failure;
    }
    if (Project_File_Exists(files.TLS_Known_Cert)) {
        const TableSchema schema = TLS_Known_Cert_Schema();
        TableData table(schema);
        if (std::optional<Message> failure = Check_Table_File(files.TLS_Known_Cert, schema, table)) return failure;
    }
    return std::nullopt;
}

bool Has_None_Of_The_Compiled_Files(const ProjectFiles& files) {
    return !Project_File_Exists(files.ParGen) && !Project_File_Exists(files.IEC61850_Variables) &&
           !Project_File_Exists(files.TLS_Known_Cert);
}

}  // namespace cs
