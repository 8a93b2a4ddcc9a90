/*
 * Writes and reads little-endian fields of a device image held as a byte vector, and turns UTF-8
 * text into the device's one-byte text. The wider writers and readers are built from the narrower
 * ones, so every byte goes through vector::at, and an offset past the end throws
 * std::out_of_range. Put_Text checks its whole span before it copies anything.
 */
#include "image/image_bytes.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <stdexcept>

#include "foundation/text_codec.h"

namespace cs {

void Put_U8(Bytes& image, size_t offset, uint8_t value) { image.at(offset) = value; }

void Put_U16(Bytes& image, size_t offset, uint16_t value) {
    Put_U8(image, offset, static_cast<uint8_t>(value));
    // The low byte goes first: 0x1234 at offset 10 puts 0x34 at 10 and 0x12 at 11.
    Put_U8(image, offset + 1, static_cast<uint8_t>(value >> 8));
}

void Put_U32(Bytes& image, size_t offset, uint32_t value) {
    Put_U16(image, offset, static_cast<uint16_t>(value));
    Put_U16(image, offset + 2, static_cast<uint16_t>(value >> 16));
}

void Put_F32(Bytes& image, size_t offset, float value) { Put_U32(image, offset, std::bit_cast<uint32_t>(value)); }

void Put_Ip(Bytes& image, size_t offset, const IPv4& address) {
    for (size_t i = 0; i < address.size(); ++i) Put_U8(image, offset + i, address[i]);
}

void Put_Text(Bytes& image, size_t offset, std::string_view text, size_t width) {
    const size_t count = std::min(text.size(), width);
    // The span is checked before any copy, so text that does not fit leaves the image unchanged;
    // comparing against size - offset avoids the sum offset + count.
    if (offset > image.size() || count > image.size() - offset) throw std::out_of_range("text beyond the image");
    std::copy_n(text.data(), count, image.begin() + static_cast<std::ptrdiff_t>(offset));
}

uint16_t Get_U16(const Bytes& image, size_t offset) {
    // Each uint8_t is promoted to int before the shift, so bytes 0x34, 0x12 read back as 0x1234.
    return static_cast<uint16_t>(image.at(offset) | (image.at(offset + 1) << 8));
}

uint32_t Get_U32(const Bytes& image, size_t offset) {
    return Get_U16(image, offset) | (static_cast<uint32_t>(Get_U16(image, offset + 2)) << 16);
}

float Get_F32(const Bytes& image, size_t offset) { return std::bit_cast<float>(Get_U32(image, offset)); }

IPv4 Get_Ip(const Bytes& image, size_t offset) {
    return {image.at(offset), image.at(offset + 1), image.at(offset + 2), image.at(offset + 3)};
}

std::string One_Byte_Text(std::string_view utf8) {
    // Plain ASCII, the usual case for names and addresses, is already one byte per code unit.
    if (std::all_of(utf8.begin(), utf8.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return std::string(utf8);
    // Each UTF-16 unit gives one byte, so a character outside the BMP, which takes two surrogate
    // units, becomes two bytes.
    const std::u16string units = Utf8_To_Utf16(utf8);
    std::string bytes;
    bytes.reserve(units.size());
    for (const char16_t unit : units) bytes += static_cast<char>(unit & 0xFF);
    return bytes;
}

}  // namespace cs
