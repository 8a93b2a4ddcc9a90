// cs40518-cli certs: the project's TLS material as openssl itself sees it, the findings, exit codes.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <filesystem>

#include "comm/par_gen.h"
#include "run_cli.h"
#include "support/temp_dir.h"
#include "support/tls_material.h"
#include "tables/table_file.h"
#include "tables/tls_known_cert.h"

namespace cs::test {
namespace {

// The umlauts and euro sign make the key password work only if it is passed on as UTF-8. The
// "wrong password" case changes just the umlauts to plain letters.
const std::string kUtf8Password = "Kennwort-äöü-€";

// What openssl x509 says of a certificate, as "name=value" lines.
std::map<std::string, std::string> Openssl_View(const TempDir& dir, X509* certificate) {
    // Each call overwrites the same view.pem, so calls must not overlap.
    Write_File(dir / "view.pem", Pem(certificate));
    const std::string out = Shell("openssl x509 -in '" + (dir / "view.pem").string() +
                                  "' -noout -subject -issuer -nameopt RFC2253 -fingerprint -sha256 -startdate -enddate "
                                  "-dateopt iso_8601")
                                .out;
    std::map<std::string, std::string> view;
    size_t start = 0;
    // Only lines ending in '\n' are read. Each is split at its first '=':
    // "subject=CN=gw40518-north" gives key "subject" and value "CN=gw40518-north". A line with no
    // '=' gets the whole line as both key and value, because npos + 1 wraps to 0.
    for (size_t end; (end = out.find('\n', start)) != std::string::npos; start = end + 1) {
        const std::string line = out.substr(start, end - start);
        const size_t equals = line.find('=');
        view[line.substr(0, equals)] = line.substr(equals + 1);
    }
    return view;
}

// openssl's "AB:CD:..." and "2026-01-01 00:00:00Z" in the report's forms.
std::string Plain_Hex(std::string fingerprint) {
    // Colons are dropped and letters lowered: "AB:CD:0F" becomes "abcd0f", the form the report
    // uses.
    std::string hex;
    for (const char c : fingerprint)
        if (c != ':') hex += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return hex;
}
std::string Iso_Date(std::string date) {
    // Index 10 is the blank between date and time: "2026-01-01 00:00:00Z" becomes
    // "2026-01-01T00:00:00Z". The text must be at least 11 characters long.
    date[10] = 'T';
    return date;
}

// Tests change these fields and then call Write. Nothing reaches the folder before that.
struct Project {
    std::filesystem::path dir;
    ParGen parGen = New_ParGen();
    std::vector<std::pair<std::string, std::string>> known;  // certificate, mnemonic

