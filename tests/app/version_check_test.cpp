#include "app/version_check.h"

#include <gtest/gtest.h>

namespace cs {
namespace {

TEST(Conv_Version, ReadsTheDigitsAroundThePoint) {
    const struct {
        const char* text;
        int expected;
    } cases[] = {
        {"VER. 1.001", 1001},
        {"VER. 1.000", 1000},
        {"1.000", 1000},           // no blank: the whole text
        {"  VER.   2.345  ", -1},  // the part after the first blank is "VER.   2.345" once trimmed
        {"VER.  2.345", 2345},     // trimmed after the first blank
        {"VER. 2", -1},            // too short
        {"VER. 1.0a1", -1},        // not a number
        {"VER. 1.00", -1},
        {"VER. 1x234", 1234},   // character 2 is skipped whatever it is
        {"VER. 1.0019", 1001},  // only characters 1, 3, 4 and 5 count
        {"VER. +.123", 123},    // the one integer reading: an optional sign
        {"VER. 1.0 1", -1},     // a blank inside is no digit
        {"VER. 1\xC3\xA9"
         "001",
         1001},  // characters, not bytes: the accent is the skipped second one
        {"", -1},
    };
    for (const auto& c : cases) EXPECT_EQ(Conv_Version(c.text), c.expected) << c.text;
}

TEST(Is_Newer_Version, ComparesTheAnswerWithThisVersion) {
    const struct {
        const char* answer;
        bool newer;
    } cases[] = {
        {"VER. 1.001", true},  {"\r\n VER. 1.001 \r\n", true},
        {"ver. 1.001", true},  // the word before the blank is not looked at
        {"VER. 1.000", false}, {"VER. 0.999", false},
        {"VER. 0.000", false}, {"ver. 0.000", false},
        {"Ver. 0.000", false}, {"", false},
        {"   \r\n", false},    {"VER. 2", false},
        {"VER. 1.0a1", false}, {"<html>Not found</html>", false},
    };
    for (const auto& c : cases) EXPECT_EQ(Is_Newer_Version(c.answer), c.newer) << c.answer;
}

TEST(VendorAddresses, DownloadLinkAndHomePage) {
    EXPECT_EQ(Download_Page_Url("http://maker.example"), "http://maker.example/Home/download/download.asp#GW40518");
    EXPECT_EQ(Home_Page_Url("http://maker.example"), "http://maker.example/HOME/default.asp?frompg=CS40518");
    EXPECT_EQ(Download_Link_Html("http://maker.example", "New <Version> & more"),
              "<a href=\"http://maker.example/Home/download/download.asp#GW40518\">New &lt;Version&gt; &amp; more</a>");
}

}  // namespace
}  // namespace cs
