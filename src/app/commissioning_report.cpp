/*
 * Builds the commissioning report for the open project: a heading, then sections for the general
 * parameters, the IEC 61850 variables, the known TLS certificates, a data map note and the two
 * compiled banks. Each section is read or compiled again from the project files. Titles and
 * headers are taken from the text table by number. Certificate rows are summarised through an
 * optional inspector, which Tls_Certificate_Inspector builds from the TLS inspection.
 */
#include "app/commissioning_report.h"

#include "comm/par_gen.h"
#include "comm/par_gen_listing.h"
#include "comm/tls_inspect.h"
#include "foundation/file_read.h"
#include "foundation/path_text.h"
#include "foundation/sha256.h"
#include "foundation/user_error.h"
#include "image/banks.h"
#include "tables/iec61850_variables.h"
#include "tables/table_file.h"
#include "tables/tls_known_cert.h"

namespace cs {
namespace {

ReportSection Parameter_Section(const TextTable& texts, const ParGen& parameters) {
    // Each panel gives a heading row with an empty value, followed by its values indented four
    // spaces; a masked value that is empty shows texts[2010] instead of a blank.
    ReportSection section{.title = texts[2004]};
    for (const ParGenListedPanel& panel : List_ParGen(parameters, texts[2011], texts[2012])) {
        section.fields.emplace_back(texts[panel.caption], "");  // a panel's caption heads its values
        for (const ParGenListedValue& value : panel.values)
            section.fields.emplace_back("    " + texts[value.caption],
                                        value.masked && value.value.empty() ? texts[2010] : value.value);
    }
    section.note = texts[2035];
    return section;
}

// A grid's saved rows under its column titles, each cell as its file holds it.
ReportTable Grid_Table(const TextTable& texts, const GridData& grid) {
    ReportTable table;
    // Column 0 always heads the row numbers. Other columns appear only when they have a file
    // attribute, the same test the cells use, so headers and cells stay aligned.
    table.header.push_back(texts[grid.Column(0).header]);
    for (int col = 1; col < grid.Column_Count(); ++col)
        if (!grid.Column(col).attribute.empty()) table.header.push_back(texts[grid.Column(col).header]);
    // Covers only the saved rows, 1 to Saved_Row_Count; with none, the table has a header and no
    // rows.
    for (int row = 1; row <= grid.Saved_Row_Count(); ++row) {
        std::vector<std::string> cells{std::to_string(row)};
        for (int col = 1; col < grid.Column_Count(); ++col)
            if (!grid.Column(col).attribute.empty()) cells.push_back(Cell_Attribute_Value(grid, row, col));
        table.rows.push_back(std::move(cells));
    }
    return table;
}

ReportSection Variables_Section(const TextTable& texts, const ProjectFiles& files) {
    TableData variables(Iec61850_Variables_Schema());
    Read_Table(variables, files.IEC61850_Variables);
    ReportSection section{.kind = ReportSection::Kind::Table, .title = texts[2005]};
    section.table = Grid_Table(texts, variables.Grid(0));
    if (section.table.rows.empty()) section.note = texts[2013];
    return section;
}

ReportSection Certificates_Section(const TextTable& texts, const ProjectFiles& files,
                                   const CertificateInspector& inspect) {
    TableData certificates(TLS_Known_Cert_Schema());
    Read_Table(certificates, files.TLS_Known_Cert);
    const GridData& grid = certificates.Grid(0);
    ReportSection section{.kind = ReportSection::Kind::Table, .title = texts[2006]};
    section.table.header = {texts[814], texts[815], texts[817], texts[2014], texts[2015]};
    // Without an inspector the last two columns change meaning: a text summary and the
    // certificate's size replace subject and validity.
    if (!inspect) section.table.header = {texts[814], texts[815], texts[817], texts[2016], texts[2017]};
    for (int row = 1; row <= grid.Saved_Row_Count(); ++row) {
        const std::string& certificate = grid.Text(row, kCertCertificate);
        std::vector<std::string> cells{std::to_string(row), Cell_Attribute_Value(grid, row, kCertEnable),
                                       grid.Text(row, kCertMnemonic)};
        if (inspect) {
            // A certificate the inspector cannot read still gets a row, with texts[2036] as its
            // subject and the plain text summary as its validity.
            const std::optional<CertificateSummary> summary = inspect(certificate);
            cells.push_back(summary ? summary->subject : texts[2036]);
            cells.push_back(summary ? summary->validity : Long_Text_Summary(certificate));
        } else {
            const std::string summary = Long_Text_Summary(certificate);
            // Keeps the summary up to its last " ("; if there is none, rfind gives npos and the
            // whole summary stays.
            cells.push_back(summary.substr(0, summary.rfind(" (")));
            // The length in characters, so a 1200-character PEM gives "1200" followed by
            // texts[2018].
            cells.push_back(std::to_string(certificate.size()) + texts[2018]);
        }
        section.table.rows.push_back(std::move(cells));
    }
    if (section.table.rows.empty()) section.note = texts[2013];
    return section;
}

std::string On_Disk_State(const TextTable& texts, const std::filesystem::path& file, const Bytes& compiled) {
    // A missing file gives texts[2024]. Otherwise the whole file is compared with the compiled
    // bank: equal gives texts[2022], any difference texts[2023].
    if (!Project_File_Exists(file)) return texts[2024];
    const std::string onDisk = Read_Whole_File(file);
    return onDisk == std::string(compiled.begin(), compiled.end()) ? texts[2022] : texts[2023];
}

ReportSection Banks_Section(const TextTable& texts, const SharedState& state) {
    ReportSection section{.kind = ReportSection::Kind::Table, .title = texts[2008]};
    section.table.header = {texts[2020], texts[2025], texts[2021], texts[2037]};
    // Column 2 holds the SHA-256 hex of each bank.
    section.table.fixedColumn = 2;
    CompiledBanks banks;
    // Only a capacity error becomes a note; any other error from compiling leaves this function.
    try {
        banks = Compile_Banks(state.Files);
    } catch (const BankCapacityError& error) {  // the contents do not fit the device: nothing to identify
        section.note = texts[2034] + error.what();
        return section;
    }
    // Bank 1 comes first, then bank 2, each paired with the file it is written to in the project
    // folder.
    const std::pair<const Bytes*, std::filesystem::path> files[] = {{&banks.bank1, Bank1_File(state.Project_Path)},
                                                                    {&banks.bank2, Bank2_File(state.Project_Path)}};
    for (const auto& [bytes, file] : files)
        section.table.rows.push_back(
            {Utf8_From_Path(file.filename()), std::to_string(bytes->size()),
             Sha256_Hex(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size())),
             On_Disk_State(texts, file, *bytes)});
    return section;
}

}  // namespace

