/*
 * Pins down how a CXmlMarkup cursor moves through a parsed document and what the readers give at
 * each place. Find calls go forward from the current position, EnterElement and LeaveElement
 * change the level, and the readers answer for the element or node reached, so the order of calls
 * in a test is part of what it checks. Later tests cover what must hold when text is edited,
 * replaced or copied: attribute walks, saved positions and the cursor itself.
 */
#include "MarkupTestUtil.h"
#include "Public/Markup/CXmlMarkup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Vexmira::CXmlMarkup;

namespace
{

// The steps of a case share one object, so each starts where the one before it stopped.
struct FindStep
{
    // An empty name stands for any element.
    const char* pName;
    // A failed search leaves the position alone: once b with id 2 is found, the miss for a still
    // reads id 2.
    bool bFound;
    const char* pExpectedId; // id attribute of the current element afterwards
};

struct FindCase
{
    const char* pTitle;
    const char* pDoc;
    // Must not be empty, since the test looks at the first step. If that step names r, the search
    // runs at the top level; otherwise the root is entered first.
    std::vector<FindStep> vecSteps;
};

} // namespace

// Only the first name of a path selects. Among item 1, x 2, item 3 and channel 4, the step
// item[@id='3'] takes item 1 because its predicate is ignored, and item[2] then takes item 3 as
// the next one. A malformed path, or one starting with '/', matches nothing and does not move the
// cursor, so a plain a is still found after five misses.
TEST(MarkupNavigation, FindElementSearchesForwardOnlyAndComparesNamesExactly)
{
    const std::vector<FindCase> vecCases = {
        {"siblings in document order",
         "<r><a id='1'/><b id='2'/><a id='3'/></r>",
         {{"r", true, ""}, {"r", false, ""}}},
        {"a missed earlier sibling is never found again",
         "<r><a id='1'/><b id='2'/></r>",
         {{"b", true, "2"}, {"a", false, "2"}}},
        {"names compare case-sensitively",
         "<r><Item id='1'/><item id='2'/></r>",
         {{"ITEM", false, ""}, {"item", true, "2"}}},
        {"predicates and further steps only select by the first name",
         "<r><item id='1'/><x id='2'/><item id='3'/><channel id='4'><id/></channel></r>",
         {{"item[@id='3']", true, "1"}, {"item[2]", true, "3"}, {"channel/id", true, "4"}}},
        {"absolute, anywhere and invalid paths find nothing",
         "<r><a id='1'/></r>",
         {{"/a", false, ""},
          {"//a", false, ""},
          {"a/", false, ""},
          {"a[", false, ""},
          {"a[@]", false, ""},
          {"a", true, "1"}}},
        {"no name takes the next element of any name",
         "<r><a id='1'/><b id='2'/></r>",
         {{"", true, "1"}, {"", true, "2"}, {"", false, "2"}}},
    };
    for (const FindCase& test : vecCases)
    {
        SCOPED_TRACE(test.pTitle);
        CXmlMarkup xml(test.pDoc);
        if (std::string(test.vecSteps.front().pName) != "r")
        {
            // ASSERT, because the steps would run at the wrong level if the root were not entered.
            // No root in these cases has an id, so a miss on the first step reads an empty one.
            ASSERT_TRUE(xml.FindElement("r"));
            ASSERT_TRUE(xml.EnterElement());
        }
        for (const FindStep& step : test.vecSteps)
        {
            SCOPED_TRACE(step.pName);
            EXPECT_EQ(step.bFound, xml.FindElement(step.pName));
            EXPECT_EQ(step.pExpectedId, xml.GetAttribute("id"));
        }
    }
}

// A second root makes the document ill-formed but stays in the tree beside the first, so a forward
// search gets from one to the other.
TEST(MarkupNavigation, TopLevelSiblingsAreReachableThoughNotWellFormed)
{
    CXmlMarkup xml("<a/><b/>");
    EXPECT_FALSE(xml.IsWellFormed());
    EXPECT_TRUE(xml.FindElement("a"));
    EXPECT_TRUE(xml.FindElement("b"));
    EXPECT_EQ("b", xml.GetTagName());
}

