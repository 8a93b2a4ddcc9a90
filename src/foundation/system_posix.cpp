// What the foundation asks a POSIX system (Linux): the program's folder and arguments, the serial
// ports, the user's decimal mark, letter case and how a language file without a byte-order mark is read.
#include <cerrno>
#include <fcntl.h>
#include <langinfo.h>
#include <linux/serial.h>
#include <locale.h>
#include <locale>
#include <sys/ioctl.h>
#include <unistd.h>

#include "foundation/console.h"
#include "foundation/helpers.h"
#include "foundation/lang_file.h"
#include "foundation/shared_state.h"
#include "foundation/text_codec.h"

namespace cs {

std::filesystem::path Executable_Folder() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::current_path() : self.parent_path();
}

std::vector<std::string> Program_Arguments(int argc, char** argv) { return {argv + 1, argv + argc}; }

namespace {

// Port n is the n-th on-board serial device node, /dev/ttyS<n-1>. A node exists for every possible
// UART, so a port counts only when the driver reports real hardware behind it, or when someone else
// holds it open.
PortProbe Probe_Serial_Node(int n) {
    const std::string node = "/dev/ttyS" + std::to_string(n - 1);
    const int fd = ::open(node.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return (errno == EACCES || errno == EBUSY) ? PortProbe::Busy : PortProbe::Absent;
    serial_struct info{};
    const bool present = ::ioctl(fd, TIOCGSERIAL, &info) == 0 && info.type != PORT_UNKNOWN;
    ::close(fd);
    return present ? PortProbe::Present : PortProbe::Absent;
}

}  // namespace

std::vector<std::string> List_COM_Ports() { return List_COM_Ports(256, Probe_Serial_Node); }

char Get_Decimal_Separator() {
    // The user's numeric locale comes from the process environment, which cannot change while the
    // program runs, so it is asked once.
    static const char separator = [] {
        const locale_t user = ::newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
        if (user == static_cast<locale_t>(nullptr)) return ',';  // no usable locale in the environment
        const char* mark = ::nl_langinfo_l(RADIXCHAR, user);
        const char answer = Decimal_Separator_From(mark ? std::string_view(mark) : std::string_view());
        ::freelocale(user);
        return answer;
    }();
    return separator;
}

void Show_Utf8_In_Console() {}

std::u16string Lower_Case_Letters(std::u16string_view text) {
    // The wide characters of the C.UTF-8 locale are whole code points: a surrogate pair is lowered as one.
    static const std::locale unicode = [] {
        try {
            return std::locale("C.UTF-8");
        } catch (const std::runtime_error&) {
            return std::locale::classic();
        }
    }();
    const auto& ctype = std::use_facet<std::ctype<wchar_t>>(unicode);
    std::u16string lower;
    lower.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000)
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        c = static_cast<char32_t>(ctype.tolower(static_cast<wchar_t>(c)));
        if (c < 0x10000) {
            lower += static_cast<char16_t>(c);
        } else {
            lower += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            lower += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        }
    }
    return lower;
}

// Files written here are UTF-8; one from an older Windows program is Windows-1252.
std::u16string Decode_Lang_File_Bytes(std::string_view bytes) { return Decode_Text_File_Bytes(bytes); }

}  // namespace cs
