#include "image/bank_dump.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <set>
#include <ostream>
#include <sstream>
#include <vector>

#include "foundation/file_read.h"
#include "foundation/text_codec.h"
#include "foundation/user_error.h"
#include "image/bank1.h"
#include "image/banks.h"
#include "image/iec61850_block.h"

namespace cs {
namespace {

// ---- Formatting -------------------------------------------------------------------------------

std::string Hex(uint64_t value, int digits) {
    char text[24];
    std::snprintf(text, sizeof text, "0x%0*llX", digits, static_cast<unsigned long long>(value));
    return text;
}

std::string Address(uint32_t value) { return Hex(value, 5); }

std::string Dotted(const IPv4& ip) {
    return std::to_string(ip[0]) + "." + std::to_string(ip[1]) + "." + std::to_string(ip[2]) + "." +
           std::to_string(ip[3]);
}

std::string Byte_List(const Bytes& image, size_t offset, size_t count) {
    std::string text;
    for (size_t i = 0; i < count; ++i) {
        char byte[4];
        std::snprintf(byte, sizeof byte, "%02X", image[offset + i]);
        if (i > 0) text += ' ';
        text += byte;
    }
    return text;
}

// A text in double quotes; control characters and bytes that are not UTF-8 are shown escaped.
std::string Quoted(std::string_view utf8) {
    const bool valid = Is_Valid_Utf8(utf8);
    std::string text = "\"";
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            text += '\\';
            text += c;
        } else if (c == '\n') {
            text += "\\n";
        } else if (byte < 0x20 || byte == 0x7F || (byte >= 0x80 && !valid)) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02X", byte);
            text += escape;
        } else {
            text += c;
        }
    }
    return text + "\"";
}

// One-byte texts of the device are Latin-1 for display.
std::string Latin1_To_Utf8(std::string_view bytes) {
    std::u16string units;
    for (const char c : bytes) units += static_cast<char16_t>(static_cast<unsigned char>(c));
    return Utf16_To_Utf8(units);
}

std::string Text_Until_Zero(const Bytes& image, size_t offset, size_t width) {
    std::string text;
    for (size_t i = offset; i < offset + width && i < image.size() && image[i] != 0; ++i)
        text += static_cast<char>(image[i]);
    return text;
}

void Line(std::ostream& out, const std::string& indent, const std::string& name, const std::string& value) {
    std::string label = indent + name;
    if (label.size() < 40) label.resize(40, ' ');
    out << label << " " << value << "\n";
}

// ---- Bank 1 -----------------------------------------------------------------------------------

enum class FieldKind { Number16, Number32, Address32, Ip, Text, Flags16, Raw };

struct ParamField {
    size_t offset;
    size_t size;
    FieldKind kind;
    const char* name;
};

// The device record, in offset order.
constexpr ParamField kParamFields[] = {
    {0x000, 4, FieldKind::Number32, "Constant"},
    {0x004, 4, FieldKind::Number32, "Constant"},
    {0x00C, 4, FieldKind::Number32, "Constant"},
    {0x028, 4, FieldKind::Ip, "EtherNet/IP address"},
    {0x02C, 4, FieldKind::Ip, "EtherNet/IP subnet mask"},
    {0x030, 4, FieldKind::Ip, "EtherNet/IP gateway"},
    {0x034, 2, FieldKind::Number16, "Constant"},
    {0x036, 2, FieldKind::Number16, "Constant"},
    {0x038, 2, FieldKind::Number16, "Constant"},
    {0x03C, 4, FieldKind::Address32, "NTP server name address"},
    {0x040, 4, FieldKind::Number32, "NTP poll time (s)"},
    {0x074, 4, FieldKind::Number32, "EtherNet/IP input size (bytes)"},
    {0x078, 4, FieldKind::Number32, "EtherNet/IP output size (bytes)"},
    {0x184, 4, FieldKind::Ip, "IEC 61850 server address"},
    {0x188, 4, FieldKind::Ip, "IEC 61850 server subnet mask"},
    {0x18C, 4, FieldKind::Ip, "IEC 61850 server gateway"},
    {0x1B4, 8, FieldKind::Raw, "Constant"},
    {0x4E8, 2, FieldKind::Flags16, "Flags (bit 0: DHCP on the cable)"},
    {0x514, 32, FieldKind::Text, "Host name"},
    {0x53C, 4, FieldKind::Ip, "Secondary DNS"},
    {0x574, 16, FieldKind::Text, "IEC 61850 server name"},
    {0x58C, 4, FieldKind::Ip, "Primary DNS"},
    {0x5E8, 4, FieldKind::Address32, "IEC 61850 configuration address"},
    {0x66C, 8, FieldKind::Text, "Format version"},
};

