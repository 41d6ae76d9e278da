/*
 * Checks what the parser makes of sound and damaged documents. A table compares the well-formed
 * flag, the report, the error text and the tree for each input, on the principle that damage is
 * reported while a tree is still built from the rest. The other tests cover text kept in several
 * nodes, the size limit of the report and nesting too deep for a recursive parser.
 */
#include "MarkupTestUtil.h"
#include "Public/Markup/CXmlMarkup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Vexmira::CXmlMarkup;

// An element whose end tag is missing stays in the tree as an empty one, and what follows it goes
// to its parent: with a left open before b and c, all three become children of r. Odd markup such
// as an unknown '!' tag stays in the content of r.
TEST(MarkupParse, DamagedMarkupIsReportedAndStillGivesATree)
{
    struct Case
    {
        const char* pDoc;
        // False without any report for an empty text, whereas two spaces report a missing root.
        bool bWellFormed;
        // In unended_start_tag, offset2 is one past the '<' of the end tag that closes the outer
        // element: with r and a opened and only r closed, that tag begins at 6 and 7 is reported.
        // If the text runs out instead, it is the text's length, 9 in the comment case.
        const char* pResult;
        // Plain wording for the first report only; a second one shows just in the result.
        const char* pErrorText;
        const char* pTree; // as MarkupTestUtil::DescribeTree shows it
    };
    const std::vector<Case> vecCases = {
        {"<r><a/><b x='1'>t</b></r>", true, "", "",
         "r [<a/><b x='1'>t</b>] /r\n  a [] /r/a\n  b @x=1 [t] /r/b\n"},
        {"<r><a></r>", false, "<unended_start_tag tagname=\"a\" offset=\"3\" offset2=\"7\"/>",
         "start tag 'a' at offset 3 expecting end tag at offset 7", "r [<a>] /r\n  a [] /r/a\n"},
        {"<r><a><b/><c/></r>", false, "<unended_start_tag tagname=\"a\" offset=\"3\" offset2=\"15\"/>",
         "start tag 'a' at offset 3 expecting end tag at offset 15",
         "r [<a><b/><c/>] /r\n  a [] /r/a\n  b [] /r/b\n  c [] /r/c\n"},
        {"<r></x></r>", false, "<lone_end_tag tagname=\"x\" offset=\"3\"/>", "lone end tag 'x' at offset 3",
         "r [</x>] /r\n"},
        {"<a/><b/>", false, "<root_has_sibling/>", "root element has sibling", "a [] /a\nb [] /b\n"},
        {"", false, "", "", ""},
        {"  ", false, "<no_root_element/>", "no root element", ""},
        {"<a><!-- x", false,
         "<unterminated_tag_syntax type=\"comment\" offset=\"3\"/><unended_start_tag tagname=\"a\" "
         "offset=\"0\" offset2=\"9\"/>",
         "unterminated tag at offset 3", "a [] /a\n"},
        {"<a", false, "<unterminated_tag_syntax type=\"start_tag\" offset=\"0\"/><no_root_element/>",
         "unterminated tag at offset 0", ""},
        {"<", false, "<unterminated_tag_syntax type=\"tag\" offset=\"0\"/><no_root_element/>",
         "unterminated tag at offset 0", ""},
        {"<r></r", false,
         "<unterminated_tag_syntax type=\"end_tag\" offset=\"3\"/><unended_start_tag tagname=\"r\" "
         "offset=\"0\" offset2=\"6\"/>",
         "unterminated tag at offset 3", "r [] /r\n"},
        {"<r><>x</r>", false, "<first_tag_syntax offset=\"3\"/>",
         "tag syntax error at offset 3 expecting tag name / ! or ?", "r [<>x] /r\n"},
        {"<r><!x></r>", false, "<exclamation_tag_syntax offset=\"3\"/>",
         "tag syntax error at offset 3 expecting 'DOCTYPE' [ or -", "r [<!x>] /r\n"},
        {"<r><!-x></r>", false, "<comment_tag_syntax offset=\"3\"/>",
         "tag syntax error at offset 3 expecting - to begin comment", "r [<!-x>] /r\n"},
        {"<r><![x></r>", false, "<cdata_section_syntax offset=\"3\"/>",
         "tag syntax error at offset 3 expecting 'CDATA'", "r [<![x>] /r\n"},
        {"<!DOCTYPE r [<!x>]><r/>", false, "<doctype_tag_syntax offset=\"0\"/>",
         "tag syntax error at offset 0 expecting markup declaration", "r [] /r\n"},
        {"<!DOCTYPE r [<!ENTITY e \"a>b\"><!-- > -->]><r/>", true, "", "", "r [] /r\n"},
        {"<a title='x>y'/>", true, "", "", "a @title=x>y [] /a\n"},
        {"<a b=x/>", false, "<unended_start_tag tagname=\"a\" offset=\"0\" offset2=\"8\"/>",
         "start tag 'a' at offset 0 expecting end tag at offset 8", "a @b=x/ [] /a\n"},
        {"<a b=x />", true, "", "", "a @b=x [] /a\n"},
        {"<!-->x<a/>", true, "", "", "a [] /a\n"},
        {"<\xE4\xB8\xAD>1</\xE4\xB8\xAD>", true, "", "", "\xE4\xB8\xAD [1] /\xE4\xB8\xAD\n"},
    };
    for (const Case& test : vecCases)
    {
        SCOPED_TRACE(test.pDoc);
        CXmlMarkup xml(test.pDoc);
        EXPECT_EQ(test.bWellFormed, xml.IsWellFormed());
        EXPECT_EQ(test.pResult, xml.GetResult());
        EXPECT_EQ(test.pErrorText, xml.GetErrorText());
        // In the unquoted case without a space, the '/' belongs to the value, so a has the value
        // "x/" and is left open. With a space before the '/', the tag closes itself.
        EXPECT_EQ(test.pTree, MarkupTestUtil::DescribeTree(xml));
    }
}

