#pragma once
#include <QString>
#include <filesystem>
#include <string>

#include "foundation/message.h"
#include "foundation/path_text.h"
#include "foundation/shared_state.h"

namespace cs {

inline QString Q(const std::string& utf8) { return QString::fromStdString(utf8); }
inline std::string U(const QString& text) { return text.toStdString(); }
// File names as the core keeps them (see foundation/path_text.h).
inline QString Q(const std::filesystem::path& path) { return Q(Utf8_From_Path(path)); }
inline std::filesystem::path Path_From_QString(const QString& name) { return Path_From_Utf8(U(name)); }

// Text n of the loaded table.
inline QString Text(const SharedState& state, int number) { return Q(state.Text_Table[number]); }
inline QString Render(const SharedState& state, const Message& message) { return Q(message.Render(state.Text_Table)); }

}  // namespace cs
