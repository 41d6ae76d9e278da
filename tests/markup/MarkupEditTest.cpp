/*
 * Edits XML documents in place and checks four things after each edit: the returned result, the
 * full text, the cursor and the tree behind them. Most edits are rows of one table, run by a
 * single loop that parses a fresh document per row. The other tests build a document from nothing,
 * run a long chain of edits on one object, and call edits without any position. The tree is
 * compared with one from parsing the edited text again, because an edit can write the right text
 * and still leave wrong offsets for the next edit. Edits act on the cursor, so each one is
 * preceded by the calls that place it.
 */
#include "MarkupTestUtil.h"
#include "Public/Markup/CXmlMarkup.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using Vexmira::CXmlMarkup;

namespace
{

// One row of the table: a document, an edit and the state expected afterwards. A row whose edit
// fails still names the expected text and cursor, because some failures change nothing while
// others insert the text and report false.
struct EditCase
{
    const char* pTitle;
    const char* pDoc;
    std::function<bool(CXmlMarkup&)> fnEdit; // moves the cursor, edits, returns the edit's result
    bool bResult;
    const char* pExpectedDoc;
    const char* pCursorTag; // tag (or node name) at the cursor afterwards
};

// FindElement() makes the element current and EnterElement() then steps inside, where no child is
// current yet. The next search therefore starts with the first child.
bool Enter(CXmlMarkup& xml, const char* pName)
{
    return xml.FindElement(pName) && xml.EnterElement();
}

} // namespace

