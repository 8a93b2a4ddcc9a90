#pragma once
#include <string>
#include <vector>

#include "foundation/english_texts.h"

namespace cs {

// The numbered texts every window shows. Numbers are fixed in the code of the windows and are the
// contract with the language files.
class TextTable {
public:
    // Empty until the English texts are loaded, as at the very start of the program.
    TextTable() = default;

    // Empties the table and fills it with the built-in English texts, number by number.
    void Load_Default_Texts();

    int Count() const { return static_cast<int>(texts_.size()); }

    // Text n; an unknown number gives an empty text rather than undefined behaviour.
    const std::string& operator[](int number) const;
    void Set(int number, std::string text);

private:
    std::vector<std::string> texts_;
};

}  // namespace cs
