// The IEC 61850 configuration block in bank 2: header, tables, text pool and the reading rules of the
// variable and certificate tables.
#include <gtest/gtest.h>

#include <optional>

#include "foundation/user_error.h"
#include "foundation/xml_file.h"
#include "image/iec61850_block.h"
#include "image/table_readers.h"
#include "image_fixture.h"

namespace cs::test {
namespace {

// The block starts 1024 bytes into bank 2 and runs to the bank's end; since Text_At maps device
// address 0x80000 to index 0, the block's first byte is at 0x80400, the B of the tests below.
Bytes Block_Of(const CompiledBanks& banks) { return Span(banks.bank2, 1024, banks.bank2.size() - 1024); }

// The zero-terminated text a device address points at.
std::string Text_At(const Bytes& bank2, uint32_t address) {
    std::string text;
    // A device address maps to the index address - 0x80000, and reading stops at the first zero
    // byte or at the bank's end.
    for (size_t i = address - 0x80000; i < bank2.size() && bank2[i] != 0; ++i) text += static_cast<char>(bank2[i]);
    return text;
}

// A table row with exactly these attributes.
std::string Row(const std::string& attributes) { return "<row " + attributes + "/>"; }

// A known-certificate row with Enable and Certificate given and an empty Mnemonic.
std::string Cert_Row(const std::string& enable, const std::string& certificate) {
    return "<row Enable=\"" + enable + "\" Certificate=\"" + certificate + "\" Mnemonic=\"\"/>";
}

// The two ParGen flags that together decide whether the known-certificate table is written.
std::string Tls(const std::string& enable, const std::string& knownCerts) {
    return El("TLS_Server_Enable", enable) + El("TLS_Server_Enable_Known_Cert", knownCerts);
}

// With no files, or a root without elements, the block is the 54-byte header plus one zero byte at
// B + 54 (0x80436): port 0x66 at offset 0, key, server, root and both table addresses pointing at
// that byte, the fields at offsets 14 and 42 zero, and every count and length zero, so bank 2 is
// 1024 + 55 = 1079 bytes.
TEST(IEC61850Block, EmptyProjectGivesThe55ByteBlockAnd1079ByteBank2) {
    const std::string expected =
        "66 00  00 00 00 00  36 04 08 00  00 00 00 00  00 00 00 00  36 04 08 00  00 00 00 00  36 04 08 00 "
        "00 00 00 00  00 00 00 00  36 04 08 00  00 00 00 00  00 00 00 00  36 04 08 00  00";
    ImageProject withoutFiles;
    const CompiledBanks banks = withoutFiles.Compile();
    ASSERT_EQ(banks.bank2.size(), 1079u);
    EXPECT_EQ(Span(banks.bank2, 0, 1024), Bytes(1024, 0));
    EXPECT_EQ(Hex_Dump(Block_Of(banks)), Hex_Dump(Hex(expected)));

    ImageProject rootOnly;
    rootOnly.ParGen("");
    EXPECT_EQ(Hex_Dump(Block_Of(rootOnly.Compile())), Hex_Dump(Hex(expected)));
}

// One 32-byte entry at B + 54 moves the empty text to B + 86 (0x80456) and puts V1 at B + 87: 54 +
// 32 + 1 + 3 = 90. The entry holds type 6 for Float, position 10, length 4, factor 1.0f (00 00 80
// 3F), operation 1 for Int to Float and options 1 for Swap, while the empty certificate table
// keeps the address B + 54.
TEST(IEC61850Block, OneFloatVariableGivesThe90ByteBlock) {
    ImageProject project;
    project.Variables(
        Row("Enable=\"Y\" Name=\"V1\" Type=\"Float\" Length=\"4\" ReadOnly=\"N\" Position=\"10\" "
            "StartBit=\"\" Conversion=\"Int to Float\" MultiplicationFactor=\"None\" Swap=\"Y\" "
            "SwapWord=\"N\" Mnemonic=\"\""));
    const std::string expected =
        "66 00  00 00 00 00  56 04 08 00  00 00 00 00  00 00 00 00  56 04 08 00  00 00 00 00  56 04 08 00 "
        "00 00 00 00  00 00 00 00  36 04 08 00  00 00 00 00  01 00 00 00  36 04 08 00 "
        // the entry: Name_Add, type, position, start bit, length, read only, factor, operation, options
        "57 04 08 00  06 00 00 00  0A 00 00 00  00 00 00 00  04 00 00 00  00 00 00 00  00 00 80 3F  01 00  01 00 "
        "00  56 31 00";
    const CompiledBanks banks = project.Compile();
    EXPECT_EQ(Hex_Dump(Block_Of(banks)), Hex_Dump(Hex(expected)));
    EXPECT_EQ(banks.bank2.size(), 1024u + 90u);
    EXPECT_EQ(Text_At(banks.bank2, 0x80457), "V1");
}

// TLS is 1 at offset 2; two 8-byte entries (text address, length) fill B + 54 to B + 69, the empty
// text at B + 70 is also the address of the empty variable table, then A and BC with their zero
// bytes end the block at 76.
TEST(IEC61850Block, TwoKnownCertificatesGiveThe76ByteBlock) {
    ImageProject project;
    project.ParGen(Tls("1", "1"));
    project.Known_Certs(Cert_Row("Y", "A") + Cert_Row("Y", "BC"));
    const std::string expected =
        "66 00  01 00 00 00  46 04 08 00  00 00 00 00  00 00 00 00  46 04 08 00  00 00 00 00  46 04 08 00 "
        "00 00 00 00  02 00 00 00  36 04 08 00  00 00 00 00  00 00 00 00  46 04 08 00 "
        "47 04 08 00  01 00 00 00  49 04 08 00  02 00 00 00 "  // B + 71 (A, 1) and B + 73 (BC, 2)
        "00  41 00  42 43 00";
    EXPECT_EQ(Hex_Dump(Block_Of(project.Compile())), Hex_Dump(Hex(expected)));
}

// Both flags must read as the number 1; a leading zero is accepted, while any other value or a
// missing flag leaves the count at zero.
TEST(IEC61850Block, KnownCertificateTableOnlyWhileTlsAndTheRestrictionAreBothOne) {
    struct Case {
        const char* what;
        std::string tls;
        bool included;
    } const cases[] = {
        {"both on", Tls("1", "1"), true},          {"integer 01 reads as 1", Tls("01", "01"), true},
        {"restriction off", Tls("1", "0"), false}, {"TLS off", Tls("0", "1"), false},
        {"TLS 2", Tls("2", "1"), false},           {"flags missing", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ImageProject project;
        project.ParGen(c.tls);
        project.Known_Certs(Cert_Row("Y", "A") + Cert_Row("Y", "BC"));
        const Bytes block = Block_Of(project.Compile());
        EXPECT_EQ(Get_U32(block, 34), c.included ? 2u : 0u);
        EXPECT_EQ(Get_U32(block, 38), 0x80436u);  // always B + 54
        // The variable table follows the certificate table, so it moves 2 × 8 = 16 bytes when the
        // certificates are written.
        EXPECT_EQ(Get_U32(block, 50), c.included ? 0x80446u : 0x80436u);
        EXPECT_EQ(block.size(), c.included ? 76u : 55u);  // certificates read but not written
    }
}

// On exactly when the window shows the box ticked: the number 1, read within 32 bits.
TEST(IEC61850Block, TlsEnableIsOnOnlyForTheNumberOne) {
    // 4294967297 is 2^32 + 1: cut to 32 bits it would be 1, yet it is written as 0.
    const struct {
        const char* text;
        const char* bytes;
    } cases[] = {{"1", "01 00 00 00"}, {"01", "01 00 00 00"}, {"2", "00 00 00 00"}, {"4294967297", "00 00 00 00"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ImageProject project;
        project.ParGen(Tls(c.text, c.text));
        project.Known_Certs(Cert_Row("Y", "A"));
        const Bytes block = Block_Of(project.Compile());
        EXPECT_EQ(Span(block, 2, 4), Hex(c.bytes));
        // Both flags get the same text, so the certificate count is 1 exactly when the enable
        // field holds 1.
        EXPECT_EQ(Get_U32(block, 34), std::string(c.bytes) == "01 00 00 00" ? 1u : 0u);
    }
}

// The key is written with TLS at 0: it starts at B + 55 (0x80437), right after the empty text at B
// + 54, with length 3 and its own zero byte.
TEST(IEC61850Block, KeyIsInThePoolEvenWithTlsOff) {
    ImageProject project;
    project.ParGen(El("TLS_Server_Enable", "0") + El("TLS_Server_Key", "KEY"));
    const CompiledBanks banks = project.Compile();
    const Bytes block = Block_Of(banks);
    EXPECT_EQ(Get_U32(block, 2), 0u);
    EXPECT_EQ(Get_U32(block, 6), 0x80437u);
    EXPECT_EQ(Get_U32(block, 10), 3u);
    EXPECT_EQ(Hex_Dump(Span(block, 54, 5)), Hex_Dump(Hex("00 4B 45 59 00")));
}

// U+00E9 is C3 A9 in UTF-8: the key keeps both bytes and counts 2, the password stores the single
// byte E9; key at B + 55, its zero at B + 57, password at B + 58, block 54 + 1 + 3 + 2 = 60.
TEST(IEC61850Block, KeyCountsUtf8BytesAndPasswordStoresOneBytePerCharacter) {
    ImageProject project;
    project.ParGen(El("TLS_Server_Key", "\u00E9") + El("IEC61850_Server_Password", "\u00E9"));
    const Bytes block = Block_Of(project.Compile());
    EXPECT_EQ(Get_U32(block, 6), 0x80437u);   // key
    EXPECT_EQ(Get_U32(block, 10), 2u);        // two UTF-8 bytes
    EXPECT_EQ(Get_U32(block, 42), 0x8043Au);  // password after the key and its zero byte
    EXPECT_EQ(Hex_Dump(Span(block, 54, 6)), Hex_Dump(Hex("00 C3 A9 00 E9 00")));
    EXPECT_EQ(block.size(), 60u);
}

TEST(IEC61850Block, EveryPointerAddressesItsTextInPoolOrder) {
    ImageProject project;
    project.ParGen(Tls("1", "1") + El("TLS_Server_Key", "key\nline 2") + El("TLS_Server_Key_Password", "kp") +
                   El("TLS_Server_Server_Certificate", "server") + El("TLS_Server_Root_Certificate", "root") +
                   El("IEC61850_Server_Password", "pw") + El("IEC61850_Server_Port", "70000"));
    project.Known_Certs(Cert_Row("Y", "k1") + Cert_Row("Y", "") + Cert_Row("N", "off") + Cert_Row("Y", "k3"));
    project.Variables(Row("Enable=\"Y\" Name=\"first\"") + Row("Enable=\"Y\" Name=\"\"") +
                      Row("Enable=\"Y\" Name=\"last\""));
    const CompiledBanks banks = project.Compile();
    const Bytes& bank2 = banks.bank2;
    const Bytes block = Block_Of(banks);
    constexpr uint32_t B = 0x80400;

    EXPECT_EQ(Span(block, 0, 2), Hex("70 11"));  // port 70000 keeps its low 16 bits: 4464
    // Three enabled certificates (the N row is dropped) take 3 × 8 bytes from B + 54 and three
    // variables 3 × 32 bytes from B + 78, so the empty text is at B + 174 and the key at B + 175.
    const uint32_t knownAdd = Get_U32(block, 38), varAdd = Get_U32(block, 50);
    EXPECT_EQ(knownAdd, B + 54);
    EXPECT_EQ(Get_U32(block, 34), 3u);
    EXPECT_EQ(varAdd, B + 54 + 3 * 8);
    EXPECT_EQ(Get_U32(block, 46), 3u);
    const uint32_t emptyText = varAdd + 3 * 32;
    EXPECT_EQ(bank2[emptyText - 0x80000], 0);
    EXPECT_EQ(Get_U32(block, 6), emptyText + 1);  // the key is the first text
    EXPECT_EQ(Text_At(bank2, Get_U32(block, 6)), "key\nline 2");
    EXPECT_EQ(Get_U32(block, 10), 10u);
    EXPECT_EQ(Text_At(bank2, Get_U32(block, 14)), "kp");
    EXPECT_EQ(Text_At(bank2, Get_U32(block, 18)), "server");
    EXPECT_EQ(Get_U32(block, 22), 6u);
    EXPECT_EQ(Text_At(bank2, Get_U32(block, 26)), "root");
    EXPECT_EQ(Get_U32(block, 30), 4u);
    EXPECT_EQ(Text_At(bank2, Get_U32(block, 42)), "pw");

    // An offset within the block; certificate entries are an address then a length, 8 bytes apart.
    const size_t known = knownAdd - B;
    EXPECT_EQ(Text_At(bank2, Get_U32(block, known + 0)), "k1");
    EXPECT_EQ(Get_U32(block, known + 4), 2u);
    // The empty certificate has length 0 and the address where the next text begins.
    EXPECT_EQ(Get_U32(block, known + 12), 0u);
    EXPECT_EQ(Get_U32(block, known + 8), Get_U32(block, known + 16));
    EXPECT_EQ(Text_At(bank2, Get_U32(block, known + 16)), "k3");

    // Variable entries are 32 bytes apart, each starting with its name address.
    const size_t vars = varAdd - B;
    EXPECT_EQ(Text_At(bank2, Get_U32(block, vars + 0)), "first");
    EXPECT_EQ(Get_U32(block, vars + 32), Get_U32(block, vars + 64));  // the empty name: the next text's address
    EXPECT_EQ(Text_At(bank2, Get_U32(block, vars + 64)), "last");
    EXPECT_EQ(Hex_Dump(Span(block, block.size() - 5, 5)), Hex_Dump(Hex("6C 61 73 74 00")));  // nothing pads it

    // Pool order: key, key password, server, root, password, known certificates, names.
    const uint32_t order[] = {Get_U32(block, 6),          Get_U32(block, 14),       Get_U32(block, 18),
                              Get_U32(block, 26),         Get_U32(block, 42),       Get_U32(block, known + 0),
                              Get_U32(block, known + 16), Get_U32(block, vars + 0), Get_U32(block, vars + 64)};
    // Strictly rising addresses show the pool order and that no two non-empty texts share an
    // address.
    for (size_t i = 1; i < std::size(order); ++i) EXPECT_LT(order[i - 1], order[i]) << i;
}

// Enable must be exactly Y: a missing attribute, lower-case y, a leading blank or N drop the row,
// and the XML comment is not counted, leaving one variable and one certificate.
TEST(IEC61850Block, OnlyRowsEnabledWithExactlyYAreCompiled) {
    ImageProject project;
    project.Variables(Row("Name=\"no enable\"") + Row("Enable=\"y\" Name=\"lower\"") +
                      Row("Enable=\" Y\" Name=\"blank\"") + Row("Enable=\"N\" Name=\"off\"") +
                      Row("Enable=\"Y\" Name=\"taken\"") + "<!-- a comment is no row -->");
    project.Known_Certs("<row Certificate=\"no enable\"/>" + Cert_Row("n", "lower") + Cert_Row("Y", "taken"));
    project.ParGen(Tls("1", "1"));
    const Bytes block = Block_Of(project.Compile());
    EXPECT_EQ(Get_U32(block, 46), 1u);
    EXPECT_EQ(Get_U32(block, 34), 1u);
}

// One row of the variable table as the compiler reads it, with either decimal mark of the system.
TIEC61850_Var Read_Row(const std::string& attributes, char separator = ',') {
    pugi::xml_document doc;
    // The row element itself is the root the reader gets; separator stands for the system's
    // decimal mark.
    Load_Xml_Text(doc, Row(attributes), "row");
    return Read_Variable_Row(Root_Node(doc), separator);
}

// Float, trimmed and in any case, is type 6, Digital (Bit) is type 2 with its length forced to 1,
// and every other type, empty or missing included, is 4 with the given length; a missing or
// non-numeric length gives 0.
TEST(IEC61850Block, VariableTypeAndLength) {
    struct Case {
        std::string attributes;
        uint32_t type, length;
    } const cases[] = {
        {"Type=\"Float\" Length=\"4\"", 6, 4},
        {"Type=\" float \" Length=\"4\"", 6, 4},
        {"Type=\"Digital (Bit)\" Length=\"4\"", 2, 1},
        {"Type=\"digital (bit)\"", 2, 1},
        {"Type=\"Int\" Length=\"2\"", 4, 2},
        {"Type=\"\" Length=\"3\"", 4, 3},
        {"Length=\"1\"", 4, 1},
        {"Type=\"Double\" Length=\"abc\"", 4, 0},
        {"Type=\"Int\"", 4, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attributes);
        const TIEC61850_Var var = Read_Row(c.attributes);
        EXPECT_EQ(var.Data_Type, c.type);
        EXPECT_EQ(var.Length, c.length);
    }
}

// Position must be a plain number: a leading blank or letters give 0 and -1 wraps to 0xFFFFFFFF.
// ReadOnly and Conversion are trimmed and compared in any case, while Swap (bit 1) and SwapWord
// (bit 2) need exactly Y.
TEST(IEC61850Block, VariableNumbersCodesAndFlags) {
    struct Case {
        std::string attributes;
        uint32_t position, startBit, readOnly;
        uint16_t operation, options;
    } const cases[] = {
        {"Position=\"1437\" StartBit=\"7\"", 1437, 7, 0, 0, 0},
        {"Position=\"abc\" StartBit=\"\"", 0, 0, 0, 0, 0},
        {"Position=\" 5\"", 0, 0, 0, 0, 0},
        {"Position=\"-1\"", 0xFFFFFFFF, 0, 0, 0, 0},
        {"ReadOnly=\"Y\"", 0, 0, 1, 0, 0},
        {"ReadOnly=\" y \"", 0, 0, 1, 0, 0},
        {"ReadOnly=\"N\"", 0, 0, 0, 0, 0},
        {"Conversion=\"Int to Float\"", 0, 0, 0, 1, 0},
        {"Conversion=\" FLOAT TO INT \"", 0, 0, 0, 2, 0},
        {"Conversion=\"None\"", 0, 0, 0, 0, 0},
        {"Swap=\"Y\"", 0, 0, 0, 0, 1},
        {"SwapWord=\"Y\"", 0, 0, 0, 0, 2},
        {"Swap=\"Y\" SwapWord=\"Y\"", 0, 0, 0, 0, 3},
        {"Swap=\"y\" SwapWord=\" Y\"", 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attributes);
        const TIEC61850_Var var = Read_Row(c.attributes);
        EXPECT_EQ(var.Position, c.position);
        EXPECT_EQ(var.Start_Bit, c.startBit);
        EXPECT_EQ(var.Read_Only, c.readOnly);
        EXPECT_EQ(var.Operation, c.operation);
        EXPECT_EQ(var.Options, c.options);
    }
}

// Either mark is read whatever the system's mark is; None in any case, missing, empty or
// unreadable text give 1.0, surrounding blanks are trimmed, and 1,000.5 gives 1.0 with both marks.
TEST(IEC61850Block, MultiplicationFactor) {
    struct Case {
        std::optional<std::string> text;
        float value;
    } const cases[] = {
        {"None", 1.0f}, {"none", 1.0f},       {" NONE ", 1.0f},  {"1,5", 1.5f},     {"1.5", 1.5f},   {"abc", 1.0f},
        {"", 1.0f},     {std::nullopt, 1.0f}, {"-2.25", -2.25f}, {"1,000.5", 1.0f}, {" 0,1 ", 0.1f},
    };
    for (const char separator : {',', '.'}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.text.value_or("(missing)") + " with the system's mark " + separator);
            const TIEC61850_Var var = Read_Row(c.text ? "MultiplicationFactor=\"" + *c.text + "\"" : "", separator);
            EXPECT_EQ(var.Multiplication_Factor, c.value);
        }
    }
}

// The factor sits at byte 24 of the entry, after six 32-bit fields; 1.5f is 0x3FC00000, stored low
// byte first.
TEST(IEC61850Block, FactorOneAndAHalfIsStoredAs0000C03FWithEitherMark) {
    for (const char* factor : {"1,5", "1.5"}) {
        ImageProject project;
        project.Variables(Row(std::string("Enable=\"Y\" Name=\"F\" MultiplicationFactor=\"") + factor + "\""));
        const Bytes block = Block_Of(project.Compile());
        EXPECT_EQ(Span(block, 54 + 24, 4), Hex("00 00 C0 3F")) << factor;
    }
}

// Entry bytes 4 to 19 are type, position, start bit and length: the row's Length of 4 is written
// as 1.
TEST(IEC61850Block, DigitalBitVariableIsWrittenWithLengthOne) {
    ImageProject project;
    project.Variables(Row("Enable=\"Y\" Name=\"B\" Type=\"Digital (Bit)\" Length=\"4\" StartBit=\"3\""));
    const Bytes block = Block_Of(project.Compile());
    EXPECT_EQ(Span(block, 54 + 4, 16), Hex("02 00 00 00  00 00 00 00  03 00 00 00  01 00 00 00"));
}

// Each character keeps one byte, U+00E9 as E9 and U+20AC as AC, its low byte; a missing Name gives
// an empty text.
TEST(IEC61850Block, VariableNameIsAOneByteText) {
    const TIEC61850_Var var = Read_Row("Name=\"T\u00E9\u20AC\"");
    EXPECT_EQ(var.Name, "T\xE9\xAC");
    EXPECT_EQ(Read_Row("Type=\"Int\"").Name, "");
}

TEST(IEC61850Block, BlockFillingBank2ExactlyIsAcceptedOneByteMoreIsRefused) {
    // Header and empty-text byte take 55 bytes, the key its bytes and a zero byte.
    const size_t fits = 523264 - 56;
    ImageProject exact;
    exact.ParGen(El("TLS_Server_Key", std::string(fits, 'k')));
    // The block ends exactly at the limit, filling the 524288-byte bank.
    EXPECT_EQ(exact.Compile().bank2.size(), 524288u);

    // One more key byte makes 523265 bytes; the error must name that size and the limit 523264,
    // which is 524288 less the first 1024 bytes of bank 2.
    ImageProject tooLarge;
    tooLarge.ParGen(El("TLS_Server_Key", std::string(fits + 1, 'k')));
    try {
        tooLarge.Compile();
        FAIL() << "a block of 523265 bytes was accepted";
    } catch (const BankCapacityError& error) {
        EXPECT_NE(std::string(error.what()).find("523265"), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("523264"), std::string::npos) << error.what();
    }
}

TEST(IEC61850Block, LayoutGivesTheSizeBeforeWriting) {
    TIEC61850 block;
    block.Variables.resize(2);
    block.Variables[0].Name = "ab";
    // Names ab and empty: 54 + 2 × 32 + 1 + 3 = 122, the empty name taking no pool bytes.
    EXPECT_EQ(Layout_IEC61850_Block(block, 0x80400), 54u + 64u + 1u + 3u);
    Bytes bank2(1024, 0);
    // The last argument is the room left: 121 throws before bank2 changes, 122 returns the bank's
    // new end.
    EXPECT_THROW(Build_IEC61850_Block(bank2, 1024, 0x80400, block, 121), BankCapacityError);
    EXPECT_EQ(bank2.size(), 1024u);  // nothing written
    EXPECT_EQ(Build_IEC61850_Block(bank2, 1024, 0x80400, block, 122), 1024u + 122u);
}

}  // namespace
}  // namespace cs::test
