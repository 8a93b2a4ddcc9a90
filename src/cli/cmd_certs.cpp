// certs PROJECT_DIR [--json]: what the project's TLS key and certificates are and whether they fit
// together, from ParGen.xml and TLS_Known_Cert.xml. Exit 1 when a finding is an error.
#include <ctime>
#include <filesystem>
#include <ostream>
#include <sstream>

#include "cli/commands.h"
#include "comm/par_gen.h"
#include "comm/tls_inspect.h"
#include "foundation/path_text.h"
#include "foundation/project_files.h"
#include "tables/table_file.h"
#include "tables/tls_known_cert.h"

namespace cs::cli {
namespace {

using namespace tls;

// Everything one run inspects: the server part is filled only when ParGen turns TLS on, and the
// known rows are filled always.
struct Report {
    bool tlsOn = false;
    ServerReport server;
    std::vector<KnownReport> known;
};

struct Located {
    std::string where;
    Finding finding;
};

// Flattens every finding into one list, each labelled with where it came from: server key first,
// then server certificate, root certificate and the known rows in order. Both printing and the
// exit code use this list.
std::vector<Located> All_Findings(const Report& report) {
    std::vector<Located> all;
    const auto add = [&all](const std::string& where, const std::vector<Finding>& findings) {
        for (const Finding& finding : findings) all.push_back({where, finding});
    };
    add("server key", report.server.key.findings);
    add("server certificate", report.server.certificate.findings);
    add("root certificate", report.server.root.findings);
    for (const KnownReport& row : report.known) add("known row " + std::to_string(row.row), row.certificate.findings);
    return all;
}

// --- JSON ------------------------------------------------------------------------------------------

std::string Json_String(std::string_view text) {
    std::string json = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            json += '\\';
            json += c;
        } else if (c == '\n') {
            json += "\\n";
        } else if (c == '\r') {
            json += "\\r";
        } else if (c == '\t') {
            json += "\\t";
        } else if (byte < 0x20) {
            static const char digits[] = "0123456789abcdef";
            json += "\\u00";
            json += digits[byte >> 4];
            json += digits[byte & 15];
        } else {
            json += c;
        }
    }
    return json + "\"";
}

std::string Json_Bool(const std::optional<bool>& value) { return value ? (*value ? "true" : "false") : "null"; }

// Leaves the object open, without its closing brace, so Json_Field can append a chain member
// before closing it.
std::string Json_Certificate(const Certificate& c) {
    return "{\"subject\": " + Json_String(c.subject) + ", \"issuer\": " + Json_String(c.issuer) +
           ", \"not_before\": " + Json_String(Utc_Date_Time(c.notBefore)) +
           ", \"not_after\": " + Json_String(Utc_Date_Time(c.notAfter)) + ", \"key\": " + Json_String(c.publicKey) +
           ", \"sha256\": " + Json_String(c.sha256);
}

// The field's first certificate; the further certificates of a chain follow in "chain".
std::string Json_Field(const CertificateField& field) {
    // An empty field prints null, and one certificate gives a closed object. A chain of three
    // gives the first certificate's object with a chain array of the other two, each closed after
    // its own fields.
    if (field.chain.empty()) return "null";
    std::string json = Json_Certificate(field.chain.front());
    if (field.chain.size() > 1) {
        json += ", \"chain\": [";
        for (size_t i = 1; i < field.chain.size(); ++i)
            json += (i > 1 ? ", " : "") + Json_Certificate(field.chain[i]) + "}";
        json += "]";
    }
    return json + "}";
}

std::string Json_Key(const KeyField& field) {
    // No key loaded gives null. An empty key type also prints as null inside the object, and
    // password_opens is null when the check gave no answer.
    if (!field.key) return "null";
    const Key& key = *field.key;
    return "{\"key\": " + (key.type.empty() ? std::string("null") : Json_String(key.type)) +
           ", \"encrypted\": " + (key.encrypted ? "true" : "false") +
           ", \"password_opens\": " + Json_Bool(key.passwordOpens) + "}";
}