TEST(MarkupEdit, EditsGiveTheExpectedTextAndKeepTheTreeRight)
{
    // A sibling added next to the current element becomes current itself, whereas an element added
    // with XNF_CHILD leaves the cursor on its parent. That is why the child rows expect the
    // parent's tag in the last column.
    const std::vector<EditCase> vecCases = {
        {"add after the main element goes after its line break", "<r>\r\n<a/>\r\n</r>",
         [](CXmlMarkup& xml) { return Enter(xml, "r") && xml.FindElement("a") && xml.AddElement("b"); }, true,
         "<r>\r\n<a/>\r\n<b/>\r\n</r>", "b"},
        {"add a child under an empty element splits it", "<p/>",
         [](CXmlMarkup& xml)
         { return xml.FindElement("p") && xml.AddElement("c", "", CXmlMarkup::XNF_CHILD); },
         true, "<p>\r\n<c/>\r\n</p>", "p"},
        {"splitting an empty element closes it with the name the parser matches", "<p</>",
         [](CXmlMarkup& xml)
         { return xml.FindElement("p") && xml.AddElement("c", "", CXmlMarkup::XNF_CHILD); },
         true, "<p<>\r\n<c/>\r\n</p<>", "p"},
        {"add a child under an element with empty content", "<p></p>",
         [](CXmlMarkup& xml)
         { return xml.FindElement("p") && xml.AddElement("c", "", CXmlMarkup::XNF_CHILD); },
         true, "<p>\r\n<c/>\r\n</p>", "p"},
        {"add a child under an element without end tag", "<r><p></r>",
         [](CXmlMarkup& xml) {
             // The element has no end tag in the source. Giving it a child also writes the missing
             // "</p>", so the child is really enclosed and not a sibling after an open tag.
             return Enter(xml, "r") && xml.FindElement("p") && xml.AddElement("c", "", CXmlMarkup::XNF_CHILD);
         },
         true, "<r><p>\r\n<c/>\r\n</p></r>", "p"},
        {"add before the main element", "<r>\r\n<a/>\r\n<b/>\r\n</r>",
         [](CXmlMarkup& xml) {
             // The new element goes between "a" and "b" and becomes current. Without XNF_BEFORE it
             // would follow "b".
             return Enter(xml, "r") && xml.FindElement("b") &&
                    xml.AddElement("x", "", CXmlMarkup::XNF_BEFORE);
         },
         true, "<r>\r\n<a/>\r\n<x/>\r\n<b/>\r\n</r>", "x"},
        {"add first when nothing is current and before is asked", "<r>\r\n<a/>\r\n</r>",
         [](CXmlMarkup& xml) { return Enter(xml, "r") && xml.AddElement("x", "", CXmlMarkup::XNF_BEFORE); },
         true, "<r>\r\n<x/>\r\n<a/>\r\n</r>", "x"},
        {"add last when nothing is current", "<r>\r\n<a/>\r\n</r>",
         [](CXmlMarkup& xml) { return Enter(xml, "r") && xml.AddElement("x"); }, true,
         "<r>\r\n<a/>\r\n<x/>\r\n</r>", "x"},
        {"escaped value", "<r/>",
         [](CXmlMarkup& xml)
         { return xml.FindElement("r") && xml.AddElement("x", "a<b", CXmlMarkup::XNF_CHILD); },
         true, "<r>\r\n<x>a&lt;b</x>\r\n</r>", "r"},
        {"CDATA value", "<r/>",
         [](CXmlMarkup& xml) {
             // Inside a CDATA section the "<" stays as it is; the row before stores the same value
             // as "&lt;".
             return xml.FindElement("r") &&
                    xml.AddElement("x", "a<b", CXmlMarkup::XNF_CHILD | CXmlMarkup::XNF_CDATA);
         },
         true, "<r>\r\n<x><![CDATA[a<b]]></x>\r\n</r>", "r"},
        {"no end tag with a value fails", "<r/>",
         [](CXmlMarkup& xml)
         {
             // Without an end tag there is nothing to close the value, so the combination is
             // refused and both document and cursor stay as they were.
             return xml.FindElement("r") &&
                    xml.AddElement("x", "a<b", CXmlMarkup::XNF_CHILD | CXmlMarkup::XNF_NO_END);
         },
         false, "<r/>", "r"},
        {"no end tag, space before slash and an integer value", "<r/>",
         [](CXmlMarkup& xml)
         {
             // Each add puts its element after the one before, under the same parent: "y" follows
             // the open "x" and does not go into it. The chain also covers the overload that takes
             // an integer. Because of &&, a failure at any step makes the whole row false.
             return xml.FindElement("r") &&
                    xml.AddElement("x", "", CXmlMarkup::XNF_CHILD | CXmlMarkup::XNF_NO_END) &&
                    xml.AddElement("y", "", CXmlMarkup::XNF_CHILD | CXmlMarkup::XNF_SPACE_BEFORE_SLASH) &&
                    xml.AddElement("z", -7, CXmlMarkup::XNF_CHILD);
         },
         true, "<r>\r\n<x>\r\n<y />\r\n<z>-7</z>\r\n</r>", "r"},
        {"the replace flag is not for adding", "<r><a/><b/></r>",
         [](CXmlMarkup& xml) {
             // The flag has no effect here: "a" stays and "x" is added after it, as with no flag.
             // The source has no line breaks, yet the new element brings its own, which is why one
             // appears before "b".
             return Enter(xml, "r") && xml.FindElement("a") &&
                    xml.AddElement("x", "", CXmlMarkup::XNF_REPLACE);
         },
         true, "<r><a/><x/>\r\n<b/></r>", "x"},
        {"no line breaks: the result report grows in one line", "<a/><b/>",
         [](CXmlMarkup& xml) { return xml.AddElement("c", "", CXmlMarkup::XNF_NO_LINES); }, true,
         "<a/><b/><c/>", "c"},
        {"set attribute inserts before the slash", "<a/>",
         [](CXmlMarkup& xml) { return xml.FindElement("a") && xml.SetAttribute("v", 1); }, true,
         "<a v=\"1\"/>", "a"},
        {"set attribute again replaces only the value", "<a/>",
         [](CXmlMarkup& xml)
         { return xml.FindElement("a") && xml.SetAttribute("v", 1) && xml.SetAttribute("v", 22); },
         true, "<a v=\"22\"/>", "a"},
        {"unquoted value is replaced by a quoted one", "<a v=2><b/></a>",
         [](CXmlMarkup& xml) { return xml.FindElement("a") && xml.SetAttribute("v", "2&\"2\""); }, true,
         "<a v=\"2&amp;&quot;2&quot;\"><b/></a>", "a"},
        {"set attribute goes before whitespace and the end of the tag", "<r><a x='1' >t</a><b/></r>",
         [](CXmlMarkup& xml) { return Enter(xml, "r") && xml.FindElement("a") && xml.SetAttribute("y", ""); },
         true, "<r><a x='1' y=\"\" >t</a><b/></r>", "a"},
        {"an attribute without value gets one", "<td nowrap>x</td>",
         [](CXmlMarkup& xml) { return xml.FindElement("td") && xml.SetAttribute("nowrap", "1"); }, true,
         "<td nowrap=\"1\">x</td>", "td"},
        {"set attribute of a processing instruction", "<?xml version='1.0'?><r/>",
         [](CXmlMarkup& xml) {
             // FindNode() without an argument stops at the first node of any kind, here the
             // declaration. Its new attribute must go before the "?>".
             return xml.FindNode() == CXmlMarkup::XNT_PROCESSING_INSTRUCTION &&
                    xml.SetAttribute("encoding", "UTF-8");
         },
         true, "<?xml version='1.0' encoding=\"UTF-8\"?><r/>", "xml"},
        {"set data splits an empty element", "<a/>",
         [](CXmlMarkup& xml) { return xml.FindElement("a") && xml.SetData("x"); }, true, "<a>x</a>", "a"},
        {"set data replaces content and clears bad data", "<r><a>old</y></a><b/></r>",
         [](CXmlMarkup& xml) { return Enter(xml, "r") && xml.FindElement("a") && xml.SetData("1 < 2 & 3"); },
         true, "<r><a>1 &lt; 2 &amp; 3</a><b/></r>", "a"},
        {"set data on an element with children fails", "<a><b/></a>",
         [](CXmlMarkup& xml) { return xml.FindElement("a") && xml.SetData("x"); }, false, "<a><b/></a>", "a"},
        {"set data of a comment node", "<r><!--a--><b/></r>",
         [](CXmlMarkup& xml)
         { return Enter(xml, "r") && xml.FindNode() == CXmlMarkup::XNT_COMMENT && xml.SetData("longer"); },
         true, "<r><!--longer--><b/></r>", "#comment"},
        {"CDATA node data may not hold its terminator", "<r><![CDATA[a]]></r>",
         [](CXmlMarkup& xml)
         { return Enter(xml, "r") && xml.FindNode() == CXmlMarkup::XNT_CDATA_SECTION && xml.SetData("]]>"); },
         false, "<r><![CDATA[a]]></r>", "#cdata-section"},
        {"remove element with its line break", "<r>\r\n<a/>\r\n<b/>\r\n<c/>\r\n</r>",
         [](CXmlMarkup& xml) { return Enter(xml, "r") && xml.FindElement("b") && xml.RemoveElement(); }, true,
         "<r>\r\n<a/>\r\n<c/>\r\n</r>", "a"},
        {"remove the first element leaves no main position", "<r><a><x/></a><b/></r>",
         [](CXmlMarkup& xml)
         {
             // With "a" gone nothing is current, so the next search starts at the front and finds
             // "b". Had the cursor moved on to "b" by itself, the search would go past it and
             // fail.
             return Enter(xml, "r") && xml.FindElement("a") && xml.RemoveElement() && xml.FindElement() &&
                    xml.GetTagName() == "b";
         },
         true, "<r><b/></r>", "b"},
        {"remove child element", "<r><a/><b/></r>",
         [](CXmlMarkup& xml)
         { return xml.FindChildElement("b") && xml.RemoveChildElement() && xml.EnterElement(); },
         true, "<r><a/></r>", "a"},
        {"remove node makes the node before current", "<r>t<!--c--><a/></r>",
         [](CXmlMarkup& xml)
         { return Enter(xml, "r") && xml.FindNode(CXmlMarkup::XNT_COMMENT) && xml.RemoveNode(); },
         true, "<r>t<a/></r>", "#text"},
        {"removing the lone end tag clears bad data", "<r><a>x</y>z</a></r>",
         [](CXmlMarkup& xml)
         {
             // The stray "</y>" is a node of its own inside "a" and marks the content as bad. Once
             // it is removed, "a" has to accept new data and read it back like any sound element.
             return Enter(xml, "r") && Enter(xml, "a") && xml.FindNode(CXmlMarkup::XNT_LONE_END_TAG) &&
                    xml.RemoveNode() && xml.LeaveElement() && xml.SetData("q") && xml.GetData() == "q";
         },
         true, "<r><a>q</a></r>", "a"},
        {"add sub-document inserts only the elements", "<r>\r\n<a/>\r\n</r>",
         [](CXmlMarkup& xml)
         { return Enter(xml, "r") && xml.FindElement("a") && xml.AddSubDocument("text<x><y/></x>tail"); },
         true, "<r>\r\n<a/>\r\n<x><y/></x>\r\n</r>", "x"},
        {"add sub-document of two elements inserts both and says false", "<r/>",
         [](CXmlMarkup& xml)
         { return xml.FindElement("r") && xml.AddSubDocument("<x/><y/>", CXmlMarkup::XNF_CHILD); },
         false, "<r>\r\n<x/><y/>\r\n</r>", "r"},
        {"ill-formed sub-document goes in whole", "<r><a/></r>",
         [](CXmlMarkup& xml)
         { return Enter(xml, "r") && xml.FindElement("a") && xml.AddSubDocument(" <x>t"); },
         false, "<r><a/> <x>t</r>", "x"},
        {"set element content keeps the records outside", "<r><a>old<o/></a><b/></r>",
         [](CXmlMarkup& xml)
         { return Enter(xml, "r") && xml.FindElement("a") && xml.SetElementContent("<n>1</n><m/>"); },
         true, "<r><a><n>1</n><m/></a><b/></r>", "a"},
        {"set element content with text only", "<r><a/><b/></r>",
         [](CXmlMarkup& xml)
         { return Enter(xml, "r") && xml.FindElement("a") && xml.SetElementContent("plain"); },
         true, "<r><a>plain</a><b/></r>", "a"},
        {"set element content that is ill-formed", "<r><a/></r>",
         [](CXmlMarkup& xml)
         { return Enter(xml, "r") && xml.FindElement("a") && xml.SetElementContent("<n>"); },
         false, "<r><a><n></a></r>", "a"},
        {"add nodes of each kind", "<r><a/></r>",
         [](CXmlMarkup& xml)
         {
             // Each node goes after the one just added, so the calls appear in the text in the
             // same order. Text is escaped on the way in. The last call must fail, since "]]>"
             // would end the CDATA section early, and the cursor stays on the comment.
             return Enter(xml, "r") && xml.FindElement("a") && xml.AddNode(CXmlMarkup::XNT_TEXT, "1<2") &&
                    xml.AddNode(CXmlMarkup::XNT_CDATA_SECTION, "c") &&
                    xml.AddNode(CXmlMarkup::XNT_ELEMENT, "e") &&
                    xml.AddNode(CXmlMarkup::XNT_COMMENT, "k", CXmlMarkup::XNF_NO_LINES) &&
                    !xml.AddNode(CXmlMarkup::XNT_CDATA_SECTION, "]]>");
         },
         true, "<r><a/>1&lt;2<![CDATA[c]]><e/><!--k--></r>", "#comment"},
        {"add a node before the first element", "<r><a/></r>",
         [](CXmlMarkup& xml)
         {
             // Without XNF_NO_LINES the new node is followed by a line break, unlike the comment
             // in the row before.
             return Enter(xml, "r") && xml.FindElement("a") &&
                    xml.AddNode(CXmlMarkup::XNT_PROCESSING_INSTRUCTION, "p", CXmlMarkup::XNF_BEFORE);
         },
         true, "<r><?p?>\r\n<a/></r>", "p"},
    };
    for (const EditCase& test : vecCases)
    {
        SCOPED_TRACE(test.pTitle);
        // Each row gets its own object, so neither cursor nor offsets carry over from the row
        // before.
        CXmlMarkup xml(test.pDoc);
        EXPECT_EQ(test.bResult, test.fnEdit(xml));
        EXPECT_EQ(test.pExpectedDoc, xml.GetDocText());
        // GetTagName() also answers for nodes that are not elements, with names such as "#comment"
        // or "#text", so one column serves every kind of row.
        EXPECT_EQ(test.pCursorTag, xml.GetTagName());
        // This catches records that no longer fit the text: wrong offsets or links would stay
        // unseen in a comparison of the text alone.
        EXPECT_EQ(MarkupTestUtil::DescribeReparsed(xml), MarkupTestUtil::DescribeTree(xml));
    }
}

