// Key and certificate text is pasted or loaded from any file: inspecting it never crashes, whatever the
// bytes, and a file taken as PEM or DER gives text the inspection reads again without trouble.
#include <string_view>

#include "comm/tls_files.h"
#include "comm/tls_inspect.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    (void)cs::tls::Inspect_Certificates(bytes, 1'800'000'000);
    (void)cs::tls::Inspect_Key(bytes, "password");
    (void)cs::tls::Inspect_Server({std::string(bytes), "password", std::string(bytes), std::string(bytes)}, 0);
    if (cs::tls::Form_Of(bytes) == cs::tls::FileForm::Pkcs12) (void)cs::tls::Open_Pkcs12(bytes, "password");
    if (const auto pem = cs::tls::File_To_Pem(bytes)) (void)cs::tls::Inspect_Certificates(*pem, 0);
    return 0;
}
