#pragma once
// Owning handles and small helpers over OpenSSL, shared by the TLS material files.
#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>
#include <algorithm>
#include <memory>
#include <string>
#include <string_view>

namespace cs::tls::ossl {

template <auto Free>
struct Deleter {
    template <class T>
    void operator()(T* p) const {
        Free(p);
    }
};

using Bio = std::unique_ptr<BIO, Deleter<BIO_free_all>>;
using Pkey = std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY_free>>;
using X509Ptr = std::unique_ptr<X509, Deleter<X509_free>>;
inline void Free_X509_Stack(STACK_OF(X509) * stack) { sk_X509_pop_free(stack, X509_free); }
using X509Stack = std::unique_ptr<STACK_OF(X509), Deleter<Free_X509_Stack>>;
using Store = std::unique_ptr<X509_STORE, Deleter<X509_STORE_free>>;
using StoreCtx = std::unique_ptr<X509_STORE_CTX, Deleter<X509_STORE_CTX_free>>;
using Req = std::unique_ptr<X509_REQ, Deleter<X509_REQ_free>>;
using Name = std::unique_ptr<X509_NAME, Deleter<X509_NAME_free>>;
using Pkcs12 = std::unique_ptr<PKCS12, Deleter<PKCS12_free>>;

// A read-only memory BIO over the bytes (which must outlive it).
inline Bio Read_Bio(std::string_view bytes) {
    return Bio(BIO_new_mem_buf(bytes.data(), static_cast<int>(bytes.size())));
}

// What a memory BIO holds, as a string.
inline std::string Bio_Text(BIO* bio) {
    char* data = nullptr;
    const long length = BIO_get_mem_data(bio, &data);
    return length > 0 ? std::string(data, static_cast<size_t>(length)) : std::string();
}

// The text with every carriage return taken out: fields typed or loaded on other systems end their
// lines with CR LF.
inline std::string Without_Carriage_Returns(std::string_view text) {
    std::string clean;
    clean.reserve(text.size());
    for (const char c : text)
        if (c != '\r') clean += c;
    return clean;
}

// The DER bytes an i2d_ function writes for the object; empty when it fails.
template <class T, class I2d>
std::string To_Der(T* object, I2d i2d) {
    unsigned char* der = nullptr;
    const int length = i2d(object, &der);
    if (length <= 0) return {};
    std::string bytes(reinterpret_cast<const char*>(der), static_cast<size_t>(length));
    OPENSSL_free(der);
    return bytes;
}

// A password callback argument: the password bytes as they stand.
struct Password {
    std::string_view bytes;
};

inline int Password_Callback(char* buffer, int size, int, void* user) {
    const auto* password = static_cast<const Password*>(user);
    const int length = static_cast<int>(std::min<size_t>(password->bytes.size(), static_cast<size_t>(size)));
    std::copy_n(password->bytes.data(), length, buffer);
    return length;
}

// "RSA 2048", "EC P-256", "ED25519"...; rsaBits is set for RSA keys.
std::string Key_Type(EVP_PKEY* key, int* rsaBits);

// The DER form of the public half of the key.
std::string Public_Der(EVP_PKEY* key);

// The PEM text of a certificate.
std::string Certificate_Pem(X509* certificate);

}  // namespace cs::tls::ossl
