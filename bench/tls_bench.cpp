// What the TLS panel does on each key typed into one of its fields: inspect the key (opening it with the
// password), both certificates and the checks across them. Next to it, openssl reading the certificate
// alone and opening the key alone, the floor of any such inspection.
#include <benchmark/benchmark.h>
#include <openssl/pem.h>

#include "comm/tls_inspect.h"
#include "support/tls_material.h"

namespace {

using namespace cs;

struct Fields {
    std::string key;
    std::string certificate;
    std::string root;
};

const Fields& Typical() {
    static const Fields fields = [] {
        const test::Material& m = test::Shared_Material();
        return Fields{test::Key_Pem(m.serverKey.get(), "Nord-2026!"), test::Pem(m.server.get()),
                      test::Pem(m.root.get())};
    }();
    return fields;
}

void BM_InspectServer(benchmark::State& state) {
    const Fields& f = Typical();
    for (auto _ : state)
        benchmark::DoNotOptimize(tls::Inspect_Server({f.key, "Nord-2026!", f.certificate, f.root}, 1'800'000'000));
}
BENCHMARK(BM_InspectServer)->Unit(benchmark::kMicrosecond);

void BM_OpensslReadCertificate(benchmark::State& state) {
    const Fields& f = Typical();
    for (auto _ : state) {
        BIO* bio = BIO_new_mem_buf(f.certificate.data(), static_cast<int>(f.certificate.size()));
        X509* x509 = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr);
        benchmark::DoNotOptimize(x509);
        X509_free(x509);
        BIO_free(bio);
    }
}
BENCHMARK(BM_OpensslReadCertificate)->Unit(benchmark::kMicrosecond);

void BM_OpensslOpenKey(benchmark::State& state) {
    const Fields& f = Typical();
    char password[] = "Nord-2026!";
    for (auto _ : state) {
        BIO* bio = BIO_new_mem_buf(f.key.data(), static_cast<int>(f.key.size()));
        EVP_PKEY* key = PEM_read_bio_PrivateKey(bio, nullptr, nullptr, password);
        benchmark::DoNotOptimize(key);
        EVP_PKEY_free(key);
        BIO_free(bio);
    }
}
BENCHMARK(BM_OpensslOpenKey)->Unit(benchmark::kMicrosecond);

void BM_InspectKnownTable(benchmark::State& state) {
    const test::Material& m = test::Shared_Material();
    std::vector<tls::KnownRow> rows;
    for (int row = 1; row <= 10; ++row)
        rows.push_back({row, "client", test::Pem(row % 2 ? m.ecServer.get() : m.foreign.get())});
    for (auto _ : state) benchmark::DoNotOptimize(tls::Inspect_Known(rows, 1'800'000'000));
}
BENCHMARK(BM_InspectKnownTable)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
