/*
 * Recognises a file as a bank 1 parameter record or a bank 2 image and writes a readable dump of
 * it, one field per line. Bank 2 holds an NTP name area and an IEC 61850 configuration block.
 * Recognise_Bank tries bank 1 first, by its exact size, three constants and the block address. It
 * then tries bank 2, by the block header's addresses and counts, and Dump_Bank throws UserError
 * for anything else. Bank 2 is read through one Bank2View per dump, which checks device addresses
 * against the file and remembers the texts it has shown.
 */
#include "image/bank_dump.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <set>
#include <ostream>
#include <sstream>
#include <vector>

#include "foundation/file_read.h"
#include "foundation/path_text.h"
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
    // %0*llX pads to at least `digits` hex digits, and a wider value prints in full: Hex(0x80400,
    // 3) gives 0x80400.
    std::snprintf(text, sizeof text, "0x%0*llX", digits, static_cast<unsigned long long>(value));
    return text;
}

// Device addresses are shown with at least five hex digits, e.g. 0x00000 for a null pointer.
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

// A single-precision number with its four bytes.
std::string Factor_Text(const Bytes& image, size_t offset) {
    char value[32];
    // %g keeps at most six significant digits, so the four stored bytes follow to show the exact
    // value.
    std::snprintf(value, sizeof value, "%g", static_cast<double>(Get_F32(image, offset)));
    return std::string(value) + " (" + Byte_List(image, offset, 4) + ")";
}

// A text in double quotes; control characters and bytes that are not UTF-8 are shown escaped.
std::string Quoted(std::string_view utf8) {
    // Validity is judged once for the whole text. If it is valid UTF-8, bytes of 0x80 and above
    // pass through as the characters they form. Otherwise every such byte is escaped, so one bad
    // byte makes all non-ASCII bytes show as \xNN.
    const bool valid = Is_Valid_Utf8(utf8);
    std::string text = "\"";
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        // Quote and backslash are escaped so the closing quote is the only bare one.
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
    // Each byte becomes the UTF-16 unit of the same value, which is the Latin-1 mapping: 0xE9
    // becomes U+00E9.
    for (const char c : bytes) units += static_cast<char16_t>(static_cast<unsigned char>(c));
    return Utf16_To_Utf8(units);
}

std::string Text_Until_Zero(const Bytes& image, size_t offset, size_t width) {
    std::string text;
    // The text stops at the first zero byte, after width bytes, or at the image's end, whichever
    // comes first. A text that fills its width therefore has no terminator.
    for (size_t i = offset; i < offset + width && i < image.size() && image[i] != 0; ++i)
        text += static_cast<char>(image[i]);
    return text;
}

void Line(std::ostream& out, const std::string& indent, std::string_view name, const std::string& value) {
    std::string label = indent + std::string(name);
    // Labels are padded to 40 columns so that values line up. A longer label is kept whole, and
    // only the single space separates it from the value.
    if (label.size() < 40) label.resize(40, ' ');
    out << label << " " << value << "\n";
}

// ---- Bank 1 -----------------------------------------------------------------------------------

std::string Param_Field_Value(const Bytes& bank, const FieldLayout& field) {
    switch (field.kind) {
    case FieldKind::Number16:
    case FieldKind::Number32: return std::to_string(Get_Number(bank, 0, field));
    case FieldKind::Address32: return Address(Get_Number(bank, 0, field));
    case FieldKind::Flags16: return Hex(Get_Number(bank, 0, field), 4);
    case FieldKind::Float32: return Factor_Text(bank, field.offset);
    case FieldKind::Ip: return Dotted(Get_Ip(bank, field.offset));
    case FieldKind::Text: return Quoted(Latin1_To_Utf8(Text_Until_Zero(bank, field.offset, field.size)));
    case FieldKind::Raw: return Byte_List(bank, field.offset, field.size);
    // The stored checksum is compared with the sum recomputed from the bytes. For the field at
    // 0x7FC, the message names bytes 0 to 2043.
    case FieldKind::Checksum32: {
        const uint32_t stored = Get_Number(bank, 0, field), sum = Param_Bank_Checksum(bank);
        return std::to_string(stored) + (stored == sum ? " (valid)"
                                                       : " (invalid: bytes 0 to " + std::to_string(field.offset - 1) +
                                                             " sum to " + std::to_string(sum) + ")");
    }
    }
    // Reached only for a kind the switch does not name, which gives an empty value.
    return {};
}

