/*
 * Turns text into its escaped form and back, once through the static functions alone and once
 * through a document. The tables pin which bytes are replaced, which references are decoded and
 * which input is passed on untouched. The later tests write values as CDATA, element text or
 * attribute and expect the same bytes when reading them back.
 */
#include "Public/Markup/CXmlMarkup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Vexmira::CXmlMarkup;

TEST(MarkupEscape, EscapeTextReplacesMarkupBytes)
{
    struct Case
    {
        const char* pText;
        int nFlags;
        const char* pEscaped;
    };
    // With XNF_KEEP_REFS an "&" is left alone only if a complete reference starts there: "&x-1.y;"
    // stays, while "&;" and "&#" have their "&" escaped.
    const std::vector<Case> vecCases = {
        {"a<b&c>\"d'", 0, "a&lt;b&amp;c&gt;\"d'"},
        {"a<b&c>\"d'", CXmlMarkup::XNF_ESCAPE_QUOTES, "a&lt;b&amp;c&gt;&quot;d&apos;"},
        {"&amp; & &#169;", CXmlMarkup::XNF_KEEP_REFS, "&amp; &amp; &#169;"},
        {"&x-1.y; &; &#", CXmlMarkup::XNF_KEEP_REFS, "&x-1.y; &amp;; &amp;#"},
        {"&amp;", 0, "&amp;amp;"},
        {"", 0, ""},
    };
    for (const Case& test : vecCases)
    {
        SCOPED_TRACE(test.pText);
        EXPECT_EQ(test.pEscaped, CXmlMarkup::EscapeText(test.pText, test.nFlags));
    }
}

TEST(MarkupEscape, UnescapeTextDecodesReferencesToUtf8)
{
    struct Case
    {
        const char* pText;
        const char* pPlain;
    };
    // Whatever is no valid reference comes back unchanged, never dropped: unknown names, "&#0;", a
    // missing semicolon or a stray byte.
    const std::vector<Case> vecCases = {
        {"&#65;&#x42;&#X43;", "ABC"},
        {"&AMP;", "&"},
        {"&lt;&gt;&quot;&apos;", "<>\"'"},
        {"&nbsp;", "\xC2\xA0"},
        // Names that differ only in case are two characters.
        {"&eacute;&Eacute;", "\xC3\xA9\xC3\x89"},
        {"&auml;&Auml;", "\xC3\xA4\xC3\x84"},
        {"&rarr;&rArr;", "\xE2\x86\x92\xE2\x87\x92"},
        {"&dagger;&Dagger;", "\xE2\x80\xA0\xE2\x80\xA1"},
        {"&prime;&Prime;", "\xE2\x80\xB2\xE2\x80\xB3"},
        {"&scaron;&Scaron;&oelig;&OElig;&yuml;&Yuml;", "\xC5\xA1\xC5\xA0\xC5\x93\xC5\x92\xC3\xBF\xC5\xB8"},
        {"&thorn;&THORN;&eth;&ETH;&sigma;&Sigma;&sigmaf;",
         "\xC3\xBE\xC3\x9E\xC3\xB0\xC3\x90\xCF\x83\xCE\xA3\xCF\x82"},
        // A spelling of no name falls back to the name without regard to case, capital first.
        {"&EACUTE;&Nbsp;&COPY;", "\xC3\x89\xC2\xA0\xC2\xA9"},
        {"&#x4a;&#X4A;", "JJ"},
        {"&#x1F600;", "\xF0\x9F\x98\x80"},
        {"&#20013;", "\xE4\xB8\xAD"},
        {"&unknown;", "&unknown;"},
        {"&#0;", "&#0;"},
        {"& x", "& x"},
        {"&abcdefghij;", "&abcdefghij;"},
        {"a&b", "a&b"},
        {"&amp", "&amp"},
        {"&\xE4;", "&\xE4;"},
    };
    for (const Case& test : vecCases)
    {
        SCOPED_TRACE(test.pText);
        EXPECT_EQ(test.pPlain, CXmlMarkup::UnescapeText(test.pText));
    }
    // The reference must lie within the given span.
    EXPECT_EQ("&amp", CXmlMarkup::UnescapeText("&amp;", 4));
}

TEST(MarkupEscape, CdataSectionsReadBackAsTheGivenText)
{
    // The terminator is cut in two: the first section ends after "]]" and a second one begins with
    // ">", so "]]>" never stands inside a section.
    EXPECT_EQ("<![CDATA[a]]]]><![CDATA[>b]]>", CXmlMarkup::EncodeCdataSection("a]]>b"));
    EXPECT_EQ("<![CDATA[]]>", CXmlMarkup::EncodeCdataSection(""));
    for (const char* pText : {"a]]>b", "]]>]]>", "plain <&>", "x]]"})
    {
        SCOPED_TRACE(pText);
        CXmlMarkup xml("<r/>");
        ASSERT_TRUE(xml.FindElement());
        ASSERT_TRUE(xml.SetData(pText, CXmlMarkup::XNF_CDATA));
        EXPECT_TRUE(CXmlMarkup(xml.GetDocText()).IsWellFormed());
        // Text with a terminator was written as several sections, and GetData() has to join them
        // again.
        EXPECT_EQ(pText, xml.GetData());
    }
}

TEST(MarkupEscape, ValuesSurviveAWriteReadRoundTrip)
{
    // Holds both kinds of quotes, a ready-made "&amp;" and a CDATA terminator. The "&amp;" must
    // come back as these five characters, so its "&" has to be escaped on writing.
    const std::string strTricky = "<a href=\"x\">&amp; 'q' \xE4\xB8\xAD\xE6\x96\x87 ]]>";
    CXmlMarkup xml;
    ASSERT_TRUE(xml.AddElement("r", strTricky));
    ASSERT_TRUE(xml.SetAttribute("v", strTricky));
    CXmlMarkup reread(xml.GetDocText());
    ASSERT_TRUE(reread.FindElement("r"));
    EXPECT_EQ(strTricky, reread.GetData());
    EXPECT_EQ(strTricky, reread.GetAttribute("v"));
}
