/*
 * Keeps the numbered texts in a vector filled from the English defaults; out-of-range numbers read
 * as empty and writes to them are dropped.
 */
#include "foundation/text_table.h"

namespace cs {

void TextTable::Load_Default_Texts() { texts_.assign(kEnglishTexts, kEnglishTexts + Text_Count); }

const std::string& TextTable::operator[](int number) const {
    static const std::string kNone;
    if (number < 0 || number >= Count()) return kNone;
    return texts_[static_cast<size_t>(number)];
}

void TextTable::Set(int number, std::string text) {
    if (number >= 0 && number < Count()) texts_[static_cast<size_t>(number)] = std::move(text);
}

}  // namespace cs
