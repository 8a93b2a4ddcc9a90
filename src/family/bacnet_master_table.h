#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "foundation/message.h"
#include "foundation/shared_state.h"
#include "tables/table_data.h"

namespace cs {

// The BACnet master access table (BACnet_Master_Access.xml, window TFBACnetAccess): the BACnet objects the
// converter reads (BACnet_Read) and writes (BACnet_Write), 512 rows each.
//
// This build is the variant whose rows name their device in column 2: the IP address of a BACnet/IP
// device, or, as a number without dots, the MAC address (slave ID) of a BACnet MS/TP device. Column 2 is
// the key. (The variant that hides column 2 keys its rows on the Object Type, column 3.)
TableSchema BACnet_Master_Schema();

// clang-format off
enum BACnetReadColumn {
    kBrEnable = 1, kBrDevice, kBrObjectType, kBrInstance, kBrProperty, kBrNumByte, kBrEnableDestination,
    kBrDestinationNetwork, kBrDestinationLength, kBrDestinationAddress, kBrPollTime, kBrMaxError, kBrPosition,
    kBrStartBit, kBrSwap, kBrGap, kBrMnemonic,
};
enum BACnetWriteColumn {
    kBwEnable = 1, kBwDevice, kBwObjectType, kBwDataType, kBwInstance, kBwProperty, kBwPriority, kBwNumByte,
    kBwEnableDestination, kBwDestinationNetwork, kBwDestinationLength, kBwDestinationAddress, kBwOnChange,
    kBwOnTimer, kBwPollTime, kBwMaxError, kBwPosition, kBwStartBit, kBwSwap, kBwGap, kBwMnemonic,
};
// clang-format on

// Size in bytes of the internal data array the positions point into.
inline constexpr int kBACnetMasterNByte = 1438;

// The data type a write of the object's value needs ("" for an unknown object type), and the size in
// bytes of a data type (0 for an unknown one).
std::string Expected_Data_Type(const std::string& objectType);
int Data_Type_Size(const std::string& dataType);

// Controllo_dati: the read grid (text 2137 "Error in Read, row "), then the write grid (2146 "Error in
// Write, row "); enabled rows among the saved ones, the first failure only.
std::optional<Message> BACnet_Master_Check(const TableData& table, int NByte_IN = kBACnetMasterNByte,
                                           int NByte_OUT = kBACnetMasterNByte);
std::optional<Message> Check_BACnet_Master_File(const SharedState& state, const std::filesystem::path& file);

}  // namespace cs