void Dump_Bank1(const Bytes& bank, std::ostream& out) {
    out << "Bank 1: device parameter record, 2048 bytes, loaded at " << Address(kBank1DeviceAddress) << "\n";
    // Marks each byte that some field covers, so the count below is of nonzero bytes outside every
    // field.
    std::vector<bool> listed(bank.size(), false);
    for (const FieldLayout& field : kParamBankFields) {
        Line(out, Hex(field.offset, 3) + "  ", field.label, Param_Field_Value(bank, field));
        // The exact size that Looks_Like_Bank1 demands, together with Fields_Fit, keeps these
        // indices inside the bank.
        for (size_t i = 0; i < field.size; ++i) listed[field.offset + i] = true;
    }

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
    // nextZero_ has one extra entry holding the size, so every offset maps to a zero byte or to
    // the end. It is built back to front: a zero byte takes its own offset, and any other byte
    // takes its successor's entry. For bytes 41 00 42 the entries are 1, 1, 3, 3.
    explicit Bank2View(const Bytes& image) : image_(image), nextZero_(image.size() + 1, image.size()) {
        for (size_t i = image.size(); i-- > 0;) nextZero_[i] = image[i] == 0 ? i : nextZero_[i + 1];
    }

    bool Holds(uint64_t address, uint64_t length) const {
        // The subtraction happens only after the address is known to be at or past the base.
        // Taking uint64_t arguments keeps address plus length from wrapping in 32 bits.
        return address >= kBank2DeviceAddress && address - kBank2DeviceAddress + length <= image_.size();
    }
    // There is no check here, so the address must be at or above kBank2DeviceAddress.
    size_t Offset(uint32_t address) const { return address - kBank2DeviceAddress; }
    // A number field of the structure at device address `base`.
    uint32_t Number(uint32_t base, const FieldLayout& field) const { return Get_Number(image_, Offset(base), field); }

    // The zero-terminated text at a device address; nullopt when the address lies outside the file.
    std::optional<std::string> Text(uint32_t address) const {
        if (!Holds(address, 1)) return std::nullopt;
        // A width of image_.size() lets the text run to the first zero byte or to the file's end.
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
        // end is the offset of the terminating zero, or the file's size when no zero follows.
        const size_t begin = Offset(address), end = nextZero_[begin];
        // The insert fails when that end was already shown, which means this text overlaps one
        // shown before. A pointer to the last five bytes of a shown text reports 5 bytes.
        if (!shownEnds_.insert(end).second) {
            instead = "(" + std::to_string(end - begin) + " bytes, sharing bytes with a text shown above)";
            return std::nullopt;
        }
        return std::string(image_.begin() + static_cast<ptrdiff_t>(begin),
                           image_.begin() + static_cast<ptrdiff_t>(end));
    }

    // A text pointer without a length (a one-byte text, or a UTF-8 one): 0 means none.
    std::string Text_Or_None_At(uint32_t address, bool oneByte) {
        // Address 0 is read as "no text" before any range check.
        if (address == 0) return Address(0) + " (none)";
        std::string instead;
        const std::optional<std::string> text = Take_Text(address, instead);
        // One-byte texts are widened from Latin-1 first; UTF-8 texts are quoted as they stand.
        return Address(address) + " " + (text ? Quoted(oneByte ? Latin1_To_Utf8(*text) : *text) : instead);
    }

    // A UTF-8 text pointer with its length field; a text of several lines follows on its own lines.
    void Utf8_Text_At(std::ostream& out, const std::string& indent, std::string_view name, uint32_t address,
                      uint32_t length) {
        std::string instead;
        const std::optional<std::string> text = Take_Text(address, instead);
        std::string value = Address(address) + ", " + std::to_string(length) + " bytes";
        if (!text) {
            Line(out, indent, name, value + " " + instead);
            return;
        }
        // The length field and the text found at the address may differ, so both are shown rather
        // than the length trusted.
        if (text->size() != length) value += " (the text there has " + std::to_string(text->size()) + ")";
        if (text->find('\n') == std::string::npos) {
            Line(out, indent, name, value + " " + Quoted(*text));
            return;
        }
        Line(out, indent, name, value + ":");
        size_t begin = 0;
        // begin <= size lets a text that ends in a newline print a last empty line. For example,
        // "a\nb\n" prints "a", "b" and "".
        while (begin <= text->size()) {
            // npos becomes the size, so the last line runs to the text's end.
            const size_t end = std::min(text->find('\n', begin), text->size());
            out << indent << "    " << Quoted(std::string_view(*text).substr(begin, end - begin)) << "\n";
            begin = end + 1;
        }
    }

private:
    // This is a reference, so the view must not outlive the image it was built from.
    const Bytes& image_;
    std::vector<size_t> nextZero_;  // for each offset, that of the first zero byte from there (or the size)
    // Each shown text adds its end here, so no byte appears in two shown texts.
    std::set<size_t> shownEnds_;
};

