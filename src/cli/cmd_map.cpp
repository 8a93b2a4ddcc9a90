// map PROJECT_DIR [--json]: which variable holds which byte of the converter's data array, with the
// overlaps, overruns and shared bytes, and the free ranges. Exit 1 when a variable overlaps another or runs
// past the array's end.
#include <filesystem>
#include <ostream>
#include <string>

#include "cli/commands.h"
#include "foundation/path_text.h"
#include "foundation/project_files.h"
#include "image/data_map_rows.h"

namespace cs::cli {
namespace {

// A single byte prints as one number and a span as first-last; for example (4, 4) gives "4" and
// (4, 7) gives "4-7".
std::string Range_Text(int64_t first, int64_t last) {
    return first == last ? std::to_string(first) : std::to_string(first) + "-" + std::to_string(last);
}

// Joins the row numbers with ", ", so {3, 5, 9} gives "3, 5, 9"; an empty list gives an empty
// string.
std::string Rows_Text(const std::vector<int>& rows) {
    std::string text;
    for (const int row : rows) text += (text.empty() ? "" : ", ") + std::to_string(row);
    return text;
}

// An empty type is shown as Int, and the bit appears only when the optional holds one. For
// example, row 4 named Speed with no type and no bit gives "row 4  Speed (Int, read/write)".
std::string Variable_Text(const MapVariable& var) {
    std::string text =
        "row " + std::to_string(var.row) + "  " + var.name + " (" + (var.type.empty() ? "Int" : var.type);
    if (var.bit) text += ", bit " + std::to_string(*var.bit);
    return text + (var.readOnly ? ", read only)" : ", read/write)");
}

void Print_Text(std::ostream& out, const DataMap& map) {
    out << "Data array: " << map.size << " bytes, " << map.variables.size() << " variables\n";
    for (const MapVariable& var : map.variables) {
        // The range column is padded to 12 characters, and a longer range still gets one space.
        // For example, "10-13" is 5 characters and gets 7 spaces.
        const std::string range = var.Holds_Bytes() ? Range_Text(var.first, var.last) : "(no bytes)";
        out << "  " << range << std::string(range.size() < 12 ? 12 - range.size() : 1, ' ') << Variable_Text(var)
            << "\n";
    }
    out << "Findings:" << (map.findings.empty() ? " none" : "") << "\n";
    // Each finding's kind name is padded to 9 columns, followed by its rows and the byte range
    // they share.
    for (const MapFinding& finding : map.findings)
        out << "  " << Finding_Kind_Name(finding.kind)
            << std::string(9 - std::string(Finding_Kind_Name(finding.kind)).size(), ' ')
            << (finding.rows.size() == 1 ? "row " : "rows ") << Rows_Text(finding.rows) << "  bytes "
            << Range_Text(finding.first, finding.last) << "\n";
    // Disabled variables hold no bytes in the array, so they are listed without a range.
    if (!map.notCompiled.empty()) {
        out << "Not compiled (disabled):\n";
        for (const MapVariable& var : map.notCompiled) out << "  " << Variable_Text(var) << "\n";
    }
    out << "Free:" << (map.free.empty() ? " none" : "") << "\n";
    // Free ranges are inclusive, so 20-31 prints as 12 bytes.
    for (const ByteRange& range : map.free)
        out << "  " << Range_Text(range.first, range.last) << "  (" << range.last - range.first + 1 << " bytes)\n";
}

}  // namespace

int Run_Map(CliContext& context, const std::vector<std::string>& args) {
    // --json is recognised only as the second argument, after the project folder.
    const bool json = args.size() == 2 && args[1] == "--json";
    // Usage is printed when there is no argument, when there are more than two, or when the second
    // is not --json.
    if (args.empty() || args.size() > 2 || (args.size() == 2 && !json)) {
        context.err << "usage: cs40518-cli map PROJECT_DIR [--json]\n";
        return kExitBadInput;
    }
    const std::filesystem::path project = Path_From_Utf8(args[0]);
    if (!Check_Project_Folder(context, project)) return kExitBadInput;
    // A file that is not well-formed throws UserError naming it (exit 2).
    const DataMap map = Data_Map_Of_File(Make_Project_Files(project).IEC61850_Variables);
    if (json)
        context.out << Data_Map_Json(map);
    else
        Print_Text(context.out, map);
    // The map is printed in full either way; overlaps or overruns only change the exit code to 1.
    return map.Has_Faults() ? kExitFailed : kExitOk;
}

}  // namespace cs::cli
