/*
 * Checks how XML text and files are loaded into a pugixml document, read back and written out. A
 * load either fills the document or throws UserError, with a message that names the file, the
 * reason and the line. The cases cover prologs before the root and encodings given by a
 * declaration or a byte order mark. They also cover bytes that are not UTF-8, character references
 * that name no character, and paths that are a FIFO or a device. Refusal turns a load into its
 * error text, so each refusal is checked with one comparison.
 */
#include "foundation/xml_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "foundation/user_error.h"
#include "support/temp_dir.h"

namespace cs {
namespace {

// The reason a text is refused for; "accepted" when it is not.
std::string Refusal(std::string_view xml, const std::string& name = "t") {
    pugi::xml_document doc;
    try {
        Load_Xml_Text(doc, xml, name);
    } catch (const UserError& error) {
        return error.what();
    }
    // Only UserError is caught, so any other exception escapes and fails the test instead of
    // reading as a refusal.
    return "accepted";
}

TEST(XmlFile, FirstElementIsTheRootWhateverComesBeforeIt) {
    // Each prolog goes in front of the root: nothing, a declaration, a comment, a processing
    // instruction, a doctype, and a byte order mark with CRLF lines. The comment after the root
    // must not be taken for it either.
    for (const std::string prolog : {"", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n", "<!-- c -->", "<?pi x?>",
                                     "<!DOCTYPE a>", "\xEF\xBB\xBF<?xml version=\"1.0\"?>\r\n<!-- c -->\r\n"}) {
        pugi::xml_document doc;
        Load_Xml_Text(doc, prolog + "<other><b>1</b></other><!--SW_VERSION = 1.000-->", "t");
        EXPECT_STREQ(Root_Node(doc).name(), "other") << prolog;
        EXPECT_EQ(Child_Text(Root_Node(doc), "b"), "1") << prolog;
    }
}

TEST(XmlFile, EncodingNamedByTheDeclarationIsHonoured) {
    const auto rootText = [](const std::string& bytes) {
        pugi::xml_document doc;
        Load_Xml_Text(doc, bytes, "t");
        // value_or("?") makes a missing b element show as a text of its own, apart from an empty
        // one.
        return Child_Text(Root_Node(doc), "b").value_or("?");
    };
    EXPECT_EQ(rootText("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a><b>caf\xE9</b></a>"), "caf\u00E9");
    EXPECT_EQ(rootText("<?xml version=\"1.0\" encoding=\"UTF-8\"?><a><b>caf\u00E9</b></a>"), "caf\u00E9");
    // UTF-16, little endian with its byte order mark, as some editors save.
    const std::u16string wide = u"<?xml version=\"1.0\" encoding=\"UTF-16\"?><a><b>caf\u00E9</b></a>";
    // Each UTF-16 unit is written low byte first after the FF FE mark. For example, '<' (0x003C)
    // becomes 3C 00 and U+00E9 becomes E9 00.
    std::string bytes = "\xFF\xFE";
    for (const char16_t c : wide) {
        bytes += static_cast<char>(c & 0xFF);
        bytes += static_cast<char>(c >> 8);
    }
    EXPECT_EQ(rootText(bytes), "caf\u00E9");
}

TEST(XmlFile, ElementChildrenSkipCommentsInstructionsAndText) {
    pugi::xml_document doc;
    Load_Xml_Text(doc, "<r> x <!--c--><a/><?pi?>text<b/><![CDATA[z]]><c/></r>", "t");
    std::string names;
    // Only element nodes count: the leading text, the comment, the instruction, the text and the
    // CDATA between a, b and c are all skipped.
    for (const pugi::xml_node node : Element_Children(Root_Node(doc))) names += node.name();
    EXPECT_EQ(names, "abc");
    // Loading into the same document replaces what it held, and a root holding only a comment
    // gives an empty range, begin equal to end.
    Load_Xml_Text(doc, "<r><!--only--></r>", "t");
    EXPECT_EQ(Element_Children(Root_Node(doc)).begin(), Element_Children(Root_Node(doc)).end());
}

TEST(XmlFile, TextsAndAttributesAsStored) {
    pugi::xml_document doc;
    Load_Xml_Text(doc, "<r><blank> </blank><empty/><x a=\"\" b=\" v \"/></r>", "t");
    const pugi::xml_node root = Root_Node(doc);
    // A blank text stays one space and an empty element gives an empty string, while a missing
    // child or attribute gives nullopt, so an absent value stays apart from an empty one.
    EXPECT_EQ(Child_Text(root, "blank"), " ");
    EXPECT_EQ(Child_Text(root, "empty"), "");
    EXPECT_EQ(Child_Text(root, "missing"), std::nullopt);
    EXPECT_EQ(Attribute_Text(root.child("x"), "a"), "");
    EXPECT_EQ(Attribute_Text(root.child("x"), "b"), " v ");
    EXPECT_EQ(Attribute_Text(root.child("x"), "c"), std::nullopt);
}

TEST(XmlFile, AttributeWithLineBreaksSurvivesARoundTrip) {
    const std::string value = "-----BEGIN-----\r\n  line two\n\tend\r\n";
    pugi::xml_document doc;
    // The value mixes CRLF, LF, a tab and leading spaces, which XML turns into spaces when they
    // appear raw in an attribute. The round trip shows they are written in a form that reads back
    // unchanged.
    doc.append_child("t").append_child("row").append_attribute("Cert").set_value(value.c_str());
    const std::string text = Xml_To_String(doc);
    // rfind from position 0 only tests whether the text starts with <t>.
    EXPECT_EQ(text.rfind("<t>", 0), 0u) << "no declaration, root first";
    pugi::xml_document back;
    Load_Xml_Text(back, text, "t");
    EXPECT_EQ(Attribute_Text(Root_Node(back).child("row"), "Cert"), value);
}

// A file saved as Latin-1 by another tool would reach the device with other characters: it is refused
// with the place of the first bad byte, unless it says which encoding it uses.
TEST(XmlFile, BytesThatAreNotUtf8AreAnIllFormedFile) {
    EXPECT_EQ(Refusal("<Par_Gen>\n<Eth_Conn_Device_Name>h\xE9st</Eth_Conn_Device_Name></Par_Gen>", "ParGen.xml"),
              "ParGen.xml: not valid UTF-8 text (line 2, byte 0xE9 at offset 33)");
    pugi::xml_document doc;
    const struct {
        const char* what;
        std::string xml;
        const char* text;
    } accepted[] = {
        {"UTF-8", "<a><b>h\xC3\xA9st</b></a>", "h\xC3\xA9st"},
        {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF<a><b>h\xC3\xA9st</b></a>", "h\xC3\xA9st"},
        {"declared Latin-1", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a><b>h\xE9st</b></a>", "h\xC3\xA9st"},
    };
    for (const auto& c : accepted) {
        SCOPED_TRACE(c.what);
        // The same document is loaded three times, each load replacing the last. The declared
        // Latin-1 byte E9 comes out as the UTF-8 bytes C3 A9.
        ASSERT_NO_THROW(Load_Xml_Text(doc, c.xml, "t"));
        EXPECT_EQ(std::string(doc.first_element_by_path("/a/b").text().get()), c.text);
    }
    // A declaration that names UTF-8 does not excuse the Latin-1 byte; only a declaration naming
    // another encoding does.
    EXPECT_THROW(Load_Xml_Text(doc, "<?xml version=\"1.0\" encoding=\"UTF-8\"?><a>h\xE9st</a>", "t"), UserError);
}

// A reference to no character would be decoded to bytes that are no text (or, past 32 bits, to another
// character); kept in a cell and saved again, they made a file the program itself refused.
TEST(XmlFile, CharacterReferenceToNoCharacterIsAnIllFormedFile) {
    // Builds UTF-16LE bytes behind a mark, so references are also checked after the text is
    // converted from another encoding.
    const auto utf16Le = [](std::u16string_view wide) {
        std::string bytes = "\xFF\xFE";
        for (const char16_t c : wide) bytes += {static_cast<char>(c & 0xFF), static_cast<char>(c >> 8)};
        return bytes;
    };
    const struct {
        std::string xml;
        const char* message;
    } refused[] = {
        {"<r>\n<c v=\"&#0;\"/></r>", "t: the character reference &#0; names no character (line 2)"},
        {"<r><c>&#xD800;</c></r>", "t: the character reference &#xD800; names no character (line 1)"},
        {"<r><c v='&#x110000;'/></r>", "t: the character reference &#x110000; names no character (line 1)"},
        {"<r><c v=\"&#4294967361;\"/></r>", "t: the character reference &#4294967361; names no character (line 1)"},
        {"<r>\n\n<c v=\"-&#99999999999999999999999999913;z\"/></r>",
         "t: the character reference &#999999999999999999999...; names no character (line 3)"},
        {"<!DOCTYPE r>\n<r><!-- &#0; --><c v=\"&#xDFFF;\"/></r>",
         "t: the character reference &#xDFFF; names no character (line 2)"},
        {utf16Le(u"<r>\n<c v=\"&#xD800;\"/></r>"), "t: the character reference &#xD800; names no character (line 2)"},
        // A '<' inside a value, which the parser lets pass, opens no instruction to hide the reference in.
        {"<r><c v=\"a<?x &#xD800;\"/></r>", "t: the character reference &#xD800; names no character (line 1)"},
    };
    // The refused values are zero, a surrogate, one past U+10FFFF, and 4294967361 (2^32 + 65),
    // which would wrap to 'A' in 32 bits. A 29-digit number is cut to its first 21 digits and
    // "..." in the message. The &#0; inside the comment is not reported, but the reference after
    // it is.
    for (const auto& c : refused) EXPECT_EQ(Refusal(c.xml), c.message);
    const struct {
        std::string xml;
        const char* value;
    } accepted[] = {
        {"<r><c v=\"&#1;&#10;&#x41;&#X41;&#;&#x;&#65\"/></r>", "\x01\nA&#X41;&#;&#x;&#65"},
        {"<r><!-- &#0; --><?pi &#xD800;?><c v=\"&#x10FFFF;\"><![CDATA[&#0;]]></c></r>", "\xF4\x8F\xBF\xBF"},
        {utf16Le(u"<r><c v=\"&#233;\"/></r>"), "\xC3\xA9"},
        {"<r><c v='1 < 2 \"&#65;\"'/><!-- &#0; --></r>", "1 < 2 \"A\""},
    };
    // &#1; and &#10; are characters, while &#X41; with a capital X, the empty &#; and &#x;, and
    // &#65 without a semicolon stay literal text. References in comments, instructions and CDATA
    // are not checked, and U+10FFFF, the highest code point, becomes F4 8F BF BF.
    for (const auto& c : accepted) {
        SCOPED_TRACE(c.xml);
        pugi::xml_document doc;
        ASSERT_NO_THROW(Load_Xml_Text(doc, c.xml, "t"));
        EXPECT_EQ(Attribute_Text(Root_Node(doc).child("c"), "v"), c.value);
    }
}

TEST(XmlFile, FifoOrDeviceIsRefusedAtOnce) {
    test::TempDir dir;
    // mkfifo returns 0 on success. Both names end in .xml like real project files, so only the
    // kind of file can make the load refuse them.
    ASSERT_EQ(::mkfifo((dir / "ParGen.xml").c_str(), 0600), 0);      // would wait for a writer for ever
    std::filesystem::create_symlink("/dev/zero", dir / "zero.xml");  // would fill the memory
    for (const char* name : {"ParGen.xml", "zero.xml"}) {
        SCOPED_TRACE(name);
        pugi::xml_document doc;
        try {
            Load_Xml_File(doc, dir / name);
            ADD_FAILURE() << "accepted";
        } catch (const UserError& error) {
            // Only the phrase is checked, so the rest of the message may show the path in any
            // form.
            EXPECT_NE(std::string(error.what()).find("not a plain file"), std::string::npos) << error.what();
        }
    }
}

TEST(XmlFile, IllFormedFileNamesFileReasonAndLine) {
    test::TempDir dir;
    // The unclosed <b> is only found when </a> arrives, so the line reported is 3, where the
    // parser noticed the error, not 2, where <b> opened.
    test::Write_File(dir / "bad.xml", "<a>\n<b>\n</a>");
    pugi::xml_document doc;
    try {
        Load_Xml_File(doc, dir / "bad.xml");
        FAIL() << "expected an error";
    } catch (const UserError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("bad.xml"), std::string::npos) << message;
        EXPECT_NE(message.find("line 3"), std::string::npos) << message;
    }
    // A missing path and a directory are refused with the same UserError type as an ill-formed
    // file.
    EXPECT_THROW(Load_Xml_File(doc, dir / "missing.xml"), UserError);
    EXPECT_THROW(Load_Xml_File(doc, dir.path()), UserError);
}

}  // namespace
}  // namespace cs
