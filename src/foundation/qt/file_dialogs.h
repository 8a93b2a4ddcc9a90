#pragma once
#include <QString>

class QWidget;

namespace cs::Dialogs {

// The file dialogs of the program: a file to write and a file to read, chosen by the user; an empty text
// when the user cancels. Tests queue the choice in advance, so no test waits on a dialog.
QString Choose_Save_File(QWidget* parent, const QString& title, const QString& suggested, const QString& filter);
QString Choose_Open_File(QWidget* parent, const QString& title, const QString& folder, const QString& filter);

// --- test seam: the next dialog returns this path (an empty one: cancelled) without being shown.
void Set_Next_File(const QString& path);

}  // namespace cs::Dialogs
