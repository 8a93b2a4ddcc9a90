/*
 * Tests KNX_Address_Check against a table of address texts, each with a mode, an all-zero
 * allowance and the expected result code. The cases cover the three-part and two-part group forms,
 * plain numbers, the area.line.device individual form, and malformed texts. Group mode accepts
 * dots as well as slashes as separators, but one address may not mix the two.
 */
#include "family/knx_address.h"

#include <gtest/gtest.h>

namespace cs {
namespace {

// One row of the case table. allowAllZero affects only individual mode; a group address of all
// zeros is refused either way.
struct KnxCase {
    const char* text;
    KnxAddressMode mode;
    bool allowAllZero;
    int expected;
};

// Short names keep each case on one line.
constexpr auto G = KnxAddressMode::Group;
constexpr auto I = KnxAddressMode::Individual;

// Range failures come from a well-formed part that is too large or from a plain number outside 1
// to 65535. A part with a sign, an inner blank, no digits or six digits is a form failure instead.
// Blanks around the whole text are trimmed.
TEST(KnxAddressTest, CheckFollowsTheFormsAndRangesOfEachMode) {
    const KnxCase cases[] = {
        // Group address, three parts 0-31 / 0-7 / 0-255, not all zero.
        {"31/7/255", G, false, kKnxAddressValid},
        {"0/0/1", G, false, kKnxAddressValid},
        {"1.2.3", G, false, kKnxAddressValid},
        {"32/0/0", G, false, kKnxAddressOutOfRange},
        {"0/8/0", G, false, kKnxAddressOutOfRange},
        {"0/0/256", G, false, kKnxAddressOutOfRange},
        {"0/0/0", G, false, kKnxAddressAllZero},
        {"0/0/0", G, true, kKnxAddressAllZero},  // the caller's allowance is for individual addresses
        // Group address, two parts 0-31 / 0-2047, not both zero.
        {"31/2047", G, false, kKnxAddressValid},
        {"23.240", G, false, kKnxAddressValid},
        {"230.240", G, false, kKnxAddressOutOfRange},
        {"0/2048", G, false, kKnxAddressOutOfRange},
        {"0/0", G, false, kKnxAddressAllZero},
        // Plain numbers in both modes.
        {"1", G, false, kKnxAddressValid},
        {"65535", I, false, kKnxAddressValid},
        {"0", G, false, kKnxAddressOutOfRange},
        {"65536", I, false, kKnxAddressOutOfRange},
        // Individual address area.line.device 0-15 / 0-15 / 0-255.
        {"1.1.20", I, false, kKnxAddressValid},
        {" 15.15.255 ", I, false, kKnxAddressValid},
        {"16.0.1", I, false, kKnxAddressOutOfRange},
        {"0.16.1", I, false, kKnxAddressOutOfRange},
        {"0.0.256", I, false, kKnxAddressOutOfRange},
        {"0.0.0", I, false, kKnxAddressAllZero},
        {"0.0.0", I, true, kKnxAddressValid},
        {"1.20", I, false, kKnxAddressBadForm},
        // Malformed texts.
        {"", G, false, kKnxAddressBadForm},
        {"1/2.3", G, false, kKnxAddressBadForm},
        {"1/2/3/4", G, false, kKnxAddressBadForm},
        {"1//3", G, false, kKnxAddressBadForm},
        {"1/2/", G, false, kKnxAddressBadForm},
        {"1 /2/3", G, false, kKnxAddressBadForm},
        {"+1/2/3", G, false, kKnxAddressBadForm},
        {"a.b.c", I, false, kKnxAddressBadForm},
        {"000001/2/3", G, false, kKnxAddressBadForm},
    };
    // The failure message names the text, the mode and the allowance, since many cases share a
    // text.
    for (const KnxCase& c : cases)
        EXPECT_EQ(KNX_Address_Check(c.text, c.mode, c.allowAllZero), c.expected)
            << '"' << c.text << "\" " << (c.mode == G ? "group" : "individual") << " allowAllZero=" << c.allowAllZero;
}

}  // namespace
}  // namespace cs
