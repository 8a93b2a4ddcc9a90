/*
 * Table-driven checks of the text helpers: Trim, Parse_Int and its fallback form Str_To_Int_Def,
 * Split_IP_Address, List_COM_Ports with an injected probe, the decimal separator rules and
 * Convert_Real. Each table pairs an input with its expected result, and the loops add the input to
 * any failure message so the failing row can be told apart.
 */
#include "foundation/helpers.h"

#include <gtest/gtest.h>

namespace cs {
namespace {

TEST(Trim, RemovesBlanksAndControlCharactersOnly) {
    // Blanks and control characters such as 0x01 go from both ends, while a space inside the text
    // stays.
    EXPECT_EQ(Trim(" \t\r\n abc \x01"), "abc");
    EXPECT_EQ(Trim("a b"), "a b");
    EXPECT_EQ(Trim("\xC2\xA0x\xC2\xA0"), "\xC2\xA0x\xC2\xA0");  // U+00A0 is above U+0020
    // The UTF-16 form trims the same way and keeps a letter beyond ASCII.
    EXPECT_EQ(Trim(u"  \u00e9 "), u"\u00e9");
}

TEST(ParseInt, AcceptsOptionalSignThenDigitsOnly) {
    const struct {
        const char* text;
        std::optional<int64_t> value;
    } cases[] = {
        {"0", 0},
        {"255", 255},
        {"-1", -1},
        {"+7", 7},
        {"007", 7},
        {"-9223372036854775808", INT64_MIN},
        {"", std::nullopt},
        {" 1", std::nullopt},
        {"1 ", std::nullopt},
        {"1.0", std::nullopt},
        {"0x10", std::nullopt},
        {"$10", std::nullopt},
        {"+", std::nullopt},
        {"-", std::nullopt},
        {"1 2", std::nullopt},
        {"abc", std::nullopt},
        {"+-1", std::nullopt},
        {"99999999999999999999", std::nullopt},
    };
    // Only an optional single sign followed by decimal digits is accepted: no spaces, prefixes,
    // fraction or second sign. Leading zeros are fine, INT64_MIN is reachable, and a value beyond
    // int64 gives nullopt rather than wrapping.
    for (const auto& c : cases) EXPECT_EQ(Parse_Int(c.text), c.value) << '"' << c.text << '"';
    // When parsing fails the given default comes back.
    EXPECT_EQ(Str_To_Int_Def("x", -1), -1);
}

TEST(SplitIpAddress, TrimsPartsAndChecksRanges) {
    // Spaces around the whole address and around each part are trimmed before the four parts are
    // range-checked.
    const SplitIp ok = Split_IP_Address("  192.168.2.205 ");
    ASSERT_TRUE(ok.valid);
    EXPECT_EQ(ok.parts, (std::array<std::string, 4>{"192", "168", "2", "205"}));
    const SplitIp spaced = Split_IP_Address("192. 168 .2.5");
    ASSERT_TRUE(spaced.valid);
    EXPECT_EQ(spaced.parts[1], "168");
    // Three or five parts, a part above 255, letters, an empty part and a sign all make the
    // address invalid.
    for (const char* bad : {"192.168.2", "192.168.2.256", "1.2.3.4.5", "a.b.c.d", "", "1..2.3", "-1.0.0.0"})
        EXPECT_FALSE(Split_IP_Address(bad).valid) << bad;
}

TEST(ListComPorts, ListsPresentAndBusyPortsInOrder) {
    // Busy counts as present because the port exists; the result holds the numbers as text in
    // ascending order.
    const auto ports = List_COM_Ports(256, [](int n) {
        if (n == 1) return PortProbe::Present;
        if (n == 3) return PortProbe::Busy;  // held by another program: still there
        if (n == 256) return PortProbe::Present;
        return PortProbe::Absent;
    });
    EXPECT_EQ(ports, (std::vector<std::string>{"1", "3", "256"}));
    int highest = 0;
    List_COM_Ports(256, [&](int n) {
        highest = n;
        return PortProbe::Absent;
    });
    // The probe is called up to and including the limit given, here 256.
    EXPECT_EQ(highest, 256);
}

TEST(DecimalSeparator, OnlyCommaOrPoint) {
    EXPECT_EQ(Decimal_Separator_From("."), '.');
    EXPECT_EQ(Decimal_Separator_From(","), ',');
    // Any mark other than a point, a non-ASCII one or an empty string alike, becomes a comma.
    EXPECT_EQ(Decimal_Separator_From("\xD9\xAB"), ',');  // Arabic decimal separator
    EXPECT_EQ(Decimal_Separator_From(""), ',');
    // The system's setting is reduced to one of the same two marks.
    const char mark = Get_Decimal_Separator();
    EXPECT_TRUE(mark == '.' || mark == ',');
}

TEST(ConvertReal, AcceptsEitherMarkAndRejectsMixtures) {
    const struct {
        const char* text;
        char separator;
        bool ok;
        float value;
    } cases[] = {
        {"1.5", ',', true, 1.5f},      {"1,5", ',', true, 1.5f},     {"1.5", '.', true, 1.5f},
        {"1,5", '.', true, 1.5f},      {"-2.25", ',', true, -2.25f}, {"+3", '.', true, 3.0f},
        {"1e3", '.', true, 1000.0f},   {"1,5E-1", ',', true, 0.15f}, {"1,000.5", ',', false, 1.0f},
        {"1,000.5", '.', false, 1.0f}, {"", ',', false, 1.0f},       {"abc", '.', false, 1.0f},
        {"inf", '.', false, 1.0f},     {"nan", '.', false, 1.0f},    {"1e99", '.', false, 1.0f},
        {"+-1", '.', false, 1.0f},
    };
    // Either mark is read whatever separator is given, but a text mixing both is rejected, as are
    // infinity, NaN and values beyond float such as 1e99. A rejected text leaves value at 1.0, not
    // the 0 it held before the call.
    for (const auto& c : cases) {
        float value = 0;
        EXPECT_EQ(Convert_Real(c.text, c.separator, value), c.ok) << c.text;
        EXPECT_FLOAT_EQ(value, c.value) << c.text;
    }
}

}  // namespace
}  // namespace cs