struct BlockHeader {
    // The counts and device addresses of the two entry arrays, which both the recognition check
    // and the dump loops read.
    uint32_t knownCount, knownAdd, varNumber, varAdd;
};

BlockHeader Read_Header(const Bank2View& view) {
    return {view.Number(B, Header_Field("Known_Cert_Num")), view.Number(B, Header_Field("Known_Cert_Add")),
            view.Number(B, Header_Field("Var_Number")), view.Number(B, Header_Field("Var_Add"))};
}

bool Looks_Like_Bank2(const Bytes& image) {
    const Bank2View view(image);
    // The header plus one byte must lie in the file before any header field is read.
    if (image.size() > kBank2Capacity || !view.Holds(B, kBlockHeaderSize + 1)) return false;
    const BlockHeader h = Read_Header(view);
    // Each of these must hold: the known-certificate array starts right after the header, and the
    // variable array starts no earlier. The certificates fit in the gap between the two, and the
    // variable entries plus one byte lie in the file. The 64-bit products keep large counts from
    // wrapping.
    return h.knownAdd == B + kBlockHeaderSize && h.varAdd >= h.knownAdd &&
           uint64_t{h.knownCount} * kKnownCertEntrySize <= h.varAdd - h.knownAdd &&
           view.Holds(h.varAdd, uint64_t{h.varNumber} * kVariableEntrySize + 1);
}

std::string Data_Type_Name(uint32_t code) {
    switch (code) {
    case kDataTypeBit: return "2 (Digital (Bit))";
    case kDataTypeInt: return "4 (Int)";
    case kDataTypeFloat: return "6 (Float)";
    default: return std::to_string(code) + " (unknown)";
    }
}

std::string Operation_Name(uint16_t code) {
    switch (code) {
    case kOperationNone: return "0 (None)";
    case kOperationIntToFloat: return "1 (Int to Float)";
    case kOperationFloatToInt: return "2 (Float to Int)";
    default: return std::to_string(code) + " (unknown)";
    }
}

std::string Options_Text(uint16_t options) {
    std::string text = Hex(options, 4);
    // With both bits set the text reads "0x.... bytes swapped, words swapped". With neither set,
    // only the hex remains.
    const bool bytes = options & kOptionBytesSwapped;
    if (bytes) text += " bytes swapped";
    if (options & kOptionWordsSwapped) text += bytes ? ", words swapped" : " words swapped";
    return text;
}

