/*
 * Reads the PEM text of key and certificate fields, describes each certificate and key, and
 * attaches warnings and errors as findings; it never refuses material. Inspect_Certificates and
 * Inspect_Key parse one field each: the text is split into PEM blocks, each certificate is reduced
 * to a Certificate record that keeps its DER, and the dates, RSA size and SHA-1 signatures are
 * judged. Inspect_Server then re-parses the stored DER for the checks across fields, the key
 * against the leaf and the chain against the root field. Inspect_Known checks a table of rows and
 * flags repeated certificates. The remaining functions turn records and findings into lines for
 * the user through a TextTable.
 */
#include "comm/tls_inspect.h"

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/ec.h>
#include <openssl/objects.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <algorithm>
#include <array>
#include <cstdio>

#include "comm/tls_openssl.h"
#include "foundation/text_table.h"

namespace cs::tls {

// Text numbers of the table used here.
namespace text {
constexpr int kUnreadableCertificate = 700;
constexpr int kUnreadableKey = 701;
constexpr int kPasswordDoesNotOpen = 702;
constexpr int kKeyDoesNotMatch = 703;
constexpr int kNotSignedByRoot = 704;
constexpr int kExpired = 705;
constexpr int kNotYetValid = 706;
constexpr int kExpiresSoon = 707;
constexpr int kShortRsa = 708;
constexpr int kSha1 = 709;
constexpr int kGivenTwice = 710;
constexpr int kValidUntil = 711;
constexpr int kEncrypted = 712;
constexpr int kNotEncrypted = 713;
constexpr int kPasswordOpens = 714;
constexpr int kPasswordFails = 715;
// Nine labels with consecutive numbers, 716 to 724, in the order Certificate_Details lists its
// values.
constexpr int kFirstDetailLabel = 716;  // subject, issuer, serial, from, until, key, signature, SHA-256, CA
constexpr int kYes = 725;
constexpr int kNo = 726;
constexpr int kError = 727;
constexpr int kWarning = 728;
constexpr int kLockedKey = 750;
}  // namespace text

namespace ossl {

// RSA 2048 gives "RSA 2048" and sets *rsaBits to 2048; an EC key on prime256v1 gives "EC P-256",
// the NIST name when one exists and otherwise the group name. Non-RSA keys leave *rsaBits
// untouched.
std::string Key_Type(EVP_PKEY* key, int* rsaBits) {
    const int id = EVP_PKEY_get_base_id(key);
    if (id == EVP_PKEY_RSA || id == EVP_PKEY_RSA_PSS) {
        const int bits = EVP_PKEY_get_bits(key);
        if (rsaBits) *rsaBits = bits;
        return (id == EVP_PKEY_RSA ? "RSA " : "RSA-PSS ") + std::to_string(bits);
    }
    if (id == EVP_PKEY_EC) {
        std::array<char, 80> group{};
        size_t length = 0;
        // If the group name cannot be read, the EC key is described without its curve.
        if (EVP_PKEY_get_utf8_string_param(key, OSSL_PKEY_PARAM_GROUP_NAME, group.data(), group.size(), &length) != 1)
            return "EC";
        const char* nist = EC_curve_nid2nist(OBJ_txt2nid(group.data()));
        return std::string("EC ") + (nist ? nist : group.data());
    }
    if (id == EVP_PKEY_DSA) return "DSA " + std::to_string(EVP_PKEY_get_bits(key));
    // Other algorithms use OpenSSL's short name, then the provider's type name, and "?" when
    // neither is known.
    const char* name = OBJ_nid2sn(id);
    return name && id != NID_undef ? std::string(name)
                                   : std::string(EVP_PKEY_get0_type_name(key) ? EVP_PKEY_get0_type_name(key) : "?");
}

std::string Public_Der(EVP_PKEY* key) { return To_Der(key, i2d_PUBKEY); }

std::string Certificate_Pem(X509* certificate) {
    const Bio bio(BIO_new(BIO_s_mem()));
    PEM_write_bio_X509(bio.get(), certificate);
    return Bio_Text(bio.get());
}

}  // namespace ossl

namespace {

using namespace ossl;

std::string Name_Line(const X509_NAME* name) {
    const Bio bio(BIO_new(BIO_s_mem()));
    // RFC 2253 order and escaping, all on one line.
    X509_NAME_print_ex(bio.get(), name, 0, XN_FLAG_RFC2253);
    return Bio_Text(bio.get());
}

std::string Common_Name(const X509_NAME* name) {
    const int index = X509_NAME_get_index_by_NID(name, NID_commonName, -1);
    if (index < 0) return {};
    unsigned char* utf8 = nullptr;
    // Only the first common name is taken; a string that cannot be turned into UTF-8 gives an
    // empty name.
    const int length = ASN1_STRING_to_UTF8(&utf8, X509_NAME_ENTRY_get_data(X509_NAME_get_entry(name, index)));
    if (length < 0) return {};
    std::string value(reinterpret_cast<const char*>(utf8), static_cast<size_t>(length));
    OPENSSL_free(utf8);
    return value;
}

std::time_t Utc_Seconds(const ASN1_TIME* time) {
    std::tm parts{};
    // 0 when the time cannot be converted; timegm reads the fields as UTC, not local time.
    if (ASN1_TIME_to_tm(time, &parts) != 1) return 0;
    return timegm(&parts);
}

// Lower-case digits, two per byte: 0xAB becomes "ab".
std::string Hex(const unsigned char* bytes, unsigned int length) {
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    for (unsigned int i = 0; i < length; ++i) {
        hex += digits[bytes[i] >> 4];
        hex += digits[bytes[i] & 15];
    }
    return hex;
}

X509Ptr From_Der(const std::string& der) {
    const auto* data = reinterpret_cast<const unsigned char*>(der.data());
    return X509Ptr(d2i_X509(nullptr, &data, static_cast<long>(der.size())));
}

Certificate Describe(X509* x509) {
    Certificate c;
    c.subject = Name_Line(X509_get_subject_name(x509));
    c.issuer = Name_Line(X509_get_issuer_name(x509));
    c.commonName = Common_Name(X509_get_subject_name(x509));
    // The serial goes through a BIGNUM so that BN_bn2hex gives upper-case hex of any length; if a
    // step fails, the serial stays empty.
    if (BIGNUM* serial = ASN1_INTEGER_to_BN(X509_get0_serialNumber(x509), nullptr)) {
        if (char* hex = BN_bn2hex(serial)) {
            c.serial = hex;
            OPENSSL_free(hex);
        }
        BN_free(serial);
    }
    c.notBefore = Utc_Seconds(X509_get0_notBefore(x509));
    c.notAfter = Utc_Seconds(X509_get0_notAfter(x509));
    if (EVP_PKEY* key = X509_get0_pubkey(x509)) c.publicKey = Key_Type(key, &c.rsaBits);
    const int signature = X509_get_signature_nid(x509);
    c.signatureAlgorithm = signature == NID_undef ? "?" : OBJ_nid2ln(signature);
    int digest = NID_undef;
    int keyKind = NID_undef;
    // SHA-1 is found through the digest the signature algorithm names, so every SHA-1 signature
    // counts, whatever its key type.
    c.sha1Signature = OBJ_find_sigid_algs(signature, &digest, &keyKind) == 1 && digest == NID_sha1;
    std::array<unsigned char, EVP_MAX_MD_SIZE> fingerprint{};
    unsigned int length = 0;
    if (X509_digest(x509, EVP_sha256(), fingerprint.data(), &length) == 1) c.sha256 = Hex(fingerprint.data(), length);
    // X509_check_ca returns non-zero for any kind of CA, not only 1.
    c.isCa = X509_check_ca(x509) != 0;
    // The DER is kept so that later checks can parse the certificate again without the PEM text.
    c.der = To_Der(x509, i2d_X509);
    return c;
}

void Judge_Dates(const Certificate& c, std::time_t now, std::vector<Finding>& findings) {
    // The limit is 30 days, 2,592,000 seconds: a certificate ending 10 days after now gets the
    // expires-soon warning, one already past it the expired warning, never both.
    if (c.notAfter < now)
        findings.push_back({Severity::Warning, {text::kExpired, Utc_Date(c.notAfter)}});
    else if (c.notAfter - now < std::time_t{kExpiryWarningDays} * 24 * 3600)
        findings.push_back({Severity::Warning, {text::kExpiresSoon, Utc_Date(c.notAfter)}});
    if (c.notBefore > now) findings.push_back({Severity::Warning, {text::kNotYetValid, Utc_Date(c.notBefore)}});
}

void Judge_Strength(const std::string& type, int rsaBits, std::vector<Finding>& findings) {
    // rsaBits is 0 for keys that are not RSA, so only RSA keys under 2048 bits are warned about.
    if (rsaBits > 0 && rsaBits < kMinimumRsaBits) findings.push_back({Severity::Warning, {text::kShortRsa, type}});
}

bool Is_Certificate_Block(const char* name) {
    // The three certificate headers OpenSSL knows: CERTIFICATE, X509 CERTIFICATE and TRUSTED
    // CERTIFICATE.
    return std::string_view(name) == PEM_STRING_X509 || std::string_view(name) == PEM_STRING_X509_OLD ||
           std::string_view(name) == PEM_STRING_X509_TRUSTED;
}

bool Is_Key_Block(std::string_view name) {
    // The suffix test catches algorithm-specific headers: "RSA PRIVATE KEY" is 15 characters long
    // and ends in " PRIVATE KEY".
    return name == "PRIVATE KEY" || name == "ENCRYPTED PRIVATE KEY" ||
           (name.size() > 12 && name.substr(name.size() - 12) == " PRIVATE KEY");
}

// Every PEM block of the text, name, headers and decoded bytes; false when a block is damaged.
struct PemBlock {
    std::string name;
    std::string header;
    std::string data;
};

// Blocks read before a damaged one stay in blocks, so callers can still use them.
bool Read_Blocks(const std::string& text, std::vector<PemBlock>& blocks) {
    const Bio bio = Read_Bio(text);
    for (;;) {
        char* name = nullptr;
        char* header = nullptr;
        unsigned char* data = nullptr;
        long length = 0;
        if (PEM_read_bio(bio.get(), &name, &header, &data, &length) != 1) {
            const unsigned long error = ERR_peek_last_error();
            ERR_clear_error();
            // Running out of start lines is how PEM_read_bio reports the end of the text, and only
            // that counts as a clean read; any other error means a damaged block.
            return ERR_GET_LIB(error) == ERR_LIB_PEM && ERR_GET_REASON(error) == PEM_R_NO_START_LINE;
        }
        blocks.push_back({name, header, std::string(reinterpret_cast<const char*>(data), static_cast<size_t>(length))});
        OPENSSL_free(name);
        OPENSSL_free(header);
        OPENSSL_free(data);
    }
}

bool Only_Blanks(std::string_view text) {
    // The cast to unsigned char keeps std::isspace defined for bytes above 127.
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// The certificates of a field, parsed again from what the inspection kept.
X509Stack Chain_Of(const CertificateField& field) {
    // Certificates whose DER no longer parses are left out, so the stack can be shorter than the
    // chain.
    X509Stack stack(sk_X509_new_null());
    for (const Certificate& c : field.chain)
        if (X509Ptr x509 = From_Der(c.der)) sk_X509_push(stack.get(), x509.release());
    return stack;
}

// Time errors are the dates' own findings; here only the signatures and the chain count.
int Ignore_Dates(int ok, X509_STORE_CTX* context) {
    const int error = X509_STORE_CTX_get_error(context);
    // Returning 1 for the two date errors lets verification go on; every other error still fails.
    if (!ok && (error == X509_V_ERR_CERT_HAS_EXPIRED || error == X509_V_ERR_CERT_NOT_YET_VALID)) return 1;
    return ok;
}

// True when the leaf of certificate, with the rest of its own field as intermediates, verifies up
// to a certificate of the root field. Either field without certificates gives false.
bool Signed_By(const CertificateField& certificate, const CertificateField& root, std::time_t now) {
    const X509Stack leafChain = Chain_Of(certificate);
    const X509Stack anchors = Chain_Of(root);
    if (sk_X509_num(leafChain.get()) == 0 || sk_X509_num(anchors.get()) == 0) return false;
    const Store store(X509_STORE_new());
    for (int i = 0; i < sk_X509_num(anchors.get()); ++i)
        X509_STORE_add_cert(store.get(), sk_X509_value(anchors.get(), i));
    X509_STORE_set_verify_cb(store.get(), Ignore_Dates);
    // The root field is the only trust anchor, even when it holds an intermediate authority.
    X509_STORE_set_flags(store.get(), X509_V_FLAG_PARTIAL_CHAIN);
    X509* leaf = sk_X509_value(leafChain.get(), 0);
    X509Stack intermediates(sk_X509_new_null());
    for (int i = 1; i < sk_X509_num(leafChain.get()); ++i) {
        // The second stack gets its own reference to each intermediate, next to the one leafChain
        // holds.
        X509_up_ref(sk_X509_value(leafChain.get(), i));
        sk_X509_push(intermediates.get(), sk_X509_value(leafChain.get(), i));
    }
    const StoreCtx context(X509_STORE_CTX_new());
    if (X509_STORE_CTX_init(context.get(), store.get(), leaf, intermediates.get()) != 1) return false;
    // Flags 0 with the given time, so verification uses now rather than the system clock.
    X509_STORE_CTX_set_time(context.get(), 0, now);
    const bool verified = X509_verify_cert(context.get()) == 1;
    ERR_clear_error();
    return verified;
}

bool Key_Matches(const Key& key, const Certificate& certificate) {
    const X509Ptr x509 = From_Der(certificate.der);
    // An empty publicDer means the key was never opened, so there is nothing to compare.
    if (!x509 || key.publicDer.empty()) return false;
    const auto* data = reinterpret_cast<const unsigned char*>(key.publicDer.data());
    const Pkey publicKey(d2i_PUBKEY(nullptr, &data, static_cast<long>(key.publicDer.size())));
    // EVP_PKEY_eq compares the public parts, so a certificate matches its key whatever the key's
    // encryption.
    const bool match = publicKey && EVP_PKEY_eq(publicKey.get(), X509_get0_pubkey(x509.get())) == 1;
    ERR_clear_error();
    return match;
}

std::string Utc_Format(std::time_t time, const char* format) {
    std::tm parts{};
    gmtime_r(&time, &parts);
    std::array<char, 32> text{};
    // strftime returns the number of characters written, which sizes the string; both formats used
    // here fit in 32 characters with room to spare.
    return std::string(text.data(), std::strftime(text.data(), text.size(), format, &parts));
}

}  // namespace

CertificateField Inspect_Certificates(std::string_view pem, std::time_t now) {
    CertificateField field;
    // A field of blanks only counts as empty, not as unreadable, and gets no findings.
    field.empty = Only_Blanks(pem);
    if (field.empty) return field;
    std::vector<PemBlock> blocks;
    // Carriage returns are removed first so CR LF text parses like LF text.
    bool readable = Read_Blocks(Without_Carriage_Returns(pem), blocks);
    for (const PemBlock& block : blocks) {
        // Blocks of other kinds, such as a key pasted with the certificates, are passed over
        // without a finding.
        if (!Is_Certificate_Block(block.name.c_str())) continue;
        const auto* data = reinterpret_cast<const unsigned char*>(block.data.data());
        const X509Ptr x509(d2i_X509(nullptr, &data, static_cast<long>(block.data.size())));
        if (!x509) {
            readable = false;
            continue;
        }
        field.chain.push_back(Describe(x509.get()));
    }
    ERR_clear_error();
    // One damaged block spoils the whole field even when other certificates were read; the chain
    // found so far is still returned with the error.
    if (!readable || field.chain.empty()) {
        field.findings.push_back({Severity::Error, {text::kUnreadableCertificate}});
        return field;
    }
    for (const Certificate& c : field.chain) {
        std::vector<Finding> own;
        Judge_Dates(c, now, own);
        Judge_Strength(c.publicKey, c.rsaBits, own);
        if (c.sha1Signature) own.push_back({Severity::Warning, {text::kSha1, c.signatureAlgorithm}});
        // Findings about a certificate further down the chain name it.
        if (&c != &field.chain.front())
            for (Finding& finding : own)
                finding.text.parts.insert(finding.text.parts.begin(), "CN=" + c.commonName + ": ");
        field.findings.insert(field.findings.end(), own.begin(), own.end());
    }
    return field;
}

KeyField Inspect_Key(std::string_view pem, std::string_view password) {
    KeyField field;
    field.empty = Only_Blanks(pem);
    if (field.empty) return field;
    const std::string text = Without_Carriage_Returns(pem);
    std::vector<PemBlock> blocks;
    const bool readable = Read_Blocks(text, blocks);
    const auto block =
        std::find_if(blocks.begin(), blocks.end(), [](const PemBlock& b) { return Is_Key_Block(b.name); });
    if (!readable || block == blocks.end()) {
        field.findings.push_back({Severity::Error, {text::kUnreadableKey}});
        return field;
    }
    Key key;
    // Encryption is recognised either from a PKCS#8 encrypted block or from the Proc-Type header
    // of a traditional PEM key.
    key.encrypted = block->name == "ENCRYPTED PRIVATE KEY" || block->header.find("ENCRYPTED") != std::string::npos;
    Password secret{password};
    // The text is read again from the start because Read_Blocks used up its own BIO.
    const Bio bio = Read_Bio(text);
    const Pkey opened(PEM_read_bio_PrivateKey(bio.get(), nullptr, Password_Callback, &secret));
    ERR_clear_error();
    if (opened) {
        key.type = Key_Type(opened.get(), &key.rsaBits);
        key.publicDer = Public_Der(opened.get());
        Judge_Strength(key.type, key.rsaBits, field.findings);
    } else if (!key.encrypted) {
        field.findings.push_back({Severity::Error, {text::kUnreadableKey}});
        return field;
    }
    if (key.encrypted) {
        // passwordOpens stays empty for an unencrypted key, and Key_Summary then leaves the
        // password part out.
        key.passwordOpens = opened != nullptr;
        // Inserted at the front so that it leads, and Show_Summary puts the first finding on the
        // visible line.
        if (!opened) field.findings.insert(field.findings.begin(), {Severity::Error, {text::kPasswordDoesNotOpen}});
    }
    field.key = key;
    return field;
}

ServerReport Inspect_Server(const ServerMaterial& material, std::time_t now) {
    ServerReport report;
    report.key = Inspect_Key(material.key, material.keyPassword);
    report.certificate = Inspect_Certificates(material.certificate, now);
    report.root = Inspect_Certificates(material.root, now);
    const bool haveCertificate = !report.certificate.chain.empty();
    // The match is checked only when the key opened and the certificate field has a leaf;
    // otherwise keyMatchesCertificate stays empty.
    if (haveCertificate && report.key.key && !report.key.key->publicDer.empty()) {
        report.keyMatchesCertificate = Key_Matches(*report.key.key, report.certificate.chain.front());
        if (!*report.keyMatchesCertificate) report.key.findings.push_back({Severity::Error, {text::kKeyDoesNotMatch}});
    }
    if (haveCertificate && !report.root.chain.empty()) {
        // The date errors are ignored here, so an expired but correctly signed certificate still
        // counts as signed.
        report.signedByRoot = Signed_By(report.certificate, report.root, now);
        if (!*report.signedByRoot) report.certificate.findings.push_back({Severity::Error, {text::kNotSignedByRoot}});
    }
    return report;
}

std::vector<KnownReport> Inspect_Known(const std::vector<KnownRow>& rows, std::time_t now) {
    std::vector<KnownReport> reports;
    for (const KnownRow& row : rows) {
        // Blank rows get no report at all, so reports can be fewer than rows; row numbers come
        // from the rows themselves.
        if (Only_Blanks(row.certificate)) continue;
        KnownReport report{row.row, row.mnemonic, Inspect_Certificates(row.certificate, now)};
        if (!report.certificate.chain.empty()) {
            const std::string& fingerprint = report.certificate.chain.front().sha256;
            // Duplicates are found by the leaf's SHA-256 among the earlier reports; the warning
            // names the first earlier row with that leaf, and the earlier row itself gets no
            // finding.
            const auto earlier = std::find_if(reports.begin(), reports.end(), [&](const KnownReport& r) {
                return !r.certificate.chain.empty() && r.certificate.chain.front().sha256 == fingerprint;
            });
            if (earlier != reports.end())
                report.certificate.findings.push_back(
                    {Severity::Warning, {text::kGivenTwice, std::to_string(earlier->row)}});
        }
        reports.push_back(std::move(report));
    }
    return reports;
}

std::string Utc_Date(std::time_t time) { return Utc_Format(time, "%Y-%m-%d"); }

std::string Utc_Date_Time(std::time_t time) { return Utc_Format(time, "%Y-%m-%dT%H:%M:%SZ"); }

std::string Certificate_Summary(const Certificate& c, const TextTable& texts) {
    const std::string name = c.commonName.empty() ? c.subject : "CN=" + c.commonName;
    // The CN when the subject has one, else the whole RFC 2253 subject.
    return name + " · " + c.publicKey + " · " + texts[text::kValidUntil] + Utc_Date(c.notAfter);
}

std::string Key_Summary(const Key& key, const TextTable& texts) {
    // An empty type means the key is still locked, which gets its own word from the table.
    std::string line = key.type.empty() ? texts[text::kLockedKey] : key.type;
    line += " · " + texts[key.encrypted ? text::kEncrypted : text::kNotEncrypted];
    if (key.passwordOpens) line += " · " + texts[*key.passwordOpens ? text::kPasswordOpens : text::kPasswordFails];
    return line;
}

std::string Certificate_Details(const Certificate& c, const TextTable& texts) {
    const std::string values[] = {c.subject,
                                  c.issuer,
                                  c.serial,
                                  Utc_Date_Time(c.notBefore),
                                  Utc_Date_Time(c.notAfter),
                                  c.publicKey,
                                  c.signatureAlgorithm,
                                  c.sha256,
                                  texts[c.isCa ? text::kYes : text::kNo]};
    std::string details;
    // Nine, the number of entries in values and of consecutive label texts.
    for (int i = 0; i < 9; ++i) {
        if (i) details += "\n";
        details += texts[text::kFirstDetailLabel + i] + ": " + values[i];
    }
    return details;
}

std::string Finding_Line(const Finding& finding, const TextTable& texts) {
    return texts[finding.severity == Severity::Error ? text::kError : text::kWarning] + ": " +
           finding.text.Render(texts);
}

std::optional<Severity> Worst(const std::vector<Finding>& findings) {
    // Error when any finding is an error, Warning otherwise; empty only for no findings.
    if (findings.empty()) return std::nullopt;
    const bool error =
        std::any_of(findings.begin(), findings.end(), [](const Finding& f) { return f.severity == Severity::Error; });
    return error ? Severity::Error : Severity::Warning;
}

}  // namespace cs::tls
