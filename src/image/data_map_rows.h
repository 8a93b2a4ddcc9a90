#pragma once
#include <filesystem>
#include <string_view>

#include <pugixml.hpp>

#include "tables/data_map.h"

namespace cs {

// The data map of an IEC61850_Variables.xml document, its rows read exactly as the compiler reads them:
// a row whose Enable is exactly "Y" is compiled, any other row is listed apart; rows are numbered by their
// place among the root's elements.
DataMap Data_Map_Of_Document(const pugi::xml_document& doc);
// The same for the table's file (a missing file is an empty table); throws UserError when the file is not
// well-formed or cannot be read.
DataMap Data_Map_Of_File(const std::filesystem::path& file);
// The same for the text of the file (the variables window passes the table as it would save it).
DataMap Data_Map_Of_Text(std::string_view xml);

}  // namespace cs