// The found child is remembered apart from the current element, and the readers keep answering for
// the parent. The second search goes on after that child: of a, b, a it takes the last, which
// holds 3.
TEST(MarkupNavigation, FindChildElementKeepsTheParentAsMain)
{
    CXmlMarkup xml("<r><a>1</a><b>2</b><a>3</a></r>");
    // With no position set yet, the root becomes the current element.
    ASSERT_TRUE(xml.FindChildElement("a"));
    EXPECT_EQ("r", xml.GetTagName());
    ASSERT_TRUE(xml.FindChildElement("a"));
    // After FindChildElement this steps onto the found child itself. After FindElement it goes
    // inside the element, where nothing is selected until the next search.
    ASSERT_TRUE(xml.EnterElement());
    EXPECT_EQ("3", xml.GetData());
    // The a just entered is now the parent being searched, and it has no child elements.
    EXPECT_FALSE(xml.FindChildElement("zz"));
}

// Entering needs a current element and leaving needs a parent. From b the way up leads to a, then
// to r, and a further step fails because r is at the top level.
TEST(MarkupNavigation, EnterAndLeaveNeedAPosition)
{
    CXmlMarkup xml("<r><a><b/></a></r>");
    EXPECT_FALSE(xml.EnterElement());
    EXPECT_FALSE(xml.LeaveElement());
    ASSERT_TRUE(xml.FindElement("r"));
    ASSERT_TRUE(xml.EnterElement());
    ASSERT_TRUE(xml.FindElement("a"));
    ASSERT_TRUE(xml.EnterElement());
    ASSERT_TRUE(xml.FindElement("b"));
    ASSERT_TRUE(xml.LeaveElement());
    EXPECT_EQ("a", xml.GetTagName());
    ASSERT_TRUE(xml.LeaveElement());
    EXPECT_EQ("r", xml.GetTagName());
    EXPECT_FALSE(xml.LeaveElement());
}

// Data joins the text pieces with references decoded, while content is the source between the
// tags, unchanged. CDATA text joins the data as it stands, so its &amp; stays five characters. A
// piece of pure whitespace is left out: a space, a comment and then " x " give " x " with one
// leading space, not two.
TEST(MarkupNavigation, ReadersReturnDecodedDataAndRawContent)
{
    struct Case
    {
        const char* pDoc;
        const char* pData;
        const char* pContent;
    };
    const std::vector<Case> vecCases = {
        {"<a>x &amp; y</a>", "x & y", "x &amp; y"},
        {"<a> <!--c--> x </a>", " x ", " <!--c--> x "},
        {"<a><b/></a>", "", "<b/>"},
        {"<a> <b/> </a>", "", " <b/> "},
        {"<a/>", "", ""},
        {"<a></a>", "", ""},
        {"<a>1 > 0</a>", "1 > 0", "1 > 0"},
        {"<a>x<![CDATA[<y>&amp;]]>z<?pi?></a>", "x<y>&amp;z", "x<![CDATA[<y>&amp;]]>z<?pi?>"},
        {"<a>&#20013;&#x6587;</a>", "\xE4\xB8\xAD\xE6\x96\x87", "&#20013;&#x6587;"},
    };
    for (const Case& test : vecCases)
    {
        SCOPED_TRACE(test.pDoc);
        CXmlMarkup xml(test.pDoc);
        ASSERT_TRUE(xml.FindElement());
        EXPECT_EQ(test.pData, xml.GetData());
        EXPECT_EQ(test.pContent, xml.GetElementContent());
    }
}

// Parsing alone selects nothing: until a search succeeds each reader returns an empty string, even
// though the document has an element with text and an attribute.
TEST(MarkupNavigation, ReadersWithoutPositionGiveNothing)
{
    CXmlMarkup xml("<a x='1'>t</a>");
    EXPECT_EQ("", xml.GetTagName());
    EXPECT_EQ("", xml.GetData());
    EXPECT_EQ("", xml.GetElementContent());
    EXPECT_EQ("", xml.GetSubDocument());
    EXPECT_EQ("", xml.GetAttribute("x"));
    EXPECT_EQ("", xml.GetElementPath());
}