std::string Param_Field_Value(const Bytes& bank, const ParamField& field) {
    switch (field.kind) {
    case FieldKind::Number16: return std::to_string(get_u16(bank, field.offset));
    case FieldKind::Number32: return std::to_string(get_u32(bank, field.offset));
    case FieldKind::Address32: return Address(get_u32(bank, field.offset));
    case FieldKind::Ip: return Dotted(get_ip(bank, field.offset));
    case FieldKind::Flags16: return Hex(get_u16(bank, field.offset), 4);
    case FieldKind::Text: return Quoted(Latin1_To_Utf8(Text_Until_Zero(bank, field.offset, field.size)));
    case FieldKind::Raw: return Byte_List(bank, field.offset, field.size);
    }
    return {};
}

void Dump_Bank1(const Bytes& bank, std::ostream& out) {
    out << "Bank 1: device parameter record, 2048 bytes, loaded at " << Address(kBank1DeviceAddress) << "\n";
    std::vector<bool> listed(bank.size(), false);
    for (const ParamField& field : kParamFields) {
        Line(out, Hex(field.offset, 3) + "  ", field.name, Param_Field_Value(bank, field));
        for (size_t i = 0; i < field.size; ++i) listed[field.offset + i] = true;
    }
    const uint32_t stored = get_u32(bank, kBank1ChecksumOffset);
    const uint32_t sum = Param_Bank_Checksum(bank);
    Line(out, Hex(kBank1ChecksumOffset, 3) + "  ", "Checksum",
         std::to_string(stored) +
             (stored == sum ? " (valid)" : " (invalid: bytes 0 to 2043 sum to " + std::to_string(sum) + ")"));
    for (size_t i = 0; i < 4; ++i) listed[kBank1ChecksumOffset + i] = true;

    size_t others = 0, first = 0;
    for (size_t i = 0; i < bank.size(); ++i)
        if (!listed[i] && bank[i] != 0 && others++ == 0) first = i;
    out << (others == 0 ? "Other bytes: all zero\n"
                        : "Other bytes: " + std::to_string(others) + " not zero, the first at " + Hex(first, 3) + "\n");
}

// ---- Bank 2 -----------------------------------------------------------------------------------

constexpr uint32_t B = kIEC61850BlockDeviceAddress;

// Reads bank 2 by device address, never beyond the file. Each byte of the file is shown as part of a text
// at most once: a pointer into a text already shown is named, not followed again, so that the dump of
// any file stays a small multiple of its size (many pointers into one long text would otherwise repeat
// it thousands of times).
class Bank2View {
public:
    explicit Bank2View(const Bytes& image) : image_(image), nextZero_(image.size() + 1, image.size()) {
        for (size_t i = image.size(); i-- > 0;) nextZero_[i] = image[i] == 0 ? i : nextZero_[i + 1];
    }

    bool Holds(uint64_t address, uint64_t length) const {
        return address >= kBank2DeviceAddress && address - kBank2DeviceAddress + length <= image_.size();
    }
    size_t Offset(uint32_t address) const { return address - kBank2DeviceAddress; }
    uint32_t U32(uint32_t address) const { return get_u32(image_, Offset(address)); }
    uint16_t U16(uint32_t address) const { return get_u16(image_, Offset(address)); }

    // The zero-terminated text at a device address; nullopt when the address lies outside the file.
    std::optional<std::string> Text(uint32_t address) const {
        if (!Holds(address, 1)) return std::nullopt;
        return Text_Until_Zero(image_, Offset(address), image_.size());
    }

    // The text at a device address to be shown now: "(outside the file)" or "(... shown above)" in
    // place of a text when it cannot or need not be shown; nullopt then. Two zero-terminated texts share
    // bytes exactly when they end at the same place, so the ends already shown are all it takes.
    std::optional<std::string> Take_Text(uint32_t address, std::string& instead) {
        if (!Holds(address, 1)) {
            instead = "(outside the file)";
            return std::nullopt;
        }
        const size_t begin = Offset(address), end = nextZero_[begin];
        if (!shownEnds_.insert(end).second) {
            instead = "(" + std::to_string(end - begin) + " bytes, sharing bytes with a text shown above)";
            return std::nullopt;
        }
        return std::string(image_.begin() + static_cast<ptrdiff_t>(begin), image_.begin() + static_cast<ptrdiff_t>(end));
    }

