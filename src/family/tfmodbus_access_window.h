#pragma once
#include <string>
#include <vector>

#include "family/modbus_rules.h"
#include "tables/table_window.h"

namespace cs {

// What the two Modbus master windows share: the read and write pages, the data array sizes, the Topic
// column and the showing that prepares them. withEndpoint: the grids carry the slave's IP address and port.
class ModbusAccessWindow : public TableWindow {
    Q_OBJECT
public:
    ModbusAccessWindow(SharedState& state, TableWindowConfig config, bool withEndpoint, QWidget* parent);

    // Sizes in bytes of the data array for read and write rows, set at each showing.
    int NByte_IN = 0;
    int NByte_OUT = 0;

    // The publish topics the read grid's Topic column offers (nothing fills it in this build).
    const std::vector<std::string>& List_Publish_Topic();
    // The index in List_Publish_Topic of a read row's chosen topic, -1 for none.
    int ComboItem_Topic(int row);
    bool Do_Copy_In_Read() { return Data().Grid(0).Do_Copy; }
    bool Do_Copy_In_Write() { return Data().Grid(1).Do_Copy; }

    // The topic mapping over List_Publish_Topic.
    int Get_Index_From_Topic(const std::string& topic, int rememberedIndex) {
        return cs::Get_Index_From_Topic(List_Publish_Topic(), topic, rememberedIndex);
    }
    std::string Get_Topic_From_Index(int index) { return cs::Get_Topic_From_Index(List_Publish_Topic(), index); }

    // The handlers under these windows' own names; the grid handlers serve both pages.
    void bitbtn1Click() { Btn_OKClick(); }
    void Btn_InsertRowClick() { Btn_InsRowClick(); }
    void ACG_Modbus_ReadDblClickCell(int row, int col) { DblClickCell(row, col); }
    bool ACG_Modbus_ReadKeyPress(int key) { return KeyPress(key); }
    QString ACG_Modbus_ReadGridHint(int row, int col) const { return GridHint(row, col); }

protected:
    // The Topic column hidden, Position and Start Bit shown, the Position lists "0" to the last byte.
    void Prepare_Show() override;
    int Read_Column(ModbusReadColumn col) const { return col + shift_; }
    int Write_Column(ModbusWriteColumn col) const { return col + shift_; }

private:
    int shift_;
};

}  // namespace cs
