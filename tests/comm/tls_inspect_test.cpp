/*
 * Checks the inspection layer that turns PEM text into reports. Inspect_Certificates reads one or
 * more certificates into a chain, with findings judged at a given time. Inspect_Key reports the
 * key type, its encryption and whether a password opens it. Inspect_Server cross-checks key,
 * certificate and root, and Inspect_Known reports known certificates row by row. Findings are
 * rendered through the default English text table, so expected messages are compared as whole
 * lines. The summary and date helpers are checked last.
 */
#include "comm/tls_inspect.h"

#include <gtest/gtest.h>
#include <openssl/sha.h>

#include "foundation/text_table.h"
#include "support/tls_material.h"

namespace cs::tls {
namespace {

using test::Key_Pem;
using test::Pem;
using test::Shared_Material;
using test::With_Crlf;

// Seconds in one day; the shared server certificate is expected to run from one day before now to
// 500 days after.
constexpr std::time_t kDay = 24 * 3600;

// Built once on first use and then shared by every test; the function-local static gives one-time
// initialisation.
const TextTable& English() {
    static const TextTable table = [] {
        TextTable t;
        t.Load_Default_Texts();
        return t;
    }();
    return table;
}

// Keeps the findings in order, so each expectation also fixes the order of the messages.
std::vector<std::string> Lines(const std::vector<Finding>& findings) {
    std::vector<std::string> lines;
    for (const Finding& finding : findings) lines.push_back(Finding_Line(finding, English()));
    return lines;
}

// Reference SHA-256 over the given bytes as lowercase hex, two digits per byte; the 3-byte buffer
// holds two hex digits plus the terminating zero written by snprintf.
std::string Sha256_Hex(const std::string& bytes) {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest);
    std::string hex;
    char two[3];
    for (const unsigned char byte : digest) {
        std::snprintf(two, sizeof two, "%02x", byte);
        hex += two;
    }
    return hex;
}

TEST(TlsInspect, ReportsWhatACertificateIs) {
    const auto& m = Shared_Material();
    const std::time_t now = std::time(nullptr);
    const CertificateField field = Inspect_Certificates(Pem(m.server.get()), now);
    ASSERT_EQ(field.chain.size(), 1u);
    EXPECT_TRUE(field.findings.empty());
    const Certificate& c = field.chain.front();
    EXPECT_EQ(c.subject, "CN=gw40518-north,O=Plant");  // RFC 2253 lists the last attribute first
    EXPECT_EQ(c.issuer, "CN=Plant Root CA,O=Plant");
    EXPECT_EQ(c.commonName, "gw40518-north");
    EXPECT_EQ(c.serial, "02");
    EXPECT_EQ(c.publicKey, "RSA 2048");
    EXPECT_EQ(c.signatureAlgorithm, "sha256WithRSAEncryption");
    EXPECT_FALSE(c.sha1Signature);
    EXPECT_FALSE(c.isCa);
    // The fingerprint must be taken over the DER bytes, not over the PEM text.
    EXPECT_EQ(c.sha256, Sha256_Hex(test::Der(m.server.get())));
    // A 60-second tolerance allows for the time between creating the shared material and reading
    // the clock here.
    EXPECT_NEAR(static_cast<double>(c.notBefore), static_cast<double>(now - kDay), 60);
    EXPECT_NEAR(static_cast<double>(c.notAfter), static_cast<double>(now + 500 * kDay), 60);

    const CertificateField root = Inspect_Certificates(Pem(m.root.get()), now);
    EXPECT_TRUE(root.chain.at(0).isCa);
    const CertificateField ec = Inspect_Certificates(Pem(m.ecServer.get()), now);
    EXPECT_EQ(ec.chain.at(0).publicKey, "EC P-256");
    EXPECT_EQ(ec.chain.at(0).signatureAlgorithm, "sha256WithRSAEncryption");  // signed by the RSA root
}

TEST(TlsInspect, EcKeysAreNamedByTheirCurve) {
    const auto& m = Shared_Material();
    // The foreign certificate's signature is ECDSA, unlike the certificates issued by the RSA
    // root.
    const CertificateField field = Inspect_Certificates(Pem(m.foreign.get()), std::time(nullptr));
    EXPECT_EQ(field.chain.at(0).publicKey, "EC P-256");
    EXPECT_EQ(field.chain.at(0).signatureAlgorithm, "ecdsa-with-SHA256");
}

TEST(TlsInspect, SeveralCertificatesInOneFieldAreAChainEachReported) {
    const auto& m = Shared_Material();
    // Labels and blank lines between the PEM blocks must be skipped, and the chain keeps the order
    // the blocks were given in.
    const std::string chain = "Server:\n" + Pem(m.server.get()) + "\nRoot:\n" + Pem(m.root.get());
    for (const std::string& text : {chain, With_Crlf(chain)}) {
        const CertificateField field = Inspect_Certificates(text, std::time(nullptr));
        ASSERT_EQ(field.chain.size(), 2u);
        EXPECT_EQ(field.chain[0].commonName, "gw40518-north");
        EXPECT_EQ(field.chain[1].commonName, "Plant Root CA");
        EXPECT_TRUE(field.findings.empty());
    }
}

TEST(TlsInspect, DatesAreJudgedAtTheGivenTime) {
    const auto& m = Shared_Material();
    // Reading at time 0 only changes the findings, which are ignored here; only the certificate's
    // own dates are needed.
    const Certificate c = Inspect_Certificates(Pem(m.server.get()), 0).chain.at(0);
    const std::string until = Utc_Date(c.notAfter);
    const std::string from = Utc_Date(c.notBefore);
    // Expiry boundaries: 31 days before notAfter gives nothing, 29 days gives the 30-day warning,
    // one second past notAfter is expired, and one second before notBefore is not yet valid.
    const struct {
        std::time_t now;
        std::vector<std::string> expected;
    } cases[] = {
        {c.notBefore + kDay, {}},
        {c.notAfter - 31 * kDay, {}},
        {c.notAfter - 29 * kDay, {"Warning: Expires within 30 days, on " + until}},
        {c.notAfter + 1, {"Warning: Expired on " + until}},
        {c.notBefore - 1, {"Warning: Not valid before " + from}},
    };
    // On failure the offset from notBefore is printed, which names the failing case.
    for (const auto& [now, expected] : cases)
        EXPECT_EQ(Lines(Inspect_Certificates(Pem(m.server.get()), now).findings), expected) << now - c.notBefore;
}

TEST(TlsInspect, WeakKeysAndSha1SignaturesAreWarnedAbout) {
    // A 1024-bit RSA key with a SHA-1 signature must give two warnings, the key warning first; the
    // same key check applies to a bare key.
    const test::Pkey weak = test::New_Rsa_Key(1024);
    const test::X509Ptr old = test::Make_Certificate({.subject = "CN=old", .key = weak.get(), .sha1 = true});
    EXPECT_EQ(Lines(Inspect_Certificates(Pem(old.get()), std::time(nullptr)).findings),
              (std::vector<std::string>{"Warning: RSA key shorter than 2048 bits: RSA 1024",
                                        "Warning: Signed with SHA-1: sha1WithRSAEncryption"}));
    EXPECT_EQ(Lines(Inspect_Key(Key_Pem(weak.get()), "").findings),
              std::vector<std::string>{"Warning: RSA key shorter than 2048 bits: RSA 1024"});
}

TEST(TlsInspect, TextThatIsNoCertificateIsAnError) {
    const auto& m = Shared_Material();
    std::string damaged = Pem(m.server.get());
    // Overwriting one base64 character in the middle damages the PEM body.
    damaged[damaged.size() / 2] = '*';
    const std::string cases[] = {"not a certificate", damaged, Key_Pem(m.serverKey.get()),
                                 "-----BEGIN CERTIFICATE-----\nAAAA\n-----END CERTIFICATE-----\n"};
    for (const std::string& text : cases) {
        const CertificateField field = Inspect_Certificates(text, std::time(nullptr));
        // Unreadable text is not empty, which keeps it apart from a blank field that has no
        // findings.
        EXPECT_FALSE(field.empty);
        EXPECT_EQ(Lines(field.findings), std::vector<std::string>{"Error: Not readable as a PEM certificate"}) << text;
    }
    // Whitespace alone, including CR, LF and tab, counts as an empty field and produces no
    // findings.
    EXPECT_TRUE(Inspect_Certificates(" \r\n\t", 0).empty);
    EXPECT_TRUE(Inspect_Certificates(" \r\n\t", 0).findings.empty());
}

TEST(TlsInspect, KeysTheirEncryptionAndWhetherThePasswordOpensThem) {
    const auto& m = Shared_Material();
    const std::string utf8 = "pässwörd€";  // the bytes the device gets
    // Unencrypted keys ignore any password and leave passwordOpens unset. Encrypted keys with a
    // wrong, differently cased or empty password give an empty type, opens false and one error.
    // The traditional rows cover the other encrypted PEM format the helper writes.
    const struct {
        std::string pem;
        std::string password;
        std::string type;
        bool encrypted;
        std::optional<bool> opens;
        std::vector<std::string> findings;
    } cases[] = {
        {Key_Pem(m.serverKey.get()), "", "RSA 2048", false, std::nullopt, {}},
        {Key_Pem(m.serverKey.get()), "ignored", "RSA 2048", false, std::nullopt, {}},
        {Key_Pem(m.serverKey.get(), "secret"), "secret", "RSA 2048", true, true, {}},
        {With_Crlf(Key_Pem(m.serverKey.get(), "secret")), "secret", "RSA 2048", true, true, {}},
        {Key_Pem(m.serverKey.get(), "secret"),
         "Secret",
         "",
         true,
         false,
         {"Error: The key does not open with the key password"}},
        {Key_Pem(m.serverKey.get(), "secret"),
         "",
         "",
         true,
         false,
         {"Error: The key does not open with the key password"}},
        {Key_Pem(m.ecKey.get(), utf8), utf8, "EC P-256", true, true, {}},
        {Key_Pem(m.ecKey.get(), utf8),
         "passwrd",
         "",
         true,
         false,
         {"Error: The key does not open with the key password"}},
        {Key_Pem(m.ecKey.get(), utf8, /*traditional=*/true), utf8, "EC P-256", true, true, {}},
        {With_Crlf(Key_Pem(m.serverKey.get(), utf8, /*traditional=*/true)), utf8, "RSA 2048", true, true, {}},
        {Key_Pem(m.serverKey.get(), utf8, /*traditional=*/true),
         "x",
         "",
         true,
         false,
         {"Error: The key does not open with the key password"}},
    };
    for (const auto& c : cases) {
        const KeyField field = Inspect_Key(c.pem, c.password);
        ASSERT_TRUE(field.key) << c.pem;
        EXPECT_EQ(field.key->type, c.type) << c.pem;
        EXPECT_EQ(field.key->encrypted, c.encrypted) << c.pem;
        EXPECT_EQ(field.key->passwordOpens, c.opens) << c.pem << c.password;
        EXPECT_EQ(Lines(field.findings), c.findings) << c.pem;
    }
}

TEST(TlsInspect, TextThatIsNoKeyIsAnError) {
    const auto& m = Shared_Material();
    // A certificate PEM is no key, so it fails the same way as plain words.
    for (const std::string& text : {std::string("key"), Pem(m.root.get())}) {
        const KeyField field = Inspect_Key(text, "");
        EXPECT_FALSE(field.key);
        EXPECT_EQ(Lines(field.findings), std::vector<std::string>{"Error: Not readable as a PEM private key"});
    }
    EXPECT_TRUE(Inspect_Key("", "").empty);
}

TEST(TlsInspect, ServerMaterialThatFitsTogetherHasNoFindings) {
    const auto& m = Shared_Material();
    // An encrypted key with CRLF endings, its right password, the server certificate and its root
    // must fit together with no findings in any field.
    const ServerReport report =
        Inspect_Server({With_Crlf(Key_Pem(m.serverKey.get(), "pw")), "pw", Pem(m.server.get()), Pem(m.root.get())},
                       std::time(nullptr));
    EXPECT_EQ(report.keyMatchesCertificate, true);
    EXPECT_EQ(report.signedByRoot, true);
    EXPECT_TRUE(report.key.findings.empty());
    EXPECT_TRUE(report.certificate.findings.empty());
    EXPECT_TRUE(report.root.findings.empty());
}

TEST(TlsInspect, MismatchesBetweenFieldsAreErrors) {
    const auto& m = Shared_Material();
    const std::time_t now = std::time(nullptr);
    // An EC key against the RSA server certificate fails the match and reports it on the key
    // field; the root check is unaffected.
    const ServerReport wrongKey =
        Inspect_Server({Key_Pem(m.ecKey.get()), "", Pem(m.server.get()), Pem(m.root.get())}, now);
    EXPECT_EQ(wrongKey.keyMatchesCertificate, false);
    EXPECT_EQ(Lines(wrongKey.key.findings),
              std::vector<std::string>{"Error: The key does not belong to the server certificate"});
    EXPECT_EQ(wrongKey.signedByRoot, true);

    // The foreign pair matches, but the root never signed it, so the error is reported on the
    // certificate field.
    const ServerReport foreign =
        Inspect_Server({Key_Pem(m.foreignKey.get()), "", Pem(m.foreign.get()), Pem(m.root.get())}, now);
    EXPECT_EQ(foreign.keyMatchesCertificate, true);
    EXPECT_EQ(foreign.signedByRoot, false);
    EXPECT_EQ(Lines(foreign.certificate.findings),
              std::vector<std::string>{"Error: The server certificate is not signed by the root certificate"});

    // Unknown either way: the key stays locked, the root is empty.
    const ServerReport locked = Inspect_Server({Key_Pem(m.serverKey.get(), "pw"), "", Pem(m.server.get()), ""}, now);
    EXPECT_EQ(locked.keyMatchesCertificate, std::nullopt);
    EXPECT_EQ(locked.signedByRoot, std::nullopt);
}

TEST(TlsInspect, AnExpiredServerCertificateIsStillSignedByItsRoot) {
    const auto& m = Shared_Material();
    // Valid from 400 days ago until 10 days ago, so the certificate is expired, yet the signature
    // check must still pass.
    const test::X509Ptr expired = test::Make_Certificate({.subject = "CN=gw40518-old",
                                                          .key = m.serverKey.get(),
                                                          .signer = m.rootKey.get(),
                                                          .issuer = m.root.get(),
                                                          .validFromDays = -400,
                                                          .validToDays = -10,
                                                          .serial = 9});
    const ServerReport report =
        Inspect_Server({Key_Pem(m.serverKey.get()), "", Pem(expired.get()), Pem(m.root.get())}, std::time(nullptr));
    EXPECT_EQ(report.signedByRoot, true);
    // Expiry gives exactly one finding, and it is only a warning.
    ASSERT_EQ(report.certificate.findings.size(), 1u);
    EXPECT_EQ(report.certificate.findings[0].severity, Severity::Warning);
}

TEST(TlsInspect, AServerChainLeadsToTheRootThroughItsIntermediate) {
    const auto& m = Shared_Material();
    const test::Pkey middleKey = test::New_Ec_Key();
    // The chain runs root, then the EC intermediate, then the leaf signed by the intermediate.
    const test::X509Ptr middle = test::Make_Certificate({.subject = "CN=Plant Issuing CA",
                                                         .key = middleKey.get(),
                                                         .signer = m.rootKey.get(),
                                                         .issuer = m.root.get(),
                                                         .ca = true,
                                                         .serial = 10});
    const test::X509Ptr leaf = test::Make_Certificate({.subject = "CN=gw40518-south",
                                                       .key = m.serverKey.get(),
                                                       .signer = middleKey.get(),
                                                       .issuer = middle.get(),
                                                       .serial = 11});
    const std::time_t now = std::time(nullptr);
    // With the intermediate given after the leaf the chain reaches the root; the key field is
    // empty and does not stop the check.
    EXPECT_EQ(Inspect_Server({"", "", Pem(leaf.get()) + Pem(middle.get()), Pem(m.root.get())}, now).signedByRoot, true);
    // Without the intermediate the answer is false, not unknown, because both certificates are
    // readable.
    EXPECT_EQ(Inspect_Server({"", "", Pem(leaf.get()), Pem(m.root.get())}, now).signedByRoot, false);
}

TEST(TlsInspect, AKnownCertificateGivenTwiceIsWarnedAboutInTheLaterRow) {
    const auto& m = Shared_Material();
    // Row 2 is blank and is dropped, so three reports remain, each carrying its row number; row 4
    // is a CRLF copy of row 1 and still counts as the same certificate.
    const std::vector<KnownRow> rows = {
        {1, "north", Pem(m.server.get())},
        {2, "", "  "},
        {3, "foreign", Pem(m.foreign.get())},
        {4, "again", With_Crlf(Pem(m.server.get()))},
    };
    const std::vector<KnownReport> reports = Inspect_Known(rows, std::time(nullptr));
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_EQ(reports[0].row, 1);
    EXPECT_TRUE(reports[0].certificate.findings.empty());
    EXPECT_EQ(reports[1].row, 3);
    EXPECT_EQ(reports[2].mnemonic, "again");
    EXPECT_EQ(Lines(reports[2].certificate.findings),
              std::vector<std::string>{"Warning: The same certificate is given in row 1"});
}

TEST(TlsInspect, SummariesForTheFields) {
    const auto& m = Shared_Material();
    const Certificate c = Inspect_Certificates(Pem(m.server.get()), 0).chain.at(0);
    // The summary joins subject, key type and expiry date with " · ".
    EXPECT_EQ(Certificate_Summary(c, English()), "CN=gw40518-north · RSA 2048 · valid until " + Utc_Date(c.notAfter));
    EXPECT_EQ(Key_Summary(*Inspect_Key(Key_Pem(m.ecKey.get(), "pw"), "pw").key, English()),
              "EC P-256 · encrypted · the key password opens it");
    // When the password fails the key type is unknown, so the summary reads "Key locked" in its
    // place.
    EXPECT_EQ(Key_Summary(*Inspect_Key(Key_Pem(m.ecKey.get(), "pw"), "p").key, English()),
              "Key locked · encrypted · the key password does not open it");
    // 365 days after the epoch is exactly 1971-01-01, because 1970 is not a leap year.
    EXPECT_EQ(Utc_Date_Time(86400 * 365), "1971-01-01T00:00:00Z");
    // The details list Subject, Issuer and Serial number on consecutive lines, in that order.
    const std::string details = Certificate_Details(c, English());
    EXPECT_NE(details.find("Subject: CN=gw40518-north,O=Plant\nIssuer: CN=Plant Root CA,O=Plant\nSerial number: 02\n"),
              std::string::npos);
    EXPECT_NE(details.find("SHA-256 fingerprint: " + c.sha256 + "\nCertificate authority: no"), std::string::npos);
}

}  // namespace
}  // namespace cs::tls