    // A one-byte text pointer: 0 means none.
    std::string One_Byte_Text_At(uint32_t address) {
        if (address == 0) return Address(0) + " (none)";
        std::string instead;
        const std::optional<std::string> text = Take_Text(address, instead);
        return Address(address) + " " + (text ? Quoted(Latin1_To_Utf8(*text)) : instead);
    }

    // A UTF-8 text pointer with its length field; a text of several lines follows on its own lines.
    void Utf8_Text_At(std::ostream& out, const std::string& indent, const std::string& name, uint32_t address,
                      uint32_t length) {
        std::string instead;
        const std::optional<std::string> text = Take_Text(address, instead);
        std::string value = Address(address) + ", " + std::to_string(length) + " bytes";
        if (!text) {
            Line(out, indent, name, value + " " + instead);
            return;
        }
        if (text->size() != length) value += " (the text there has " + std::to_string(text->size()) + ")";
        if (text->find('\n') == std::string::npos) {
            Line(out, indent, name, value + " " + Quoted(*text));
            return;
        }
        Line(out, indent, name, value + ":");
        size_t begin = 0;
        while (begin <= text->size()) {
            const size_t end = std::min(text->find('\n', begin), text->size());
            out << indent << "    " << Quoted(std::string_view(*text).substr(begin, end - begin)) << "\n";
            begin = end + 1;
        }
    }

private:
    const Bytes& image_;
    std::vector<size_t> nextZero_;  // for each offset, that of the first zero byte from there (or the size)
    std::set<size_t> shownEnds_;
};

struct BlockHeader {
    uint32_t knownCount, knownAdd, varNumber, varAdd;
};

BlockHeader Read_Header(const Bank2View& view) {
    return {view.U32(B + 34), view.U32(B + 38), view.U32(B + 46), view.U32(B + 50)};
}

bool Looks_Like_Bank2(const Bytes& image) {
    const Bank2View view(image);
    if (image.size() > kBank2Capacity || !view.Holds(B, kBlockHeaderSize + 1)) return false;
    const BlockHeader h = Read_Header(view);
    return h.knownAdd == B + kBlockHeaderSize && h.varAdd >= h.knownAdd &&
           uint64_t{h.knownCount} * kKnownCertEntrySize <= h.varAdd - h.knownAdd &&
           view.Holds(h.varAdd, uint64_t{h.varNumber} * kVariableEntrySize + 1);
}

std::string Data_Type_Name(uint32_t code) {
    switch (code) {
    case 2: return "2 (Digital (Bit))";
    case 4: return "4 (Int)";
    case 6: return "6 (Float)";
    default: return std::to_string(code) + " (unknown)";
    }
}

std::string Operation_Name(uint16_t code) {
    switch (code) {
    case 0: return "0 (None)";
    case 1: return "1 (Int to Float)";
    case 2: return "2 (Float to Int)";
    default: return std::to_string(code) + " (unknown)";
    }
}

std::string Options_Text(uint16_t options) {
    std::string text = Hex(options, 4);
    if (options & 1) text += " bytes swapped";
    if (options & 2) text += (options & 1) ? ", words swapped" : " words swapped";
    return text;
}

std::string Factor_Text(const Bytes& image, size_t offset) {
    char value[32];
    std::snprintf(value, sizeof value, "%g", static_cast<double>(get_f32(image, offset)));
    return std::string(value) + " (" + Byte_List(image, offset, 4) + ")";
}

