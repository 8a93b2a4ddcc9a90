#pragma once
#include "tables/table_window.h"

namespace cs {

// The BACnet master access window (BACnet_Master_Access.xml): the BACnet Read and BACnet Write pages.
class TFBACnetAccess : public TableWindow {
    Q_OBJECT
public:
    explicit TFBACnetAccess(SharedState& state, QWidget* parent = nullptr);

    // Sizes in bytes of the data array for read and write rows, set at each showing.
    int NByte_IN = 0;
    int NByte_OUT = 0;

protected:
    void Prepare_Show() override;
    std::optional<Message> Check(const TableData& data) const override;
};

}  // namespace cs
