/*
 * Checks that quotes and '>' inside a document type's internal subset neither end it early nor
 * swallow the root after it. A table of documents goes through two routes, set from memory and
 * loaded from a temporary file, and both end in the same helper, which compares the tree, the
 * root's data and the document type node. A separate test covers a subset that never closes.
 */
#include "MarkupTestUtil.h"
#include "Public/Markup/CXmlMarkup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Vexmira::CXmlMarkup;

namespace
{

struct SubsetCase
{
    const char* pDoc;
    const char* pTree; // as MarkupTestUtil::DescribeTree shows it
    // Empty in the last case, where r holds elements and no text of its own.
    const char* pRootData;
    const char* pDocumentType; // the document type node as FindNode reads it
};

// Quotes in comments and processing instructions of an internal subset are plain text; only the
// literals of a markup declaration may hide a '>'.
const std::vector<SubsetCase> SUBSET_CASES = {
    {"<!DOCTYPE r [<!-- don't -->]><r>x</r>", "r [x] /r\n", "x", "<!DOCTYPE r [<!-- don't -->]>"},
    {"<!DOCTYPE r [<!-- a \" quote -->]><r>x</r>", "r [x] /r\n", "x", "<!DOCTYPE r [<!-- a \" quote -->]>"},
    {"<!DOCTYPE r [<?pi don't?>]><r>x</r>", "r [x] /r\n", "x", "<!DOCTYPE r [<?pi don't?>]>"},
    {"<!DOCTYPE r [<!-- 'single' and \"double\" -->]><r>x</r>", "r [x] /r\n", "x",
     "<!DOCTYPE r [<!-- 'single' and \"double\" -->]>"},
    {"<!DOCTYPE r [<?pi a='1' b=\"2\"?>]><r>x</r>", "r [x] /r\n", "x", "<!DOCTYPE r [<?pi a='1' b=\"2\"?>]>"},
    {"<!DOCTYPE r [<!-- it's > \"x\" -->]><r>x</r>", "r [x] /r\n", "x",
     "<!DOCTYPE r [<!-- it's > \"x\" -->]>"},
    {"<!DOCTYPE r [<!ENTITY e \"a>b\"><!ENTITY f 'it\"s>'>]><r>x</r>", "r [x] /r\n", "x",
     "<!DOCTYPE r [<!ENTITY e \"a>b\"><!ENTITY f 'it\"s>'>]>"},
    {"<!DOCTYPE r [<!ENTITY e \"a>b\"><!-- don't -->]><r>x</r>", "r [x] /r\n", "x",
     "<!DOCTYPE r [<!ENTITY e \"a>b\"><!-- don't -->]>"},
    {"<!DOCTYPE r [<!ELEMENT r ANY>]><!-- don't --><r>x</r>", "r [x] /r\n", "x",
     "<!DOCTYPE r [<!ELEMENT r ANY>]>"},
    {"<!DOCTYPE r [\n<!ELEMENT r (b)*>\n<!-- the b's carry an id -->\n<!ATTLIST b id CDATA "
     "#REQUIRED>\n]>\n<r v=\"1\"><b id=\"x\">t &amp; u</b><b id='y'/></r>",
     "r @v=1 [<b id=\"x\">t &amp; u</b><b id='y'/>] /r\n  b @id=x [t &amp; u] /r/b\n  b @id=y [] /r/b[2]\n",
     "",
     "<!DOCTYPE r [\n<!ELEMENT r (b)*>\n<!-- the b's carry an id -->\n<!ATTLIST b id CDATA #REQUIRED>\n]>"},
};

// Shared by both routes. ASSERT leaves only this function, so after a failure the caller's loop
// still goes on.
void CheckSubsetCase(CXmlMarkup& xml, const SubsetCase& test)
{
    EXPECT_TRUE(xml.IsWellFormed());
    EXPECT_EQ(test.pTree, MarkupTestUtil::DescribeTree(xml));
    xml.ResetPosition();
    ASSERT_TRUE(xml.FindElement("r"));
    EXPECT_EQ(test.pRootData, xml.GetData());
    // Searches only go forward and the document type lies before r, so without this reset FindNode
    // would start past it.
    xml.ResetPosition();
    ASSERT_EQ(CXmlMarkup::XNT_DOCUMENT_TYPE, xml.FindNode());
    EXPECT_EQ(test.pDocumentType, xml.GetData());
    EXPECT_EQ("r", xml.GetTagName());
}

// TEST_F takes the suite name from this class; the base supplies Write, whose result is handed to
// Load.
class MarkupInternalSubset : public MarkupTestUtil::TempFolderTest
{
};

} // namespace

TEST_F(MarkupInternalSubset, QuotesInCommentsAndInstructionsKeepTheWholeDocument)
{
    for (const SubsetCase& test : SUBSET_CASES)
    {
        // Names the document in failures raised inside CheckSubsetCase, whose lines are the same
        // for each case.
        SCOPED_TRACE(test.pDoc);
        CXmlMarkup xml;
        EXPECT_TRUE(xml.SetDocText(test.pDoc));
        EXPECT_EQ("", xml.GetResult());
        CheckSubsetCase(xml, test);

        // A second object, so nothing left over from SetDocText can help the loaded one.
        CXmlMarkup loaded;
        EXPECT_TRUE(loaded.Load(Write("doc.xml", test.pDoc)));
        // Load reports a successful read where SetDocText leaves the result empty; the length
        // varies with the case.
        EXPECT_EQ("<read encoding=\"UTF-8\" length=\"" + std::to_string(std::string(test.pDoc).size()) +
                      "\"/>",
                  loaded.GetResult());
        CheckSubsetCase(loaded, test);
    }
}

TEST_F(MarkupInternalSubset, AnUnendedCommentInTheSubsetIsReported)
{
    // Nothing ends the comment, so nothing ends the document type: reported, not guessed at.
    const std::string strDoc = "<!DOCTYPE r [<!-- don't ]><r>x</r>";
    // The open comment runs to the end of the text, so r is never seen as an element and a second
    // report follows. The offset is where the document type starts, not the comment at 13.
    const std::string strReport =
        "<unterminated_tag_syntax type=\"document_type\" offset=\"0\"/><no_root_element/>";
    CXmlMarkup xml;
    EXPECT_FALSE(xml.SetDocText(strDoc));
    EXPECT_EQ(strReport, xml.GetResult());
    // The error text covers just the first of the two reports.
    EXPECT_EQ("unterminated tag at offset 0", xml.GetErrorText());
    EXPECT_EQ(strDoc, xml.GetDocText());

    CXmlMarkup loaded;
    EXPECT_FALSE(loaded.Load(Write("doc.xml", strDoc)));
    // The read itself worked and is reported first, with the 34 characters of strDoc, although
    // Load returns false.
    EXPECT_EQ("<read encoding=\"UTF-8\" length=\"34\"/>" + strReport, loaded.GetResult());
    EXPECT_EQ(strDoc, loaded.GetDocText());
}
