#pragma once
#include <optional>
#include <string>
#include <vector>

#include "foundation/message.h"
#include "tables/table_data.h"

namespace cs {

// What the Modbus master windows share: the serial master (TFSetAccess) and the TCP master
// (TFModbus_TCP_Master_Set_Access) have the same grids, the TCP ones with the slave's IP address and port
// after the Enable column.

// Size in bytes of the internal data array that read and write rows point into (NByte_IN, NByte_OUT).
inline constexpr int kModbusNByte = 1438;

// Columns counted without the IP address and port; a TCP grid adds kModbusEndpointColumns from the slave
// ID on.
enum ModbusReadColumn {
    kMbrEnable = 1,
    kMbrSlaveId,
    kMbrType,
    kMbrAddress,
    kMbrNPoint,
    kMbrPollTime,
    kMbrMaxError,
    kMbrPosition,
    kMbrBit,
    kMbrSwap,
    kMbrSwapWord,
    kMbrTopic,
    kMbrMnemonic,
};
enum ModbusWriteColumn {
    kMbwEnable = 1,
    kMbwSlaveId,
    kMbwType,
    kMbwAddress,
    kMbwNPoint,
    kMbwPollTime,
    kMbwOnChange,
    kMbwOnCMD,
    kMbwMaxError,
    kMbwPosition,
    kMbwBit,
    kMbwSwap,
    kMbwSwapWord,
    kMbwMnemonic,
};
// The TCP grids' slave address, between Enable and the slave ID.
enum ModbusEndpointColumn { kMbIpAddress = 2, kMbPort = 3 };
inline constexpr int kModbusEndpointColumns = 2;

// The text numbers of one Modbus window's grid: column titles and hints in column order (without the
// row-number column's hint), and the messages of its checks.
struct ModbusGridTexts {
    std::vector<int> headers;
    std::vector<int> hints;
    int pageCaption = kNoText;
    int rowPrefix = kNoText;  // "Error row "
    int ipAddress = kNoText;  // TCP only
    int port = kNoText;       // TCP only
    int slaveId, type, address, nPoint, pollTime, maxError, position, bit, tooManyBytes;
    int topic = kNoText;        // read grid only
    int lastAddress = kNoText;  // the points from Address on end beyond 65535
};

// The read grid (section Modbus_Read) and the write grid (Modbus_Write). withEndpoint adds the IP address
// and port columns. The read grid's Topic column is hidden and writes the topic's index as Index_Topic.
GridSchema Modbus_Read_Grid(const ModbusGridTexts& texts, bool withEndpoint);
GridSchema Modbus_Write_Grid(const ModbusGridTexts& texts, bool withEndpoint);

// The checks of one grid (Controllo_dati): the enabled rows among the saved ones, first failure only.
// Read rows check Position only while its column is shown, and the Topic only while that one is.
std::optional<Message> Check_Modbus_Read(const GridData& grid, const ModbusGridTexts& texts, bool withEndpoint,
                                         int NByte_IN = kModbusNByte);
std::optional<Message> Check_Modbus_Write(const GridData& grid, const ModbusGridTexts& texts, bool withEndpoint,
                                          int NByte_OUT = kModbusNByte);

// The topic mapping of the read grid's Topic column. The remembered index wins when it still names the
// text; otherwise the first equal entry; -1 when none.
int Get_Index_From_Topic(const std::vector<std::string>& topics, const std::string& topic, int rememberedIndex);
// The entry at the index, or "" outside the list.
std::string Get_Topic_From_Index(const std::vector<std::string>& topics, int index);

}  // namespace cs