CertificateInspector Tls_Certificate_Inspector(const TextTable& texts, std::time_t now) {
    // The text table is captured by reference, so it must outlive the returned inspector; now is
    // copied.
    return [&texts, now](const std::string& pem) -> std::optional<CertificateSummary> {
        const tls::CertificateField field = tls::Inspect_Certificates(pem, now);
        // An empty chain means nothing could be read, and the certificate section then shows
        // texts[2036].
        if (field.chain.empty()) return std::nullopt;
        const tls::Certificate& first = field.chain.front();
        CertificateSummary summary{
            .subject = first.subject + "\n" + first.publicKey,
            .validity = tls::Utc_Date(first.notBefore) + " \u2013 " + tls::Utc_Date(first.notAfter)};
        // Each finding goes on its own line under the date range.
        for (const tls::Finding& finding : field.findings) summary.validity += "\n" + tls::Finding_Line(finding, texts);
        return summary;
    };
}

CommissioningReport Build_Commissioning_Report(const SharedState& state, const std::string& date,
                                               const CertificateInspector& inspect) {
    const TextTable& texts = state.Text_Table;
    CommissioningReport report;
    report.title = texts[2000];
    report.heading = {
        {texts[2001], std::string(SW_Code) + " " + SW_Version}, {texts[2002], date}, {texts[2003], state.Project_Name}};
    // Sections appear in this fixed order; the data map section carries only its title and note.
    report.sections.push_back(Parameter_Section(texts, Load_ParGen(state.Files.ParGen)));
    report.sections.push_back(Variables_Section(texts, state.Files));
    report.sections.push_back(Certificates_Section(texts, state.Files, inspect));
    report.sections.push_back(
        ReportSection{.kind = ReportSection::Kind::DataMap, .title = texts[2007], .note = texts[2019]});
    report.sections.push_back(Banks_Section(texts, state));
    return report;
}

}  // namespace cs
