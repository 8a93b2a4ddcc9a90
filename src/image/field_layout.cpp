/*
 * Writes and reads single fields of a structure described by a FieldLayout table, at base plus the
 * field's offset, through the byte helpers of image_bytes. Each accessor first checks the field's
 * kind with Require, so passing a field of the wrong kind throws logic_error instead of writing
 * the wrong width or format.
 */
#include "image/field_layout.h"

#include <string>

namespace cs {
namespace {

void Require(bool suits, const FieldLayout& field) {
    if (!suits) throw std::logic_error("field " + std::string(field.name) + " is not of the kind asked for");
}

bool Is_Number(const FieldLayout& field) {
    switch (field.kind) {
    case FieldKind::Number16:
    case FieldKind::Number32:
    case FieldKind::Address32:
    case FieldKind::Flags16:
    case FieldKind::Checksum32: return true;
    default: return false;
    }
}

}  // namespace

void Put_Number(Bytes& image, size_t base, const FieldLayout& field, uint32_t value) {
    Require(Is_Number(field), field);
    // The width comes from the field's size: 2 writes the low 16 bits of value (70000 is stored as
    // 4464), and any other size writes all 32 bits.
    if (field.size == 2)
        Put_U16(image, base + field.offset, static_cast<uint16_t>(value));
    else
        Put_U32(image, base + field.offset, value);
}

void Put_Float(Bytes& image, size_t base, const FieldLayout& field, float value) {
    Require(field.kind == FieldKind::Float32, field);
    Put_F32(image, base + field.offset, value);
}

void Put_Ip(Bytes& image, size_t base, const FieldLayout& field, const IPv4& address) {
    Require(field.kind == FieldKind::Ip, field);
    Put_Ip(image, base + field.offset, address);
}

void Put_Text(Bytes& image, size_t base, const FieldLayout& field, std::string_view text) {
    Require(field.kind == FieldKind::Text, field);
    // One byte of the field is reserved for the terminating zero, so a 16-byte field keeps at most
    // 15 bytes of text.
    Put_Text(image, base + field.offset, text, field.size - 1);
}

void Put_Constant(Bytes& image, size_t base, const FieldLayout& field) {
    Require(field.constant.has_value(), field);
    // A numeric field gets its constant at its own width. A Raw field gets the constant's low byte
    // repeated in each of its bytes.
    if (field.kind != FieldKind::Raw) return Put_Number(image, base, field, *field.constant);
    for (size_t i = 0; i < field.size; ++i)
        Put_U8(image, base + field.offset + i, static_cast<uint8_t>(*field.constant));
}

uint32_t Get_Number(const Bytes& image, size_t base, const FieldLayout& field) {
    Require(Is_Number(field), field);
    return field.size == 2 ? Get_U16(image, base + field.offset) : Get_U32(image, base + field.offset);
}

}  // namespace cs
