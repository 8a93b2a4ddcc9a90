#pragma once
#include "tables/table_window.h"

namespace cs {

// Step 3 of the main window: the IEC 61850 variables the converter publishes (IEC61850_Variables.xml).
class TFIEC61850_Variables : public TableWindow {
    Q_OBJECT
public:
    explicit TFIEC61850_Variables(SharedState& state, QWidget* parent = nullptr);

    // Size in bytes of the internal data array the positions point into, set at each showing.
    int NByte_IN = 0;

protected:
    void Prepare_Show() override;
    std::optional<Message> Check(const TableData& data) const override;
};

}  // namespace cs
