/*
 * Checks the helpers that turn key and certificate files into field text. Form_Of sorts bytes into
 * PEM, DER, PKCS#12 or unknown, File_To_Pem converts DER to PEM and passes PEM through, and
 * Open_Pkcs12 splits a PKCS#12 file into key, certificate chain and root. Make_Key_And_Request
 * creates a password-protected key with a certificate request. The results are read back through
 * Inspect_Key and Inspect_Server, and the request is verified by the openssl command-line tool.
 */
#include "comm/tls_files.h"

#include <gtest/gtest.h>

#include "comm/tls_inspect.h"
#include "support/temp_dir.h"
#include "support/tls_material.h"

namespace cs::tls {
namespace {

using test::Pem;
using test::Shared_Material;
using test::Shell;

// The form is decided from the content alone; plain text and the empty string both end up as
// Unknown rather than failing.
TEST(TlsFiles, TheFormIsTakenFromTheBytes) {
    const auto& m = Shared_Material();
    EXPECT_EQ(Form_Of(Pem(m.root.get())), FileForm::Pem);
    EXPECT_EQ(Form_Of(test::Der(m.root.get())), FileForm::Der);
    EXPECT_EQ(Form_Of(test::Pkcs12_File(m.serverKey.get(), m.server.get(), {}, "pw")), FileForm::Pkcs12);
    EXPECT_EQ(Form_Of("hello"), FileForm::Unknown);
    EXPECT_EQ(Form_Of(""), FileForm::Unknown);
}

TEST(TlsFiles, DerCertificatesAndKeysBecomePem) {
    const auto& m = Shared_Material();
    EXPECT_EQ(File_To_Pem(test::Der(m.server.get())), Pem(m.server.get()));
    // CRLF line endings make the comparison show that PEM input comes back byte for byte instead
    // of being re-encoded.
    const std::string crlfPem = test::With_Crlf(Pem(m.root.get()));
    EXPECT_EQ(File_To_Pem(crlfPem), crlfPem);  // PEM goes into the field as it stands

    // A DER private key must convert too, and the result is proven usable by reading it back as an
    // EC P-256 key.
    const std::string keyDer = ossl::To_Der(m.ecKey.get(), i2d_PrivateKey);
    const std::optional<std::string> keyPem = File_To_Pem(keyDer);
    ASSERT_TRUE(keyPem);
    EXPECT_EQ(Inspect_Key(*keyPem, "").key->type, "EC P-256");

    // Dropping the last 10 bytes leaves DER that no longer parses, so conversion must give nothing
    // instead of partial PEM.
    std::string truncated = test::Der(m.server.get());
    truncated.resize(truncated.size() - 10);
    EXPECT_FALSE(File_To_Pem(truncated));
    EXPECT_FALSE(File_To_Pem("plain words"));
}

TEST(TlsFiles, Pkcs12FillsKeyCertificateAndRoot) {
    const auto& m = Shared_Material();
    const test::Pkey middleKey = test::New_Ec_Key();
    // An intermediate CA signed by the shared root, so the PKCS#12 file carries a server,
    // intermediate and root certificate.
    const test::X509Ptr middle = test::Make_Certificate({.subject = "CN=Plant Issuing CA",
                                                         .key = middleKey.get(),
                                                         .signer = m.rootKey.get(),
                                                         .issuer = m.root.get(),
                                                         .ca = true,
                                                         .serial = 20});
    // The second password holds non-ASCII characters, checking that its UTF-8 bytes work both to
    // open the file and to encrypt the key.
    for (const std::string password : {"pfx-pass", "Zürich-€"}) {
        const std::string file =
            test::Pkcs12_File(m.serverKey.get(), m.server.get(), {middle.get(), m.root.get()}, password);
        // A wrong password must yield no content at all, not a partly filled one.
        EXPECT_FALSE(Open_Pkcs12(file, "wrong"));
        const std::optional<Pkcs12Content> content = Open_Pkcs12(file, password);
        ASSERT_TRUE(content) << password;
        // The root is split out alone, while the certificate field keeps the server certificate
        // followed by the intermediate, in that order.
        EXPECT_EQ(content->root, Pem(m.root.get()));
        EXPECT_EQ(content->certificate, Pem(m.server.get()) + Pem(middle.get()));
        // The key is handed on with the file's password, and the report shows it is encrypted and
        // opens with that same password.
        const ServerReport report =
            Inspect_Server({content->key, password, content->certificate, content->root}, std::time(nullptr));
        EXPECT_EQ(report.key.key->encrypted, true);
        EXPECT_EQ(report.key.key->passwordOpens, true);
        EXPECT_EQ(report.keyMatchesCertificate, true);
        EXPECT_EQ(report.signedByRoot, true);
    }
    // Without a root in the file the root stays empty; an empty password leaves the key plain.
    const std::optional<Pkcs12Content> bare =
        Open_Pkcs12(test::Pkcs12_File(m.ecKey.get(), m.ecServer.get(), {}, ""), "");
    ASSERT_TRUE(bare);
    EXPECT_TRUE(bare->root.empty());
    EXPECT_EQ(Inspect_Key(bare->key, "").key->encrypted, false);
}

TEST(TlsFiles, NewKeyAndRequestAreAcceptedByOpenssl) {
    test::TempDir dir;
    // Each case pairs an input subject with what openssl prints under -nameopt RFC2253: attributes
    // in reverse order, the escaped comma kept, a bare name taken as CN, and ü shown as its UTF-8
    // bytes C3 BC.
    const struct {
        NewKeyType type;
        std::string subject;
        std::string expectedSubject;
        std::string keyType;
    } cases[] = {
        {NewKeyType::Rsa2048, "CN=gw40518-north,O=Plant\\, North,C=IT", "C=IT,O=Plant\\, North,CN=gw40518-north",
         "RSA 2048"},
        {NewKeyType::EcP256, "gw40518-süd", "CN=gw40518-s\\C3\\BCd", "EC P-256"},
    };
    for (const auto& c : cases) {
        const std::string password = "schlüssel";
        const std::optional<KeyAndRequest> made = Make_Key_And_Request(c.type, password, c.subject);
        ASSERT_TRUE(made);
        const KeyField key = Inspect_Key(made->key, password);
        ASSERT_TRUE(key.key);
        EXPECT_EQ(key.key->type, c.keyType);
        EXPECT_EQ(key.key->encrypted, true);
        EXPECT_EQ(key.key->passwordOpens, true);

        // The request goes to a file so the openssl tool can check its signature and print its
        // subject.
        test::Write_File(dir / "request.csr", made->request);
        const auto [code, out] = Shell("openssl req -in '" + (dir / "request.csr").string() +
                                       "' -noout -verify -subject -nameopt RFC2253 2>&1");
        EXPECT_EQ(code, 0) << out;
        EXPECT_NE(out.find("verify OK"), std::string::npos) << out;
        // The trailing newline makes the subject match whole, so extra attributes after it would
        // fail.
        EXPECT_NE(out.find("subject=" + c.expectedSubject + "\n"), std::string::npos) << out;
    }
    // A blank subject, an attribute without a value, a value without an attribute, an unknown
    // attribute name and a trailing part without '=' must each be refused.
    for (const std::string bad : {"", " ", "CN=", "=x", "XX=unknown", "CN=a,nothing"})
        EXPECT_FALSE(Make_Key_And_Request(NewKeyType::EcP256, "pw", bad)) << bad;
}

}  // namespace
}  // namespace cs::tls
