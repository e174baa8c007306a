/*
 * Follows XML documents from text to nodes and back. Loading goes through the resource folders and
 * can decipher, parse takes text directly, and Save and print write the tree out again. The tests
 * cover how attributes turn into numbers, how edits are written, and that a failed load leaves the
 * document empty.
 */
#include "base/Xml.h"

#include "base/FileWrapping.h"
#include "tests/support/Sandbox.h"

#include <gmock/gmock.h>

namespace wuxia::test {
namespace {

TEST(Xml, RowsAreReadWithDefaultsForMissingAttributes)
{
    Sandbox sandbox;
    sandbox.resources.write("table.xml", *FileDecrypt::saveString(R"(<?xml version="1.0"?><!-- heroes -->
        <Root>text<Item id="007" id="8" blank="" rate=" 2.5e1x" name=" a &amp; &#x4FA0;"/><Other/><Item/></Root>)"));
    CRapidxmlDoc document;
    ASSERT_TRUE(document.Load("table.xml"));
    // Loose text is not counted as a child, so the three are Item, Other and Item.
    EXPECT_EQ(document.root().children().size(), 3u);
    const auto rows = document.root("Root").children("Item");
    ASSERT_EQ(rows.size(), 2u);

    // Of two attributes with the same name the first counts, and leading zeros do not make it
    // octal.
    EXPECT_EQ(utilXML::getProperty(rows[0], "id", -1), 7);
    EXPECT_EQ(utilXML::getProperty(rows[0], "Id", -1), -1);
    // An attribute that is present but blank gives 0; the default is for a missing one.
    EXPECT_EQ(utilXML::getProperty(rows[0], "blank", -1), 0);
    EXPECT_EQ(utilXML::getFloatProperty(rows[0], "rate", 0), 25);
    EXPECT_EQ(utilXML::getProperty(rows[0], "name", "none"), " a & 侠");
    // A missing child is an empty node that can be asked further, so chains of lookups need no
    // checks between them.
    EXPECT_EQ(utilXML::getProperty(rows[1].child().child(), "name", "none"), "none");
}

TEST(Xml, AnEditedDocumentIsSavedWithItsEncoding)
{
    const TempDir folder;
    CRapidxmlDoc document;
    ASSERT_TRUE(document.parse(R"(<?xml version="1.0" encoding="GB2312"?><Root><old/><kept n="1" m="2"/></Root>)"));
    document.root().child("old").remove();
    document.root().child("kept").SetIntProperty("n", -5);
    document.root().AddNode("new").SetFloatProperty("f", 0.333f);
    // The folder data does not exist yet, so Save has to create it.
    ASSERT_TRUE(document.Save(folder.path("data/user.xml")));
    EXPECT_EQ(folder.read("data/user.xml"), "<?xml version=\"1.0\" encoding=\"GB2312\" ?>\n"
                                            "<Root>\n\t<kept n=\"-5\" m=\"2\"/>\n\t<new f=\"0.33\"/>\n</Root>\n\n");
}

TEST(Xml, AnyAttributeTextSurvivesARoundTrip)
{
    for (const char* value : {"", "say \"hi\"", "both \" and '", "<&amp;>", "two\nlines"}) {
        CRapidxmlDoc document;
        document.AddNode("Root").SetStringProperty("v", value);
        // Parses into the same document that printed the text, so the old tree is replaced.
        ASSERT_TRUE(document.parse(document.print())) << value;
        EXPECT_EQ(document.root().attribute("v"), value);
    }
}

TEST(Xml, AFailedLoadLeavesNoNodes)
{
    Sandbox sandbox;
    // Half a million open tags: the parser must refuse such depth instead of running out of stack.
    std::string bottomless;
    for (int level = 0; level < 500'000; ++level)
        bottomless += "<a>";
    sandbox.resources.write("bottomless.xml", bottomless);
    // First is whole before the error, yet it must not be left behind as half a document.
    sandbox.resources.write("broken.xml", "<First/><Root><Item a=></Root>");

    for (const char* name : {"missing.xml", "broken.xml", "bottomless.xml"}) {
        CRapidxmlDoc document;
        // Gives the document a root, so that its absence below shows the failed load cleared it.
        ASSERT_TRUE(document.parse("<Root/>"));
        EXPECT_FALSE(document.Load(name)) << name;
        EXPECT_FALSE(document.root()) << name;
    }
}

} // namespace
} // namespace wuxia::test
