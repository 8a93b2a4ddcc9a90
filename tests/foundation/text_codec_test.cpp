#include "foundation/text_codec.h"

#include <gtest/gtest.h>

namespace cs {
namespace {

TEST(TextCodec, Utf8RoundTripIncludingSupplementaryPlanes) {
    const std::string text = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80";  // a, U+00E9, U+20AC, U+1F600
    const std::u16string units = Utf8_To_Utf16(text);
    EXPECT_EQ(units, (std::u16string{u'a', 0x00E9, 0x20AC, 0xD83D, 0xDE00}));
    EXPECT_EQ(Utf16_To_Utf8(units), text);
}

TEST(TextCodec, MalformedUtf8BecomesReplacementCharacters) {
    EXPECT_FALSE(Is_Valid_Utf8("\xC3"));
    EXPECT_FALSE(Is_Valid_Utf8("\xC0\x80"));      // overlong
    EXPECT_FALSE(Is_Valid_Utf8("\xED\xA0\x80"));  // surrogate
    EXPECT_EQ(Utf8_To_Utf16("a\xFFz"), (std::u16string{u'a', 0xFFFD, u'z'}));
}

TEST(TextCodec, FileBytesFollowTheByteOrderMark) {
    EXPECT_EQ(Decode_Text_File_Bytes("\xEF\xBB\xBF"
                                     "caf\xC3\xA9"),
              u"caf\u00e9");
    EXPECT_EQ(Decode_Text_File_Bytes(std::string("\xFF\xFE"
                                                 "A\0\xE9\0",
                                                 6)),
              u"A\u00e9");
    EXPECT_EQ(Decode_Text_File_Bytes(std::string("\xFE\xFF\0A\0\xE9", 6)), u"A\u00e9");
    // Without a mark: UTF-8 when valid, Windows-1252 otherwise.
    EXPECT_EQ(Decode_Text_File_Bytes("caf\xC3\xA9"), u"caf\u00e9");
    EXPECT_EQ(Decode_Text_File_Bytes("caf\xE9 \x80"), u"caf\u00e9 \u20ac");
    EXPECT_EQ(Cp1252_To_Utf8("\x81"), "\xC2\x81");
}

}  // namespace
// The device keeps the low byte of each UTF-16 unit of a one-byte text.
TEST(TextCodec, CharactersAOneByteTextCannotHold) {
    const struct {
        std::string text;
        std::optional<char32_t> first;
    } cases[] = {
        {"plain", std::nullopt},
        {"caf\u00E9 5\u20AC", std::nullopt},  // U+20AC keeps AC: changed, but no end of the text
        {"a\u0100b", U'\u0100'},
        {"\u0200", U'\u0200'},
        {"x\U0001F600", U'\U0001F600'},
        {"ok\u01FF\u0300", U'\u0300'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(First_Unstorable_One_Byte_Char(c.text), c.first);
    }
    EXPECT_EQ(Code_Point_Name(U'\u0100'), "U+0100");
    EXPECT_EQ(Code_Point_Name(U'\U0001F600'), "U+1F600");
    EXPECT_EQ(First_Invalid_Utf8("ab\xC3\xA9\xE9"), 4u);
}

TEST(TextCodec, FirstInvalidUtf8ByteIsFoundAtEveryPlaceInALongText) {
    // Runs of ASCII are passed in blocks: a sequence anywhere, across a block's end or cut by the text's end.
    for (size_t at = 0; at < 80; ++at) {
        SCOPED_TRACE(at);
        std::string text(80, 'a');
        text[at] = '\xFF';
        EXPECT_EQ(First_Invalid_Utf8(text), at);
        text.replace(at, 1, "\xE2\x82\xAC");  // U+20AC
        EXPECT_EQ(First_Invalid_Utf8(text), std::nullopt);
        text.resize(at + 2);
        EXPECT_EQ(First_Invalid_Utf8(text), at);
    }
}

}  // namespace cs
