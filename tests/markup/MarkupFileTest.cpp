/*
 * Loads files in several encodings, holds them as UTF-8 and saves them again, comparing bytes,
 * flags and the result report. On loading, a signature or a declaration decides the encoding,
 * otherwise detection does. What was found stays with the document, so that Save() can write the
 * same form back. Load() and Save() each replace the report, which is why it is read right after
 * the call it belongs to. The last tests call the static encoding functions directly, without any
 * file.
 */
#include "MarkupTestUtil.h"
#include "Public/Markup/CXmlMarkup.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

using Vexmira::CXmlMarkup;

namespace
{

// The base class supplies the folder m_dir and the helpers Write() and Read(). Write() returns the
// path it wrote, so its result can go straight into Load().
class MarkupFile : public MarkupTestUtil::TempFolderTest
{
};

// "<a>é中</a>" as UTF-16, little or big endian, with its signature.
std::string Utf16Doc(bool bBigEndian)
{
    // The signature is simply the first unit, so it takes the byte order of the rest. Nine units
    // follow it, the length the reports below give.
    const std::vector<uint16_t> vecUnits = {0xFEFF, '<', 'a', '>', 0x00E9, 0x4E2D, '<', '/', 'a', '>'};
    std::string strBytes;
    for (const uint16_t nUnit : vecUnits)
    {
        const char cHigh = static_cast<char>(nUnit >> 8);
        const char cLow = static_cast<char>(nUnit & 0xFF);
        // The two bytes are given as a list of characters, so a zero high byte, as in every ASCII
        // letter here, is kept and does not end the string.
        strBytes += bBigEndian ? std::string{cHigh, cLow} : std::string{cLow, cHigh};
    }
    return strBytes;
}

// 3 + 2 + 3 + 4 = 12 bytes, the UTF-8 length in the reports below.
const char* const UTF8_DOC = "<a>\xC3\xA9\xE4\xB8\xAD</a>";

} // namespace

TEST_F(MarkupFile, Utf8SignatureIsKeptThroughLoadAndSave)
{
    const std::string strBytes = "\xEF\xBB\xBF<a/>";
    CXmlMarkup xml;
    ASSERT_TRUE(xml.Load(Write("bom.xml", strBytes)));
    EXPECT_EQ("<a/>", xml.GetDocText());
    // The signature is not part of the text, so this flag is what remembers it for Save(). The
    // reported length of 4 likewise counts only "<a/>".
    EXPECT_EQ(CXmlMarkup::XDF_UTF8_BOM, xml.GetDocFlags());
    EXPECT_EQ("<bom/><read encoding=\"UTF-8\" length=\"4\"/>", xml.GetResult());
    EXPECT_EQ("BOM + UTF-8 length 4", xml.GetErrorText());
    const std::string strOut = (m_dir / "out.xml").string();
    ASSERT_TRUE(xml.Save(strOut));
    EXPECT_EQ(strBytes, Read(strOut));
    EXPECT_EQ("<bom/><write encoding=\"UTF-8\" length=\"4\"/>", xml.GetResult());
}

TEST_F(MarkupFile, Utf16FilesLoadAsUtf8AndSaveInTheirOwnForm)
{
    struct Case
    {
        bool bBigEndian;
        int nFlag;
        const char* pResult;
        const char* pSaveResult;
    };
    // For UTF-16 the length counts units, for UTF-8 bytes: 9 and 12 for the same text. Only the
    // big endian report has a swap, as the little endian order is already that of the machine.
    const std::vector<Case> vecCases = {
        {false, CXmlMarkup::XDF_UTF16LE,
         "<bom/><read encoding=\"UTF-16LE\" length=\"9\"/><converted_to encoding=\"UTF-8\" length=\"12\"/>",
         "<bom/><converted_from encoding=\"UTF-8\" length=\"12\"/><write encoding=\"UTF-16LE\" "
         "length=\"9\"/>"},
        {true, CXmlMarkup::XDF_UTF16BE,
         "<bom/><read encoding=\"UTF-16BE\" length=\"9\"/><endian_swap/><converted_to encoding=\"UTF-8\" "
         "length=\"12\"/>",
         "<bom/><converted_from encoding=\"UTF-8\" length=\"12\"/><endian_swap/><write encoding=\"UTF-16BE\" "
         "length=\"9\"/>"},
    };
    for (const Case& test : vecCases)
    {
        SCOPED_TRACE(test.bBigEndian ? "big endian" : "little endian");
        const std::string strBytes = Utf16Doc(test.bBigEndian);
        CXmlMarkup xml;
        ASSERT_TRUE(xml.Load(Write("in.xml", strBytes)));
        EXPECT_EQ(UTF8_DOC, xml.GetDocText());
        EXPECT_EQ(test.nFlag, xml.GetDocFlags());
        EXPECT_EQ(test.pResult, xml.GetResult());
        ASSERT_TRUE(xml.FindElement("a"));
        EXPECT_EQ("\xC3\xA9\xE4\xB8\xAD", xml.GetData());

        const std::string strOut = (m_dir / "out.xml").string();
        ASSERT_TRUE(xml.Save(strOut));
        // Compared byte for byte, so signature and byte order must both return as they were.
        EXPECT_EQ(strBytes, Read(strOut));
        EXPECT_EQ(test.pSaveResult, xml.GetResult());
    }
}

