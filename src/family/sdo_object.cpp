/*
 * Row checks shared by the SDO client and server grids. One validates the Index, SubIndex and N
 * Byte columns, which sit side by side; the other checks as many byte positions as N Byte names.
 */
#include "family/sdo_object.h"

#include "family/frame_checks.h"
#include "foundation/helpers.h"

namespace cs {

std::optional<Message> Check_SDO_Object(const GridData& grid, int row, int indexColumn, int64_t firstIndex,
                                        int64_t lastIndex, int prefix, const SdoObjectTexts& texts) {
    if (!Id_Cell_In_Range(grid, row, indexColumn, firstIndex, lastIndex)) return Row_Error(prefix, row, texts.index);
    if (!Id_Cell_In_Range(grid, row, indexColumn + 1, 0, 255)) return Row_Error(prefix, row, texts.subIndex);
    const int64_t nByte = Str_To_Int_Def(grid.Text(row, indexColumn + 2), 0);
    // Any other value fails, 0 and 3 included.
    if (nByte != 1 && nByte != 2 && nByte != 4) return Row_Error(prefix, row, texts.nByte);
    return std::nullopt;
}

std::optional<Message> Check_SDO_Addresses(const GridData& grid, int row, int nByteColumn, int address1Column,
                                           int prefix, int address1Text) {
    // With N Byte 2, only the first two address columns are checked.
    const int nByte = static_cast<int>(Str_To_Int_Def(grid.Text(row, nByteColumn), 0));
    if (const std::optional<int> bad = First_Bad_Position(grid, row, address1Column, nByte, /*skipUnused=*/false))
        return Row_Position_Error(prefix, row, address1Text + *bad);
    return std::nullopt;
}

}  // namespace cs
