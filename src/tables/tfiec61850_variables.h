#pragma once
#include <QPointer>

#include "tables/data_map.h"
#include "tables/data_map_window.h"
#include "tables/table_window.h"

class QAction;

namespace cs {

// Step 3 of the main window: the IEC 61850 variables the converter publishes (IEC61850_Variables.xml).
class TFIEC61850_Variables : public TableWindow {
    Q_OBJECT
public:
    explicit TFIEC61850_Variables(SharedState& state, QWidget* parent = nullptr);

    // Size in bytes of the internal data array the positions point into, set at each showing.
    int NByte_IN = 0;

    void Set_Lang() override;

    // The data array as the grid's rows would be compiled once saved.
    DataMap Data_Map();
    // Opens (or raises) the data map beside the grid.
    void Btn_DataMapClick();
    TFData_Map* Data_Map_Window() const { return mapWindow_; }
    // Fills the Position (and for a bit an empty Start Bit) of the current row with the first free place
    // for its Type and Length: aligned to the length when such a place is free, else the first that fits.
    void Next_Free_Position();

protected:
    void Prepare_Show() override;
    std::optional<Message> Check(const TableData& table) const override;
    // The map belongs to the table being edited: it closes with the window.
    void hideEvent(QHideEvent* event) override;

private:
    // After every change of the grid: the row marks and the open map.
    void Refresh_Data_Map();

    QPushButton* Btn_DataMap = nullptr;
    QAction* A_NextFreePosition = nullptr;
    QPointer<TFData_Map> mapWindow_;
};

}  // namespace cs