TEST_F(MarkupFile, Gb2312DeclaredFileIsHeldAsUtf8AndSavedBackInItsCodePage)
{
    const std::string strFixture = std::string(VX_SOURCE_DIR) + "/tests/markup/fixtures/gb2312.xml";
    const std::string strOriginal = Read(strFixture);
    // With an unreadable fixture the comparisons below would be about nothing, so the test stops
    // here.
    ASSERT_FALSE(strOriginal.empty());
    CXmlMarkup xml;
    ASSERT_TRUE(xml.Load(strFixture));
    ASSERT_TRUE(xml.FindElement("Device"));
    ASSERT_TRUE(xml.EnterElement());
    ASSERT_TRUE(xml.FindElement("Name"));
    // "前门摄像机" in UTF-8.
    EXPECT_EQ("\xE5\x89\x8D\xE9\x97\xA8\xE6\x91\x84\xE5\x83\x8F\xE6\x9C\xBA", xml.GetData());
    EXPECT_NE(std::string::npos, xml.GetResult().find("<converted_to encoding=\"UTF-8\""));

    const std::string strOut = (m_dir / "out.xml").string();
    ASSERT_TRUE(xml.Save(strOut));
    // The text was held as UTF-8 in between; equal bytes show that the declaration was used again
    // for the way back.
    EXPECT_EQ(strOriginal, Read(strOut));
    EXPECT_EQ(std::string::npos, xml.GetResult().find("conversion_loss"));

    // A character the declared code page cannot hold is reported, not dropped silently.
    ASSERT_TRUE(xml.SetData("\xE2\x82\xAC\xF0\x9F\x98\x80"));
    // Save() succeeds in spite of the loss, so a caller who needs to know has to look at the
    // report.
    ASSERT_TRUE(xml.Save(strOut));
    EXPECT_NE(std::string::npos, xml.GetResult().find("<conversion_loss/>"));
    EXPECT_NE(std::string::npos, xml.GetErrorText().find("(chars lost in conversion!)"));
    EXPECT_NE(std::string::npos, Read(strOut).find("<Name>\x80?</Name>"));

    // The same bytes declared as GBK read the same.
    std::string strGbk = strOriginal;
    // Replaces the six letters of the name in the declaration and leaves all other bytes alone, so
    // only the declared name differs between the two loads.
    strGbk.replace(strGbk.find("GB2312"), 6, "GBK");
    CXmlMarkup gbk;
    ASSERT_TRUE(gbk.Load(Write("gbk.xml", strGbk)));
    ASSERT_TRUE(gbk.FindElement("Device") && gbk.EnterElement() && gbk.FindElement("Name"));
    EXPECT_EQ("\xE5\x89\x8D\xE9\x97\xA8\xE6\x91\x84\xE5\x83\x8F\xE6\x9C\xBA", gbk.GetData());

    // Bytes the declared code page cannot decode are reported too.
    CXmlMarkup broken;
    // D6 D0 is one valid character, U+4E2D, and FF cannot begin one. The check below asks only
    // that the valid character comes first and leaves open what the bad byte turns into.
    broken.Load(Write("broken.xml", "<?xml version=\"1.0\" encoding=\"GB2312\"?><a>\xD6\xD0\xFF</a>"));
    EXPECT_NE(std::string::npos, broken.GetResult().find("<conversion_loss/>"));
    ASSERT_TRUE(broken.FindElement("a"));
    EXPECT_EQ(0u, broken.GetData().find("\xE4\xB8\xAD"));
}

