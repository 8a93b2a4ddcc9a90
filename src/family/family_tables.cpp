#include "family/family_tables.h"

#include "family/modbus_master_table.h"

namespace cs {

std::vector<FamilyTable> Family_Tables() {
    // One line per window, in the program's window order.
    return {
        {"TFSetAccess", &ProjectFiles::ModbusM_SetAccess, Check_Modbus_Master_File},
    };
}

}  // namespace cs
