#include "family/family_tables.h"

namespace cs {

std::vector<FamilyTable> Family_Tables() {
    // One line per window, in the program's window order.
    return {
    };
}

}  // namespace cs
