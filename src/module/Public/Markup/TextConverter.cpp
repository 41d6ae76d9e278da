/*
 * Turns text from one named encoding into another, or measures the result. Names are looked up in
 * a table to get code pages, and the pair of code pages picks the route. The internal UTF-32 form
 * is encoded and decoded character by character with MarkupText, UTF-16 paired with another code
 * page goes straight to CodePageConverter, and two byte encodings meet in a temporary UTF-16
 * buffer. Convert is built to be called twice, first without a buffer and then with one, because
 * m_nToCount carries the measured size into the second call as its capacity.
 */
#include "TextConverter.h"

#include "CodePageConverter.h"
#include "MarkupText.h"

#include <cstring>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Vexmira
{

namespace
{

// A lookup lower-cases the wanted name first, so a row with a capital letter would not be found.
// Matching is otherwise exact, down to spaces and punctuation, hence separate rows for spellings
// such as "utf8" and "utf-8".
struct EncodingName
{
    // Has to outlive the map built from the table, whose keys point at this text instead of
    // copying it; string literals do.
    const char* pName;
    int32_t nCodePage;
};

// Encoding names (lower case) and their code pages.
const EncodingName s_arrEncodingNames[] = {
    {"cp154", 154},
    {"pt154", 154},
    {"ptcp154", 154},
    {"csptcp154", 154},
    {"cyrillic-asian", 154},
    {"cp437", 437},
    {"cspc8", 437},
    {"ibm437", 437},
    {"codepage437", 437},
    {"cspc8codepage437", 437},
    {"asmo-708", 708},
    {"dos-720", 720},
    {"cp737", 737},
    {"ibm737", 737},
    {"cp500", 775},
    {"cp775", 775},
    {"ibm775", 775},
    {"csibm500", 775},
    {"ebcdic-cp-be", 775},
    {"ebcdic-cp-ch", 775},
    {"cspc775baltic", 775},
    {"cp850", 850},
    {"ibm850", 850},
    {"cspc850multilingual", 850},
    {"cp852", 852},
    {"ibm852", 852},
    {"cspcp852", 852},
    {"cp853", 853},
    {"cp855", 855},
    {"ibm855", 855},
    {"csibm855", 855},
    {"cp857", 857},
    {"ibm857", 857},
    {"csibm857", 857},
    {"cp858", 858},
    {"cp00858", 858},
    {"ibm00858", 858},
    {"ccsid00858", 858},
    {"pc-multilingual-850+euro", 858},
    {"cp860", 860},
    {"ibm860", 860},
    {"csibm860", 860},
    {"cp-is", 861},
    {"cp861", 861},
    {"ibm861", 861},
    {"csibm861", 861},
    {"cp862", 862},
    {"ibm862", 862},
    {"dos-862", 862},
    {"cspc862latinhebrew", 862},
    {"cp863", 863},
    {"ibm863", 863},
    {"csibm863", 863},
    {"cp864", 864},
    {"ibm864", 864},
    {"csibm864", 864},
    {"cp865", 865},
    {"ibm865", 865},
    {"csibm865", 865},
    {"cp866", 866},
    {"ibm866", 866},
    {"csibm866", 866},
    {"cp-gr", 869},
    {"cp869", 869},
    {"ibm869", 869},
    {"csibm869", 869},
    {"cp874", 874},
    {"dos-874", 874},
    {"tis-620", 874},
    {"iso-8859-11", 874},
    {"windows-874", 874},
    {"sjis", 932},
    {"cp932", 932},
    {"ms932", 932},
    {"x-sjis", 932},
    {"sjis-ms", 932},
    {"ms_kanji", 932},
    {"sjis-win", 932},
    {"shift-jis", 932},
    {"shift_jis", 932},
    {"sjis-open", 932},
    {"csshiftjis", 932},
    {"shifft_jis", 932},
    {"x-ms-cp932", 932},
    {"windows-31j", 932},
    {"windows-932", 932},
    {"cswindows31j", 932},
    {"shifft_jis-ms", 932},
    {"gbk", 936},
    {"cn-gb", 936},
    {"cp936", 936},
    {"ms936", 936},
    {"gb2312", 936},
    {"chinese", 936},
    {"csgb2312", 936},
    {"gb231280", 936},
    {"gb2312-80", 936},
    {"iso-ir-58", 936},
    {"csgb231280", 936},
    {"gb_2312-80", 936},
    {"windows-936", 936},
    {"csiso58gb231280", 936},
    {"uhc", 949},
    {"cp949", 949},
    {"korean", 949},
    {"ksc5601", 949},
    {"ks-c5601", 949},
    {"ksc_5601", 949},
    {"ks-c-5601", 949},
    {"ks_c_5601", 949},
    {"iso-ir-149", 949},
    {"csksc56011987", 949},
    {"ks_c_5601-1987", 949},
    {"ks_c_5601-1989", 949},
    {"ks_c_5601_1987", 949},
    {"big5", 950},
    {"cp950", 950},
    {"csbig5", 950},
    {"cn-big5", 950},
    {"x-x-big5", 950},
    {"big5-hkscs", 950},
    {"cp1125", 1125},
    {"cp1133", 1133},
    {"ibm-cp1133", 1133},
    {"ucs-2", 1200},
    {"utf16", 1200},
    {"cp1200", 1200},
    {"utf-16", 1200},
    {"ucs-2le", 1200},
    {"unicode", 1200},
    {"utf16le", 1200},
    {"utf-16le", 1200},
    {"cp1201", 1201},
    {"ucs-2be", 1201},
    {"utf16be", 1201},
    {"utf-16be", 1201},
    {"unicodefffe", 1201},
    {"ms-ee", 1250},
    {"cp1250", 1250},
    {"x-cp1250", 1250},
    {"windows-1250", 1250},
    {"cp1251", 1251},
    {"ms-cyrl", 1251},
    {"x-cp1251", 1251},
    {"windows-1251", 1251},
    {"cp1252", 1252},
    {"x-ansi", 1252},
    {"ms-ansi", 1252},
    {"windows-1252", 1252},
    {"cp1253", 1253},
    {"ms-greek", 1253},
    {"windows-1253", 1253},
    {"cp1254", 1254},
    {"ms-turk", 1254},
    {"windows-1254", 1254},
    {"cp1255", 1255},
    {"ms-hebr", 1255},
    {"windows-1255", 1255},
    {"cp1256", 1256},
    {"cp1256 ", 1256},
    {"ms-arab", 1256},
    {"windows-1256", 1256},
    {"cp1257", 1257},
    {"winbaltrim", 1257},
    {"windows-1257", 1257},
    {"cp1258", 1258},
    {"windows-1258", 1258},
    {"johab", 1361},
    {"cp1361", 1361},
    {"mac", 10000},
    {"macintosh", 10000},
    {"csmacintosh", 10000},
    {"x-mac-japanese", 10001},
    {"x-mac-chinesetrad", 10002},
    {"x-mac-korean", 10003},
    {"x-mac-arabic", 10004},
    {"x-mac-hebrew", 10005},
    {"x-mac-greek", 10006},
    {"x-mac-cyrillic", 10007},
    {"x-mac-chinesesimp", 10008},
    {"x-mac-romanian", 10010},
    {"x-mac-ukrainian", 10017},
    {"x-mac-thai", 10021},
    {"x-mac-ce", 10029},
    {"x-mac-icelandic", 10079},
    {"x-mac-turkish", 10081},
    {"x-mac-croatian", 10082},
    {"utf32", 12000},
    {"utf-32", 12000},
    {"cp12000", 12000},
    {"utf32le", 12000},
    {"utf-32le", 12000},
    {"cp12001", 12001},
    {"utf32be", 12001},
    {"utf-32be", 12001},
    {"x-chinese-cns", 20000},
    {"x-chinese_cns", 20000},
    {"x-cp20001", 20001},
    {"x-chinese-eten", 20002},
    {"x_chinese-eten", 20002},
    {"x-cp20003", 20003},
    {"x-cp20004", 20004},
    {"x-cp20005", 20005},
    {"x-ia5", 20105},
    {"x-ia5-german", 20106},
    {"x-ia5-swedish", 20107},
    {"x-ia5-norwegian", 20108},
    {"us", 20127},
    {"ascii", 20127},
    {"cp367", 20127},
    {"ibm367", 20127},
    {"csascii", 20127},
    {"iso-ir-6", 20127},
    {"us-ascii", 20127},
    {"iso646-us", 20127},
    {"iso-ir-6us", 20127},
    {"ansi_x3.4-1968", 20127},
    {"ansi_x3.4-1986", 20127},
    {"iso_646.irv:1991", 20127},
    {"x-cp20261", 20261},
    {"x-cp20269", 20269},
    {"koi", 20866},
    {"koi8", 20866},
    {"koi8r", 20866},
    {"koi8-r", 20866},
    {"cskoi8r", 20866},
    {"euc-jp", 20932},
    {"cseucpkdfmtjapanese", 20932},
    {"extended_unix_code_packed_format_for_japanese", 20932},
    {"x-cp20936", 20936},
    {"x-cp20949", 20949},
    {"koi8-u", 21866},
    {"koi8-ru", 21866},
    {"l1", 28591},
    {"cp819", 28591},
    {"ibm819", 28591},
    {"latin1", 28591},
    {"iso8859-1", 28591},
    {"iso-8859-1", 28591},
    {"iso-ir-100", 28591},
    {"iso_8859-1", 28591},
    {"csisolatin1", 28591},
    {"iso_8859-1:1987", 28591},
    {"l2", 28592},
    {"latin2", 28592},
    {"iso8859-2", 28592},
    {"iso-8859-2", 28592},
    {"iso-ir-101", 28592},
    {"iso_8859-2", 28592},
    {"csisolatin2", 28592},
    {"iso_8859-2:1987", 28592},
    {"l3", 28593},
    {"latin3", 28593},
    {"iso8859-3", 28593},
    {"iso-8859-3", 28593},
    {"iso-ir-109", 28593},
    {"iso_8859-3", 28593},
    {"csisolatin3", 28593},
    {"iso_8859-3:1988", 28593},
    {"l4", 28594},
    {"latin4", 28594},
    {"iso8859-4", 28594},
    {"iso-8859-4", 28594},
    {"iso-ir-110", 28594},
    {"iso_8859-4", 28594},
    {"csisolatin4", 28594},
    {"iso_8859-4:1988", 28594},
    {"cyrillic", 28595},
    {"iso8859-5", 28595},
    {"iso-8859-5", 28595},
    {"iso-ir-144", 28595},
    {"iso_8859-5", 28595},
    {"csisolatin5", 28595},
    {"iso_8859-5:1988", 28595},
    {"csisolatincyrillic", 28595},
    {"arabic", 28596},
    {"ecma-114", 28596},
    {"iso8859-6", 28596},
    {"iso-8859-6", 28596},
    {"iso-ir-127", 28596},
    {"iso_8859-6", 28596},
    {"iso_8859-6:1987", 28596},
    {"csisolatinarabic", 28596},
    {"greek", 28597},
    {"greek8", 28597},
    {"ecma-118", 28597},
    {"elot_928", 28597},
    {"iso8859-7", 28597},
    {"iso-8859-7", 28597},
    {"iso-ir-126", 28597},
    {"iso_8859-7", 28597},
    {"csisolatingreek", 28597},
    {"iso_8859-7:1987", 28597},
    {"hebrew", 28598},
    {"visual", 28598},
    {"iso8859-8", 28598},
    {"iso-8859-8", 28598},
    {"iso-ir-138", 28598},
    {"iso_8859-8", 28598},
    {"iso_8859-8:1988", 28598},
    {"csisolatinhebrew", 28598},
    {"l5", 28599},
    {"latin5", 28599},
    {"iso8859-9", 28599},
    {"iso-8859-9", 28599},
    {"iso-ir-148", 28599},
    {"iso_8859-9", 28599},
    {"iso_8859-9:1989", 28599},
    {"iso8859-13", 28603},
    {"iso-8859-13", 28603},
    {"l9", 28605},
    {"latin9", 28605},
    {"latin-9", 28605},
    {"iso8859-15", 28605},
    {"iso-8859-15", 28605},
    {"iso_8859-15", 28605},
    {"x-europa", 29001},
    {"logical", 38598},
    {"iso8859-8-i", 38598},
    {"iso-8859-8-i", 38598},
    {"iso-2022-jp", 50220},
    {"cp50221", 50221},
    {"ms50221", 50221},
    {"csiso2022jp", 50221},
    {"_iso-2022-jp", 50221},
    {"iso2022-jp-ms", 50221},
    {"windows-50221", 50221},
    {"iso-2022-jp-ms", 50221},
    {"_iso-2022-jp$sio", 50222},
    {"iso2022-kr", 50225},
    {"csiso2022kr", 50225},
    {"iso-2022-kr", 50225},
    {"x-cp50227", 50227},
    {"x-euc", 51932},
    {"cp51932", 51932},
    {"ms51932", 51932},
    {"x-euc-jp", 51932},
    {"windows-51932", 51932},
    {"euc-cn", 51936},
    {"x-euc-cn", 51936},
    {"euc-kr", 51949},
    {"cseuckr", 51949},
    {"hz-gb-2312", 52936},
    {"gb18030", 54936},
    {"iso-4873:1986", 54936},
    {"x-iscii-de", 57002},
    {"x-iscii-be", 57003},
    {"x-iscii-ta", 57004},
    {"x-iscii-te", 57005},
    {"x-iscii-as", 57006},
    {"x-iscii-or", 57007},
    {"x-iscii-ka", 57008},
    {"x-iscii-ma", 57009},
    {"x-iscii-gu", 57010},
    {"x-iscii-pa", 57011},
    {"utf-7", 65000},
    {"csunicode11utf7", 65000},
    {"unicode-1-1-utf-7", 65000},
    {"x-unicode-2-0-utf-7", 65000},
    {"utf8", 65001},
    {"utf-8", 65001},
    {"cp65001", 65001},
    {"unicode-1-1-utf-8", 65001},
    {"unicode-2-0-utf-8", 65001},
    {"x-unicode-2-0-utf-8", 65001},
};

const std::unordered_map<std::string_view, int32_t>& EncodingNameMap()
{
    // Built on the first call and then kept. The language runs this initialisation once even when
    // several threads arrive together.
    static const std::unordered_map<std::string_view, int32_t> s_map = []
    {
        std::unordered_map<std::string_view, int32_t> map;
        // emplace leaves an existing key alone, so if two rows had the same name the earlier one
        // would win.
        for (const EncodingName& entry : s_arrEncodingNames)
            map.emplace(entry.pName, entry.nCodePage);
        return map;
    }();
    return s_map;
}

// Replaces the -1 of an unknown name by CP_SYSTEM, so Convert goes on with a code page in that
// case. The 0 of an empty name passes through unchanged.
int32_t ResolveCodePage(const std::string& strEncoding)
{
    const int32_t nCodePage = TextConverter::CodePageOfEncoding(strEncoding.c_str());
    return nCodePage == -1 ? CodePageConverter::CP_SYSTEM : nCodePage;
}

// The internal UTF-32 form is accepted here without asking CodePageConverter, because Convert
// handles it with MarkupText.
bool IsSupportedCodePage(int32_t nCodePage)
{
    return nCodePage == CodePageConverter::CP_UTF32_INTERNAL || CodePageConverter::IsSupported(nCodePage);
}

} // namespace

// The source is kept as a pointer, so its memory must stay valid until the last Convert call. The
// length counts source units, not bytes: three UTF-16 units are passed as 3, not 6. A negative
// length becomes 0, and null names become empty ones because a std::string must not be built from
// null.
TextConverter::TextConverter(const char* pToEncoding, const char* pFromEncoding, const void* pFrom,
                             int32_t nFromLength)
    : m_strToEncoding(pToEncoding ? pToEncoding : ""), m_strFromEncoding(pFromEncoding ? pFromEncoding : ""),
      m_pFrom(pFrom), m_nFromLength(nFromLength < 0 ? 0 : nFromLength)
{
}

// Tests for the internal form first, then searches the table with a lower-cased copy:
// "Windows-1251" is looked up as "windows-1251" and yields 1251.
int32_t TextConverter::CodePageOfEncoding(const char* pEncoding)
{
    if (!pEncoding || !*pEncoding)
        return 0;
    // Case matters here: "UTF-32" and "UTF-32LE" select the internal form, whereas "utf-32" falls
    // through to the table and yields 12000. The test has to come before the lower-casing, which
    // would erase that difference.
    if (std::strncmp(pEncoding, "UTF-32", 6) == 0)
        return CodePageConverter::CP_UTF32_INTERNAL;
    const size_t nLength = std::strlen(pEncoding);
    // Keeps the copy within szLower; a name of 100 bytes or more counts as unknown.
    if (nLength >= 100)
        return -1;
    char szLower[100];
    for (size_t i = 0; i < nLength; ++i)
    {
        const char c = pEncoding[i];
        // Changes only A to Z, so unlike tolower the result does not depend on the locale.
        szLower[i] = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    const auto& map = EncodingNameMap();
    // szLower has no terminating zero, so the view needs the explicit length.
    const auto it = map.find(std::string_view(szLower, nLength));
    return it == map.end() ? -1 : it->second;
}

// True only when both names are known, both code pages are supported and the two differ. "latin1"
// against "ISO-8859-1" gives false, since both are 28591 and there is nothing to convert.
bool TextConverter::CanConvert(const char* pEncodingA, const char* pEncodingB)
{
    int32_t nA = CodePageOfEncoding(pEncodingA);
    int32_t nB = CodePageOfEncoding(pEncodingB);
    if (nA == -1 || nB == -1)
        return false;
    // A code page the converter does not know is treated like an unknown name: loaded and
    // written unchanged rather than emptied.
    if (!IsSupportedCodePage(nA) || !IsSupportedCodePage(nB))
        return false;
    // Two named encodings compare directly; the active code page matters only when a name was
    // empty.
    if (nA && nB)
        return nA != nB;
    // An empty name stands for the active code page. With 1252 active, "" against "windows-1252"
    // compares 1252 with 1252 and gives false.
    if (!nA)
        nA = CodePageConverter::GetActiveCodePage();
    if (!nB)
        nB = CodePageConverter::GetActiveCodePage();
    return nA != nB;
}

// Matches the pointer types Convert writes through: uint16_t for UTF-16, uint32_t for the internal
// form and char for the rest. "utf-16be" (1201) therefore gives 1, because its output is counted
// in bytes.
int32_t TextConverter::UnitSizeOfEncoding(const char* pEncoding)
{
    switch (CodePageOfEncoding(pEncoding))
    {
    case CodePageConverter::CP_UTF16:
        return 2;
    case CodePageConverter::CP_UTF32_INTERNAL:
        return 4;
    default:
        return 1;
    }
}

// Describes the text itself, not how Convert counts it. "utf-16be" gives 2 here but 1 from
// UnitSizeOfEncoding, and "utf-32" gives 4 here but 1 there, so the two are not interchangeable
// when sizing a buffer.
int32_t TextConverter::CodeUnitBytesOfEncoding(const char* pEncoding)
{
    switch (CodePageOfEncoding(pEncoding))
    {
    case CodePageConverter::CP_UTF16:
    case 1201:
        return 2;
    case 12000:
    case 12001:
    case CodePageConverter::CP_UTF32_INTERNAL:
        return 4;
    default:
        return 1;
    }
}

// m_nToCount is the capacity on entry, when a buffer is given, and the count of units on return.
// So call without a buffer first, allocate that many units, then call again with the buffer. It
// starts at 0, which leaves no room if a buffer is passed before measuring or setting it. A
// filling call overwrites it too, so set it again before reusing the object with a larger buffer.
int32_t TextConverter::Convert(void* pTo, const char* pToEncoding)
{
    // The new name stays in the object, so a measuring call that passes a name also fixes the
    // target for a following call that passes none.
    if (pToEncoding)
        m_strToEncoding = pToEncoding;
    const int32_t nToCodePage = ResolveCodePage(m_strToEncoding);
    const int32_t nFromCodePage = ResolveCodePage(m_strFromEncoding);
    // Cleared on each call so that an earlier failure is not taken for this call's result.
    m_bFailed = false;
    // The loops below test pTo before comparing with the capacity, so the 0 of a measuring call
    // does not stop them.
    const int32_t nCapacity = pTo ? m_nToCount : 0;
    int32_t nProduced = 0;

    if (nFromCodePage == CodePageConverter::CP_UTF32_INTERNAL)
    {
        const uint32_t* pSource = static_cast<const uint32_t*>(m_pFrom);
        for (int32_t i = 0; i < m_nFromLength; ++i)
        {
            const int32_t nCode = static_cast<int32_t>(pSource[i]);
            // Starts at 0 for each character because the encoder adds to the count it is given, as
            // it does with nProduced.
            int32_t nNeeded = 0;
            if (nToCodePage == CodePageConverter::CP_UTF8)
            {
                // Encoding without a buffer only sizes the character, so one that does not fit is
                // left out whole. With capacity 5 and 3 bytes written, U+20AC needs 3 more; 3 + 3
                // exceeds 5 and the loop ends with a count of 3.
                MarkupText::EncodeCharUtf8(nCode, nullptr, nNeeded);
                if (pTo && nProduced + nNeeded > nCapacity)
                    break;
                // pTo is still null in a measuring call, so the same line then only advances
                // nProduced.
                MarkupText::EncodeCharUtf8(nCode, static_cast<char*>(pTo), nProduced);
            }
            else if (nToCodePage == CodePageConverter::CP_UTF16)
            {
                // The same check in 16-bit units keeps surrogate pairs together: U+1F600 needs 2,
                // so it is not started when one unit is left.
                MarkupText::EncodeCharUtf16(nCode, nullptr, nNeeded);
                if (pTo && nProduced + nNeeded > nCapacity)
                    break;
                MarkupText::EncodeCharUtf16(nCode, static_cast<uint16_t*>(pTo), nProduced);
            }
            else
                break;
        }
    }
    else if (nFromCodePage == CodePageConverter::CP_UTF16)
    {
        // m_nFromLength counts 16-bit units here. Only the internal UTF-32 target is decoded in a
        // loop; other targets go to FromUtf16 in one step, without a temporary buffer.
        const uint16_t* pSource = static_cast<const uint16_t*>(m_pFrom);
        if (nToCodePage == CodePageConverter::CP_UTF32_INTERNAL)
        {
            const uint16_t* pCursor = pSource;
            const uint16_t* pEnd = pSource + m_nFromLength;
            // The loop has no step of its own and relies on DecodeCharUtf16 to move pCursor
            // forward, even when it returns -1.
            while (pCursor < pEnd)
            {
                int32_t nCode = MarkupText::DecodeCharUtf16(pCursor, pEnd);
                // Units that cannot be decoded come out as '?', and m_bFailed stays false on this
                // route.
                if (nCode == -1)
                    nCode = '?';
                if (pTo)
                {
                    // Each code point fills one element, so comparing the index is enough. The
                    // pair D83D DE00 takes two source units but one element, so the count can be
                    // lower than m_nFromLength.
                    if (nProduced >= nCapacity)
                        break;
                    static_cast<uint32_t*>(pTo)[nProduced] = static_cast<uint32_t>(nCode);
                }
                ++nProduced;
            }
        }
        else
            nProduced = CodePageConverter::FromUtf16(nToCodePage, pSource, m_nFromLength,
                                                     static_cast<char*>(pTo), nCapacity, &m_bFailed);
    }
    else if (nToCodePage == CodePageConverter::CP_UTF16)
        nProduced =
            CodePageConverter::ToUtf16(nFromCodePage, static_cast<const char*>(m_pFrom), m_nFromLength,
                                       static_cast<uint16_t*>(pTo), nCapacity, &m_bFailed);
    else if (nToCodePage != CodePageConverter::CP_UTF32_INTERNAL)
    {
        // Two byte encodings meet in UTF-16. For the single byte E9 from "latin1" to "utf-8",
        // nUnits is 1, the second call stores 00E9, and FromUtf16 turns that into C3 A9, so
        // nProduced is 2.
        const char* pSource = static_cast<const char*>(m_pFrom);
        // This call only sizes the buffer, so it gets no failure flag; the converting call below
        // reports instead.
        const int32_t nUnits =
            CodePageConverter::ToUtf16(nFromCodePage, pSource, m_nFromLength, nullptr, 0, nullptr);
        // The spare element keeps the vector from being empty when nUnits is 0, since data() of an
        // empty vector may be null and a null target means measuring. The capacity passed on is
        // still nUnits.
        std::vector<uint16_t> vecUtf16(static_cast<size_t>(nUnits) + 1);
        const int32_t nConverted = CodePageConverter::ToUtf16(nFromCodePage, pSource, m_nFromLength,
                                                              vecUtf16.data(), nUnits, &m_bFailed);
        // Reads nConverted units, the number the second call reported, rather than the measured
        // size.
        nProduced = CodePageConverter::FromUtf16(nToCodePage, vecUtf16.data(), nConverted,
                                                 static_cast<char*>(pTo), nCapacity, &m_bFailed);
    }
    else if (nFromCodePage == CodePageConverter::CP_UTF8)
    {
        // UTF-8 is decoded straight to code points, without the UTF-16 step: the bytes E2 82 AC
        // give one element, 20AC. As in the UTF-16 loop, the decoder has to advance pCursor, also
        // on a bad sequence.
        const char* pCursor = static_cast<const char*>(m_pFrom);
        const char* pEnd = pCursor + m_nFromLength;
        while (pCursor < pEnd)
        {
            int32_t nCode = MarkupText::DecodeCharUtf8(pCursor, pEnd);
            // Has to be replaced before the cast below, which would store -1 as FFFFFFFF.
            if (nCode == -1)
                nCode = '?';
            if (pTo)
            {
                // Checked only with a buffer, so a measuring call counts through to the end of the
                // source.
                if (nProduced >= nCapacity)
                    break;
                static_cast<uint32_t*>(pTo)[nProduced] = static_cast<uint32_t>(nCode);
            }
            ++nProduced;
        }
    }
    // Set by measuring and filling calls alike; the next filling call takes it as its capacity.
    m_nToCount = nProduced;
    return nProduced;
}

} // namespace Vexmira
