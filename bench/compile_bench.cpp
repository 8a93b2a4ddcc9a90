// Compiling the image banks of the largest project the windows allow (50 variables, 10 known
// certificates of 4 KB, every text filled), against parsing the same three files and nothing else.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <pugixml.hpp>

#include "foundation/helpers.h"
#include "foundation/xml_file.h"
#include "image/banks.h"

namespace {

// Builds a PEM-style text of close to `bytes` characters. Letters cycle A to Z with a newline at
// every 65th position until the text reaches bytes - 30 characters, and the END line adds roughly
// those 30; 4096 gives about 4090.
std::string Pem(const std::string& label, size_t bytes) {
    std::string text = "-----BEGIN " + label + "-----\n";
    for (size_t i = 0; text.size() < bytes - 30; ++i) text += (i % 65 == 64) ? '\n' : static_cast<char>('A' + i % 26);
    return text + "\n-----END " + label + "-----";
}

// The value goes in without escaping, so it must hold no markup characters. None of the values
// given here do.
std::string El(const std::string& name, const std::string& value) {
    return "<" + name + ">" + value + "</" + name + ">";
}

// Gives four elements named prefix1 to prefix4, one per octet of an IPv4 address.
std::string Octets(const std::string& prefix, const char* a, const char* b, const char* c, const char* d) {
    return El(prefix + "1", a) + El(prefix + "2", b) + El(prefix + "3", c) + El(prefix + "4", d);
}

// Binary mode writes the text byte for byte, with no newline translation.
void Write(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

// A project folder holding the maximal project, removed at the end.
class MaximalProject {
public:
    // mkdtemp replaces the XXXXXX in place, which is why the pattern is a writable string. Every
    // benchmark needs these files, so a failure aborts.
    MaximalProject() {
        std::string pattern = (std::filesystem::temp_directory_path() / "cs40518-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        dir_ = pattern;
        // Every parameter is at its largest: a 32-character password, a 31-character device name,
        // a 64-character key password, three 4 KB PEM texts and a 262-character NTP URL. The
        // trailing comment carries the software version line.
        Write(dir_ / "ParGen.xml",
              "<Par_Gen>" + Octets("IEC61850_Server_IP", "192", "168", "0", "10") +
                  Octets("IEC61850_Server_SM", "255", "255", "255", "0") +
                  Octets("IEC61850_Server_GAT", "192", "168", "0", "1") + El("IEC61850_Server_EN_GAT", "1") +
                  El("IEC61850_Server_Port", "102") + El("IEC61850_Server_Password", std::string(32, 'p')) +
                  El("IEC61850_Server_Name_Of_Server", "Substation-GW-1") +
                  El("Eth_Conn_Device_Name", std::string(31, 'h')) + El("Eth_Conn_DHCP_Cable", "0") +
                  El("Eth_Conn_DHCP_WiFi", "0") + El("Eth_Conn_Enable_DNS", "1") +
                  Octets("Eth_Conn_Primary_DNS", "8", "8", "8", "8") +
                  Octets("Eth_Conn_Secondary_DNS", "8", "8", "4", "4") + El("TLS_Server_Enable", "1") +
                  El("TLS_Server_Key", Pem("PRIVATE KEY", 4096)) + El("TLS_Server_Key_Password", std::string(64, 'k')) +
                  El("TLS_Server_Server_Certificate", Pem("CERTIFICATE", 4096)) +
                  El("TLS_Server_Root_Certificate", Pem("CERTIFICATE", 4096)) +
                  El("TLS_Server_Enable_Known_Cert", "1") + Octets("EtherNetIP_IP", "192", "168", "0", "5") +
                  Octets("EtherNetIP_SM", "255", "255", "255", "0") + Octets("EtherNetIP_GAT", "192", "168", "0", "1") +
                  El("EtherNetIP_EN_GAT", "1") + El("EtherNetIP_NB_Input", "496") + El("EtherNetIP_NB_Output", "496") +
                  El("NTP_Server_URL", "ntp-" + std::string(250, 'n') + ".example") + El("NTP_Poll_Time", "3600") +
                  "</Par_Gen><!--SW_VERSION = 1.000-->");
        // There are 50 rows of Length 4 at Position i*4 (0, 4, …, 196), so they lie end to end.
        // The factor "0,125" has a comma as decimal mark, which is what the compile asks the
        // system about.
        std::string rows;
        for (int i = 0; i < 50; ++i)
            rows += "<row Enable=\"Y\" Name=\"LD0/GGIO1.AnIn" + std::to_string(i) + std::string(40, 'v') +
                    "\" Type=\"Float\" Length=\"4\" ReadOnly=\"N\" Position=\"" + std::to_string(i * 4) +
                    "\" StartBit=\"0\" Conversion=\"Int to Float\" MultiplicationFactor=\"0,125\" Swap=\"Y\" "
                    "SwapWord=\"Y\" Mnemonic=\"" +
                    std::string(128, 'm') + "\"/>";
        Write(dir_ / "IEC61850_Variables.xml",
              "<IEC61850_Variables>" + rows + "</IEC61850_Variables><!--SW_VERSION = 1.000-->");
        // Ten enabled known certificates of about 4 KB each, the most this file gets here.
        std::string certs;
        for (int i = 0; i < 10; ++i)
            certs += "<row Enable=\"Y\" Certificate=\"" + Pem("CERTIFICATE", 4096) + "\" Mnemonic=\"client " +
                     std::to_string(i) + "\"/>";
        Write(dir_ / "TLS_Known_Cert.xml",
              "<TLS_Server_Known_Cert>" + certs + "</TLS_Server_Known_Cert><!--SW_VERSION = 1.000-->");
    }
    // Project() holds the only instance as a function-local static, so the folder is removed at
    // program exit.
    ~MaximalProject() { std::filesystem::remove_all(dir_); }

    cs::ProjectFiles Files() const { return cs::Make_Project_Files(dir_); }
    const std::filesystem::path& Dir() const { return dir_; }

private:
    std::filesystem::path dir_;
};

// The files are made once, on first use, and shared by every benchmark.
const MaximalProject& Project() {
    static const MaximalProject project;
    return project;
}

// Each iteration parses all three files into fresh documents. Touching first_child keeps the parse
// from being optimised away, and the result is the baseline for the compile.
void BM_ParseThreeFiles(benchmark::State& state) {
    const cs::ProjectFiles files = Project().Files();
    for (auto _ : state) {
        for (const auto* file : {&files.ParGen, &files.IEC61850_Variables, &files.TLS_Known_Cert}) {
            pugi::xml_document doc;
            cs::Load_Xml_File(doc, *file);
            benchmark::DoNotOptimize(doc.first_child());
        }
    }
}
BENCHMARK(BM_ParseThreeFiles)->Unit(benchmark::kMicrosecond);

void BM_CompileBanks(benchmark::State& state) {
    const cs::ProjectFiles files = Project().Files();
    // Only the last iteration's size is kept and reported once, after the loop.
    size_t bank2 = 0;
    for (auto _ : state) {
        const cs::CompiledBanks banks = cs::Compile_Banks(files);
        bank2 = banks.bank2.size();
        benchmark::DoNotOptimize(banks.bank1.data());
    }
    state.counters["bank2_bytes"] = static_cast<double>(bank2);
}
BENCHMARK(BM_CompileBanks)->Unit(benchmark::kMicrosecond);

// The one question the compile asks the system: the user's decimal mark for the factors.
void BM_DecimalSeparator(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(cs::Get_Decimal_Separator());
}
BENCHMARK(BM_DecimalSeparator)->Unit(benchmark::kMicrosecond);

// The whole of step 5 before the update window: compile and write both files (flushed to disk).
void BM_CompileAndSaveBanks(benchmark::State& state) {
    const cs::ProjectFiles files = Project().Files();
    // Each iteration writes into the project folder itself and overwrites the previous iteration's
    // files, so the flush to disk is part of every sample.
    for (auto _ : state) cs::Save_Banks(cs::Compile_Banks(files), Project().Dir());
}
BENCHMARK(BM_CompileAndSaveBanks)->Unit(benchmark::kMicrosecond);

}  // namespace

// The temporary folder is removed by the MaximalProject destructor, not by main.
BENCHMARK_MAIN();
