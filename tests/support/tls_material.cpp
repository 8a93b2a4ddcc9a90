/*
 * Builds keys, certificates and PKCS#12 files with OpenSSL for the tests, and runs shell commands
 * to check them. Keys come from New_Rsa_Key or New_Ec_Key. Make_Certificate turns a
 * CertificateWanted into a signed X.509 certificate, and Pem, Der and Pkcs12_File turn the result
 * into bytes. Shared_Material builds one Material on its first call and returns the same one after
 * that.
 */
#include "support/tls_material.h"

#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/x509v3.h>
#include <cstdio>
#include <stdexcept>
#include <sys/wait.h>

namespace cs::test {

using namespace tls::ossl;

Pkey New_Rsa_Key(int bits) { return Pkey(EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA", static_cast<size_t>(bits))); }

// The EC key is on the P-256 curve.
Pkey New_Ec_Key() { return Pkey(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256")); }

std::string Key_Pem(EVP_PKEY* key, std::string_view password, bool traditional) {
    const Bio bio(BIO_new(BIO_s_mem()));
    // An empty password means the key is written unencrypted.
    const EVP_CIPHER* cipher = password.empty() ? nullptr : EVP_aes_256_cbc();
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<char*>(password.data()));
    const int length = static_cast<int>(password.size());
    // The traditional form uses the password bytes as given. PKCS#8 is used when a cipher is set,
    // and otherwise the key is written in plain form.
    if (traditional)
        PEM_write_bio_PrivateKey_traditional(bio.get(), key, cipher, bytes, length, nullptr, nullptr);
    else if (cipher)
        PEM_write_bio_PKCS8PrivateKey(bio.get(), key, cipher, password.data(), length, nullptr, nullptr);
    else
        PEM_write_bio_PrivateKey(bio.get(), key, nullptr, nullptr, 0, nullptr, nullptr);
    return Bio_Text(bio.get());
}

namespace {

void Add_Extension(X509* certificate, X509* issuer, int nid, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    // With no issuer the certificate serves as its own issuer, which is what a self-signed key
    // identifier needs.
    X509V3_set_ctx(&context, issuer ? issuer : certificate, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    if (!extension) throw std::runtime_error("extension");
    X509_add_ext(certificate, extension, -1);
    X509_EXTENSION_free(extension);
}

}  // namespace

X509Ptr Make_Certificate(const CertificateWanted& wanted) {
    X509Ptr certificate(X509_new());
    X509* c = certificate.get();
    // X.509 versions count from zero, so 2 means version 3, which extensions require.
    X509_set_version(c, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(c), wanted.serial);
    // Days are turned into seconds from now. For example, validFromDays -1 gives -86400, so the
    // certificate has been valid since a day ago.
    X509_gmtime_adj(X509_getm_notBefore(c), wanted.validFromDays * 24 * 3600);
    X509_gmtime_adj(X509_getm_notAfter(c), wanted.validToDays * 24 * 3600);
    X509_NAME* name = X509_NAME_new();
    std::string_view rest = wanted.subject;
    // The subject is split at commas and each part at '=', and entries are added in order.
    // "O=Plant,CN=Plant Root CA" adds O first, then CN.
    while (!rest.empty()) {
        const size_t comma = rest.find(',');
        const std::string part(rest.substr(0, comma));
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
        const size_t equals = part.find('=');
        X509_NAME_add_entry_by_txt(name, part.substr(0, equals).c_str(), MBSTRING_UTF8,
                                   reinterpret_cast<const unsigned char*>(part.c_str() + equals + 1), -1, -1, 0);
    }
    X509_set_subject_name(c, name);
    // With no issuer the certificate's own name is the issuer name, which makes it self-signed.
    X509_set_issuer_name(c, wanted.issuer ? X509_get_subject_name(wanted.issuer) : name);
    X509_NAME_free(name);
    X509_set_pubkey(c, wanted.key);
    Add_Extension(c, wanted.issuer, NID_basic_constraints, wanted.ca ? "critical,CA:TRUE" : "CA:FALSE");
    Add_Extension(c, wanted.issuer, NID_subject_key_identifier, "hash");
    // The authority key identifier is added only to issued certificates, since it points at the
    // issuer's key.
    if (wanted.issuer) Add_Extension(c, wanted.issuer, NID_authority_key_identifier, "keyid");
    // The certificate is signed with the signer's key, or with its own key when there is no
    // signer. SHA-256 is used unless sha1 is set.
    if (X509_sign(c, wanted.signer ? wanted.signer : wanted.key, wanted.sha1 ? EVP_sha1() : EVP_sha256()) <= 0)
        throw std::runtime_error("signing the test certificate failed");
    return certificate;
}

std::string Pem(X509* certificate) { return Certificate_Pem(certificate); }

std::string Der(X509* certificate) { return To_Der(certificate, i2d_X509); }

std::string Pkcs12_File(EVP_PKEY* key, X509* certificate, const std::vector<X509*>& authorities,
                        std::string_view password) {
    STACK_OF(X509)* stack = sk_X509_new_null();
    // The stack only lists the authorities. sk_X509_free releases the stack, not the certificates,
    // which stay with the caller.
    for (X509* authority : authorities) sk_X509_push(stack, authority);
    const std::string secret(password);
    // The zeros leave the algorithms, iteration counts and key type to OpenSSL's defaults.
    PKCS12* pfx = PKCS12_create(secret.c_str(), "test", key, certificate, stack, 0, 0, 0, 0, 0);
    sk_X509_free(stack);
    if (!pfx) throw std::runtime_error("making the PKCS#12 file failed");
    std::string bytes = To_Der(pfx, i2d_PKCS12);
    PKCS12_free(pfx);
    return bytes;
}

ShellResult Shell(const std::string& command) {
    ShellResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    char buffer[4096];
    // The loop reads until end of file, so all of the command's output is kept.
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) result.out.append(buffer, n);
    const int status = pclose(pipe);
    // A command ended by a signal gives -1, as does a failed popen, since exitCode starts at -1.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

std::string With_Crlf(std::string_view text) {
    std::string crlf;
    for (const char c : text) {
        // Each \n gets a \r in front of it, so text already ending lines in \r\n would end up with
        // \r\r\n.
        if (c == '\n') crlf += '\r';
        crlf += c;
    }
    return crlf;
}

const Material& Shared_Material() {
    // This is a function-local static, made on the first call and shared by every test in the
    // program.
    static const Material material;
    return material;
}

}  // namespace cs::test