TEST(MarkupEdit, ADocumentBuiltFromNothingReadsBack)
{
    CXmlMarkup xml;
    // In an empty document the first added element becomes the root and is current at once, so the
    // attribute can be set without a search.
    ASSERT_TRUE(xml.AddElement("Config"));
    ASSERT_TRUE(xml.SetAttribute("version", "2"));
    // Entering an element makes it the main position; its children are added with XNF_CHILD.
    ASSERT_TRUE(xml.AddElement("Channel", "", CXmlMarkup::XNF_CHILD));
    // The added channel is only the child position so far, with "Config" still the main one.
    // Without this step "Name" and "Id" would be added to "Config".
    ASSERT_TRUE(xml.EnterElement());
    ASSERT_TRUE(xml.AddElement("Name", "Gate & yard", CXmlMarkup::XNF_CHILD));
    ASSERT_TRUE(xml.AddElement("Id", 7, CXmlMarkup::XNF_CHILD));
    // Back to "Config", so that the second channel becomes a sibling of the first and not its
    // child.
    ASSERT_TRUE(xml.LeaveElement());
    ASSERT_TRUE(xml.AddElement("Channel", "", CXmlMarkup::XNF_CHILD));
    ASSERT_TRUE(xml.EnterElement());
    // A character outside ASCII is written as its UTF-8 bytes, not as a reference; only markup
    // characters such as the "&" above are escaped.
    ASSERT_TRUE(xml.AddElement("Name", "\xE9\x97\xA8", CXmlMarkup::XNF_CHILD));
    // Entering "Name" puts the cursor there, which the path at the end depends on.
    ASSERT_TRUE(xml.EnterElement());
    EXPECT_TRUE(xml.IsWellFormed());
    EXPECT_EQ(
        "<Config version=\"2\">\r\n<Channel>\r\n<Name>Gate &amp; yard</Name>\r\n<Id>7</Id>\r\n</Channel>\r\n"
        "<Channel>\r\n<Name>\xE9\x97\xA8</Name>\r\n</Channel>\r\n</Config>\r\n",
        xml.GetDocText());
    EXPECT_EQ(MarkupTestUtil::DescribeReparsed(xml), MarkupTestUtil::DescribeTree(xml));
    // "Channel" carries an index because it is the second of that name under its parent. "Config"
    // and "Name" are the first of theirs and carry none.
    EXPECT_EQ("/Config/Channel[2]/Name", xml.GetElementPath());
}

