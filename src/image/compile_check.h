#pragma once
// The checks a project passes before its banks are compiled: the checks of `validate` over the three
// files the compiler reads, so that no hand-edited value reaches a device unchecked.
//
//     if (const std::optional<Message> failure = Check_Compiled_Files(files, MissingFile::Skip)) ...
//
// Each function throws UserError naming the file when one is ill-formed or cannot be read.
#include <optional>

#include "foundation/message.h"
#include "foundation/project_files.h"

namespace cs {

// What a missing ParGen.xml means: Skip for a compile (the compiler's own defaults apply to it),
// CheckDefaults for `validate` (the values the window would offer are checked as its OK would).
enum class MissingFile { Skip, CheckDefaults };

// ParGen.xml by Controllo_Dati; IEC61850_Variables.xml by its window's check over every row the
// compiler sends (more rows than the table holds is an error naming the table's row count);
// TLS_Known_Cert.xml read in full and held to its row count. The first failure, or nullopt.
std::optional<Message> Check_Compiled_Files(const ProjectFiles& files, MissingFile missing);

// Whether none of the three files exists: a compile would send nothing but defaults.
bool Has_None_Of_The_Compiled_Files(const ProjectFiles& files);

}  // namespace cs
