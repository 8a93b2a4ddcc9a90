#include "family/project_tables.h"

#include "family/family_tables.h"
#include "tables/iec61850_variables.h"
#include "tables/tls_known_cert.h"

namespace cs {

std::vector<ProjectTable> Project_Tables(const SharedState& state) {
    std::vector<ProjectTable> tables{
        {"IEC61850_Variables", state.Files.IEC61850_Variables,
         [](const SharedState&) { return TableData(Iec61850_Variables_Schema()); },
         [](const TableData& table) { return Controllo_Dati_Iec61850(table.Grid(0)); }},
        {"TLS_Known_Cert", state.Files.TLS_Known_Cert,
         [](const SharedState&) { return TableData(TLS_Known_Cert_Schema()); },
         [](const TableData&) { return std::optional<Message>(); }},
    };
    for (const FamilyTable& family : Family_Tables()) {
        if (!family.empty) continue;
        const std::filesystem::path& file = state.Files.*family.file;
        tables.push_back({file.stem().string(), file, family.empty, family.check});
    }
    return tables;
}

}  // namespace cs