// Writes one JSON object with server, known and findings members; the server member is written
// even when TLS is off, with whatever the default report holds.
void Print_Json(std::ostream& out, const Report& report, const TextTable& texts) {
    out << "{\"server\": {\"key\": " << Json_Key(report.server.key)
        << ", \"certificate\": " << Json_Field(report.server.certificate)
        << ", \"root\": " << Json_Field(report.server.root)
        << ", \"key_matches_certificate\": " << Json_Bool(report.server.keyMatchesCertificate)
        << ", \"signed_by_root\": " << Json_Bool(report.server.signedByRoot) << "},\n \"known\": [";
    for (size_t i = 0; i < report.known.size(); ++i) {
        const KnownReport& row = report.known[i];
        out << (i ? ", " : "") << "{\"row\": " << row.row << ", \"mnemonic\": " << Json_String(row.mnemonic)
            << ", \"certificate\": " << Json_Field(row.certificate) << "}";
    }
    out << "],\n \"findings\": [";
    bool first = true;
    // Uses the same flattened findings as the text output, each with its severity as error or
    // warning and its text rendered from the text table.
    for (const Located& located : All_Findings(report)) {
        out << (first ? "" : ", ") << "{\"severity\": \""
            << (located.finding.severity == Severity::Error ? "error" : "warning")
            << "\", \"where\": " << Json_String(located.where)
            << ", \"text\": " << Json_String(located.finding.text.Render(texts)) << "}";
        first = false;
    }
    out << "]}\n";
}

// --- text --------------------------------------------------------------------------------------------

void Print_Field(std::ostream& out, const std::string& where, const CertificateField& field, const TextTable& texts) {
    // A chain of more than one certificate numbers each line as i of n, counting from 1, and each
    // certificate's details are indented four spaces line by line.
    if (field.chain.empty()) return;
    for (size_t i = 0; i < field.chain.size(); ++i) {
        out << where;
        if (field.chain.size() > 1) out << " (" << texts[729] << i + 1 << "/" << field.chain.size() << ")";
        out << ": " << Certificate_Summary(field.chain[i], texts) << "\n";
        std::istringstream details(Certificate_Details(field.chain[i], texts));
        for (std::string line; std::getline(details, line);) out << "    " << line << "\n";
    }
}

void Print_Text(std::ostream& out, const Report& report, const TextTable& texts) {
    // Key, certificates and match results are printed only when TLS is on; the known rows and
    // every finding are printed either way.
    if (report.tlsOn) {
        if (report.server.key.key) out << "server key: " << Key_Summary(*report.server.key.key, texts) << "\n";
        Print_Field(out, "server certificate", report.server.certificate, texts);
        Print_Field(out, "root certificate", report.server.root, texts);
        // Unset optionals count as false here, so a result that could not be judged prints nothing
        // rather than a negative line.
        if (report.server.keyMatchesCertificate.value_or(false)) out << texts[751] << "\n";
        if (report.server.signedByRoot.value_or(false)) out << texts[752] << "\n";
    }
    for (const KnownReport& row : report.known) {
        const std::string where =
            "known row " + std::to_string(row.row) + (row.mnemonic.empty() ? "" : " (" + row.mnemonic + ")");
        Print_Field(out, where, row.certificate, texts);
    }
    for (const Located& located : All_Findings(report))
        out << located.where << ": " << Finding_Line(located.finding, texts) << "\n";
}

}  // namespace

int Run_Certs(CliContext& context, const std::vector<std::string>& args) {
    // --json is accepted only after the project folder: certs DIR --json gives JSON, while certs
    // --json DIR or any third argument gives usage.
    const bool json = args.size() == 2 && args[1] == "--json";
    if (args.empty() || args.size() > 2 || (args.size() == 2 && !json)) {
        context.err << "usage: cs40518-cli certs PROJECT_DIR [--json]\n";
        return kExitBadInput;
    }
    const std::filesystem::path project = Path_From_Utf8(args[0]);
    if (!Check_Project_Folder(context, project)) return kExitBadInput;
    const ProjectFiles files = Make_Project_Files(project);

    // A file that is not well-formed throws UserError naming it (exit 2).
    const ParGen parGen = Load_ParGen(files.ParGen);
    TableData known(TLS_Known_Cert_Schema());
    Read_Table(known, files.TLS_Known_Cert);

    // One instant serves all expiry checks, so the server and the known rows are judged against
    // the same time.
    const std::time_t now = std::time(nullptr);
    Report report;
    report.tlsOn = parGen.tlsOn;
    if (report.tlsOn)
        report.server = Inspect_Server(
            {parGen.tlsKey, parGen.tlsKeyPassword, parGen.tlsServerCertificate, parGen.tlsRootCertificate}, now);
    // The known certificates come from the table's first grid.
    report.known = Inspect_Known(Known_Cert_Rows(known.Grid(0)), now);

    if (json)
        Print_Json(context.out, report, context.state.Text_Table);
    else
        Print_Text(context.out, report, context.state.Text_Table);
    // The exit code is decided after printing, so the whole report appears even when it fails;
    // warnings alone still exit with success.
    for (const Located& located : All_Findings(report))
        if (located.finding.severity == Severity::Error) return kExitFailed;
    return kExitOk;
}

}  // namespace cs::cli
