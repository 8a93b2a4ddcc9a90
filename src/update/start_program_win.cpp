// Starting a program and waiting for it (Windows): CreateProcessW in the program's own folder, its
// window shown normally.
#include "foundation/win_system.h"
#include "update/start_program.h"

namespace cs {
namespace {

// One argument as the C runtime of the started program splits its command line again.
std::wstring Quoted(const std::wstring& argument) {
    if (!argument.empty() && argument.find_first_of(L" \t\"") == std::wstring::npos) return argument;
    std::wstring out = L"\"";
    size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        out.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        out += c;
    }
    out.append(backslashes * 2, L'\\');
    return out + L"\"";
}

}  // namespace

StartResult Start_Program(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                          std::chrono::milliseconds waitLimit) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(program, error)) return {StartResult::Kind::Missing, {}};

    const std::filesystem::path full = std::filesystem::absolute(program, error).make_preferred();
    std::wstring commandLine = Quoted(full.native());
    for (const std::string& argument : arguments) commandLine += L" " + Quoted(win::Wide(argument));
    const std::wstring folder = full.parent_path().native();

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWNORMAL;
    PROCESS_INFORMATION process{};
    if (!::CreateProcessW(full.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(),
                          &startup, &process))
        return {StartResult::Kind::StartFailed, win::Reason(::GetLastError())};
    ::CloseHandle(process.hThread);

    // Waited for in steps of 10 ms, as on every system, so the caller's event handling keeps pace.
    using Clock = std::chrono::steady_clock;
    const Clock::time_point started = Clock::now();
    for (;;) {
        if (::WaitForSingleObject(process.hProcess, 10) == WAIT_OBJECT_0) {
            DWORD code = 0;
            ::GetExitCodeProcess(process.hProcess, &code);
            ::CloseHandle(process.hProcess);
            return {StartResult::Kind::Ended, {}, static_cast<int>(code)};
        }
        if (Clock::now() - started >= waitLimit) {
            ::CloseHandle(process.hProcess);  // the program runs on; nothing of it is kept
            return {StartResult::Kind::StillRunning, {}};
        }
    }
}

}  // namespace cs
