#pragma once
// The checks of the three files the compiler reads, each as its window's OK checks it, so that no
// hand-edited value reaches a device unchecked. The window registry runs them for `validate` and before
// every compile.
//
// Each function throws UserError naming the file when it is ill-formed or cannot be read.
#include <filesystem>
#include <optional>

#include "foundation/message.h"

namespace cs {

// ParGen.xml by Controllo_Dati; a missing file is checked as the values the window would offer.
std::optional<Message> Check_ParGen_File(const std::filesystem::path& file);

// IEC61850_Variables.xml by its window's check over every row the compiler sends (more rows than the table
// holds is an error naming the table's row count).
std::optional<Message> Check_IEC61850_Variables_File(const std::filesystem::path& file);

// TLS_Known_Cert.xml read in full and held to its row count.
std::optional<Message> Check_TLS_Known_Cert_File(const std::filesystem::path& file);

}  // namespace cs
