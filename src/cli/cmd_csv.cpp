// export PROJECT_DIR TABLE [--section NAME] [--separator ,|;|tab] and import PROJECT_DIR TABLE FILE.csv
// [--section NAME]: one grid of a project table as CSV, and back. Import replaces the grid's rows, runs the
// table's checks as its window's OK does and only then writes the table file.
#include <algorithm>
#include <optional>
#include <ostream>

#include "cli/commands.h"
#include "family/dnet_offset_table.h"
#include "family/project_tables.h"
#include "foundation/file_read.h"
#include "foundation/helpers.h"
#include "foundation/path_text.h"
#include "foundation/user_error.h"
#include "tables/table_csv.h"
#include "tables/table_file.h"

namespace cs::cli {
namespace {

// These usage texts are also printed by Run_Offsets, whose requests share these command lines.
constexpr const char* kExportUsage =
    "usage: cs40518-cli export PROJECT_DIR TABLE [--section NAME] [--separator ,|;|tab]\n";
constexpr const char* kImportUsage = "usage: cs40518-cli import PROJECT_DIR TABLE FILE.csv [--section NAME]\n";

// The DeviceNet offsets hold one grid per slave and direction, named by --section "<slave ID>/ByteIN" or
// "<slave ID>/ByteOUT", with one line per byte of the slave.
constexpr const char* kOffsetsTable = "DNETM_DefOff";

// Arguments of export and import: the words without a leading -- in their order, the last
// --section value, and a separator only when one was named.
struct CsvRequest {
    std::vector<std::string> positional;
    std::string section;
    std::optional<char> separator;
};

// Accepts a literal tab as well as the word tab; any other name yields nullopt, which Parse turns
// into a usage error.
std::optional<char> Separator_Named(const std::string& name) {
    if (name == ",") return ',';
    if (name == ";") return ';';
    if (name == "tab" || name == "\t") return '\t';
    return std::nullopt;
}

// Options may stand anywhere among the positional words. --section or --separator as the last
// argument has no value and so falls into the unknown-option case, and --separator is refused
// outright for import, where allowSeparator is false.
std::optional<CsvRequest> Parse(const std::vector<std::string>& args, bool allowSeparator) {
    CsvRequest request;
    for (size_t i = 0; i < args.size(); ++i) {
        const bool hasValue = i + 1 < args.size();
        if (args[i] == "--section" && hasValue) {
            request.section = args[++i];
        } else if (args[i] == "--separator" && hasValue && allowSeparator) {
            request.separator = Separator_Named(args[++i]);
            if (!request.separator) return std::nullopt;
        } else if (args[i].starts_with("--")) {
            return std::nullopt;
        } else {
            request.positional.push_back(args[i]);
        }
    }
    return request;
}

// The project's table and the index of its grid; nullopt after saying why.
struct ChosenGrid {
    ProjectTable table;
    size_t grid = 0;
};

// Points the shared state at the project before listing tables, since Project_Tables and each
// table's empty() take that state.
std::optional<ChosenGrid> Choose(CliContext& context, const std::filesystem::path& project, const std::string& name,
                                 const std::string& section) {
    if (!Check_Project_Folder(context, project)) return std::nullopt;
    context.state.Project_Path = project;
    context.state.Set_Files();
    std::vector<ProjectTable> tables = Project_Tables(context.state);
    const auto table =
        std::find_if(tables.begin(), tables.end(), [&](const ProjectTable& t) { return t.name == name; });
    if (table == tables.end()) {
        context.err << "No table " << name << "; the tables are:";
        for (const ProjectTable& t : tables) context.err << " " << t.name;
        // The DeviceNet offsets are not among the project tables but are handled by Run_Offsets,
        // so they are added to the list of names.
        context.err << " " << kOffsetsTable;
        context.err << "\n";
        return std::nullopt;
    }
    // An empty table is built only to read its schema's grid list.
    const TableData empty = table->empty(context.state);
    const std::vector<GridSchema>& grids = empty.schema->grids;
    // A table with a single grid needs no --section, but a section that is given must match a
    // grid's name even then; a table of several grids always needs it.
    if (section.empty() && grids.size() == 1) return ChosenGrid{*table, 0};
    for (size_t i = 0; i < grids.size(); ++i)
        if (!section.empty() && grids[i].section == section) return ChosenGrid{*table, i};
    context.err << (section.empty() ? "Name one grid of " + name + " with --section:"
                                    : "No section " + section + " in " + name + "; its sections are:");
    for (const GridSchema& grid : grids) context.err << " " << grid.section;
    context.err << "\n";
    return std::nullopt;
}

// The arguments read, the grid found and its table read from the file (the other grids as the file holds
// them); nullopt after saying why. A file that is not well-formed is bad input, told by the caller.
struct OpenedGrid {
    CsvRequest request;
    ChosenGrid chosen;
    TableData table;
};

// positional is 2 for export (project, table) and 3 for import (plus the CSV file). The whole
// table is read from its file so that writing it back keeps the grids the CSV did not touch.
std::optional<OpenedGrid> Open_Grid(CliContext& context, const std::vector<std::string>& args, size_t positional,
                                    bool allowSeparator, const char* usage) {
    std::optional<CsvRequest> request = Parse(args, allowSeparator);
    if (!request || request->positional.size() != positional) {
        context.err << usage;
        return std::nullopt;
    }
    std::optional<ChosenGrid> chosen =
        Choose(context, Path_From_Utf8(request->positional[0]), request->positional[1], request->section);
    if (!chosen) return std::nullopt;
    TableData table = chosen->table.empty(context.state);
    Read_Table(table, chosen->table.file);
    return OpenedGrid{std::move(*request), std::move(*chosen), std::move(table)};
}

// One node's offsets shown in the grid schema of a single node, with the node and grid indices
// needed to copy an imported grid back into the whole table.
struct OffsetsGrid {
    DefOffsetTable table;
    size_t node = 0;
    size_t grid = 0;
    TableData shown{Def_Offset_Grid_Schema()};
};

std::optional<OffsetsGrid> Open_Offsets(CliContext& context, const CsvRequest& request) {
    const std::filesystem::path project = Path_From_Utf8(request.positional[0]);
    if (!Check_Project_Folder(context, project)) return std::nullopt;
    context.state.Project_Path = project;
    context.state.Set_Files();
    OffsetsGrid opened;
    // The slaves listed in the network file decide the nodes, and the offsets file then fills
    // them.
    opened.table = Empty_Def_Offset(Read_DNet_Slaves(context.state.Files.In(DNETM_Net_File)));
    Read_Def_Offset(opened.table, context.state.Files.In(DNETM_DefOff_File));
    std::vector<std::string> sections;
    for (size_t node = 0; node < opened.table.size(); ++node)
        for (size_t grid = 0; grid < opened.shown.grids.size(); ++grid) {
            // Builds names such as 5/ByteIN for slave 5 and shows the node only on the first
            // match. With no --section no name can match, so the loop ends with every name
            // collected for the error listing.
            sections.push_back(opened.table[node].slave.id + "/" + opened.shown.Grid(grid).Schema().section);
            if (sections.back() != request.section) continue;
            opened.node = node;
            opened.grid = grid;
            Show_Node(opened.table[node], opened.shown);
            return opened;
        }
    const std::string name = kOffsetsTable;
    context.err << (request.section.empty() ? "Name one grid of " + name + " with --section:"
                                            : "No section " + request.section + " in " + name + "; its sections are:");
    for (const std::string& section : sections) context.err << " " << section;
    context.err << "\n";
    return std::nullopt;
}

// Fills the grid from the file; false after reporting a faulty file. Ignored columns are told on stderr.
bool Fill_From_Csv(CliContext& context, const std::string& csvFile, GridData& grid, CsvRows rows, int& filled) {
    const TextTable& texts = context.state.Text_Table;
    CsvImport imported;
    // A CsvError is reported with the file name as given and leaves filled untouched; other
    // exceptions reach main's handlers.
    try {
        imported = Grid_From_Csv(grid, Read_Whole_File(Path_From_Utf8(csvFile)), rows);
    } catch (const CsvError& error) {
        context.err << csvFile << ": " << error.User_Message().Render(texts) << "\n";
        return false;
    }
    // Columns the grid does not have are named on stderr, comma-separated, but they do not stop
    // the import.
    if (!imported.ignoredColumns.empty()) {
        context.err << texts[1186];
        for (size_t i = 0; i < imported.ignoredColumns.size(); ++i)
            context.err << (i ? ", " : "") << imported.ignoredColumns[i];
        context.err << "\n";
    }
    filled = imported.rows;
    return true;
}

int Export_Offsets(CliContext& context, const CsvRequest& request) {
    const std::optional<OffsetsGrid> opened = Open_Offsets(context, request);
    if (!opened) return kExitBadInput;
    // Without --separator, the separator is chosen from the decimal separator that
    // Get_Decimal_Separator reports.
    const char separator = request.separator.value_or(Csv_Separator_For(Get_Decimal_Separator()));
    context.out << Grid_To_Csv(opened->shown.Grid(opened->grid), separator, CsvRows::Every);
    return kExitOk;
}

int Import_Offsets(CliContext& context, const CsvRequest& request) {
    std::optional<OffsetsGrid> opened = Open_Offsets(context, request);
    if (!opened) return kExitBadInput;
    int rows = 0;
    // Offsets are filled with CsvRows::Every, where the project tables' import uses
    // CsvRows::Saved.
    if (!Fill_From_Csv(context, request.positional[2], opened->shown.Grid(opened->grid), CsvRows::Every, rows))
        return kExitFailed;
    // The edited grid is copied back into its node before the check, so Def_Offset_Check sees the
    // whole table with the new rows; on failure nothing is written.
    Take_Node(opened->shown, opened->table[opened->node]);
    if (const std::optional<Message> failure = Def_Offset_Check(opened->table)) {
        context.err << failure->Render(context.state.Text_Table) << "\n";
        return kExitFailed;
    }
    const std::filesystem::path file = context.state.Files.In(DNETM_DefOff_File);
    try {
        Write_Def_Offset(opened->table, file);
    } catch (const UserError& error) {
        context.err << error.what() << "\n";
        return kExitFailed;
    }
    context.out << Utf8_From_Path(file) << ": " << rows << " rows\n";
    return kExitOk;
}

// The offsets when the arguments name them: the exit code of their command.
std::optional<int> Run_Offsets(CliContext& context, const std::vector<std::string>& args, bool exporting) {
    const std::optional<CsvRequest> request = Parse(args, exporting);
    // nullopt means the request is not for the offsets, including when it does not parse. The
    // caller then takes the ordinary path, which reports the usage.
    if (!request || request->positional.size() < 2 || request->positional[1] != kOffsetsTable) return std::nullopt;
    // Export needs the project and the table, and import also needs the CSV file.
    if (request->positional.size() != (exporting ? 2u : 3u)) {
        context.err << (exporting ? kExportUsage : kImportUsage);
        return kExitBadInput;
    }
    return exporting ? Export_Offsets(context, *request) : Import_Offsets(context, *request);
}

}  // namespace

int Run_Export(CliContext& context, const std::vector<std::string>& args) {
    // The offsets are tried first because they are not a project table and Choose would refuse
    // them.
    if (const std::optional<int> offsets = Run_Offsets(context, args, true)) return *offsets;
    const std::optional<OpenedGrid> opened = Open_Grid(context, args, 2, true, kExportUsage);
    if (!opened) return kExitBadInput;
    const char separator = opened->request.separator.value_or(Csv_Separator_For(Get_Decimal_Separator()));
    // Project tables are exported with Grid_To_Csv's default row choice, while the offsets are
    // exported with every row.
    context.out << Grid_To_Csv(opened->table.Grid(opened->chosen.grid), separator);
    return kExitOk;
}

int Run_Import(CliContext& context, const std::vector<std::string>& args) {
    if (const std::optional<int> offsets = Run_Offsets(context, args, false)) return *offsets;
    std::optional<OpenedGrid> opened = Open_Grid(context, args, 3, false, kImportUsage);
    if (!opened) return kExitBadInput;
    const ProjectTable& target = opened->chosen.table;
    TableData& table = opened->table;
    int rows = 0;
    if (!Fill_From_Csv(context, opened->request.positional[2], table.Grid(opened->chosen.grid), CsvRows::Saved, rows))
        return kExitFailed;
    // A failing check exits before Write_Table, so the file on disk is left as it was.
    if (const std::optional<Message> failure = target.check(table)) {
        context.err << failure->Render(context.state.Text_Table) << "\n";
        return kExitFailed;
    }
    try {
        Write_Table(table, target.file);
    } catch (const UserError& error) {
        context.err << error.what() << "\n";
        return kExitFailed;
    }
    // The reported count is the number of rows Grid_From_Csv filled.
    context.out << Utf8_From_Path(target.file) << ": " << rows << " rows\n";
    return kExitOk;
}

}  // namespace cs::cli
