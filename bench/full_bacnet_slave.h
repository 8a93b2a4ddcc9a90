#pragma once
// The largest family table, full: the BACnet slave objects, 2000 on each page, every cell filled.
#include <string>

#include "family/bacnet_slave_table.h"
#include "tables/table_data.h"

namespace cs::bench {

inline TableData Full_BACnet_Slave_Table() {
    TableData table(BACnet_Slave_Schema(2000));
    for (GridData& grid : table.grids)
        for (int row = 1; row <= grid.Data_Rows(); ++row) {
            grid.Set_Text(row, kBsObjectType, "Analog Value");
            grid.Set_Text(row, kBsEngUnit, "62");
            grid.Set_Text(row, kBsPosition, std::to_string(row % 1435));
            grid.Set_Text(row, kBsBit, "0");
            grid.Set_Text(row, kBsLength, "4");
            grid.Set_Text(row, kBsSwap, "N");
            grid.Set_Text(row, kBsMnemonic, "object " + std::to_string(row));
        }
    return table;
}

}  // namespace cs::bench
