// Every text the two table windows show has its English wording in the built-in table.
#include <gtest/gtest.h>

#include "foundation/helpers.h"
#include "foundation/text_table.h"
#include "tables/iec61850_variables.h"
#include "tables/tls_known_cert.h"

namespace cs {
namespace {

bool In_Window_Blocks(int number) { return (number >= 800 && number <= 821) || (number >= 900 && number <= 945); }

TEST(TableWindowTexts, EveryNumberUsedHasEnglishWording) {
    TextTable texts;
    texts.Load_Default_Texts();
    std::vector<int> numbers;
    for (int n = 800; n <= 821; ++n) numbers.push_back(n);    // captions, buttons, headers, hints, delete question
    for (int n = 900; n <= 945; ++n) numbers.push_back(n);    // the same for the variables, and their checks
    for (int n = 1100; n <= 1102; ++n) numbers.push_back(n);  // the row clipboard's messages
    for (int n : numbers) EXPECT_NE(Trim(texts[n]), "") << n;

    for (const TableSchema& schema : {Iec61850_Variables_Schema(), TLS_Known_Cert_Schema()}) {
        EXPECT_TRUE(In_Window_Blocks(schema.deleteConfirmText));
        for (const ColumnSchema& column : schema.grids.at(0).columns) {
            EXPECT_TRUE(In_Window_Blocks(column.header)) << column.header;
            EXPECT_TRUE(column.hint == kNoText || In_Window_Blocks(column.hint)) << column.hint;
        }
    }
}

}  // namespace
}  // namespace cs
