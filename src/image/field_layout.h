#pragma once
// A device structure described once, as a table of its fields: the writer puts each value at its field,
// the dump shows each field with its label, the recogniser checks fields against their constants.
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>

#include "image/image_bytes.h"

namespace cs {

// How a field's bytes are read and shown. Numbers are little-endian.
enum class FieldKind {
    Number16,   // u16, shown in decimal
    Number32,   // u32, shown in decimal
    Address32,  // u32 device address, shown as 0xNNNNN
    Flags16,    // u16 bit set, shown as 0xNNNN
    Float32,    // IEEE 754 single precision
    Ip,         // four bytes, the leftmost octet first
    Text,       // one-byte text, zero-terminated inside the field: at most size - 1 bytes of it are kept
    Raw,        // bytes shown as they are
    Checksum32  // u32 sum of the bytes before it
};

struct FieldLayout {
    std::string_view name;  // how the code finds the field
    size_t offset;          // from the start of the structure
    size_t size;            // in bytes
    FieldKind kind;
    std::string_view label;  // how the dump shows it
    // The value of a field the device expects as it is; for Raw, the value of each of its bytes.
    std::optional<uint32_t> constant = std::nullopt;
};

// The field called `name`; an unknown name stops the compilation where it is looked up at compile time.
consteval const FieldLayout& Find_Field(std::span<const FieldLayout> fields, std::string_view name) {
    for (const FieldLayout& field : fields)
        if (field.name == name) return field;
    throw std::logic_error("no such field");
}

// The fields in offset order, none overlapping another, all inside a structure of `size` bytes; with
// `contiguous`, each field also starts where the one before ends and the last ends at `size`.
consteval bool Fields_Fit(std::span<const FieldLayout> fields, size_t size, bool contiguous) {
    size_t end = 0;
    for (const FieldLayout& field : fields) {
        const bool width = field.kind == FieldKind::Number16 || field.kind == FieldKind::Flags16 ? field.size == 2
                           : field.kind == FieldKind::Text || field.kind == FieldKind::Raw       ? field.size > 0
                                                                                                 : field.size == 4;
        if (!width || field.offset < end || (contiguous && field.offset != end)) return false;
        end = field.offset + field.size;
    }
    return end <= size && (!contiguous || end == size);
}

// Writers of one field of a structure that starts at `base` in the image; each refuses a field of
// another kind (a fault of the caller).
void Put_Number(Bytes& image, size_t base, const FieldLayout& field, uint32_t value);  // 16 or 32 bits
void Put_Float(Bytes& image, size_t base, const FieldLayout& field, float value);
void Put_Ip(Bytes& image, size_t base, const FieldLayout& field, const IPv4& address);
void Put_Text(Bytes& image, size_t base, const FieldLayout& field, std::string_view text);
void Put_Constant(Bytes& image, size_t base, const FieldLayout& field);

// A number field's value; the caller checks that the field lies inside the image.
uint32_t Get_Number(const Bytes& image, size_t base, const FieldLayout& field);

}  // namespace cs