    void Write() const {
        std::filesystem::create_directories(dir);
        Save_ParGen(parGen, dir / "ParGen.xml");
        // Known rows are written from row 1 on. The report counts the same way: the first known
        // entry has "row" 1 and its findings say "known row 1".
        TableData table(TLS_Known_Cert_Schema());
        for (size_t i = 0; i < known.size(); ++i) {
            table.Grid(0).Set_Text(static_cast<int>(i) + 1, kCertCertificate, known[i].first);
            table.Grid(0).Set_Text(static_cast<int>(i) + 1, kCertMnemonic, known[i].second);
        }
        Write_Table(table, dir / "TLS_Known_Cert.xml");
    }
};

// A parse failure is reported together with the raw output. The test then goes on with the empty
// object that fromJson leaves.
QJsonObject Json_Of(const CliResult& run) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(run.out), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << run.out;
    return document.object();
}

// A project whose key, certificates and known certificates all fit together.
Project Sound_Project(const std::filesystem::path& dir) {
    const Material& m = Shared_Material();
    Project project;
    project.dir = dir;
    project.parGen.tlsOn = true;
    // The key is encrypted with the UTF-8 password, and the key and root use CRLF line ends. The
    // test expects no findings for this project, so neither the line ends nor the encryption may
    // cause one.
    project.parGen.tlsKey = With_Crlf(Key_Pem(m.serverKey.get(), kUtf8Password));
    project.parGen.tlsKeyPassword = kUtf8Password;
    project.parGen.tlsServerCertificate = Pem(m.server.get());
    project.parGen.tlsRootCertificate = With_Crlf(Pem(m.root.get()));
    // The quotes in the mnemonic must come through unchanged in both the JSON and the text report.
    project.known = {{Pem(m.ecServer.get()), "EC client"}, {Pem(m.foreign.get()), "Foreign \"client\""}};
    return project;
}

class CertsCommand : public ::testing::Test {
protected:
    TempDir dir;
    // dir is declared first, so it exists before Sound_Project takes a path inside it.
    Project project = Sound_Project(dir / "Plant");
};

TEST_F(CertsCommand, ReportsTheProjectAsOpensslSeesIt) {
    const Material& m = Shared_Material();
    project.Write();
    const CliResult run = Run_Cli({"certs", project.dir.string(), "--json"});
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    const QJsonObject report = Json_Of(run);
    const QJsonObject server = report["server"].toObject();

    // Each certificate in the report is compared field by field with openssl's own reading, with
    // dates and fingerprint first brought into the report's form.
    const auto expectCertificate = [&](const QJsonValue& json, X509* certificate, const char* key) {
        const std::map<std::string, std::string> openssl = Openssl_View(dir, certificate);
        const QJsonObject c = json.toObject();
        EXPECT_EQ(c["subject"].toString().toStdString(), openssl.at("subject"));
        EXPECT_EQ(c["issuer"].toString().toStdString(), openssl.at("issuer"));
        EXPECT_EQ(c["not_before"].toString().toStdString(), Iso_Date(openssl.at("notBefore")));
        EXPECT_EQ(c["not_after"].toString().toStdString(), Iso_Date(openssl.at("notAfter")));
        EXPECT_EQ(c["sha256"].toString().toStdString(), Plain_Hex(openssl.at("sha256 Fingerprint")));
        EXPECT_EQ(c["key"].toString().toStdString(), key);
    };
    expectCertificate(server["certificate"], m.server.get(), "RSA 2048");
    expectCertificate(server["root"], m.root.get(), "RSA 2048");
    EXPECT_EQ(server["key"].toObject(),
              (QJsonObject{{"key", "RSA 2048"}, {"encrypted", true}, {"password_opens", true}}));
    EXPECT_EQ(server["key_matches_certificate"], QJsonValue(true));
    EXPECT_EQ(server["signed_by_root"], QJsonValue(true));

    const QJsonArray known = report["known"].toArray();
    ASSERT_EQ(known.size(), 2);
    EXPECT_EQ(known[0].toObject()["row"].toInt(), 1);
    EXPECT_EQ(known[0].toObject()["mnemonic"].toString(), "EC client");
    expectCertificate(known[0].toObject()["certificate"], m.ecServer.get(), "EC P-256");
    EXPECT_EQ(known[1].toObject()["mnemonic"].toString(), "Foreign \"client\"");
    expectCertificate(known[1].toObject()["certificate"], m.foreign.get(), "EC P-256");
    EXPECT_EQ(report["findings"].toArray(), QJsonArray());

    const CliResult text = Run_Cli({"certs", project.dir.string()});
    EXPECT_EQ(text.exitCode, 0);
    // The text report separates facts with "·" and ends each line with '\n'.
    EXPECT_NE(text.out.find("server key: RSA 2048 · encrypted · the key password opens it\n"), std::string::npos)
        << text.out;
    EXPECT_NE(text.out.find("server certificate: CN=gw40518-north · RSA 2048 · valid until "), std::string::npos);
    EXPECT_NE(text.out.find("known row 2 (Foreign \"client\"): CN=gw40518-foreign · EC P-256"), std::string::npos);
    EXPECT_NE(text.out.find("The server certificate is signed by the root certificate\n"), std::string::npos);
}

TEST_F(CertsCommand, FlagsWhatDoesNotFit) {
    const Material& m = Shared_Material();
    // The certificate was valid from 400 days ago until 3 days ago and is signed by the project's
    // root, so the only thing wrong with it is its expiry.
    const X509Ptr expired = Make_Certificate({.subject = "CN=old client",
                                              .key = m.ecKey.get(),
                                              .signer = m.rootKey.get(),
                                              .issuer = m.root.get(),
                                              .validFromDays = -400,
                                              .validToDays = -3,
                                              .serial = 30});
    const struct {
        const char* what;
        // A function pointer works because none of the lambdas below captures anything.
        void (*change)(Project&, X509*);
        std::vector<std::pair<std::string, std::string>> findings;  // where, text
    } cases[] = {
        {"mismatched key",
         [](Project& p, X509*) { p.parGen.tlsKey = Key_Pem(Shared_Material().foreignKey.get()); },
         {{"server key", "The key does not belong to the server certificate"}}},
        {"wrong password",
         [](Project& p, X509*) { p.parGen.tlsKeyPassword = "Kennwort-aou-€"; },
         {{"server key", "The key does not open with the key password"}}},
        {"foreign server certificate",
         [](Project& p, X509*) {
             p.parGen.tlsServerCertificate = Pem(Shared_Material().foreign.get());
             // The key is swapped along with the certificate so that key and certificate still
             // match. Only the finding about the root signature is left.
             p.parGen.tlsKey = Key_Pem(Shared_Material().foreignKey.get());
         },
         {{"server certificate", "The server certificate is not signed by the root certificate"}}},
        {"expired known certificate, given twice",
         [](Project& p, X509* old) {
             // The second copy differs only in CRLF line ends and is still reported as the same
             // certificate. The findings are listed row by row, with expiry before the duplicate.
             p.known = {{Pem(old), "old"}, {With_Crlf(Pem(old)), "again"}};
         },
         {{"known row 1", "Expired on "},
          {"known row 2", "Expired on "},
          {"known row 2", "The same certificate is given in row 1"}}},
    };
    for (const auto& c : cases) {
        // Each case starts from a fresh sound project in a folder named after the case, so no
        // change leaks into the next case.
        Project changed = Sound_Project(dir / c.what);
        c.change(changed, expired.get());
        changed.Write();
        const CliResult run = Run_Cli({"certs", changed.dir.string(), "--json"});
        const QJsonArray findings = Json_Of(run)["findings"].toArray();
        ASSERT_EQ(findings.size(), static_cast<qsizetype>(c.findings.size())) << c.what << run.out;
        bool error = false;
        for (qsizetype i = 0; i < findings.size(); ++i) {
            const QJsonObject finding = findings[i].toObject();
            EXPECT_EQ(finding["where"].toString().toStdString(), c.findings[i].first) << c.what;
            // startsWith, because "Expired on " goes on with a date.
            EXPECT_TRUE(finding["text"].toString().startsWith(QString::fromStdString(c.findings[i].second))) << c.what;
            error = error || finding["severity"] == QJsonValue("error");
        }
        // The exit code is 1 exactly when some finding has severity "error", and 0 otherwise.
        EXPECT_EQ(run.exitCode, error ? 1 : 0) << c.what;
    }
}

TEST_F(CertsCommand, TlsOffLeavesTheServerFieldsOut) {
    project.parGen.tlsOn = false;
    // With TLS off, even a key that cannot be read must give no finding and exit code 0.
    project.parGen.tlsKey = "not a key";
    project.Write();
    const CliResult run = Run_Cli({"certs", project.dir.string(), "--json"});
    EXPECT_EQ(run.exitCode, 0) << run.out;
    const QJsonObject server = Json_Of(run)["server"].toObject();
    // A const QJsonObject returns an undefined value for a missing key, and isNull is false for
    // that. Each field must therefore be present with a JSON null.
    for (const char* field : {"key", "certificate", "root", "key_matches_certificate", "signed_by_root"})
        EXPECT_TRUE(server[field].isNull()) << field;
}

TEST_F(CertsCommand, UnreadableFilesAndWrongArgumentsExitWith2) {
    project.Write();
    // A known-certificates file cut off inside a tag, a missing folder, an unknown option and a
    // missing folder argument all give 2, unlike the 1 that error findings give.
    Write_File(project.dir / "TLS_Known_Cert.xml", "<TLS_Server_Known_Cert><row");
    EXPECT_EQ(Run_Cli({"certs", project.dir.string()}).exitCode, 2);
    EXPECT_EQ(Run_Cli({"certs", (dir / "none").string()}).exitCode, 2);
    EXPECT_EQ(Run_Cli({"certs", project.dir.string(), "--xml"}).exitCode, 2);
    EXPECT_EQ(Run_Cli({"certs"}).exitCode, 2);
}

}  // namespace
}  // namespace cs::test
