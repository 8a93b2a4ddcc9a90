#pragma once
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/message.h"

namespace cs {

class TextTable;

// What the converter's TLS material is: the key, the server and root certificates of the
// communication parameters and the known client certificates, read from the PEM text the fields
// hold. Nothing here refuses anything; it informs and warns.
namespace tls {

struct Certificate {
    std::string subject;  // one line, RFC 2253 order and escaping
    std::string issuer;
    std::string commonName;     // UTF-8; empty when the subject has none
    std::string serial;         // upper-case hexadecimal
    std::time_t notBefore = 0;  // UTC
    std::time_t notAfter = 0;
    std::string publicKey;           // "RSA 2048", "EC P-256", "ED25519"...
    int rsaBits = 0;                 // 0 unless the key is RSA
    std::string signatureAlgorithm;  // "sha256WithRSAEncryption"...
    bool sha1Signature = false;
    std::string sha256;  // fingerprint of the DER, 64 lower-case hex digits
    bool isCa = false;
    std::string der;  // the certificate itself, for the checks across fields
};

struct Key {
    bool encrypted = false;
    // Whether the key password opens the key; empty for a key that is not encrypted.
    std::optional<bool> passwordOpens;
    std::string type;  // as Certificate::publicKey; empty while the key stays locked
    int rsaBits = 0;
    std::string publicDer;  // the public half (SubjectPublicKeyInfo) once the key is open
};

enum class Severity { Error, Warning };

struct Finding {
    Severity severity = Severity::Warning;
    Message text;
    bool operator==(const Finding&) const = default;
};

// A certificate field: empty, or the certificates it holds (a chain, leaf first) and its findings.
struct CertificateField {
    bool empty = true;
    std::vector<Certificate> chain;
    std::vector<Finding> findings;
};

struct KeyField {
    bool empty = true;
    std::optional<Key> key;
    std::vector<Finding> findings;
};

// Days before the end of validity from which a certificate is reported as expiring.
inline constexpr int kExpiryWarningDays = 30;
inline constexpr int kMinimumRsaBits = 2048;

// The certificates of one field (PEM, LF or CR LF line ends), judged at the time now.
CertificateField Inspect_Certificates(std::string_view pem, std::time_t now);
// The private key of the key field and whether the password (UTF-8 bytes, as the device gets them)
// opens it.
KeyField Inspect_Key(std::string_view pem, std::string_view password);

// The server's material as the communication parameters hold it.
struct ServerMaterial {
    std::string key;
    std::string keyPassword;
    std::string certificate;
    std::string root;
};

struct ServerReport {
    KeyField key;
    CertificateField certificate;
    CertificateField root;
    std::optional<bool> keyMatchesCertificate;  // empty unless both the key and the certificate are read
    std::optional<bool> signedByRoot;           // empty unless both certificates are read
};

// Each field, then the checks across them: the key belongs to the server certificate (a finding of
// the key field when not), and the server certificate's chain leads to the root field's certificates
// as the only trust anchors (a finding of the certificate field when not). Validity dates are
// reported by each certificate's own findings, so they do not count against the signature.
ServerReport Inspect_Server(const ServerMaterial& material, std::time_t now);

struct KnownRow {
    int row = 0;  // from 1, as the grid numbers it
    std::string mnemonic;
    std::string certificate;
};

struct KnownReport {
    int row = 0;
    std::string mnemonic;
    CertificateField certificate;
};

// The filled rows of the known certificate table; a certificate given in an earlier row already is
// warned about in the later one.
std::vector<KnownReport> Inspect_Known(const std::vector<KnownRow>& rows, std::time_t now);

// --- words for the user -------------------------------------------------------------------------

// "2027-06-01" and "2027-06-01T00:00:00Z".
std::string Utc_Date(std::time_t time);
std::string Utc_Date_Time(std::time_t time);

// "CN=gw40518-north · RSA 2048 · valid until 2027-06-01" (the whole subject when it has no CN).
std::string Certificate_Summary(const Certificate& certificate, const TextTable& texts);
// "RSA 2048 · encrypted · the key password opens it".
std::string Key_Summary(const Key& key, const TextTable& texts);
// Every detail of the certificate, one "label: value" per line.
std::string Certificate_Details(const Certificate& certificate, const TextTable& texts);
// "error: ..." or "warning: ...", in the table's words.
std::string Finding_Line(const Finding& finding, const TextTable& texts);

// The worst severity among the findings; empty when there are none.
std::optional<Severity> Worst(const std::vector<Finding>& findings);

}  // namespace tls
}  // namespace cs