TEST(MarkupEdit, LongEditSequencesKeepEveryOffsetRight)
{
    // "tail" stands behind the list, so every insertion and removal in the list shifts it. An
    // error in any of these shifts would show when it is edited at the end.
    CXmlMarkup xml("<root>\r\n<list>\r\n</list>\r\n<tail a='1'/>\r\n</root>");
    ASSERT_TRUE(Enter(xml, "root"));
    ASSERT_TRUE(xml.FindElement("list"));
    for (int i = 0; i < 30; ++i)
    {
        ASSERT_TRUE(xml.AddElement("item", i, CXmlMarkup::XNF_CHILD));
        ASSERT_TRUE(xml.EnterElement());
        // The value is 0 to 4 bytes long, so the edits move the following text by varying amounts.
        // Every fifth item, the first included, gets an empty value.
        ASSERT_TRUE(xml.SetAttribute("n", std::string(static_cast<size_t>(i % 5), 'x')));
        if (i % 3 == 0)
        {
            // The item has just been entered and is the main position, so "sub" goes before it as
            // a sibling. This happens for i = 0, 3, 6 up to 27, ten times in all.
            ASSERT_TRUE(xml.AddElement("sub", "", CXmlMarkup::XNF_BEFORE));
        }
        // Returns to the list whether the item or the new "sub" is current, so the next XNF_CHILD
        // add again has the list as its parent.
        ASSERT_TRUE(xml.LeaveElement());
    }
    ASSERT_EQ(MarkupTestUtil::DescribeReparsed(xml), MarkupTestUtil::DescribeTree(xml));

    // Remove every second item, edit the others, from the front.
    ASSERT_TRUE(xml.EnterElement());
    int nIndex = 0;
    while (xml.FindElement("item"))
    {
        // The test uses the count before the increment and the text below the one after it: the
        // first item found is removed and the second one becomes "v2".
        if (nIndex++ % 2 == 0)
        {
            // Removal makes the element before current, or none if there was none, so the next
            // search goes on with the element that followed the removed one.
            ASSERT_TRUE(xml.RemoveElement());
        }
        else
        {
            ASSERT_TRUE(xml.SetData("v" + std::to_string(nIndex)));
        }
    }
    ASSERT_TRUE(xml.LeaveElement());
    // The search continues from the list, which LeaveElement() made current, and so reaches its
    // later sibling.
    ASSERT_TRUE(xml.FindElement("tail"));
    ASSERT_TRUE(xml.SetAttribute("a", "changed"));
    EXPECT_EQ("changed", xml.GetAttribute("a"));
    EXPECT_EQ(MarkupTestUtil::DescribeReparsed(xml), MarkupTestUtil::DescribeTree(xml));
    // A fresh parse judges the text alone, without any state left in the edited object.
    EXPECT_TRUE(CXmlMarkup(xml.GetDocText()).IsWellFormed());
}

TEST(MarkupEdit, OperationsRefuseWithoutAPositionAndChangeNothing)
{
    CXmlMarkup xml("<r><a/></r>");
    // A copy of the text, since the calls below work on the document itself.
    const std::string strBefore = xml.GetDocText();
    EXPECT_FALSE(xml.SetAttribute("x", "1"));
    EXPECT_FALSE(xml.SetData("x"));
    EXPECT_FALSE(xml.RemoveElement());
    EXPECT_FALSE(xml.RemoveChildElement());
    EXPECT_FALSE(xml.RemoveNode());
    EXPECT_FALSE(xml.SetElementContent("<x/>"));
    // XNF_CHILD is what makes this fail, as it needs a current element to be the parent. A plain
    // AddElement() without a position works and adds at the end.
    EXPECT_FALSE(xml.AddElement("x", "", CXmlMarkup::XNF_CHILD));
    EXPECT_FALSE(xml.AddSubDocument("<x/>", CXmlMarkup::XNF_CHILD));
    // Refused for its kind: bad data can be found as a node but not added as one.
    EXPECT_FALSE(xml.AddNode(CXmlMarkup::XNT_BAD, "x"));
    EXPECT_EQ(strBefore, xml.GetDocText());
}
