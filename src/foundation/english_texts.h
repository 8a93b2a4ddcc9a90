/*
 * Declares the table of English texts, indexed by text number from 0 to Text_Count minus 1.
 */
#pragma once
namespace cs {
inline constexpr int Text_Count = 4100;
extern const char* const kEnglishTexts[Text_Count];
}  // namespace cs
