/*
 * Checks the numbered text table: it holds nothing until the default English texts are loaded, and
 * then has 4100 entries whose texts match the windows word for word, trailing spaces and odd
 * wording included. Numbers outside 0 to 4099 read as an empty text.
 */
#include "foundation/text_table.h"

#include <gtest/gtest.h>

namespace cs {
namespace {

TEST(TextTable, EmptyUntilEnglishIsLoaded) {
    TextTable table;
    EXPECT_EQ(table.Count(), 0);
    EXPECT_EQ(table[18], "");
    table.Load_Default_Texts();
    EXPECT_EQ(table.Count(), 4100);
}

TEST(TextTable, EnglishTextsAsTheWindowsShowThem) {
    TextTable table;
    table.Load_Default_Texts();
    const struct {
        int number;
        const char* text;
    } cases[] = {
        {0, "Begin"},
        {9, "None Configuration Opened "},
        {10, "Use Step1 to open or create new configuration"},
        {11, "Opened Configuration of the Converter : "},
        {18, "Error! Project not Valid"},
        {105, "Error! Name project is not valid"},
        {106, "Error! Name project is not valid because directory already exists"},
        {107, "Error! Name Project is not valid"},
        {304, "Selected Language : "},
        {1100, "Row Already used. Do you want to overwrite the values?"},
        {1102, "Error!!! Copy a valid row before Paste it"},
        {2000, "Commissioning report"},
        {2099, " "},
        {4099, " "},
    };
    for (const auto& c : cases) EXPECT_EQ(table[c.number], c.text) << c.number;
    // Both ends just out of range, -1 and 4100, give an empty text, the same as an unloaded table.
    EXPECT_EQ(table[-1], "");
    EXPECT_EQ(table[4100], "");
}

}  // namespace
}  // namespace cs
