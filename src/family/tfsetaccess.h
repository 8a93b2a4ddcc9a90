#pragma once
#include <string>
#include <vector>

#include "tables/table_window.h"

namespace cs {

// The Modbus master access window (ModbusM_SetAccess.xml): the Modbus Read and Modbus Write pages.
class TFSetAccess : public TableWindow {
    Q_OBJECT
public:
    explicit TFSetAccess(SharedState& state, QWidget* parent = nullptr);

    // Sizes in bytes of the data array for read and write rows, set at each showing.
    int NByte_IN = 0;
    int NByte_OUT = 0;

    // The publish topics the read grid's Topic column offers (nothing fills it in this build).
    const std::vector<std::string>& List_Publish_Topic();
    // The index in List_Publish_Topic of a read row's chosen topic, -1 for none.
    int ComboItem_Topic(int row);
    bool Do_Copy_In_Read() { return Data().Grid(0).Do_Copy; }
    bool Do_Copy_In_Write() { return Data().Grid(1).Do_Copy; }

    // The handlers under this window's own names.
    void bitbtn1Click() { Btn_OKClick(); }
    void Btn_InsertRowClick() { Btn_InsRowClick(); }

protected:
    void Prepare_Show() override;
    std::optional<Message> Check(const TableData& data) const override;
};

}  // namespace cs
