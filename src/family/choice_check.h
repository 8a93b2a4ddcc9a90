#pragma once
#include <string>
#include <vector>

namespace cs {

// A pick-list cell holds one of its choices: the text, trimmed, equals one of them (case counts).
bool Is_Choice(const std::string& text, const std::vector<std::string>& choices);

}  // namespace cs