void Dump_Bank2(const Bytes& image, std::ostream& out) {
    Bank2View view(image);
    // end is one past the last device address the file covers.
    const uint32_t end = static_cast<uint32_t>(kBank2DeviceAddress + image.size());
    out << "Bank 2: " << image.size() << " bytes, device addresses " << Address(kBank2DeviceAddress) << " to "
        << Address(end - 1) << "\n";

    // The NTP name is read only within its area. A name that fills the area has no zero byte and
    // is flagged as such.
    const std::string ntp = Text_Until_Zero(image, 0, kNtpAreaSize);
    Line(out, "", "NTP server name (" + Address(kBank2DeviceAddress) + ")",
         ntp.empty()
             ? "(none)"
             : Quoted(Latin1_To_Utf8(ntp)) + (ntp.size() == kNtpAreaSize ? " (fills the area, no zero byte)" : ""));

    out << "\nIEC 61850 configuration block at " << Address(B) << ", " << image.size() - kNtpAreaSize << " bytes\n";
    const std::string in = "  ";
    const BlockHeader h = Read_Header(view);
    const auto number = [&](const FieldLayout& field) { return view.Number(B, field); };
    const auto utf8 = [&](const FieldLayout& address, const FieldLayout& length) {
        view.Utf8_Text_At(out, in, address.label, number(address), number(length));
    };
    // Only the value 1 reads as on; any other value is shown as off.
    const uint32_t tlsEnable = number(Header_Field("TLS_Enable"));
    Line(out, in, Header_Field("port").label, std::to_string(number(Header_Field("port"))));
    Line(out, in, Header_Field("TLS_Enable").label, std::to_string(tlsEnable) + (tlsEnable == 1 ? " (on)" : " (off)"));
    utf8(Header_Field("key_add"), Header_Field("Key_Length"));
    // The key password is a UTF-8 text without a length field, while the user password below is a
    // one-byte text.
    Line(out, in, Header_Field("Key_Password_Add").label,
         view.Text_Or_None_At(number(Header_Field("Key_Password_Add")), false));
    utf8(Header_Field("Server_Cert_Add"), Header_Field("Server_Cert_Length"));
    utf8(Header_Field("Root_Cert_Add"), Header_Field("Root_Cert_Length"));
    Line(out, in, Header_Field("Known_Cert_Num").label, std::to_string(h.knownCount) + " at " + Address(h.knownAdd));
    Line(out, in, Header_Field("Password_Add").label, view.Text_Or_None_At(number(Header_Field("Password_Add")), true));
    Line(out, in, Header_Field("Var_Number").label, std::to_string(h.varNumber) + " at " + Address(h.varAdd));

    // Entries follow each other every kKnownCertEntrySize bytes from knownAdd. Looks_Like_Bank2
    // checked that they all end before varAdd.
    for (uint32_t i = 0; i < h.knownCount; ++i) {
        const uint32_t entry = h.knownAdd + i * static_cast<uint32_t>(kKnownCertEntrySize);
        out << "\nKnown certificate " << i + 1 << " (entry at " << Address(entry) << ")\n";
        const FieldLayout& certificate = Known_Cert_Field("Certificate_Add");
        view.Utf8_Text_At(out, in, certificate.label, view.Number(entry, certificate),
                          view.Number(entry, Known_Cert_Field("Certificate_Length")));
    }
    for (uint32_t i = 0; i < h.varNumber; ++i) {
        const uint32_t entry = h.varAdd + i * static_cast<uint32_t>(kVariableEntrySize);
        out << "\nVariable " << i + 1 << " (entry at " << Address(entry) << ")\n";
        // Each field of the entry on its line, in entry order; codes and flags with their meaning.
        for (const FieldLayout& field : kVariableEntryFields) {
            std::string value;
            if (field.name == "Name_Add")
                value = view.Text_Or_None_At(view.Number(entry, field), true);
            else if (field.name == "Data_Type")
                value = Data_Type_Name(view.Number(entry, field));
            else if (field.name == "Operation")
                value = Operation_Name(static_cast<uint16_t>(view.Number(entry, field)));
            else if (field.name == "Options")
                value = Options_Text(static_cast<uint16_t>(view.Number(entry, field)));
            else if (field.kind == FieldKind::Float32)
                value = Factor_Text(image, view.Offset(entry) + field.offset);
            else
                value = std::to_string(view.Number(entry, field));
            Line(out, in, field.label, value);
        }
    }
}

bool Looks_Like_Bank1(const Bytes& image) {
    // Bank 1 must be exactly 2048 bytes long.
    if (image.size() != kBank1Size) return false;
    // The record's first three constants and the block address; the later constants are shown as they
    // stand rather than refused.
    for (const FieldLayout* field :
         {&Param_Field("Line_Speed_A"), &Param_Field("Line_Speed_B"), &Param_Field("Line_Speed_C")})
        if (Get_Number(image, 0, *field) != *field->constant) return false;
    return Get_Number(image, 0, Param_Field("IEC61850_Add")) == kIEC61850BlockDeviceAddress;
}

}  // namespace

BankKind Recognise_Bank(const Bytes& image) {
    // A 2048-byte file that passes the bank 1 checks is taken as bank 1 even if it would also pass
    // the bank 2 checks.
    if (Looks_Like_Bank1(image)) return BankKind::Bank1;
    if (Looks_Like_Bank2(image)) return BankKind::Bank2;
    return BankKind::Unknown;
}

void Dump_Bank(const Bytes& image, const std::string& name, std::ostream& out) {
    switch (Recognise_Bank(image)) {
    case BankKind::Bank1: return Dump_Bank1(image, out);
    case BankKind::Bank2: return Dump_Bank2(image, out);
    // Unknown breaks out of the switch to the throw below, so every unrecognised file ends in the
    // same message.
    case BankKind::Unknown: break;
    }
    throw UserError(name + " is neither a bank 1 nor a bank 2 image of this converter (" +
                    std::to_string(image.size()) + " bytes).");
}

// Collects the dump in memory. A UserError from the stream version passes through, and no text is
// returned.
std::string Dump_Bank(const Bytes& image, const std::string& name) {
    std::ostringstream out;
    Dump_Bank(image, name, out);
    return out.str();
}

void Dump_Bank_File(const std::filesystem::path& file, std::ostream& out) {
    // Neither bank can be larger than the device region of bank 2: a larger file is refused unread.
    const std::string bytes = Read_Whole_File(file, kBank2Capacity);
    // The bytes are copied into Bytes, and the path converted to UTF-8 names the file in messages.
    Dump_Bank(Bytes(bytes.begin(), bytes.end()), Utf8_From_Path(file), out);
}

std::string Dump_Bank_File(const std::filesystem::path& file) {
    std::ostringstream out;
    Dump_Bank_File(file, out);
    return out.str();
}

}  // namespace cs
