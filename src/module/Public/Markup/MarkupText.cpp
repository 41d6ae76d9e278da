/*
 * Turns plain strings into markup text and back, and converts between UTF-8 and UTF-16. Unescaping
 * copies the runs between ampersands and resolves references through a table, which is loaded into
 * two hash maps on the first lookup that needs them. The codecs share one convention: a decoder
 * advances the caller's cursor and returns the code or -1, and an encoder adds to a running count
 * and writes only when given a buffer. The string converters and the UTF-8 check are loops over
 * these one-character steps. Apart from the maps, which stay unchanged once built, no state is
 * kept between calls.
 */
#include "MarkupText.h"

#include "MarkupByteClass.h"

#include <cstring>
#include <string_view>
#include <unordered_map>

namespace Vexmira
{

namespace
{

// One table row. No row may have the code 0, because the lookup returns 0 for an unknown name.
struct NamedReference
{
    const char* pName;
    int32_t nCode;
};

// The character entity references of HTML 4.01 plus apos, each under its own spelling. Where two
// names differ only in case, the capitalised one comes first: it is what a reference in a case of its
// own (&AMP;, &EACUTE;) falls back to.
const NamedReference s_arrNamedReferences[] = {
    {"Aacute", 0x00C1},   {"aacute", 0x00E1},  {"Acirc", 0x00C2},   {"acirc", 0x00E2},   {"acute", 0x00B4},
    {"AElig", 0x00C6},    {"aelig", 0x00E6},   {"Agrave", 0x00C0},  {"agrave", 0x00E0},  {"alefsym", 0x2135},
    {"Alpha", 0x0391},    {"alpha", 0x03B1},   {"amp", 0x0026},     {"and", 0x2227},     {"ang", 0x2220},
    {"apos", 0x0027},     {"Aring", 0x00C5},   {"aring", 0x00E5},   {"asymp", 0x2248},   {"Atilde", 0x00C3},
    {"atilde", 0x00E3},   {"Auml", 0x00C4},    {"auml", 0x00E4},    {"bdquo", 0x201E},   {"Beta", 0x0392},
    {"beta", 0x03B2},     {"brvbar", 0x00A6},  {"bull", 0x2022},    {"cap", 0x2229},     {"Ccedil", 0x00C7},
    {"ccedil", 0x00E7},   {"cedil", 0x00B8},   {"cent", 0x00A2},    {"Chi", 0x03A7},     {"chi", 0x03C7},
    {"circ", 0x02C6},     {"clubs", 0x2663},   {"cong", 0x2245},    {"copy", 0x00A9},    {"crarr", 0x21B5},
    {"cup", 0x222A},      {"curren", 0x00A4},  {"Dagger", 0x2021},  {"dagger", 0x2020},  {"dArr", 0x21D3},
    {"darr", 0x2193},     {"deg", 0x00B0},     {"Delta", 0x0394},   {"delta", 0x03B4},   {"diams", 0x2666},
    {"divide", 0x00F7},   {"Eacute", 0x00C9},  {"eacute", 0x00E9},  {"Ecirc", 0x00CA},   {"ecirc", 0x00EA},
    {"Egrave", 0x00C8},   {"egrave", 0x00E8},  {"empty", 0x2205},   {"emsp", 0x2003},    {"ensp", 0x2002},
    {"Epsilon", 0x0395},  {"epsilon", 0x03B5}, {"equiv", 0x2261},   {"Eta", 0x0397},     {"eta", 0x03B7},
    {"ETH", 0x00D0},      {"eth", 0x00F0},     {"Euml", 0x00CB},    {"euml", 0x00EB},    {"euro", 0x20AC},
    {"exist", 0x2203},    {"fnof", 0x0192},    {"forall", 0x2200},  {"frac12", 0x00BD},  {"frac14", 0x00BC},
    {"frac34", 0x00BE},   {"frasl", 0x2044},   {"Gamma", 0x0393},   {"gamma", 0x03B3},   {"ge", 0x2265},
    {"gt", 0x003E},       {"hArr", 0x21D4},    {"harr", 0x2194},    {"hearts", 0x2665},  {"hellip", 0x2026},
    {"Iacute", 0x00CD},   {"iacute", 0x00ED},  {"Icirc", 0x00CE},   {"icirc", 0x00EE},   {"iexcl", 0x00A1},
    {"Igrave", 0x00CC},   {"igrave", 0x00EC},  {"image", 0x2111},   {"infin", 0x221E},   {"int", 0x222B},
    {"Iota", 0x0399},     {"iota", 0x03B9},    {"iquest", 0x00BF},  {"isin", 0x2208},    {"Iuml", 0x00CF},
    {"iuml", 0x00EF},     {"Kappa", 0x039A},   {"kappa", 0x03BA},   {"Lambda", 0x039B},  {"lambda", 0x03BB},
    {"lang", 0x2329},     {"laquo", 0x00AB},   {"lArr", 0x21D0},    {"larr", 0x2190},    {"lceil", 0x2308},
    {"ldquo", 0x201C},    {"le", 0x2264},      {"lfloor", 0x230A},  {"lowast", 0x2217},  {"loz", 0x25CA},
    {"lrm", 0x200E},      {"lsaquo", 0x2039},  {"lsquo", 0x2018},   {"lt", 0x003C},      {"macr", 0x00AF},
    {"mdash", 0x2014},    {"micro", 0x00B5},   {"middot", 0x00B7},  {"minus", 0x2212},   {"Mu", 0x039C},
    {"mu", 0x03BC},       {"nabla", 0x2207},   {"nbsp", 0x00A0},    {"ndash", 0x2013},   {"ne", 0x2260},
    {"ni", 0x220B},       {"not", 0x00AC},     {"notin", 0x2209},   {"nsub", 0x2284},    {"Ntilde", 0x00D1},
    {"ntilde", 0x00F1},   {"Nu", 0x039D},      {"nu", 0x03BD},      {"Oacute", 0x00D3},  {"oacute", 0x00F3},
    {"Ocirc", 0x00D4},    {"ocirc", 0x00F4},   {"OElig", 0x0152},   {"oelig", 0x0153},   {"Ograve", 0x00D2},
    {"ograve", 0x00F2},   {"oline", 0x203E},   {"Omega", 0x03A9},   {"omega", 0x03C9},   {"Omicron", 0x039F},
    {"omicron", 0x03BF},  {"oplus", 0x2295},   {"or", 0x2228},      {"ordf", 0x00AA},    {"ordm", 0x00BA},
    {"Oslash", 0x00D8},   {"oslash", 0x00F8},  {"Otilde", 0x00D5},  {"otilde", 0x00F5},  {"otimes", 0x2297},
    {"Ouml", 0x00D6},     {"ouml", 0x00F6},    {"para", 0x00B6},    {"part", 0x2202},    {"permil", 0x2030},
    {"perp", 0x22A5},     {"Phi", 0x03A6},     {"phi", 0x03C6},     {"Pi", 0x03A0},      {"pi", 0x03C0},
    {"piv", 0x03D6},      {"plusmn", 0x00B1},  {"pound", 0x00A3},   {"Prime", 0x2033},   {"prime", 0x2032},
    {"prod", 0x220F},     {"prop", 0x221D},    {"Psi", 0x03A8},     {"psi", 0x03C8},     {"quot", 0x0022},
    {"radic", 0x221A},    {"rang", 0x232A},    {"raquo", 0x00BB},   {"rArr", 0x21D2},    {"rarr", 0x2192},
    {"rceil", 0x2309},    {"rdquo", 0x201D},   {"real", 0x211C},    {"reg", 0x00AE},     {"rfloor", 0x230B},
    {"Rho", 0x03A1},      {"rho", 0x03C1},     {"rlm", 0x200F},     {"rsaquo", 0x203A},  {"rsquo", 0x2019},
    {"sbquo", 0x201A},    {"Scaron", 0x0160},  {"scaron", 0x0161},  {"sdot", 0x22C5},    {"sect", 0x00A7},
    {"shy", 0x00AD},      {"Sigma", 0x03A3},   {"sigma", 0x03C3},   {"sigmaf", 0x03C2},  {"sim", 0x223C},
    {"spades", 0x2660},   {"sub", 0x2282},     {"sube", 0x2286},    {"sum", 0x2211},     {"sup", 0x2283},
    {"sup1", 0x00B9},     {"sup2", 0x00B2},    {"sup3", 0x00B3},    {"supe", 0x2287},    {"szlig", 0x00DF},
    {"Tau", 0x03A4},      {"tau", 0x03C4},     {"there4", 0x2234},  {"Theta", 0x0398},   {"theta", 0x03B8},
    {"thetasym", 0x03D1}, {"thinsp", 0x2009},  {"THORN", 0x00DE},   {"thorn", 0x00FE},   {"tilde", 0x02DC},
    {"times", 0x00D7},    {"trade", 0x2122},   {"Uacute", 0x00DA},  {"uacute", 0x00FA},  {"uArr", 0x21D1},
    {"uarr", 0x2191},     {"Ucirc", 0x00DB},   {"ucirc", 0x00FB},   {"Ugrave", 0x00D9},  {"ugrave", 0x00F9},
    {"uml", 0x00A8},      {"upsih", 0x03D2},   {"Upsilon", 0x03A5}, {"upsilon", 0x03C5}, {"Uuml", 0x00DC},
    {"uuml", 0x00FC},     {"weierp", 0x2118},  {"Xi", 0x039E},      {"xi", 0x03BE},      {"Yacute", 0x00DD},
    {"yacute", 0x00FD},   {"yen", 0x00A5},     {"Yuml", 0x0178},    {"yuml", 0x00FF},    {"Zeta", 0x0396},
    {"zeta", 0x03B6},     {"zwj", 0x200D},     {"zwnj", 0x200C},
};

using MarkupByteClass::FoldAscii;

// Builds the key for the caseless map. Table names and looked-up names must go through this same
// folding, or they would not meet in the map.
std::string FoldedName(std::string_view strName)
{
    std::string strFolded(strName);
    for (char& c : strFolded)
        c = static_cast<char>(FoldAscii(static_cast<unsigned char>(c)));
    return strFolded;
}

// A name as written decodes to its own character; one that matches no name exactly is looked up
// without regard to case.
int32_t LookupNamedReference(std::string_view strName)
{
    // The references markup itself needs come first, without hashing.
    if (strName == "amp")
        return '&';
    if (strName == "lt")
        return '<';
    if (strName == "gt")
        return '>';
    if (strName == "quot")
        return '"';
    if (strName == "apos")
        return '\'';
    using Map = std::unordered_map<std::string, int32_t>;
    // A function-local static, so the maps are built once, on the first name that is not one of
    // the five above, and C++ makes that initialisation safe between threads.
    static const std::pair<Map, Map> s_maps = []
    {
        std::pair<Map, Map> maps;
        for (const NamedReference& ref : s_arrNamedReferences)
        {
            maps.first.emplace(ref.pName, ref.nCode);
            // With "Eacute" listed before "eacute", the folded key "eacute" holds 0x00C9, so
            // &EACUTE; decodes to the capital letter while &eacute; is still found in the exact
            // map as 0x00E9.
            maps.second.emplace(FoldedName(ref.pName), ref.nCode); // emplace keeps the first
        }
        return maps;
    }();
    const std::string strExact(strName);
    auto it = s_maps.first.find(strExact);
    if (it != s_maps.first.end())
        return it->second;
    it = s_maps.second.find(FoldedName(strName));
    // The result 0 means unknown; the caller then leaves the reference in the text as it was
    // written.
    return it == s_maps.second.end() ? 0 : it->second;
}

// Tells whether a byte may follow the '&'. '#' is let in here so that numeric references pass the
// same test as names, and bytes from 0x80 up are accepted undecoded, as parts of UTF-8 characters.
bool IsReferenceStart(unsigned char c)
{
    return c == '#' || c == ':' || c == '_' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c >= 0x80;
}

bool IsReferenceByte(unsigned char c)
{
    return c == '-' || c == '.' || (c >= '0' && c <= '9') || IsReferenceStart(c);
}

// Length of a reference "&...;" at pText, 0 when pText does not start one.
size_t ReferenceLength(const char* pText)
{
    const unsigned char* p = reinterpret_cast<const unsigned char*>(pText);
    // The second byte is read only after the first proved to be '&', so a text ending in '&' is
    // read no further than its zero byte.
    if (p[0] != '&' || !IsReferenceStart(p[1]))
        return 0;
    // Starts behind the '&' and the tested first byte. The zero byte is no reference byte, so the
    // loop stops at the end of the text. For "&lt;" it stops at n = 3 and the result is 4. Only
    // the form is checked, not whether the name is known.
    size_t n = 2;
    while (IsReferenceByte(p[n]))
        ++n;
    return p[n] == ';' ? n + 1 : 0;
}

} // namespace

// Replaces markup characters by references in one pass over a zero-terminated text; a null text
// gives an empty string. Flag 0x100 also escapes both kinds of quotes, and flag 0x08 leaves
// anything that already has the form of a reference as it is.
std::string MarkupText::EscapeText(const char* pText, int32_t nFlags)
{
    std::string strOut;
    if (!pText)
        return strOut;
    const size_t nLength = std::strlen(pText);
    // Only a guess at the growth, to save reallocations; the string still grows when more is
    // needed.
    strOut.reserve(nLength + nLength / 10 + 7);
    const bool bQuotes = (nFlags & 0x100) != 0;
    const bool bKeepRefs = (nFlags & 0x08) != 0;
    for (size_t i = 0; i < nLength; ++i)
    {
        const char c = pText[i];
        switch (c)
        {
        case '<':
            strOut += "&lt;";
            break;
        case '>':
            strOut += "&gt;";
            break;
        case '&':
            if (bKeepRefs)
            {
                if (const size_t nRef = ReferenceLength(pText + i))
                {
                    strOut.append(pText + i, nRef);
                    // The loop's own ++i adds the last step. Copying "&lt;" from i = 5 sets i to
                    // 8, and the next round starts at 9. The break leaves the switch, so the '&'
                    // is not escaped as well.
                    i += nRef - 1;
                    break;
                }
            }
            strOut += "&amp;";
            break;
        case '"':
            if (bQuotes)
                strOut += "&quot;";
            else
                strOut += c;
            break;
        case '\'':
            if (bQuotes)
                strOut += "&apos;";
            else
                strOut += c;
            break;
        default:
            strOut += c;
            break;
        }
    }
    return strOut;
}

// A null text gives an empty string whatever the length. A length of 0 or more is taken as it is,
// so the text then needs no zero byte.
std::string MarkupText::UnescapeText(const char* pText, int32_t nLength, int32_t nFlags)
{
    std::string strOut;
    if (pText)
        AppendUnescaped(strOut, pText, nLength < 0 ? std::strlen(pText) : static_cast<size_t>(nLength),
                        nFlags);
    return strOut;
}

// Alternates between copying a run up to the next '&' and trying to read a reference there. In
// "a&lt;b" it copies "a", reads the name "lt", appends '<' and goes on at "b". Reads stay below
// nSpan, and strOut keeps what it already held.
void MarkupText::AppendUnescaped(std::string& strOut, const char* pText, size_t nSpan, int32_t /*nFlags*/)
{
    strOut.reserve(strOut.size() + nSpan);
    const unsigned char* p = reinterpret_cast<const unsigned char*>(pText);
    size_t i = 0;
    while (i < nSpan)
    {
        // Plain runs are copied in one piece.
        const void* pAmp = std::memchr(p + i, '&', nSpan - i);
        const size_t nAmp = pAmp ? static_cast<size_t>(static_cast<const unsigned char*>(pAmp) - p) : nSpan;
        strOut.append(pText + i, nAmp - i);
        i = nAmp;
        if (i >= nSpan)
            break;
        size_t j = i + 1;
        // Takes at most nine bytes as the name. That covers the longest table name, "thetasym",
        // and keeps numbers within int32_t: '#' with eight decimal digits, or "#x" with seven hex
        // digits, which is at most 0x0FFFFFFF.
        while (j - i - 1 < 9 && j < nSpan && p[j] != ';' && p[j] < 0x80)
            ++j;
        const std::string_view strName(pText + i + 1, j - i - 1);
        int32_t nCode = 0;
        // Without a ';' right after the name nCode stays 0, and the '&' is treated as plain text.
        if (j < nSpan && p[j] == ';')
        {
            if (!strName.empty() && strName[0] == '#')
            {
                const bool bHex = strName.size() >= 2 && (strName[1] == 'x' || strName[1] == 'X');
                for (size_t k = bHex ? 2 : 1; k < strName.size(); ++k)
                {
                    const unsigned char c = FoldAscii(static_cast<unsigned char>(strName[k]));
                    int32_t nDigit;
                    if (c >= '0' && c <= '9')
                        nDigit = c - '0';
                    else if (bHex && c >= 'a' && c <= 'f')
                        nDigit = c - 'a' + 10;
                    else
                        break;
                    // For "#x41" the code goes from 0 to 4 and then to 4 * 16 + 1 = 65, the letter
                    // A. Digits end at the first byte that is not one in the chosen base.
                    nCode = nCode * (bHex ? 16 : 10) + nDigit;
                }
            }
            else
                nCode = LookupNamedReference(strName);
        }
        if (nCode)
        {
            char szUtf8[4];
            int32_t nCount = 0;
            EncodeCharUtf8(nCode, szUtf8, nCount);
            strOut.append(szUtf8, static_cast<size_t>(nCount));
            // Goes on behind the ';'. The decoded character is not scanned again, so "&amp;lt;"
            // becomes "&lt;" and not "<".
            i = j + 1;
        }
        else
            strOut += static_cast<char>(p[i++]);
    }
}

// Wraps the text in a CDATA section; a null text gives an empty section.
std::string MarkupText::EncodeCdataSection(const char* pText)
{
    std::string strOut = "<![CDATA[";
    if (pText)
    {
        const std::string_view strText(pText);
        size_t nFrom = 0;
        for (;;)
        {
            const size_t nFound = strText.find("]]>", nFrom);
            if (nFound == std::string_view::npos)
                break;
            // Split the terminator over two sections so it reads back unchanged.
            strOut.append(strText.substr(nFrom, nFound - nFrom));
            // The first section takes the "]]" and the next one the ">", so "a]]>b" becomes
            // "<![CDATA[a]]]]><![CDATA[>b]]>". No section then holds the full terminator before
            // its own end.
            strOut += "]]]]><![CDATA[>";
            nFrom = nFound + 3;
        }
        strOut.append(strText.substr(nFrom));
    }
    strOut += "]]>";
    return strOut;
}

// Reads one character, or returns -1 for a malformed one. The first byte is read before any test
// against pEnd, so the caller must make sure that there is one.
int32_t MarkupText::DecodeCharUtf8(const char*& pCursor, const char* pEnd)
{
    const unsigned char cLead = static_cast<unsigned char>(*pCursor++);
    if (cLead < 0x80)
        return cLead;
    int32_t nExtra;
    int32_t nCode;
    // The bits below the top two of the lead byte tell how many bytes follow; the rest of the lead
    // byte gives the highest bits of the code.
    if (!(cLead & 0x20))
    {
        nExtra = 1;
        nCode = cLead & 0x1F;
    }
    else if (!(cLead & 0x10))
    {
        nExtra = 2;
        nCode = cLead & 0x0F;
    }
    else if (!(cLead & 0x08))
    {
        nExtra = 3;
        nCode = cLead & 0x07;
    }
    else
        return -1;
    while (nExtra--)
    {
        if (pEnd && pCursor >= pEnd)
            return -1;
        const unsigned char c = static_cast<unsigned char>(*pCursor);
        // The byte that breaks the sequence is not consumed, so the next call reads it as a
        // character of its own. This also keeps the cursor from passing a terminating zero.
        if (!(c & 0x80))
            return -1;
        ++pCursor;
        // Each further byte adds six bits: E2 82 AC gives 2, then 2 * 64 + 2 = 130, then 130 * 64
        // + 44 = 0x20AC.
        nCode = nCode * 64 + (c & 0x3F);
    }
    return nCode;
}

void MarkupText::EncodeCharUtf8(int32_t nCode, char* pBuffer, int32_t& nCount)
{
    // Unsigned, so that a negative code falls into the last branch instead of passing as ASCII.
    const uint32_t v = static_cast<uint32_t>(nCode);
    char* p = pBuffer ? pBuffer + nCount : nullptr;
    if (v <= 0x7F)
    {
        if (p)
            p[0] = static_cast<char>(v);
        nCount += 1;
    }
    else if (v <= 0x7FF)
    {
        if (p)
        {
            p[0] = static_cast<char>(0xC0 | (v >> 6));
            p[1] = static_cast<char>(0x80 | (v & 0x3F));
        }
        nCount += 2;
    }
    else if (v <= 0xFFFF)
    {
        if (p)
        {
            // The lead byte holds the length mark and the top bits, the others six bits each:
            // 0x20AC is written as E2 82 AC.
            p[0] = static_cast<char>(0xE0 | (v >> 12));
            p[1] = static_cast<char>(0x80 | ((v >> 6) & 0x3F));
            p[2] = static_cast<char>(0x80 | (v & 0x3F));
        }
        nCount += 3;
    }
    else
    {
        if (p)
        {
            p[0] = static_cast<char>(0xF0 | ((v >> 18) & 0x07));
            p[1] = static_cast<char>(0x80 | ((v >> 12) & 0x3F));
            p[2] = static_cast<char>(0x80 | ((v >> 6) & 0x3F));
            p[3] = static_cast<char>(0x80 | (v & 0x3F));
        }
        nCount += 4;
    }
}

int32_t MarkupText::DecodeCharUtf16(const uint16_t*& pCursor, const uint16_t* pEnd)
{
    const int32_t nUnit = *pCursor++;
    if (nUnit < 0xD800 || nUnit > 0xDFFF)
        return nUnit;
    // A surrogate with nothing after it is an error. The zero unit is left unread, so a caller's
    // loop still sees the end of the text.
    if ((pEnd && pCursor >= pEnd) || !*pCursor)
        return -1;
    const int32_t nNext = *pCursor++;
    // Each unit of a pair carries ten bits above 0x10000: D83D DE00 gives (0x3D << 10 | 0x200) +
    // 0x10000 = 0x1F600.
    return (((nUnit & 0x3FF) << 10) | (nNext & 0x3FF)) + 0x10000;
}

void MarkupText::EncodeCharUtf16(int32_t nCode, uint16_t* pBuffer, int32_t& nCount)
{
    const uint32_t v = static_cast<uint32_t>(nCode);
    if (v > 0xFFFF)
    {
        if (pBuffer)
        {
            // The reverse of the decoder: 0x1F600 - 0x10000 = 0xF600, whose upper bits 0x3D give
            // D83D. The low unit needs no subtraction, because 0x10000 leaves the low ten bits
            // alone.
            pBuffer[nCount] = static_cast<uint16_t>(0xD800 | (((v - 0x10000) >> 10) & 0x3FF));
            pBuffer[nCount + 1] = static_cast<uint16_t>(0xDC00 | (v & 0x3FF));
        }
        nCount += 2;
    }
    else
    {
        if (pBuffer)
            pBuffer[nCount] = static_cast<uint16_t>(v);
        nCount += 1;
    }
}

// Checks the text up to nLength or its first zero byte, whichever comes first. A negative length
// counts as 0 here, so the result is then true. Both output pointers may be null.
bool MarkupText::DetectUtf8(const char* pText, int32_t nLength, int32_t* pnNonAscii, bool* pbErrorAtEnd)
{
    if (pnNonAscii)
        *pnNonAscii = 0;
    if (pbErrorAtEnd)
        *pbErrorAtEnd = false;
    const char* p = pText;
    const char* pEnd = pText + (nLength < 0 ? 0 : nLength);
    while (p < pEnd && *p)
    {
        if (static_cast<unsigned char>(*p) < 0x80)
        {
            ++p;
            continue;
        }
        // Counts characters rather than bytes, including the one that turns out to be malformed.
        if (pnNonAscii)
            ++*pnNonAscii;
        if (DecodeCharUtf8(p, pEnd) == -1)
        {
            // Tells a sequence cut off by the end of the buffer from one broken in the middle: E2
            // 82 at the end sets it, E2 followed by 'A' does not.
            if (pbErrorAtEnd)
                *pbErrorAtEnd = p >= pEnd;
            return false;
        }
    }
    return true;
}

int32_t MarkupText::Utf16ToUtf8(const uint16_t* pText, char* pBuffer, int32_t nBufferSize)
{
    int32_t nCount = 0;
    const uint16_t* p = pText;
    while (*p)
    {
        int32_t nCode = DecodeCharUtf16(p, nullptr);
        if (nCode == -1)
            nCode = '?';
        if (pBuffer)
        {
            // Measures the character first, so that a full buffer ends the output between
            // characters and not inside one.
            int32_t nNeeded = 0;
            EncodeCharUtf8(nCode, nullptr, nNeeded);
            if (nCount + nNeeded > nBufferSize)
                break;
        }
        EncodeCharUtf8(nCode, pBuffer, nCount);
    }
    // The terminator is written only if a byte is left over, and it is not counted. A buffer
    // filled exactly stays without one, so callers must go by the returned count.
    if (pBuffer && nCount < nBufferSize)
        pBuffer[nCount] = '\0';
    return nCount;
}

// Meant for two calls: one without a buffer to learn the number of units, then one with a buffer
// of that size. The buffer's size is not passed in, so nothing is checked here.
int32_t MarkupText::Utf8ToUtf16(uint16_t* pBuffer, const char* pText, int32_t nLength)
{
    const char* p = pText;
    const char* pEnd = pText + (nLength < 0 ? 0 : nLength);
    int32_t nCount = 0;
    while (p < pEnd)
    {
        if (!*p)
        {
            // Only a zero byte inside nLength gets a terminating unit, which needs one place more
            // than the count returned without a buffer. The zero is not part of either result.
            if (pBuffer)
                pBuffer[nCount] = 0;
            break;
        }
        int32_t nCode = DecodeCharUtf8(p, pEnd);
        if (nCode == -1)
            nCode = '?';
        EncodeCharUtf16(nCode, pBuffer, nCount);
    }
    return pBuffer ? static_cast<int32_t>(p - pText) : nCount;
}

} // namespace Vexmira