// The parser ends a text node after a '>', so "1 > 0" is stored as "1 >" and " 0". FindNode shows
// both pieces, and GetData on the element joins them.
TEST(MarkupParse, TextSplitAfterGreaterThanStillReadsAsOne)
{
    CXmlMarkup xml("<a>1 > 0</a>");
    ASSERT_TRUE(xml.FindElement());
    ASSERT_TRUE(xml.EnterElement());
    EXPECT_EQ(CXmlMarkup::XNT_TEXT, xml.FindNode());
    EXPECT_EQ("1 >", xml.GetData());
    EXPECT_EQ(CXmlMarkup::XNT_TEXT, xml.FindNode());
    EXPECT_EQ(" 0", xml.GetData());
    // Back to a itself, since GetData would otherwise answer for the last text node.
    ASSERT_TRUE(xml.LeaveElement());
    EXPECT_EQ("1 > 0", xml.GetData());
}

// 200 stray end tags would give at least 200 reports of 39 characters, more than 7800 in all. The
// upper bound leaves room for a report that crosses 1000.
TEST(MarkupParse, ResultTextStopsGrowingAtItsLimit)
{
    std::string strDoc = "<r>";
    for (int i = 0; i < 200; ++i)
        strDoc += "</x" + std::to_string(i) + ">";
    strDoc += "</r>";
    CXmlMarkup xml(strDoc);
    const std::string& strResult = xml.GetResult();
    EXPECT_GE(strResult.size(), 1000u);
    EXPECT_LT(strResult.size(), 1100u);
    // The reports kept are the earliest ones, from the start of the document.
    EXPECT_EQ(0u, strResult.find("<lone_end_tag tagname=\"x0\" offset=\"3\"/>"));
    // The tree is complete regardless of how much was reported.
    ASSERT_TRUE(xml.FindElement("r"));
    // 7 is the length of r's own start and end tags, 3 and 4, so the content must hold each of the
    // stray tags.
    EXPECT_EQ(strDoc.size() - 7, xml.GetElementContent().size());
}

// A parser calling itself for each level could exhaust the call stack here. The depth is also
// above 65535, more than a 16-bit level count can hold.
TEST(MarkupParse, DeepNestingParsesWithoutRecursion)
{
    std::string strDoc;
    const int nDepth = 70000;
    for (int i = 0; i < nDepth; ++i)
        strDoc += "<a>";
    strDoc += "x";
    for (int i = 0; i < nDepth; ++i)
        strDoc += "</a>";
    CXmlMarkup xml(strDoc);
    EXPECT_TRUE(xml.IsWellFormed());
    for (int i = 0; i < nDepth; ++i)
    {
        // One search and one step per level; ASSERT stops at the first level that is missing.
        ASSERT_TRUE(xml.FindElement("a"));
        ASSERT_TRUE(xml.EnterElement());
    }
    // The last EnterElement went inside the innermost a, where no element is selected, so one step
    // back is needed to read its text.
    ASSERT_TRUE(xml.LeaveElement());
    EXPECT_EQ("x", xml.GetData());
}
