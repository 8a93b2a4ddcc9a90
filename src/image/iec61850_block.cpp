/*
 * Lays out and writes the IEC 61850 block of bank 2 in two passes that must agree.
 * Layout_IEC61850_Block walks the header, the optional known-certificate table, the variable
 * table, one shared zero byte and the text pool, and stores each text's device address and length
 * back into the block. Build_IEC61850_Block checks the size against the limit and writes the
 * header and tables from those stored values. It then copies the texts in For_Each_Pool_Text
 * order, throwing logic_error if a text lands anywhere but its laid-out place.
 */
#include "image/iec61850_block.h"

#include <stdexcept>

namespace cs {
namespace {

// The texts of the pool in the order the device finds them: key, key password, server and root
// certificate, server password, known certificates (when included), variable names.
template <typename Visit>
void For_Each_Pool_Text(TIEC61850& block, Visit visit) {
    // This order must match the order of the place calls in Layout_IEC61850_Block; the writer
    // compares each text's offset with its stored address and throws on any mismatch.
    TTLS_Bank& tls = block.TLS_Data;
    visit(tls.key, tls.key_add);
    visit(tls.Key_Password, tls.Key_Password_Add);
    visit(tls.Server_Cert.Certificate, tls.Server_Cert.Certificate_Add);
    visit(tls.Root_Cert.Certificate, tls.Root_Cert.Certificate_Add);
    visit(block.Password, block.Password_Add);
    if (Known_Cert_Table_Included(block))
        for (TTLS_Certificate& cert : tls.Known_Cert) visit(cert.Certificate, cert.Certificate_Add);
    for (TIEC61850_Var& var : block.Variables) visit(var.Name, var.Name_Add);
}

}  // namespace

bool Known_Cert_Table_Included(const TIEC61850& block) {
    return block.TLS_Enable == 1 && block.TLS_Data.Known_Cert_En == 1;
}

uint64_t Layout_IEC61850_Block(TIEC61850& block, uint32_t base) {
    TTLS_Bank& tls = block.TLS_Data;
    // The counts are taken from the vectors, so any earlier values in these fields are
    // overwritten.
    tls.Known_Cert_Num = static_cast<uint32_t>(tls.Known_Cert.size());
    block.Var_Number = static_cast<uint32_t>(block.Variables.size());

    uint64_t d = kBlockHeaderSize;  // running offset from the start of the block
    const auto here = [&] { return static_cast<uint32_t>(base + d); };
    tls.Known_Cert_Add = here();
    if (Known_Cert_Table_Included(block)) d += kKnownCertEntrySize * tls.Known_Cert.size();
    block.Var_Add = here();
    d += kVariableEntrySize * block.Variables.size();
    const uint32_t emptyText = here();  // one zero byte that empty keys and certificates point at
    d += 1;

    // A text takes its bytes and a zero byte; an empty one takes nothing and gets `whenEmpty`.
    const auto place = [&](const std::string& text, uint32_t whenEmpty) {
        // Empty texts take no bytes. Keys and certificates point at the shared zero byte, and
        // passwords get address 0. Known certificates and variable names get the current address,
        // which is where the next text begins.
        if (text.empty()) return whenEmpty;
        const uint32_t address = here();
        d += text.size() + 1;
        return address;
    };
    tls.key_add = place(tls.key, emptyText);
    // The stored length counts the zero byte, so an empty key has length 1; the header gets it
    // minus one.
    tls.Key_Length = static_cast<uint32_t>(tls.key.size() + 1);
    tls.Key_Password_Add = place(tls.Key_Password, 0);
    for (TTLS_Certificate* cert : {&tls.Server_Cert, &tls.Root_Cert}) {
        cert->Certificate_Add = place(cert->Certificate, emptyText);
        cert->Certificate_Length = static_cast<uint32_t>(cert->Certificate.size() + 1);
    }
    block.Password_Add = place(block.Password, 0);
    if (Known_Cert_Table_Included(block)) {
        for (TTLS_Certificate& cert : tls.Known_Cert) {
            cert.Certificate_Add = place(cert.Certificate, here());
            cert.Certificate_Length = static_cast<uint32_t>(cert.Certificate.size() + 1);
        }
    }
    for (TIEC61850_Var& var : block.Variables) var.Name_Add = place(var.Name, here());
    // Example: TLS off, all other texts empty, and two variables named A and BC give 54 header +
    // 64 table + 1 zero byte + 2 + 3 = 124 bytes.
    return d;
}

size_t Build_IEC61850_Block(Bytes& bank2, size_t start, uint32_t base, TIEC61850& block, size_t limit) {
    const uint64_t size = Layout_IEC61850_Block(block, base);
    if (size > limit)
        throw BankCapacityError(
            "The IEC 61850 configuration needs " + std::to_string(size) + " bytes, but bank 2 has room for " +
            std::to_string(limit) +
            " bytes. No bank file was written: remove variables or certificates, or shorten their texts.");
    // Truncating and then growing with zeros clears anything the buffer held past start. Padding
    // and terminating zeros are therefore already 0 without being written.
    bank2.resize(start);
    bank2.resize(start + size, 0);
    const TTLS_Bank& tls = block.TLS_Data;
    const bool knownCerts = Known_Cert_Table_Included(block);

    Bytes& k = bank2;
    const auto header = [&](const FieldLayout& field, uint32_t value) { Put_Number(k, start, field, value); };
    header(Header_Field("port"), block.port);
    header(Header_Field("TLS_Enable"), block.TLS_Enable);
    header(Header_Field("key_add"), tls.key_add);
    header(Header_Field("Key_Length"), tls.Key_Length - 1);
    header(Header_Field("Key_Password_Add"), tls.Key_Password_Add);
    header(Header_Field("Server_Cert_Add"), tls.Server_Cert.Certificate_Add);
    header(Header_Field("Server_Cert_Length"), tls.Server_Cert.Certificate_Length - 1);
    header(Header_Field("Root_Cert_Add"), tls.Root_Cert.Certificate_Add);
    header(Header_Field("Root_Cert_Length"), tls.Root_Cert.Certificate_Length - 1);
    // This is written as 0 while the table is left out, even though Known_Cert_Num counts the
    // vector.
    header(Header_Field("Known_Cert_Num"), knownCerts ? tls.Known_Cert_Num : 0);
    header(Header_Field("Known_Cert_Add"), tls.Known_Cert_Add);
    header(Header_Field("Password_Add"), block.Password_Add);
    header(Header_Field("Var_Number"), block.Var_Number);
    header(Header_Field("Var_Add"), block.Var_Add);

    if (knownCerts) {
        // An address minus base is its offset in the block; adding start gives its offset in
        // bank2.
        size_t entry = start + (tls.Known_Cert_Add - base);
        for (const TTLS_Certificate& cert : tls.Known_Cert) {
            Put_Number(k, entry, Known_Cert_Field("Certificate_Add"), cert.Certificate_Add);
            Put_Number(k, entry, Known_Cert_Field("Certificate_Length"), cert.Certificate_Length - 1);
            entry += kKnownCertEntrySize;
        }
    }
    size_t entry = start + (block.Var_Add - base);
    for (const TIEC61850_Var& var : block.Variables) {
        Put_Number(k, entry, Variable_Field("Name_Add"), var.Name_Add);
        Put_Number(k, entry, Variable_Field("Data_Type"), var.Data_Type);
        Put_Number(k, entry, Variable_Field("Position"), var.Position);
        Put_Number(k, entry, Variable_Field("Start_Bit"), var.Start_Bit);
        Put_Number(k, entry, Variable_Field("Length"), var.Length);
        Put_Number(k, entry, Variable_Field("Read_Only"), var.Read_Only);
        Put_Float(k, entry, Variable_Field("Multiplication_Factor"), var.Multiplication_Factor);
        Put_Number(k, entry, Variable_Field("Operation"), var.Operation);
        Put_Number(k, entry, Variable_Field("Options"), var.Options);
        entry += kVariableEntrySize;
    }

    // The empty-text byte (already zero), then the pool in layout order.
    size_t next = entry + 1;
    // next starts one past the end of the variable table, after the shared empty-text byte.
    For_Each_Pool_Text(block, [&](const std::string& text, uint32_t address) {
        if (text.empty()) return;
        if (next != start + (address - base)) throw std::logic_error("IEC 61850 block layout and writing disagree");
        // The limit equals the text's length, so the whole text is copied.
        Put_Text(k, next, text, text.size());
        next += text.size() + 1;  // the zero byte is already there
    });
    if (next != start + size) throw std::logic_error("IEC 61850 block layout and writing disagree");
    return next;
}

}  // namespace cs
