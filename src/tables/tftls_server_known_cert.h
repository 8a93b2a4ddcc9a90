#pragma once
#include <optional>
#include <vector>

#include "comm/tls_inspect.h"
#include "tables/table_window.h"

namespace cs {

// Step 4 of the main window: the client certificates the converter's TLS server accepts
// (TLS_Known_Cert.xml). Nothing is checked: OK always saves. Each filled certificate cell shows what the
// certificate is (subject CN, key, end of validity) and its warnings instead of the PEM text, which
// opens in the cell's editor; "Load from file…" and files dropped on the grid fill the selected row.
class TFTLS_Server_Known_Cert : public TableWindow {
    Q_OBJECT
public:
    explicit TFTLS_Server_Known_Cert(SharedState& state, QWidget* parent = nullptr);
    void Set_Lang() override;

    // The inspection of the row's certificate (rows from 1); empty for a row without one.
    const tls::KnownReport* Report(int row) const;
    // The lines a filled certificate cell shows.
    QStringList Cell_Lines(int row) const;
    QString Cell_Details(int row) const;

    // Loads a PEM, DER or PKCS#12 file into the certificate of the row (asking for a file when none).
    void Btn_LoadCertClick();
    void Load_File_Into_Row(int row, const QString& file);

    QPushButton* Btn_LoadCert = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Refresh_Reports();

    std::vector<tls::KnownReport> reports_;
};

}  // namespace cs
