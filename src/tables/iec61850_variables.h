#pragma once
#include <optional>

#include "foundation/message.h"
#include "tables/table_data.h"

namespace cs {

// The IEC 61850 variable table (IEC61850_Variables.xml): 50 variables, each tied to a byte of the
// converter's internal data array.
TableSchema Iec61850_Variables_Schema();

// Columns of the grid ACG.
enum Iec61850Column {
    kIecEnable = 1,
    kIecName,
    kIecType,
    kIecLength,
    kIecReadOnly,
    kIecPosition,
    kIecStartBit,
    kIecConversion,
    kIecMultiplicationFactor,
    kIecSwap,
    kIecSwapWord,
    kIecMnemonic,
};

// Size in bytes of the internal data array the positions point into.
inline constexpr int kIec61850_NByte_IN = 1438;

// Controllo_Dati: the enabled rows among the saved ones, in order; the first failure as text 929 + row +
// the check's text. The decimal mark defaults to the user's.
std::optional<Message> Controllo_Dati_Iec61850(const GridData& grid, int NByte_IN = kIec61850_NByte_IN);
std::optional<Message> Controllo_Dati_Iec61850(const GridData& grid, int NByte_IN, char decimalSeparator);

}  // namespace cs
