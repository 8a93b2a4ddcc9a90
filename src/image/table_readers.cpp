#include "image/table_readers.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/helpers.h"
#include "foundation/xml_file.h"
#include "foundation/file_read.h"

namespace cs {
namespace {

// An attribute's value, read in place: a table holds hundreds of them and only a few are kept.
std::optional<std::string_view> Attribute(const pugi::xml_node& row, const char* name) {
    const pugi::xml_attribute attribute = row.attribute(name);
    if (!attribute) return std::nullopt;
    return std::string_view(attribute.value());
}

// Compared values are plain ASCII words, so ASCII upper-casing is enough.
std::string Upper_Trimmed(std::string_view text) {
    std::string value = Trim(text);
    std::transform(value.begin(), value.end(), value.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
    return value;
}

// A whole number as the program reads integers, its low 32 bits kept; 0 when missing or not a number.
uint32_t Whole_Number(const pugi::xml_node& row, const char* name) {
    return static_cast<uint32_t>(Str_To_Int_Def(Attribute(row, name).value_or(""), 0));
}

bool Is_Yes(const pugi::xml_node& row, const char* name) { return Attribute(row, name) == "Y"; }

float Multiplication_Factor(const std::optional<std::string_view>& text, char separator) {
    float value = 1.0f;
    if (!text) return value;
    const std::string factor = Upper_Trimmed(*text);
    if (factor == "NONE") return value;
    Convert_Real(factor, separator, value);  // on failure value is 1.0
    return value;
}

// The root's child elements in document order; a missing file has none.
template <typename Visit>
void For_Each_Row(const std::filesystem::path& file, Visit visit) {
    if (!Project_File_Exists(file)) return;  // a missing file gives the defaults
    pugi::xml_document doc;
    Load_Xml_File(doc, file);
    for (const pugi::xml_node row : Element_Children(Root_Node(doc))) visit(row);
}

}  // namespace

size_t Count_Table_Rows(const std::filesystem::path& file) {
    size_t rows = 0;
    For_Each_Row(file, [&](const pugi::xml_node&) { ++rows; });
    return rows;
}

TIEC61850_Var Read_Variable_Row(const pugi::xml_node& row, char separator) {
    TIEC61850_Var var;
    var.Name = One_Byte_Text(Attribute(row, "Name").value_or(""));
    const std::string type = Upper_Trimmed(Attribute(row, "Type").value_or("INT"));
    var.Data_Type = type == "FLOAT" ? kDataTypeFloat : type == "DIGITAL (BIT)" ? kDataTypeBit : kDataTypeInt;
    var.Length = var.Data_Type == kDataTypeBit ? 1 : Whole_Number(row, "Length");
    var.Read_Only = Upper_Trimmed(Attribute(row, "ReadOnly").value_or("")) == "Y" ? 1 : 0;
    var.Position = Whole_Number(row, "Position");
    var.Start_Bit = Whole_Number(row, "StartBit");
    const std::string conversion = Upper_Trimmed(Attribute(row, "Conversion").value_or(""));
    var.Operation = conversion == "INT TO FLOAT"   ? kOperationIntToFloat
                    : conversion == "FLOAT TO INT" ? kOperationFloatToInt
                                                   : kOperationNone;
    var.Multiplication_Factor = Multiplication_Factor(Attribute(row, "MultiplicationFactor"), separator);
    var.Options = static_cast<uint16_t>((Is_Yes(row, "Swap") ? kOptionBytesSwapped : 0) |
                                        (Is_Yes(row, "SwapWord") ? kOptionWordsSwapped : 0));
    return var;
}

void Read_IEC61850_Variables(const std::filesystem::path& file, TIEC61850& block) {
    // Asking the system for the decimal mark is slow, and its answer does not change within a read.
    std::optional<char> separator;
    For_Each_Row(file, [&](const pugi::xml_node& row) {
        if (!Is_Yes(row, "Enable")) return;
        if (!separator) separator = Get_Decimal_Separator();
        block.Variables.push_back(Read_Variable_Row(row, *separator));
    });
    block.Var_Number = static_cast<uint32_t>(block.Variables.size());
}

void Read_Known_Certificates(const std::filesystem::path& file, TTLS_Bank& tls) {
    For_Each_Row(file, [&](const pugi::xml_node& row) {
        if (!Is_Yes(row, "Enable")) return;
        TTLS_Certificate cert;
        cert.Certificate = Attribute(row, "Certificate").value_or("");
        cert.Certificate_Length = static_cast<uint32_t>(cert.Certificate.size() + 1);
        tls.Known_Cert.push_back(std::move(cert));
    });
    tls.Known_Cert_Num = static_cast<uint32_t>(tls.Known_Cert.size());
}

}  // namespace cs
