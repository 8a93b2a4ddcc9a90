#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace cs::tls {

// The forms a file of keys and certificates comes in.
enum class FileForm { Pem, Der, Pkcs12, Unknown };

// PEM text (any "-----BEGIN" block), PKCS#12 (a PFX structure), DER (one certificate or private key),
// judged from the bytes rather than the file name.
FileForm Form_Of(std::string_view bytes);

// The PEM text of a PEM or DER file, as a field takes it: PEM as it stands, a DER certificate or key
// turned into PEM. Empty for anything else.
std::optional<std::string> File_To_Pem(std::string_view bytes);

// What a PKCS#12 file holds, in PEM: the key (encrypted with the file's password, or plain when that
// is empty), the certificate belonging to the key followed by any intermediate authorities, and the
// self-signed root when the file holds one.
struct Pkcs12Content {
    std::string key;
    std::string certificate;
    std::string root;
};

// Empty when the password does not open the file.
std::optional<Pkcs12Content> Open_Pkcs12(std::string_view bytes, std::string_view password);

enum class NewKeyType { Rsa2048, EcP256 };

struct KeyAndRequest {
    std::string key;      // PEM, PKCS#8 encrypted with the password (AES-256)
    std::string request;  // PEM certificate signing request, signed with the key (SHA-256)
};

// A new key and a request for a certificate of it. The subject is "CN=name,O=plant,..." (commas within
// a value escaped with a backslash) or a bare name taken as the CN. Empty when the subject cannot be
// used (an unknown attribute, an empty value).
std::optional<KeyAndRequest> Make_Key_And_Request(NewKeyType type, std::string_view password, std::string_view subject);

}  // namespace cs::tls