TEST_F(MarkupFile, EncodingIsDetectedWhenNothingDeclaresIt)
{
    struct Case
    {
        const char* pTitle;
        std::string strBytes;
        std::string strDoc;
        const char* pResult;
    };
    // The leading space in some rows matters: text that starts with "<" is taken as UTF-8 without
    // looking further. In the third row the byte FF becomes the three bytes of U+FFFD, so 9 bytes
    // grow to 11.
    const std::vector<Case> vecCases = {
        {"starts with '<': UTF-8 without a test", "<a>\xFF</a>", "<a>\xFF</a>",
         "<read encoding=\"UTF-8\" length=\"8\"/>"},
        {"valid UTF-8 stays unchanged", " <a>\xC3\xA9</a>", " <a>\xC3\xA9</a>",
         "<read encoding=\"UTF-8\" length=\"10\"/><utf8_detection/>"},
        {"other bytes are taken as the local code page", " <a>\xFF</a>", " <a>\xEF\xBF\xBD</a>",
         "<read encoding=\"UTF-8\" length=\"9\"/><converted_to encoding=\"UTF-8\" "
         "length=\"11\"/><conversion_loss/>"
         "<utf8_detection/>"},
        {"zero bytes are removed", std::string("<a>x\0y</a>", 10), "<a>xy</a>",
         "<read encoding=\"UTF-8\" length=\"10\"/><nulls_removed count=\"1\"/>"},
        {"an empty file", "", "", "<read encoding=\"\" length=\"0\"/>"},
        {"an unknown declared encoding loads unchanged",
         "<?xml version=\"1.0\" encoding=\"x-nothing\"?><a>\xFF</a>",
         "<?xml version=\"1.0\" encoding=\"x-nothing\"?><a>\xFF</a>",
         "<read encoding=\"x-nothing\" length=\"50\"/>"},
    };
    for (const Case& test : vecCases)
    {
        SCOPED_TRACE(test.pTitle);
        CXmlMarkup xml;
        xml.Load(Write("in.xml", test.strBytes));
        EXPECT_EQ(test.strDoc, xml.GetDocText());
        // The parse may add its own results after the file's.
        EXPECT_EQ(test.pResult, xml.GetResult().substr(0, std::strlen(test.pResult)));
    }

    // Text that was detected as local code page is written back as UTF-8, its declaration being absent.
    CXmlMarkup xml;
    // E9 followed by "<" is no valid UTF-8, so it is replaced by a three-byte character on
    // loading: 1 + 3 + 3 + 4 = 11 bytes are written.
    xml.Load(Write("in.xml", " <a>\xE9</a>"));
    const std::string strOut = (m_dir / "out.xml").string();
    ASSERT_TRUE(xml.Save(strOut));
    EXPECT_EQ(xml.GetDocText(), Read(strOut));
    EXPECT_EQ("<write encoding=\"UTF-8\" length=\"11\"/>", xml.GetResult());
}

TEST_F(MarkupFile, CallerEncodingAndInternalUtf32Form)
{
    // Code points of "<a>é</a>" as 32-bit units; the caller names the internal form.
    std::string strBytes;
    // Each code point is stored as the machine holds it, four bytes in native order: 8 units make
    // the 32 bytes of the report. In UTF-8 only the "é" takes two bytes, which gives 9.
    for (const uint32_t nCode : std::initializer_list<uint32_t>{'<', 'a', '>', 0xE9, '<', '/', 'a', '>'})
        strBytes.append(reinterpret_cast<const char*>(&nCode), 4);
    std::string strDoc;
    std::string strResult;
    // The spelling matters: in capitals the name means the internal form, while "utf-32" maps to a
    // different code page, as the table of names further down shows.
    std::string strEncoding = "UTF-32";
    ASSERT_TRUE(
        CXmlMarkup::ReadTextFile(Write("wide.xml", strBytes), strDoc, &strResult, nullptr, &strEncoding));
    EXPECT_EQ("<a>\xC3\xA9</a>", strDoc);
    EXPECT_EQ("<read encoding=\"UTF-32\" length=\"32\"/><converted_to encoding=\"UTF-8\" length=\"9\"/>",
              strResult);

    // And back: every byte of the wide units is written.
    const std::string strOut = (m_dir / "out.xml").string();
    ASSERT_TRUE(CXmlMarkup::WriteTextFile(strOut, strDoc, &strResult, nullptr, &strEncoding));
    EXPECT_EQ(strBytes, Read(strOut));
}