// An attribute without a value gives its own name, and an unquoted value ends at whitespace. Names
// compare case-sensitively, and an empty name matches nothing. Text that looks like an attribute
// but stands in the content is not found, nor is c after a quoted string that belongs to no name.
TEST(MarkupNavigation, AttributesAreReadFromTheStartTagOnly)
{
    struct Case
    {
        const char* pDoc;
        const char* pName;
        const char* pValue;
    };
    const std::vector<Case> vecCases = {
        {"<td nowrap>x</td>", "nowrap", "nowrap"},
        {"<a b = 'c'/>", "b", "c"},
        {"<a b=\"1 &lt; 2\"/>", "b", "1 < 2"},
        {"<a b=plain c='x'/>", "b", "plain"},
        {"<a title='x>y'/>", "title", "x>y"},
        {"<a b='1'/>", "B", ""},
        {"<a b='1'/>", "", ""},
        {"<a>c='2'</a>", "c", ""},
        {"<a \"x>y\" c='1'>z</a>", "c", ""},
    };
    for (const Case& test : vecCases)
    {
        SCOPED_TRACE(test.pDoc);
        CXmlMarkup xml(test.pDoc);
        ASSERT_TRUE(xml.FindElement());
        EXPECT_EQ(test.pValue, xml.GetAttribute(test.pName));
    }

    CXmlMarkup xml("<a one='1' two=\"&amp;\" three/>");
    ASSERT_TRUE(xml.FindElement());
    std::vector<std::string> vecSeen;
    std::string strName;
    std::string strValue;
    // Indexes start at 0 and the call returns false past the last attribute, which ends the loop.
    for (int i = 0; xml.GetNthAttribute(i, strName, strValue); ++i)
        vecSeen.push_back(strName + "=" + strValue);
    EXPECT_EQ((std::vector<std::string>{"one=1", "two=&", "three=three"}), vecSeen);
    EXPECT_EQ("two", xml.GetAttributeName(1));
    EXPECT_EQ("", xml.GetAttributeName(3));
}

