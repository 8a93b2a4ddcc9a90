// What the foundation asks Windows: the program's folder and arguments, the serial ports, the user's
// decimal mark, letter case, the console's code page and how a language file without a byte-order mark
// is read.
#include "foundation/win_system.h"  // windows.h before shellapi.h

#include <shellapi.h>

#include <cstdlib>

#include "foundation/console.h"
#include "foundation/helpers.h"
#include "foundation/lang_file.h"
#include "foundation/shared_state.h"
#include "foundation/text_codec.h"

namespace cs {

std::filesystem::path Executable_Folder() {
    // The buffer grows until the whole name fits: a program folder may be longer than MAX_PATH.
    std::wstring name(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = ::GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
        if (length == 0) return std::filesystem::current_path();
        if (length < name.size()) {
            name.resize(length);
            break;
        }
        name.resize(name.size() * 2);
    }
    return std::filesystem::path(name).parent_path();
}

std::vector<std::string> Program_Arguments(int, char**) {
    int count = 0;
    wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    for (int i = 1; wide && i < count; ++i) arguments.push_back(win::Narrow(wide[i]));
    if (wide) ::LocalFree(wide);
    return arguments;
}

namespace {

// Port n is \\.\COMn. A port that exists but is open elsewhere answers "access denied"; one that is
// not there "file not found".
PortProbe Probe_Com_Port(int n) {
    const std::wstring name = L"\\\\.\\COM" + std::to_wstring(n);
    const HANDLE port =
        ::CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    if (port != INVALID_HANDLE_VALUE) {
        ::CloseHandle(port);
        return PortProbe::Present;
    }
    const DWORD error = ::GetLastError();
    return error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION || error == ERROR_SEM_TIMEOUT
               ? PortProbe::Busy
               : PortProbe::Absent;
}

}  // namespace

std::vector<std::string> List_COM_Ports() { return List_COM_Ports(256, Probe_Com_Port); }

char Get_Decimal_Separator() {
    // The regional settings are read once: the program keeps the mark it started with.
    static const char separator = [] {
        wchar_t mark[8] = {};
        if (::GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, mark, 8) == 0) return ',';
        return Decimal_Separator_From(win::Narrow(mark));
    }();
    return separator;
}

void Show_Utf8_In_Console() {
    // The console outlives the program: its own code page is put back at exit.
    static const UINT before = ::GetConsoleOutputCP();
    if (before == 0 || before == CP_UTF8 || !::SetConsoleOutputCP(CP_UTF8)) return;
    std::atexit([] { ::SetConsoleOutputCP(before); });
}

std::u16string Lower_Case_Letters(std::u16string_view text) {
    // The invariant locale's mapping: the same on every machine, whatever its language.
    if (text.empty()) return {};
    const auto* source = reinterpret_cast<const wchar_t*>(text.data());
    const int length = static_cast<int>(text.size());
    std::u16string lower(text.size(), u'\0');
    if (::LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_LOWERCASE, source, length,
                        reinterpret_cast<wchar_t*>(lower.data()), length, nullptr, nullptr, 0) != length)
        return std::u16string(text);
    return lower;
}

std::u16string Decode_Lang_File_Bytes(std::string_view bytes) {
    const bool marked =
        bytes.starts_with("\xEF\xBB\xBF") || bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF");
    if (marked || bytes.empty()) return Decode_Text_File_Bytes(bytes);
    // Without a mark the file is in the system's ANSI code page, as Windows editors write it.
    const UINT codePage = ::GetACP();
    const int size = ::MultiByteToWideChar(codePage, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
    if (size <= 0) return Decode_Text_File_Bytes(bytes);
    std::u16string text(static_cast<size_t>(size), u'\0');
    ::MultiByteToWideChar(codePage, 0, bytes.data(), static_cast<int>(bytes.size()),
                          reinterpret_cast<wchar_t*>(text.data()), size);
    return text;
}

}  // namespace cs
