#pragma once
// Keys and certificates made at run time for the tests, so that nothing that could pass for real
// material is kept in the repository.
#include <openssl/x509.h>
#include <string>
#include <string_view>
#include <vector>

#include "comm/tls_openssl.h"

namespace cs::test {

using tls::ossl::Pkey;
using tls::ossl::X509Ptr;

Pkey New_Rsa_Key(int bits = 2048);
Pkey New_Ec_Key();

// PEM of the key: PKCS#8, encrypted with AES-256 when a password is given; traditional=true writes the
// older "BEGIN RSA/EC PRIVATE KEY" form with a Proc-Type header instead.
std::string Key_Pem(EVP_PKEY* key, std::string_view password = {}, bool traditional = false);

struct CertificateWanted {
    std::string subject;         // "O=...,CN=..." (added in this order; the RFC 2253 line shows them reversed)
    EVP_PKEY* key = nullptr;     // the certificate's public key
    EVP_PKEY* signer = nullptr;  // null: self-signed with key
    X509* issuer = nullptr;      // the signer's certificate; null: self-signed
    bool ca = false;
    long validFromDays = -1;  // relative to now
    long validToDays = 365;
    long serial = 1;
    bool sha1 = false;
};

X509Ptr Make_Certificate(const CertificateWanted& wanted);
std::string Pem(X509* certificate);
std::string Der(X509* certificate);
std::string Pkcs12_File(EVP_PKEY* key, X509* certificate, const std::vector<X509*>& authorities,
                        std::string_view password);

// Runs a shell command (openssl, to check the material independently): its exit code and output.
struct ShellResult {
    int exitCode = -1;
    std::string out;
};
ShellResult Shell(const std::string& command);

// Line ends turned into CR LF.
std::string With_Crlf(std::string_view text);

// The usual set: a root authority, a server certificate it signs with its key, a foreign authority and a
// server certificate of that one, and an EC key with a certificate from the root.
struct Material {
    Pkey rootKey = New_Rsa_Key();
    X509Ptr root = Make_Certificate(
        {.subject = "O=Plant,CN=Plant Root CA", .key = rootKey.get(), .ca = true, .validToDays = 3650});
    Pkey serverKey = New_Rsa_Key();
    X509Ptr server = Make_Certificate({.subject = "O=Plant,CN=gw40518-north",
                                       .key = serverKey.get(),
                                       .signer = rootKey.get(),
                                       .issuer = root.get(),
                                       .validToDays = 500,
                                       .serial = 2});
    Pkey foreignRootKey = New_Ec_Key();
    X509Ptr foreignRoot = Make_Certificate({.subject = "CN=Other CA", .key = foreignRootKey.get(), .ca = true});
    Pkey foreignKey = New_Ec_Key();
    X509Ptr foreign = Make_Certificate({.subject = "CN=gw40518-foreign",
                                        .key = foreignKey.get(),
                                        .signer = foreignRootKey.get(),
                                        .issuer = foreignRoot.get(),
                                        .serial = 3});
    Pkey ecKey = New_Ec_Key();
    X509Ptr ecServer = Make_Certificate(
        {.subject = "CN=gw40518-ec", .key = ecKey.get(), .signer = rootKey.get(), .issuer = root.get(), .serial = 4});
};

// One Material per test program: making RSA keys takes a while.
const Material& Shared_Material();

}  // namespace cs::test
