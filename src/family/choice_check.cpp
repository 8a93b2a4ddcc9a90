/*
 * Finds the trimmed cell text in the choices by exact string comparison.
 */
#include "family/choice_check.h"

#include <algorithm>

#include "foundation/helpers.h"

namespace cs {

bool Is_Choice(const std::string& text, const std::vector<std::string>& choices) {
    return std::find(choices.begin(), choices.end(), Trim(text)) != choices.end();
}

}  // namespace cs
