/*
 * Tests the SNMP helpers that the table checks use. OID_Check returns the code of the first rule
 * an object identifier breaks, OID_Numbers_Fit_32_Bits tests each number in it against 4294967295,
 * and SNMP_Security_Level maps a level's text to a number.
 */
#include "family/snmp_helpers.h"

#include <gtest/gtest.h>

#include <string>

namespace cs {
namespace {

TEST(SnmpHelpersTest, ObjectIdentifierCheckNamesTheFirstBrokenRule) {
    std::string oid128;
    while (oid128.size() < 127) oid128 += "1.";
    // The loop overshoots to 128 characters ending in a dot. Cutting to 127 leaves a digit last,
    // and the added 1 makes 128.
    oid128.resize(127);
    oid128 += "1";  // 128 characters, digits and single dots
    ASSERT_EQ(oid128.size(), 128u);
    const struct {
        std::string oid;
        int expected;
    } cases[] = {
        {"1.3.6.1.2.1.1.5.0", kOidValid},
        {"1", kOidValid},
        {oid128, kOidValid},
        {"", kOidEmpty},
        {"1.3.a", kOidNotDigitsAndDots},
        {" 1.3.6", kOidNotDigitsAndDots},
        {"1.3.-6", kOidNotDigitsAndDots},
        {oid128 + "1", kOidTooLong},
        {".1.3", kOidDotAtEnd},
        {"1.3.", kOidDotAtEnd},
        {".", kOidDotAtEnd},
        {"1..3", kOidTwoDotsInARow},
    };
    for (const auto& c : cases) EXPECT_EQ(OID_Check(c.oid), c.expected) << '"' << c.oid << '"';
}

TEST(SnmpHelpersTest, NumbersOfAnIdentifierFit32Bits) {
    EXPECT_TRUE(OID_Numbers_Fit_32_Bits("1.3.4294967295"));
    // Leading zeros do not count against the limit, and a number too big even for 64 bits is still
    // rejected.
    EXPECT_TRUE(OID_Numbers_Fit_32_Bits("0000000000004294967295.1"));
    EXPECT_FALSE(OID_Numbers_Fit_32_Bits("1.3.4294967296"));
    EXPECT_FALSE(OID_Numbers_Fit_32_Bits("99999999999999999999999.1"));
}

TEST(SnmpHelpersTest, SecurityLevelOfText) {
    const struct {
        const char* text;
        int expected;
    } cases[] = {
        {"AUTH NOPRIV", 1}, {" auth nopriv ", 1}, {"Auth Priv", 3},     {"AUTH PRIV", 3},
        {"", -1},           {"   ", -1},          {"NOAUTH NOPRIV", 0}, {"AUTH  PRIV", 0},
    };
    // Text is trimmed and compared without regard to case: AUTH NOPRIV gives 1, AUTH PRIV gives 3
    // and NOAUTH NOPRIV gives 0. Blank text gives -1, and two inner spaces give 0.
    for (const auto& c : cases) EXPECT_EQ(SNMP_Security_Level(c.text), c.expected) << '"' << c.text << '"';
}

}  // namespace
}  // namespace cs