TEST(MarkupNavigation, AttributesReadInAnyOrderAgreeWithAFreshScan)
{
    // Reading in order goes on from the previous attribute; any other order, another element or a
    // changed text starts over. Every answer must be the one a scan from the tag's start gives.
    const std::vector<std::string> vecTags = {
        "<a one='1' two=\"&amp;\" three four = 'x y' five=plain six=\"q'q\"/>",
        "<a b c d='1'e='2'/>",
        "<a b = c d=\"\" e=/>",
        "<a \"x>y\" c='1' =d e>z</a>",
        "<a/>",
        "<?pi one='1' two three=\"3\"?><r/>",
    };
    // Uses a new object for each question, so no earlier read can influence the answer. The found
    // flag leads the string: index 1 of the first tag gives "1two=&".
    const auto fnFresh = [](const std::string& strTag, int n)
    {
        CXmlMarkup xml(strTag);
        // True only for a tag that starts with "<?". Such a node is not an element, so FindNode
        // has to select it before its attributes can be read.
        if (strTag.rfind("<?", 0) == 0)
            xml.FindNode(CXmlMarkup::XNT_PROCESSING_INSTRUCTION);
        else
            xml.FindElement();
        std::string strName;
        std::string strValue;
        const bool bFound = xml.GetNthAttribute(n, strName, strValue);
        return std::to_string(bFound) + strName + "=" + strValue;
    };
    for (const std::string& strTag : vecTags)
    {
        SCOPED_TRACE(strTag);
        CXmlMarkup xml(strTag);
        if (strTag.rfind("<?", 0) == 0)
            ASSERT_EQ(CXmlMarkup::XNT_PROCESSING_INSTRUCTION,
                      xml.FindNode(CXmlMarkup::XNT_PROCESSING_INSTRUCTION));
        else
            ASSERT_TRUE(xml.FindElement());
        std::string strName;
        std::string strValue;
        // Runs in order past the end, then steps back, repeats an index and jumps both ways. The
        // first tag has indexes 0 to 5, so 6 and 7 are misses there.
        for (const int n : {0, 1, 2, 3, 4, 5, 6, 7, 6, 2, 2, 0, 3, 5, 1, 7, 4})
        {
            SCOPED_TRACE(n);
            const bool bFound = xml.GetNthAttribute(n, strName, strValue);
            // The strings are reused, so a miss must also replace their contents: after index 5
            // they hold six and its value, and index 6 must still match a fresh object whose
            // strings began empty.
            EXPECT_EQ(fnFresh(strTag, n), std::to_string(bFound) + strName + "=" + strValue);
        }
    }

    // An edit before the next attribute moves it: the walk starts over.
    CXmlMarkup xml("<r><a x='1' y='2' z='3'/><b x='4' y='5'/></r>");
    ASSERT_TRUE(xml.FindChildElement("a"));
    ASSERT_TRUE(xml.EnterElement());
    std::string strName;
    std::string strValue;
    ASSERT_TRUE(xml.GetNthAttribute(0, strName, strValue));
    // Replaces one character by 19, so y moves 18 places on; an offset remembered from reading x
    // would now point into the new value.
    ASSERT_TRUE(xml.SetAttribute("x", "a much longer value"));
    ASSERT_TRUE(xml.GetNthAttribute(1, strName, strValue));
    EXPECT_EQ("y=2", strName + "=" + strValue);
    ASSERT_TRUE(xml.GetNthAttribute(2, strName, strValue));
    EXPECT_EQ("z=3", strName + "=" + strValue);
    // The next element has its own attributes.
    ASSERT_TRUE(xml.FindElement("b"));
    // Starts at index 1 without reading 0 first, so a walk carried over from a would show.
    ASSERT_TRUE(xml.GetNthAttribute(1, strName, strValue));
    EXPECT_EQ("y=5", strName + "=" + strValue);
    EXPECT_FALSE(xml.GetNthAttribute(2, strName, strValue));
    // A new text of the same shape.
    xml.SetDocText("<r><a x='6' y='7' z='8'/><b x='9' y='0'/></r>");
    ASSERT_TRUE(xml.FindChildElement("b"));
    ASSERT_TRUE(xml.EnterElement());
    ASSERT_TRUE(xml.GetNthAttribute(1, strName, strValue));
    EXPECT_EQ("y=0", strName + "=" + strValue);
}

// Covers text given as a temporary and as a moved string, in the constructor and in SetDocText.
// The copied object is the reference for the trees.
TEST(MarkupNavigation, TextHandedOverParsesAsACopyDoes)
{
    const std::string strText = "<r a='1'><b>x &amp; y</b><!--c--><b/></r>";
    CXmlMarkup copied(strText);
    // The braces matter: with parentheses this line would declare a function named moved instead
    // of an object.
    CXmlMarkup moved(std::string{strText});
    EXPECT_EQ(strText, moved.GetDocText());
    EXPECT_EQ(MarkupTestUtil::DescribeTree(copied), MarkupTestUtil::DescribeTree(moved));
    std::string strAgain = strText;
    CXmlMarkup replaced("<x/>");
    // strAgain is given up here, so the checks below compare with strText.
    EXPECT_TRUE(replaced.SetDocText(std::move(strAgain)));
    EXPECT_EQ(strText, replaced.GetDocText());
    EXPECT_EQ(MarkupTestUtil::DescribeTree(copied), MarkupTestUtil::DescribeTree(replaced));
}

