#pragma once
#include "tables/table_window.h"

namespace cs {

// Step 4 of the main window: the client certificates the converter's TLS server accepts
// (TLS_Known_Cert.xml). Nothing is checked: OK always saves.
class TFTLS_Server_Known_Cert : public TableWindow {
    Q_OBJECT
public:
    explicit TFTLS_Server_Known_Cert(SharedState& state, QWidget* parent = nullptr);
};

}  // namespace cs