void Dump_Bank2(const Bytes& image, std::ostream& out) {
    Bank2View view(image);
    const uint32_t end = static_cast<uint32_t>(kBank2DeviceAddress + image.size());
    out << "Bank 2: " << image.size() << " bytes, device addresses " << Address(kBank2DeviceAddress) << " to "
        << Address(end - 1) << "\n";

    const std::string ntp = Text_Until_Zero(image, 0, kNtpAreaSize);
    Line(out, "", "NTP server name (" + Address(kBank2DeviceAddress) + ")",
         ntp.empty() ? "(none)"
                     : Quoted(Latin1_To_Utf8(ntp)) + (ntp.size() == kNtpAreaSize ? " (fills the area, no zero byte)" : ""));

    out << "\nIEC 61850 configuration block at " << Address(B) << ", " << image.size() - kNtpAreaSize << " bytes\n";
    const std::string in = "  ";
    const BlockHeader h = Read_Header(view);
    const uint32_t tlsEnable = view.U32(B + 2);
    Line(out, in, "Port", std::to_string(view.U16(B + 0)));
    Line(out, in, "TLS enable", std::to_string(tlsEnable) + (tlsEnable == 1 ? " (on)" : " (off)"));
    view.Utf8_Text_At(out, in, "Key", view.U32(B + 6), view.U32(B + 10));
    const uint32_t keyPassword = view.U32(B + 14);
    if (keyPassword == 0) {
        Line(out, in, "Key password", Address(0) + " (none)");
    } else {
        std::string instead;
        const std::optional<std::string> text = view.Take_Text(keyPassword, instead);
        Line(out, in, "Key password", Address(keyPassword) + " " + (text ? Quoted(*text) : instead));
    }
    view.Utf8_Text_At(out, in, "Server certificate", view.U32(B + 18), view.U32(B + 22));
    view.Utf8_Text_At(out, in, "Root certificate", view.U32(B + 26), view.U32(B + 30));
    Line(out, in, "Known certificates", std::to_string(h.knownCount) + " at " + Address(h.knownAdd));
    Line(out, in, "Server password", view.One_Byte_Text_At(view.U32(B + 42)));
    Line(out, in, "Variables", std::to_string(h.varNumber) + " at " + Address(h.varAdd));

    for (uint32_t i = 0; i < h.knownCount; ++i) {
        const uint32_t entry = h.knownAdd + i * static_cast<uint32_t>(kKnownCertEntrySize);
        out << "\nKnown certificate " << i + 1 << " (entry at " << Address(entry) << ")\n";
        view.Utf8_Text_At(out, in, "Certificate", view.U32(entry), view.U32(entry + 4));
    }
    for (uint32_t i = 0; i < h.varNumber; ++i) {
        const uint32_t entry = h.varAdd + i * static_cast<uint32_t>(kVariableEntrySize);
        const size_t at = view.Offset(entry);
        out << "\nVariable " << i + 1 << " (entry at " << Address(entry) << ")\n";
        Line(out, in, "Name", view.One_Byte_Text_At(view.U32(entry)));
        Line(out, in, "Data type", Data_Type_Name(view.U32(entry + 4)));
        Line(out, in, "Position", std::to_string(view.U32(entry + 8)));
        Line(out, in, "Start bit", std::to_string(view.U32(entry + 12)));
        Line(out, in, "Length", std::to_string(view.U32(entry + 16)));
        Line(out, in, "Read only", std::to_string(view.U32(entry + 20)));
        Line(out, in, "Multiplication factor", Factor_Text(image, at + 24));
        Line(out, in, "Operation", Operation_Name(view.U16(entry + 28)));
        Line(out, in, "Options", Options_Text(view.U16(entry + 30)));
    }
}

bool Looks_Like_Bank1(const Bytes& image) {
    return image.size() == kBank1Size && get_u32(image, 0x000) == 250000 && get_u32(image, 0x004) == 250000 &&
           get_u32(image, 0x00C) == 9600 && get_u32(image, 0x5E8) == kIEC61850BlockDeviceAddress;
}

}  // namespace

BankKind Recognise_Bank(const Bytes& image) {
    if (Looks_Like_Bank1(image)) return BankKind::Bank1;
    if (Looks_Like_Bank2(image)) return BankKind::Bank2;
    return BankKind::Unknown;
}

void Dump_Bank(const Bytes& image, const std::string& name, std::ostream& out) {
    switch (Recognise_Bank(image)) {
    case BankKind::Bank1: return Dump_Bank1(image, out);
    case BankKind::Bank2: return Dump_Bank2(image, out);
    case BankKind::Unknown: break;
    }
    throw UserError(name + " is neither a bank 1 nor a bank 2 image of this converter (" +
                    std::to_string(image.size()) + " bytes).");
}

std::string Dump_Bank(const Bytes& image, const std::string& name) {
    std::ostringstream out;
    Dump_Bank(image, name, out);
    return out.str();
}

void Dump_Bank_File(const std::filesystem::path& file, std::ostream& out) {
    // Neither bank can be larger than the device region of bank 2: a larger file is refused unread.
    const std::string bytes = Read_Whole_File(file, kBank2Capacity);
    Dump_Bank(Bytes(bytes.begin(), bytes.end()), file.string(), out);
}

std::string Dump_Bank_File(const std::filesystem::path& file) {
    std::ostringstream out;
    Dump_Bank_File(file, out);
    return out.str();
}

}  // namespace cs
