// Language files come from anywhere; no content may crash the reader or leave the table incomplete.
#include <cstdlib>
#include <string_view>

#include "foundation/lang_file.h"
#include "foundation/text_codec.h"
#include "foundation/text_table.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static cs::TextTable table;
    table.Load_Default_Texts();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    cs::Apply_Lang_Text(table, cs::Decode_Text_File_Bytes(bytes));
    if (table.Count() != 4100) std::abort();
    for (int n = 0; n < table.Count(); ++n)
        if (!cs::Is_Valid_Utf8(table[n])) std::abort();
    return 0;
}
