#pragma once
#include <string>
#include <string_view>

namespace cs {

// The question asked of the vendor's download server, appended to its base address.
inline constexpr const char* kVersionQuery = "/home/download/GetversionSW.asp?nomesw=CS40518";
inline constexpr const char* kVersionAccept = "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8";

// A version text such as "VER. 1.001" as a number (1001): the part after the first blank, trimmed,
// its characters 1, 3, 4 and 5 read as an integer. -1 when the part is shorter than five characters or
// those characters are no number.
int Conv_Version(std::string_view Ver_str);

// The server's answer (the response body; empty when the request failed): true when it names a version
// newer than this program's own.
bool Is_Newer_Version(std::string_view answer);

// Addresses on the vendor's site (site = base address without a trailing slash).
std::string Download_Page_Url(std::string_view site);
std::string Home_Page_Url(std::string_view site);
// One HTML anchor to the download page showing `text`, for the link labels.
std::string Download_Link_Html(std::string_view site, std::string_view text);

}  // namespace cs
