#include "foundation/xml_file.h"

#include <gtest/gtest.h>

#include "foundation/user_error.h"
#include "support/temp_dir.h"

namespace cs {
namespace {

TEST(XmlFile, FirstNodeIsTheRootWhateverItIs) {
    pugi::xml_document doc;
    Load_Xml_Text(doc, "<?xml version=\"1.0\"?><a><b>1</b></a>", "t");
    EXPECT_EQ(Root_Node(doc).type(), pugi::node_declaration);
    Load_Xml_Text(doc, "<!-- c --><a/>", "t");
    EXPECT_EQ(Root_Node(doc).type(), pugi::node_comment);
    Load_Xml_Text(doc, "<other><b>1</b></other><!--SW_VERSION = 1.000-->", "t");
    EXPECT_EQ(Child_Text(Root_Node(doc), "b"), "1");
}

TEST(XmlFile, TextsAndAttributesAsStored) {
    pugi::xml_document doc;
    Load_Xml_Text(doc, "<r><blank> </blank><empty/><x a=\"\" b=\" v \"/></r>", "t");
    const pugi::xml_node root = Root_Node(doc);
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
    doc.append_child("t").append_child("row").append_attribute("Cert").set_value(value.c_str());
    const std::string text = Xml_To_String(doc);
    EXPECT_EQ(text.rfind("<t>", 0), 0u) << "no declaration, root first";
    pugi::xml_document back;
    Load_Xml_Text(back, text, "t");
    EXPECT_EQ(Attribute_Text(Root_Node(back).child("row"), "Cert"), value);
}

TEST(XmlFile, IllFormedFileNamesFileReasonAndLine) {
    test::TempDir dir;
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
    EXPECT_THROW(Load_Xml_File(doc, dir / "missing.xml"), UserError);
    EXPECT_THROW(Load_Xml_File(doc, dir.path()), UserError);
}

}  // namespace
}  // namespace cs
