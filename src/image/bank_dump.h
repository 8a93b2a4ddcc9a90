#pragma once
#include <filesystem>
#include <iosfwd>
#include <string>

#include "image/image_bytes.h"

namespace cs {

enum class BankKind { Unknown, Bank1, Bank2 };

// Tells a bank 1 image (2048 bytes with the record's constants) from a bank 2 image (NTP area and a
// block whose header and tables lie inside the file); anything else is Unknown.
BankKind Recognise_Bank(const Bytes& image);

// The image in readable form, written to out as it is made: bank 1 field by field (addresses dotted,
// the checksum stated as valid or not), bank 2 with its NTP server name, block header, certificate and
// variable tables, every pointer resolved to its text (each byte shown in at most one text, so the
// dump stays a small multiple of the image's size). Throws UserError naming `name`, before writing
// anything, when the image is neither bank.
void Dump_Bank(const Bytes& image, const std::string& name, std::ostream& out);
std::string Dump_Bank(const Bytes& image, const std::string& name);

// Reads the file and dumps it; throws UserError when it cannot be read, is not a plain file, is larger
// than bank 2 can be (refused unread) or is neither bank.
void Dump_Bank_File(const std::filesystem::path& file, std::ostream& out);
std::string Dump_Bank_File(const std::filesystem::path& file);

}  // namespace cs
