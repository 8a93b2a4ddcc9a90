#pragma once
// What every picture of the gallery shares: the folder it goes to, and message boxes answered by script
// for the windows made only to be shown.
#include <QDir>
#include <QString>

#include "foundation/qt/dialogs.h"

namespace cs::test {

// The folder given to the gallery program.
inline QString Gallery_Folder() { return qEnvironmentVariable("CS_SCREENSHOT_DIR"); }
inline QString Gallery_File(const char* name) { return QDir(Gallery_Folder()).filePath(QString::fromLatin1(name)); }

class ScriptedBoxes {
public:
    ScriptedBoxes() { Dialogs::Set_Scripted(true); }
    ~ScriptedBoxes() { Dialogs::Set_Scripted(false); }
};

}  // namespace cs::test