// The index counts only siblings of the same name, so d does not matter and the second c is c[2].
// The first carries no index, even when others follow.
TEST(MarkupNavigation, ElementPathCountsSameNamedSiblings)
{
    CXmlMarkup xml("<r><c/><d/><c><n/></c></r>");
    ASSERT_TRUE(xml.FindElement("r"));
    ASSERT_TRUE(xml.EnterElement());
    ASSERT_TRUE(xml.FindElement("c"));
    EXPECT_EQ("/r/c", xml.GetElementPath());
    ASSERT_TRUE(xml.FindElement("c"));
    EXPECT_EQ("/r/c[2]", xml.GetElementPath());
    ASSERT_TRUE(xml.EnterElement());
    ASSERT_TRUE(xml.FindElement("n"));
    EXPECT_EQ("/r/c[2]/n", xml.GetElementPath());
}

// After a come a line break and the indentation of the next line, and both are taken along. After
// b comes text, so nothing is added.
TEST(MarkupNavigation, SubDocumentTakesTheFollowingLineBreak)
{
    CXmlMarkup xml("<r>\r\n  <a>x</a>\r\n  <b/>tail</r>");
    ASSERT_TRUE(xml.FindChildElement("a"));
    ASSERT_TRUE(xml.EnterElement());
    EXPECT_EQ("<a>x</a>\r\n  ", xml.GetSubDocument());
    ASSERT_TRUE(xml.FindElement("b"));
    EXPECT_EQ("<b/>", xml.GetSubDocument());
}

// Visits siblings one by one, whitespace included, and checks type, name and data for each kind. A
// processing instruction or comment gives its data without delimiters, while a document type gives
// its whole tag. Kinds without a name of their own answer with one that starts with '#'.
TEST(MarkupNavigation, FindNodeWalksEveryNodeKind)
{
    CXmlMarkup xml("<?xml version='1.0'?>\r\n<!DOCTYPE r [<!ELEMENT r "
                   "ANY>]><r>t&amp;<!--c--><![CDATA[d]]><?p q?></x><e/></r>");
    struct Expected
    {
        int nType;
        const char* pName;
        const char* pData;
    };
    // The last row expects no data for r although it holds text, since it holds an element too.
    const std::vector<Expected> vecTop = {
        {CXmlMarkup::XNT_PROCESSING_INSTRUCTION, "xml", "xml version='1.0'"},
        {CXmlMarkup::XNT_WHITESPACE, "#text", "\r\n"},
        {CXmlMarkup::XNT_DOCUMENT_TYPE, "r", "<!DOCTYPE r [<!ELEMENT r ANY>]>"},
        {CXmlMarkup::XNT_ELEMENT, "r", ""},
    };
    for (const Expected& expected : vecTop)
    {
        SCOPED_TRACE(expected.pName);
        EXPECT_EQ(expected.nType, xml.FindNode());
        EXPECT_EQ(expected.pName, xml.GetTagName());
        EXPECT_EQ(expected.pData, xml.GetData());
    }
    // Reads the version through a second object, because xml has to stay on r for the EnterElement
    // that follows.
    EXPECT_EQ("1.0",
              [&]
              {
                  CXmlMarkup pi(xml.GetDocText());
                  pi.FindNode(CXmlMarkup::XNT_PROCESSING_INSTRUCTION);
                  return pi.GetAttribute("version");
              }());

    ASSERT_TRUE(xml.EnterElement());
    // The end tag x has no start tag, yet it is a node in its own right and keeps its place in the
    // order.
    const std::vector<Expected> vecInner = {
        {CXmlMarkup::XNT_TEXT, "#text", "t&"},
        {CXmlMarkup::XNT_COMMENT, "#comment", "c"},
        {CXmlMarkup::XNT_CDATA_SECTION, "#cdata-section", "d"},
        {CXmlMarkup::XNT_PROCESSING_INSTRUCTION, "p", "p q"},
        {CXmlMarkup::XNT_LONE_END_TAG, "x", "x"},
        {CXmlMarkup::XNT_ELEMENT, "e", ""},
    };
    for (const Expected& expected : vecInner)
    {
        SCOPED_TRACE(expected.pName);
        EXPECT_EQ(expected.nType, xml.FindNode());
        EXPECT_EQ(expected.pName, xml.GetTagName());
        EXPECT_EQ(expected.pData, xml.GetData());
    }
    // Zero means that no node is left at this level.
    EXPECT_EQ(0, xml.FindNode());

    // A mask skips other kinds, and elements with their contents.
    CXmlMarkup masked("<r><a><!--inner--></a><!--outer--></r>");
    ASSERT_TRUE(masked.FindElement("r"));
    ASSERT_TRUE(masked.EnterElement());
    EXPECT_EQ(CXmlMarkup::XNT_COMMENT, masked.FindNode(CXmlMarkup::XNT_COMMENT));
    EXPECT_EQ("outer", masked.GetData());
}