TEST_F(MarkupFile, FileErrorsAreReportedAndLeaveAnEmptyDocument)
{
    // The object starts with a document and a current element, so the failed load has to clear
    // both. The searches below would otherwise still find something.
    CXmlMarkup xml("<old><x/></old>");
    ASSERT_TRUE(xml.FindElement("old"));
    const std::string strMissing = (m_dir / "missing.xml").string();
    EXPECT_FALSE(xml.Load(strMissing));
    // The report holds the system's own message and number; ENOENT is 2 here.
    EXPECT_EQ("<file_error msg=\"" + std::string(std::strerror(ENOENT)) + "\" n=\"2\"/>", xml.GetResult());
    EXPECT_EQ(std::strerror(ENOENT), xml.GetErrorText());
    EXPECT_EQ("", xml.GetDocText());
    EXPECT_FALSE(xml.FindElement());
    EXPECT_FALSE(xml.FindElement("x"));

    // Writing into a folder fails the same way.
    CXmlMarkup doc("<a/>");
    EXPECT_FALSE(doc.Save(m_dir.string()));
    // Only the start of the report is compared, since the message and number depend on the error
    // the system gives for a folder.
    EXPECT_EQ(0u, doc.GetResult().find("<file_error msg=\""));
}

TEST(MarkupEncoding, EncodingNamesMapToCodePages)
{
    struct Case
    {
        const char* pName;
        int nCodePage;
    };
    // Case is ignored except for the UTF-32 names. An empty name gives 0 and an unknown one -1. A
    // trailing space is tolerated after "cp1256" but not after "utf8".
    const std::vector<Case> vecCases = {
        {"UTF-8", 65001},  {"utf8", 65001},   {"CP65001", 65001},  {"Shift_JIS", 932},
        {"GB2312", 936},   {"gbk", 936},      {"Big5", 950},       {"windows-1252", 1252},
        {"cp1256 ", 1256}, {"UTF-32", 65005}, {"UTF-32LE", 65005}, {"utf-32", 12000},
        {"", 0},           {"nope", -1},      {"utf8 ", -1},
    };
    for (const Case& test : vecCases)
    {
        SCOPED_TRACE(test.pName);
        EXPECT_EQ(test.nCodePage, CXmlMarkup::CodePageOfEncoding(test.pName));
    }
    // A name far longer than any known one must give the same answer as an unknown one.
    EXPECT_EQ(-1, CXmlMarkup::CodePageOfEncoding(std::string(100, 'a')));

    EXPECT_TRUE(CXmlMarkup::CanConvert("UTF-8", "GB2312"));
    // Two spellings of one encoding leave nothing to convert, and that counts as false, just like
    // an encoding that is not known.
    EXPECT_FALSE(CXmlMarkup::CanConvert("UTF-8", "utf8"));
    EXPECT_FALSE(CXmlMarkup::CanConvert("UTF-8", "")); // the local code page is UTF-8
    EXPECT_FALSE(CXmlMarkup::CanConvert("UTF-8", "nope"));
    EXPECT_FALSE(CXmlMarkup::CanConvert("UTF-8", "x-mac-thai")); // no converter for it
}

TEST(MarkupEncoding, DeclaredEncodingIsFoundInXmlAndHtml)
{
    struct Case
    {
        const char* pText;
        const char* pEncoding;
    };
    // An XML declaration counts only at the very start, so one leading space hides it. In HTML the
    // meta element must lie inside the head: after "</head>" or in the body it is ignored.
    const std::vector<Case> vecCases = {
        {"<?xml version=\"1.0\" encoding=\"GB2312\"?><a/>", "GB2312"},
        {"<?XML encoding='big5'?>", "big5"},
        {"<?xml version=\"1.0\"?><a/>", ""},
        {" <?xml encoding='x'?>", ""},
        {"<html><head><meta name='x'><META HTTP-EQUIV='content-type' content='text/html; charset=gbk'>",
         "gbk"},
        {"<html><head></head><meta http-equiv='Content-Type' content='text/html; charset=gbk'>", ""},
        {"<body><meta http-equiv='Content-Type' content='text/html; charset=gbk'>", ""},
    };
    for (const Case& test : vecCases)
    {
        SCOPED_TRACE(test.pText);
        EXPECT_EQ(test.pEncoding, CXmlMarkup::GetDeclaredEncoding(test.pText));
    }
}

