#include "app/projects.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "foundation/helpers.h"
#include "foundation/path_text.h"
#include "foundation/shared_state.h"
#include "foundation/text_codec.h"

namespace cs {
namespace {

std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

bool Is_Reserved_Device_Name(const std::string& name) {
    // Windows refuses these names whatever the extension: "nul.txt" is the device too.
    const std::string stem = Upper(name.substr(0, name.find('.')));
    static const std::array<std::string, 4> fixed = {"CON", "PRN", "AUX", "NUL"};
    if (std::find(fixed.begin(), fixed.end(), stem) != fixed.end()) return true;
    return stem.size() == 4 && (stem.rfind("COM", 0) == 0 || stem.rfind("LPT", 0) == 0) && stem[3] >= '1' &&
           stem[3] <= '9';
}

// The name with every letter in one case, for comparing without regard to it: Unicode's own lower case
// of each character (so "\u00DCber" and "\u00FCber" meet); a name that is not UTF-8 keeps its bytes, with
// only the ASCII letters folded.
std::u16string Folded(const std::string& name) {
    if (!Is_Valid_Utf8(name)) {
        // Bytes from 0x80 up become lone surrogates, which no UTF-8 name gives: the two kinds never meet.
        std::u16string folded;
        for (const unsigned char c : Upper(name)) folded += static_cast<char16_t>(c < 0x80 ? c : 0xDC00 + c);
        return folded;
    }
    return Lower_Case_Letters(Utf8_To_Utf16(name));
}

bool Folder_Exists_Any_Case(const std::filesystem::path& parent, const std::string& name) {
    std::error_code error;
    const std::u16string wanted = Folded(name);
    for (const auto& entry : std::filesystem::directory_iterator(parent, error))
        if (Folded(Utf8_From_Path(entry.path().filename())) == wanted) return true;
    return std::filesystem::exists(parent / Path_From_Utf8(name), error);
}

}  // namespace

bool Is_Portable_Project_Name(const std::string& name) {
    // A name starting with "." is hidden: Open would never list it.
    if (name.empty() || name.front() == '.') return false;
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7F || std::string_view("/\\<>:\"|?*").find(static_cast<char>(c)) != std::string::npos)
            return false;
    if (name.back() == '.' || name.back() == ' ') return false;
    return !Is_Reserved_Device_Name(name);
}

int Create_Project(SharedState& state, const std::string& name) {
    if (name.empty()) return 107;
    if (Is_Portable_Project_Name(name) && Folder_Exists_Any_Case(state.Projects_Path, name)) return 106;
    if (!Is_Portable_Project_Name(name)) return 105;
    const std::filesystem::path folder = state.Projects_Path / Path_From_Utf8(name);
    std::error_code error;
    if (!std::filesystem::create_directory(folder, error) || error) return 105;
    std::filesystem::create_directories(folder / "bin", error);
    state.Project_Name = name;
    state.Project_Path = folder;
    state.Set_Files();
    return 0;
}

std::vector<std::string> Load_Existing_Configuration(const std::filesystem::path& projectsPath) {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(projectsPath, error)) {
        const std::string name = Utf8_From_Path(entry.path().filename());
        std::error_code typeError;
        if (name.front() != '.' && entry.is_directory(typeError)) names.push_back(name);
    }
    // By name, letter case aside; names that differ only in case keep a fixed order between them.
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        const std::string upperA = Upper(a);
        const std::string upperB = Upper(b);
        return upperA != upperB ? upperA < upperB : a < b;
    });
    return names;
}

int Search_Open_Conf(const std::vector<std::string>& list, const std::string& name) {
    const std::u16string wanted = Folded(name);
    for (size_t i = 0; i < list.size(); ++i)
        if (Folded(list[i]) == wanted) return static_cast<int>(i);
    return -1;
}

std::string Open_Configuration_Name(const SharedState& state) {
    if (state.Project_Path.empty()) return {};
    return Utf8_From_Path(state.Project_Path.lexically_relative(state.Projects_Path));
}

void Open_Configuration(SharedState& state, const std::string& name) {
    state.Project_Name = name;
    state.Project_Path = name.empty() ? std::filesystem::path() : state.Projects_Path / Path_From_Utf8(name);
    state.Set_Files();
}

}  // namespace cs
