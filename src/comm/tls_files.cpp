/*
 * Turns the bytes of key and certificate files into PEM text, and makes new keys with certificate
 * requests, all through OpenSSL. Form_Of and File_To_Pem sort a file by its content: text with any
 * PEM block is kept as it stands, a PKCS#12 structure is opened with a password by Open_Pkcs12,
 * and a single DER certificate or private key is converted to PEM. Make_Key_And_Request parses the
 * subject into name attributes before any key is generated, so a bad subject is refused before key
 * work starts. After each OpenSSL attempt that may fail, the error queue is cleared so the next
 * call starts from an empty queue.
 */
#include "comm/tls_files.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <stdexcept>
#include <vector>

#include "comm/tls_openssl.h"

namespace cs::tls {
namespace {

using namespace ossl;

const unsigned char* Bytes_Of(std::string_view bytes) { return reinterpret_cast<const unsigned char*>(bytes.data()); }

// A start marker anywhere counts, so a file with lines of its own before the first block is still
// taken as PEM.
bool Has_Pem_Block(std::string_view bytes) { return bytes.find("-----BEGIN ") != std::string_view::npos; }

Pkcs12 Read_Pkcs12(std::string_view bytes) {
    const unsigned char* data = Bytes_Of(bytes);
    // A failed parse leaves pfx empty; callers use that as the "not PKCS#12" answer.
    Pkcs12 pfx(d2i_PKCS12(nullptr, &data, static_cast<long>(bytes.size())));
    // A failed parse leaves errors on OpenSSL's queue; clearing them keeps them from reaching
    // later calls.
    ERR_clear_error();
    return pfx;
}

std::string Key_Pem(EVP_PKEY* key, std::string_view password) {
    const Bio bio(BIO_new(BIO_s_mem()));
    // Without a password the key is written unencrypted; with one it becomes PKCS#8 encrypted with
    // AES-256-CBC under exactly the password's bytes.
    if (password.empty())
        PEM_write_bio_PrivateKey(bio.get(), key, nullptr, nullptr, 0, nullptr, nullptr);
    else
        PEM_write_bio_PKCS8PrivateKey(bio.get(), key, EVP_aes_256_cbc(), password.data(),
                                      static_cast<int>(password.size()), nullptr, nullptr);
    return Bio_Text(bio.get());
}

// Judged by names and key identifiers, as X509_check_issued does; the signature itself is not
// verified.
bool Self_Signed(X509* certificate) { return X509_check_issued(certificate, certificate) == X509_V_OK; }

// The subject's attributes, split at the commas that are not escaped.
std::optional<std::vector<std::pair<std::string, std::string>>> Subject_Parts(std::string_view subject) {
    // Example: "CN=a\,b, O=Plant" splits into "CN=a,b" and " O=Plant", giving ("CN","a,b") and
    // ("O","Plant").
    std::vector<std::pair<std::string, std::string>> parts;
    // Without any '=' the whole text, trimmed at both ends, is the common name: " gw1 " becomes
    // ("CN","gw1"); only blanks gives nothing.
    if (subject.find('=') == std::string_view::npos) {
        std::string name(subject);
        while (!name.empty() && name.back() == ' ') name.pop_back();
        while (!name.empty() && name.front() == ' ') name.erase(name.begin());
        if (name.empty()) return std::nullopt;
        parts.emplace_back("CN", name);
        return parts;
    }
    std::string current;
    std::vector<std::string> pieces;
    for (size_t i = 0; i < subject.size(); ++i) {
        // A backslash takes the next character literally, even another backslash; a backslash at
        // the very end has no next character and is kept as it is.
        if (subject[i] == '\\' && i + 1 < subject.size()) {
            current += subject[++i];
        } else if (subject[i] == ',') {
            pieces.push_back(current);
            current.clear();
        } else {
            current += subject[i];
        }
    }
    // The text after the last comma is a piece too, so a trailing comma yields an empty piece,
    // which the check below refuses.
    pieces.push_back(current);
    for (const std::string& piece : pieces) {
        const size_t equals = piece.find('=');
        if (equals == std::string::npos) return std::nullopt;
        std::string attribute = piece.substr(0, equals);
        std::string value = piece.substr(equals + 1);
        while (!attribute.empty() && attribute.front() == ' ') attribute.erase(attribute.begin());
        while (!attribute.empty() && attribute.back() == ' ') attribute.pop_back();
        while (!value.empty() && value.front() == ' ') value.erase(value.begin());
        // Attributes are trimmed at both ends but values only at the front; an empty attribute or
        // value makes the whole subject unusable.
        if (attribute.empty() || value.empty()) return std::nullopt;
        parts.emplace_back(attribute, value);
    }
    return parts;
}

}  // namespace

FileForm Form_Of(std::string_view bytes) {
    // The order matters: PEM is recognised first, so text is never handed to the PKCS#12 parser,
    // and DER is tried last.
    if (Has_Pem_Block(bytes)) return FileForm::Pem;
    if (Read_Pkcs12(bytes)) return FileForm::Pkcs12;
    return File_To_Pem(bytes) ? FileForm::Der : FileForm::Unknown;
}

std::optional<std::string> File_To_Pem(std::string_view bytes) {
    if (Has_Pem_Block(bytes)) return std::string(bytes);
    const unsigned char* data = Bytes_Of(bytes);
    // A certificate is accepted only when it uses every byte; with bytes left over, the data is
    // tried as a key instead.
    if (const X509Ptr certificate{d2i_X509(nullptr, &data, static_cast<long>(bytes.size()))})
        if (data == Bytes_Of(bytes) + bytes.size()) return Certificate_Pem(certificate.get());
    data = Bytes_Of(bytes);
    // The data pointer is rewound first because the certificate attempt advanced it;
    // d2i_AutoPrivateKey works out the key's algorithm from the DER.
    if (const Pkey key{d2i_AutoPrivateKey(nullptr, &data, static_cast<long>(bytes.size()))}) {
        ERR_clear_error();
        // An empty password, so the key comes out as unencrypted PEM.
        return Key_Pem(key.get(), {});
    }
    ERR_clear_error();
    return std::nullopt;
}

std::optional<Pkcs12Content> Open_Pkcs12(std::string_view bytes, std::string_view password) {
    const Pkcs12 pfx = Read_Pkcs12(bytes);
    if (!pfx) return std::nullopt;
    // Copied into a std::string so that PKCS12_parse gets a NUL-terminated password.
    const std::string secret(password);
    EVP_PKEY* rawKey = nullptr;
    X509* rawCertificate = nullptr;
    STACK_OF(X509)* rawAuthorities = nullptr;
    const int parsed = PKCS12_parse(pfx.get(), secret.c_str(), &rawKey, &rawCertificate, &rawAuthorities);
    // The raw outputs are wrapped at once so they are released on every return below, including
    // the failed parse.
    const Pkey key(rawKey);
    const X509Ptr certificate(rawCertificate);
    const X509Stack authorities(rawAuthorities);
    ERR_clear_error();
    if (parsed != 1) return std::nullopt;
    Pkcs12Content content;
    // The key is re-encrypted with the same password that opened the file; an empty password
    // leaves it plain.
    if (key) content.key = Key_Pem(key.get(), password);
    if (certificate) content.certificate = Certificate_Pem(certificate.get());
    for (int i = 0; authorities && i < sk_X509_num(authorities.get()); ++i) {
        X509* authority = sk_X509_value(authorities.get(), i);
        // Only the first self-signed authority becomes the root; any later self-signed one, like
        // every other authority, is appended after the certificate in the order the file lists
        // them.
        if (Self_Signed(authority) && content.root.empty())
            content.root = Certificate_Pem(authority);
        else
            content.certificate += Certificate_Pem(authority);  // an intermediate follows the certificate
    }
    return content;
}

std::optional<KeyAndRequest> Make_Key_And_Request(NewKeyType type, std::string_view password,
                                                  std::string_view subject) {
    // Subject problems are answered with an empty result, not an exception, and before any key is
    // generated.
    const auto parts = Subject_Parts(subject);
    if (!parts) return std::nullopt;
    const Name name(X509_NAME_new());
    for (const auto& [attribute, value] : *parts) {
        // OpenSSL refuses an attribute name it does not know, which makes the whole request empty.
        if (X509_NAME_add_entry_by_txt(name.get(), attribute.c_str(), MBSTRING_UTF8,
                                       reinterpret_cast<const unsigned char*>(value.c_str()), -1, -1, 0) != 1) {
            ERR_clear_error();
            return std::nullopt;
        }
    }
    // EVP_PKEY_Q_keygen takes the RSA size as a size_t and the EC curve as a group name.
    const Pkey key(type == NewKeyType::Rsa2048 ? EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA", size_t{2048})
                                               : EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
    const Req request(X509_REQ_new());
    // Version 0 is the only request version defined (v1). Failures from here on are internal, not
    // the user's input, so they throw rather than return empty.
    if (!key || !request || X509_REQ_set_version(request.get(), 0) != 1 ||
        X509_REQ_set_subject_name(request.get(), name.get()) != 1 ||
        X509_REQ_set_pubkey(request.get(), key.get()) != 1 ||
        X509_REQ_sign(request.get(), key.get(), EVP_sha256()) <= 0)
        throw std::runtime_error("the key or the request could not be made");
    KeyAndRequest made;
    made.key = Key_Pem(key.get(), password);
    const Bio bio(BIO_new(BIO_s_mem()));
    PEM_write_bio_X509_REQ(bio.get(), request.get());
    made.request = Bio_Text(bio.get());
    return made;
}

}  // namespace cs::tls
