#pragma once
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/shared_state.h"

namespace cs {

// The commissioning report of a configuration: what was loaded into a device, printed so that it can be
// identified later. Built here without Qt as plain sections; report_pdf lays it out on pages.

struct ReportTable {
    std::vector<std::string> header{};
    std::vector<std::vector<std::string>> rows{};
    int fixedColumn = -1;  // a column shown in a fixed-width font (digests), or none
};

struct ReportSection {
    enum class Kind { Fields, Table, DataMap };
    Kind kind = Kind::Fields;
    std::string title{};
    std::vector<std::pair<std::string, std::string>> fields{};  // caption, value
    ReportTable table{};
    std::string note{};  // under the title or the table: an empty table, a part not available
};

struct CommissioningReport {
    std::string title;
    std::vector<std::pair<std::string, std::string>> heading;  // configurator, date, configuration
    std::vector<ReportSection> sections;
};

// What the TLS inspection reads from a certificate's text; nullopt when it cannot read it.
struct CertificateSummary {
    std::string subject;
    std::string validity;
};
using CertificateInspector = std::function<std::optional<CertificateSummary>(const std::string& certificate)>;

// The TLS inspection's reading, judged at the time now: the subject and key of the first certificate,
// its validity dates and the inspection's warnings, each on a line of its own.
CertificateInspector Tls_Certificate_Inspector(const TextTable& texts, std::time_t now);

// The report of the state's open configuration, in the loaded language. The banks are compiled from the
// project files (nothing is written) and identified by SHA-256; without an inspector the certificates
// show their first line and size. Throws UserError when a project file is not well-formed.
CommissioningReport Build_Commissioning_Report(const SharedState& state, const std::string& date,
                                               const CertificateInspector& inspect = {});

}  // namespace cs
