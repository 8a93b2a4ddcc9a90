/*
 * Converts between UTF-8 texts and filesystem paths, choosing the branch at compile time by the
 * path's native character type.
 */
#include "foundation/path_text.h"

#include <type_traits>

#include "foundation/text_codec.h"

namespace cs {
namespace {

// POSIX names are bytes; Windows names are UTF-16 (wchar_t there).
constexpr bool kNamesAreBytes = std::is_same_v<std::filesystem::path::value_type, char>;

}  // namespace

// On Windows the UTF-16 units are copied one by one into the path's wide string, whose wchar_t
// units are 16 bits there.
std::filesystem::path Path_From_Utf8(std::string_view text) {
    if constexpr (kNamesAreBytes) {
        return std::filesystem::path(std::u8string(text.begin(), text.end()));
    } else {
        const std::u16string name = Utf8_To_Utf16(text);
        return std::filesystem::path::string_type(name.begin(), name.end());
    }
}

std::string Utf8_From_Path(const std::filesystem::path& path) {
    if constexpr (kNamesAreBytes) {
        const std::u8string text = path.u8string();
        return std::string(text.begin(), text.end());
    } else {
        const std::filesystem::path::string_type& name = path.native();
        return Utf16_To_Utf8(std::u16string(name.begin(), name.end()));
    }
}

}  // namespace cs
