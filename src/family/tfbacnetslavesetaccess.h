#pragma once
#include "tables/table_window.h"

namespace cs {

// The BACnet slave access window (BACnet_Slave_SetAccess.xml): the objects BACnet clients read and write,
// 1000 or 2000 rows per page as the communication parameter file says.
class TFBACnetSlaveSetAccess : public TableWindow {
    Q_OBJECT
public:
    explicit TFBACnetSlaveSetAccess(SharedState& state, QWidget* parent = nullptr);

    // Size in bytes of the data array the positions point into, set at each showing.
    int NByte = 0;

protected:
    // Sets the row count from ParGen.xml; a parameter file that is not well-formed stops the showing with
    // the parser's message (UserError), the table reset.
    void Prepare_Show() override;
    std::optional<Message> Check(const TableData& data) const override;
};

}  // namespace cs
