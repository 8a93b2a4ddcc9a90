/*
 * Builds the list of window entries once and answers lookups over it. Make_Registry lists this
 * model's windows, with their files, checks and steps, and then appends the family's tables.
 * Window_Entry finds an entry by name. Project_File_Entries keeps only the entries that have a
 * file and orders them by main-window step.
 */
#include "family/window_registry.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

#include "family/family_tables.h"
#include "image/compile_check.h"
#include "tables/iec61850_variables.h"
#include "tables/tls_known_cert.h"

namespace cs {
namespace {

// Adapts a check that needs only the file to validate's signature by ignoring the shared state, so
// one template instance serves each file check.
template <std::optional<Message> (*Check)(const std::filesystem::path&)>
std::optional<Message> Check_File(const SharedState&, const std::filesystem::path& file) {
    return Check(file);
}

std::vector<WindowEntry> Make_Registry() {
    // The TLS known-certificate table passes every content check. Its file is still read and
    // checked by validate.
    std::vector<WindowEntry> entries{
        {.window = "TFNew_Project"},
        {.window = "TFOpenConf"},
        {.window = "TFSoftOptions"},
        {.window = "TFBoot"},
        {.window = "TFParGen",
         .file = ParGen_File,
         .validate = Check_File<Check_ParGen_File>,
         .step = 2,
         .compiled = true,
         .checkedWhenMissing = true},
        {.window = "TFTLS_Server_Known_Cert",
         .file = TLS_Known_Cert_File,
         .validate = Check_File<Check_TLS_Known_Cert_File>,
         .empty = [](const SharedState&) { return TableData(TLS_Known_Cert_Schema()); },
         .check = [](const TableData&) { return std::optional<Message>(); },
         .step = 4,
         .compiled = true},
        {.window = "TFIEC61850_Variables",
         .file = IEC61850_Variables_File,
         .validate = Check_File<Check_IEC61850_Variables_File>,
         .empty = [](const SharedState&) { return TableData(Iec61850_Variables_Schema()); },
         .check = [](const TableData& table) { return Controllo_Dati_Iec61850(table.Grid(0)); },
         .step = 3,
         .compiled = true},
    };
    // The family's tables come after this model's windows. Each is converted to a WindowEntry as
    // it is inserted, which keeps the order Change_Language follows.
    const std::vector<FamilyTable>& family = Family_Tables();
    entries.insert(entries.end(), family.begin(), family.end());
    return entries;
}

}  // namespace

const std::vector<WindowEntry>& Window_Registry() {
    // A function-local static, built on first use. The language makes that first build happen once
    // even when several threads call at the same time.
    static const std::vector<WindowEntry> entries = Make_Registry();
    return entries;
}

const WindowEntry& Window_Entry(std::string_view window) {
    for (const WindowEntry& entry : Window_Registry())
        if (entry.window == window) return entry;
    // Reached only when no entry's name matches. Names are compared as text, not as pointers.
    throw std::out_of_range("no window " + std::string(window) + " in the registry");
}

std::vector<const WindowEntry*> Project_File_Entries() {
    std::vector<const WindowEntry*> entries;
    for (const WindowEntry& entry : Window_Registry())
        if (entry.file) entries.push_back(&entry);
    // Step 0 means no step, so those entries sort after every stepped one. For example TFParGen
    // (2), TFTLS_Server_Known_Cert (4) and TFIEC61850_Variables (3) come out as ParGen, IEC61850,
    // TLS, followed by the entries without a step.
    const auto place = [](const WindowEntry* entry) {
        return entry->step == 0 ? std::numeric_limits<int>::max() : entry->step;
    };
    // A stable sort keeps entries with equal places in registry order, so the entries without a
    // step stay in the order they were registered.
    std::stable_sort(entries.begin(), entries.end(),
                     [&](const WindowEntry* a, const WindowEntry* b) { return place(a) < place(b); });
    return entries;
}

}  // namespace cs