TEST(MarkupEncoding, CodecsFollowTheirLenientRules)
{
    // A stray continuation byte is taken as the lead of a two-byte character. Both bytes carry no
    // value bits, so the result is 0 and the cursor moves on by two.
    const char szLenient[] = "\x80\x80";
    const char* pCursor = szLenient;
    EXPECT_EQ(0, CXmlMarkup::DecodeCharUtf8(pCursor, szLenient + 2));
    EXPECT_EQ(szLenient + 2, pCursor);
    const char szBad[] = "\xF8\x80";
    pCursor = szBad;
    EXPECT_EQ(-1, CXmlMarkup::DecodeCharUtf8(pCursor, szBad + 2));
    // E4 announces three bytes and only two are there, so the decoder must stop at the given end
    // and not read the byte behind it.
    const char szCut[] = "\xE4\xB8";
    pCursor = szCut;
    EXPECT_EQ(-1, CXmlMarkup::DecodeCharUtf8(pCursor, szCut + 2));

    bool bErrorAtEnd = false;
    int nNonAscii = 0;
    // The same cut text is not valid UTF-8, but the extra flag tells that the fault lies at the
    // end, as when a buffer ends inside a character.
    EXPECT_FALSE(CXmlMarkup::DetectUtf8(szCut, 2, &nNonAscii, &bErrorAtEnd));
    EXPECT_TRUE(bErrorAtEnd);
    EXPECT_TRUE(CXmlMarkup::DetectUtf8("a\xC3\xA9\xE4\xB8\xAD", 6, &nNonAscii, &bErrorAtEnd));
    EXPECT_EQ(2, nNonAscii);

    // The pair gives (0xD83D - 0xD800) * 0x400 + (0xDE00 - 0xDC00) + 0x10000 = 0xF400 + 0x200 +
    // 0x10000 = 0x1F600.
    const uint16_t arrPair[] = {0xD83D, 0xDE00, 0};
    const uint16_t* pUnit = arrPair;
    EXPECT_EQ(0x1F600, CXmlMarkup::DecodeCharUtf16(pUnit, arrPair + 2));
    const uint16_t arrLone[] = {0xD83D, 0};
    pUnit = arrLone;
    EXPECT_EQ(-1, CXmlMarkup::DecodeCharUtf16(pUnit));

    uint16_t arrOut[4] = {};
    int nCount = 0;
    CXmlMarkup::EncodeCharUtf16(0x1F600, arrOut, nCount);
    EXPECT_EQ(2, nCount);
    EXPECT_EQ(0xD83D, arrOut[0]);
    EXPECT_EQ(0xDE00, arrOut[1]);

    const uint16_t arrText[] = {'a', 0xE9, 0xD83D, 0xDE00, 0xDC00, 0};
    char szUtf8[16] = {};
    // Without a buffer the call only counts: 1 + 2 + 4 bytes and one "?" for the lone low
    // surrogate, 8 in all.
    EXPECT_EQ(8, CXmlMarkup::Utf16ToUtf8(arrText, nullptr, 0));
    EXPECT_EQ(8, CXmlMarkup::Utf16ToUtf8(arrText, szUtf8, sizeof(szUtf8)));
    EXPECT_STREQ("a\xC3\xA9\xF0\x9F\x98\x80?", szUtf8);
    EXPECT_EQ(3, CXmlMarkup::Utf16ToUtf8(arrText, szUtf8, 4)); // stops before a character that does not fit

    // The seven bytes give four units, because the last character needs a surrogate pair.
    EXPECT_EQ(4, CXmlMarkup::Utf8ToUtf16(nullptr, "a\xC3\xA9\xF0\x9F\x98\x80", 7));
    // Starts as true, so the check below proves that a successful conversion really clears it.
    bool bFailed = true;
    EXPECT_EQ("a\xC3\xA9", CXmlMarkup::Utf8ToAnsi("a\xC3\xA9", &bFailed));
    EXPECT_FALSE(bFailed);
    EXPECT_EQ("a\xEF\xBF\xBD", CXmlMarkup::AnsiToUtf8("a\xFF"));
}
