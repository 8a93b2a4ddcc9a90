#pragma once
#include <QString>
#include <functional>
#include <optional>

#include "comm/tls_files.h"
#include "comm/tls_inspect.h"

class QLabel;
class QMimeData;
class QWidget;

namespace cs {

struct SharedState;

// The questions the TLS tools put to the user: files to open and save, the password of a PKCS#12 file,
// the type and subject of a new key. Tests replace them, so no test waits on a modal dialog.
struct TlsPrompts {
    struct NewKey {
        tls::NewKeyType type = tls::NewKeyType::Rsa2048;
        QString subject;
    };
    // Each returns nothing (or an empty path) when the user cancels.
    std::function<QString(QWidget* parent, const QString& title, const QString& filter)> openFile;
    std::function<QString(QWidget* parent, const QString& title, const QString& filter)> saveFile;
    std::function<std::optional<QString>(QWidget* parent, const QString& title)> password;
    std::function<std::optional<NewKey>(QWidget* parent, const SharedState& state)> newKey;

    // The program's own: file dialogs, a password box, the new key dialog.
    static TlsPrompts& Current();
    // Puts the program's own back (tests that replaced them call it at their end).
    static void Reset();
};

// Colours that read well on the window's light background.
inline constexpr const char* kErrorColour = "#c00000";
inline constexpr const char* kWarningColour = "#9a5b00";

// Shows a field's one-line summary in the label, after its first finding and coloured by the worst,
// cut to the label's width; the tooltip holds every detail and finding in full.
void Show_Summary(QLabel* label, const QString& summary, const QString& details,
                  const std::vector<tls::Finding>& findings, const SharedState& state);

// The one-line summary and the tooltip details of a certificate field.
QString Certificate_Field_Summary(const tls::CertificateField& field, const SharedState& state);
QString Certificate_Field_Details(const tls::CertificateField& field, const SharedState& state);

// True when the drag or drop carries at least one local file; its first file.
QString Dropped_File(const QMimeData* data);

// What a file holds for the fields, read and converted as the user loads it: PEM text for one field,
// or everything a PKCS#12 file gives (after asking its password). Shows what goes wrong and returns
// nothing then, or when the user cancels.
struct LoadedMaterial {
    QString pem;                               // a PEM or DER file: the field's new text
    std::optional<tls::Pkcs12Content> pkcs12;  // a PKCS#12 file
    QString pkcs12Password;
};
std::optional<LoadedMaterial> Load_Material_File(QWidget* parent, const QString& file, const SharedState& state);

}  // namespace cs
