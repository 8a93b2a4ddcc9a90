#pragma once
#include <QObject>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace cs {

class LongTextEdit;
struct SharedState;
class TFParGen;

// The TLS panel's help with its key and certificates: under the key, the server certificate and the
// root certificate a "Load from file…" button and a one-line summary with the findings (full details
// in its tooltip), files dropped on those fields, and "Create key and request…" under the key
// password. Everything here informs; what the window saves and checks stays its own.
class TlsServerRows : public QObject {
    Q_OBJECT
public:
    TlsServerRows(TFParGen& window, SharedState& state, QWidget* body);

    void Set_Lang();
    void Set_Shown(bool shown);
    // Inspects the four fields again and shows the summaries.
    void Refresh();

    // The user's actions, as the buttons and drops call them.
    void Load_Into(LongTextEdit* field);
    void Load_File_Into(LongTextEdit* field, const QString& file);
    void Create_Key_And_Request();

    QPushButton* Btn_Load_Key = nullptr;
    QPushButton* Btn_Load_Server_Cert = nullptr;
    QPushButton* Btn_Load_Root_Cert = nullptr;
    QPushButton* Btn_New_Key = nullptr;
    QLabel* L_Key_Info = nullptr;
    QLabel* L_Server_Cert_Info = nullptr;
    QLabel* L_Root_Cert_Info = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The fields of the window this piece helps with.
    LongTextEdit* Key() const;
    QLineEdit* Key_Password() const;
    LongTextEdit* Server_Certificate() const;
    LongTextEdit* Root_Certificate() const;

    TFParGen& window_;
    SharedState& state_;
};

}  // namespace cs
