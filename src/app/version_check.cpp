/*
 * Turns the version text sent by the download server into a number, compares it with this
 * program's own version, and composes the vendor-site addresses and the HTML link shown when a
 * newer version exists. Conv_Version is the single parser for both sides, so the local and the
 * remote texts must share its layout.
 */
#include "app/version_check.h"

#include "foundation/helpers.h"
#include "foundation/shared_state.h"
#include "foundation/text_codec.h"

namespace cs {
namespace {

std::string Upper_Ascii(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

std::string Html_Escaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

}  // namespace

int Conv_Version(std::string_view Ver_str) {
    // Counted in characters, not bytes, so a non-ASCII letter is one position like any other.
    const std::u16string text = Utf8_To_Utf16(Ver_str);
    // With no blank, the whole text is parsed: "1.001" gives 1001, just like "VER. 1.001".
    const size_t blank = text.find(u' ');
    const std::u16string part =
        Trim(blank == std::u16string::npos ? std::u16string_view(text) : std::u16string_view(text).substr(blank + 1));
    // Indexes 0 to 4 must exist, so "1.01" gives -1.
    if (part.size() < 5) return -1;
    // Character 2 is the point: "1.001" -> "1001".
    const std::u16string digits{part[0], part[2], part[3], part[4]};
    const auto number = Parse_Int(Utf16_To_Utf8(digits));
    return number ? static_cast<int>(*number) : -1;
}

bool Is_Newer_Version(std::string_view answer) {
    const std::string trimmed = Trim(answer);
    // This reply, in any letter case, counts as no newer version before any parsing.
    if (trimmed.empty() || Upper_Ascii(trimmed) == "VER. 0.000") return false;
    const int local = Conv_Version(SW_Version);
    const int remote = Conv_Version(trimmed);
    // A text that either side cannot parse counts as not newer.
    return local != -1 && remote != -1 && remote > local;
}

std::string Download_Page_Url(std::string_view site) {
    return std::string(site) + "/Home/download/download.asp#GW40518";
}

std::string Home_Page_Url(std::string_view site) { return std::string(site) + "/HOME/default.asp?frompg=CS40518"; }

std::string Download_Link_Html(std::string_view site, std::string_view text) {
    return "<a href=\"" + Html_Escaped(Download_Page_Url(site)) + "\">" + Html_Escaped(text) + "</a>";
}

}  // namespace cs
