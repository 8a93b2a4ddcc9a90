#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace cs {

// The bytes of a device image.
using Bytes = std::vector<uint8_t>;
// An IPv4 address as the device stores it: the leftmost octet first.
using IPv4 = std::array<uint8_t, 4>;

// Writers into an image buffer already sized to hold the field. Numbers are little-endian.
void Put_U8(Bytes& image, size_t offset, uint8_t value);
void Put_U16(Bytes& image, size_t offset, uint16_t value);
void Put_U32(Bytes& image, size_t offset, uint32_t value);
void Put_F32(Bytes& image, size_t offset, float value);  // IEEE 754 single precision
void Put_Ip(Bytes& image, size_t offset, const IPv4& address);
// The bytes of text, at most width of them; the rest of the field keeps what it holds (zero).
void Put_Text(Bytes& image, size_t offset, std::string_view text, size_t width);

// Readers for the dump; the caller checks that the field lies inside the image.
uint16_t Get_U16(const Bytes& image, size_t offset);
uint32_t Get_U32(const Bytes& image, size_t offset);
float Get_F32(const Bytes& image, size_t offset);
IPv4 Get_Ip(const Bytes& image, size_t offset);

// The device's one-byte text: the low 8 bits of each UTF-16 code unit of a UTF-8 text, so Latin-1
// characters keep their value and others lose their high byte (U+20AC becomes AC).
std::string One_Byte_Text(std::string_view utf8);

}  // namespace cs