// A position is stored under a name and a number, and restoring needs both. Removing an element
// drops the positions inside it, and a new text drops the rest.
TEST(MarkupNavigation, SavedPositionsRestoreAndForgetRemovedElements)
{
    CXmlMarkup xml("<r><a/><b><c/></b></r>");
    ASSERT_TRUE(xml.FindElement("r"));
    ASSERT_TRUE(xml.EnterElement());
    ASSERT_TRUE(xml.FindElement("a"));
    EXPECT_TRUE(xml.SavePosition("at-a"));
    ASSERT_TRUE(xml.FindElement("b"));
    ASSERT_TRUE(xml.FindChildElement("c"));
    // The current element is b and c is its found child. Both are saved, which shows after
    // restoring: the name read is b, and EnterElement lands on c without a search.
    EXPECT_TRUE(xml.SavePosition("at-c", 3));
    xml.ResetPosition();

    EXPECT_TRUE(xml.RestorePosition("at-a"));
    EXPECT_EQ("a", xml.GetTagName());
    EXPECT_TRUE(xml.FindElement("b")); // the restored cursor continues in document order
    EXPECT_TRUE(xml.RestorePosition("at-c", 3));
    EXPECT_EQ("b", xml.GetTagName());
    ASSERT_TRUE(xml.EnterElement());
    EXPECT_EQ("c", xml.GetTagName());
    // The name is known, but under 3 and not under 1.
    EXPECT_FALSE(xml.RestorePosition("at-c", 1));
    EXPECT_FALSE(xml.RestorePosition("unknown"));

    // Goes back to a first, as the search for b only runs forward.
    ASSERT_TRUE(xml.RestorePosition("at-a"));
    ASSERT_TRUE(xml.FindElement("b"));
    // Takes c away together with b, so at-c can no longer be restored, while at-a lies outside and
    // stays valid.
    ASSERT_TRUE(xml.RemoveElement());
    EXPECT_FALSE(xml.RestorePosition("at-c", 3));
    EXPECT_TRUE(xml.RestorePosition("at-a"));

    xml.SetDocText("<r/>");
    EXPECT_FALSE(xml.RestorePosition("at-a"));
}

// A copy takes the text and the cursor, and from then on changes to one do not reach the other.
TEST(MarkupNavigation, CopiesAreIndependent)
{
    CXmlMarkup original("<r><a/><b/></r>");
    ASSERT_TRUE(original.FindChildElement("b"));
    CXmlMarkup copy(original);
    // Works without a search because the copy also took over b as the found child.
    ASSERT_TRUE(copy.EnterElement());
    EXPECT_EQ("b", copy.GetTagName());
    ASSERT_TRUE(copy.AddElement("c"));
    EXPECT_EQ("<r><a/><b/><c/>\r\n</r>", copy.GetDocText());
    EXPECT_EQ("<r><a/><b/></r>", original.GetDocText());
    // The tree kept up to date by the edit must equal the one a new parse of the same text gives.
    EXPECT_EQ(MarkupTestUtil::DescribeReparsed(copy), MarkupTestUtil::DescribeTree(copy));
    original = copy;
    EXPECT_EQ(copy.GetDocText(), original.GetDocText());
    // Assignment carries the cursor over too: c became current when it was added to the copy.
    EXPECT_EQ("c", original.GetTagName());
}
