/*
 * Converts text between numbered code pages and host-order UTF-16 by means of iconv. A page number
 * is first mapped to an iconv name, then a descriptor is opened for that one call, and a shared
 * loop pushes the whole input through it into a growing string. Each direction gives the loop its
 * own way of replacing input that iconv rejects. The result reaches the caller's buffer only if it
 * fits whole. The one state kept between calls is a mutex-guarded record of which names iconv can
 * open.
 */
#include "CodePageConverter.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#include <iconv.h>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace Vexmira
{

namespace
{

// Several page numbers may share one iconv name, as 28598 and 38598 do, but a number should appear
// once because the lookup stops at its first match.
struct CodePageName
{
    int32_t nCodePage;
    const char* pIconvName;
};

// Code pages of the encoding-name table that iconv can serve; the rest are not converted.
const CodePageName s_arrIconvNames[] = {
    {154, "PT154"},         {437, "CP437"},          {708, "ASMO-708"},      {737, "CP737"},
    {775, "CP775"},         {850, "CP850"},          {852, "CP852"},         {855, "CP855"},
    {857, "CP857"},         {858, "CP858"},          {860, "CP860"},         {861, "CP861"},
    {862, "CP862"},         {863, "CP863"},          {864, "CP864"},         {865, "CP865"},
    {866, "CP866"},         {869, "CP869"},          {874, "CP874"},         {932, "CP932"},
    {936, "GBK"},           {949, "CP949"},          {950, "BIG5"},          {1125, "CP1125"},
    {1133, "CP1133"},       {1201, "UTF-16BE"},      {1250, "CP1250"},       {1251, "CP1251"},
    {1252, "CP1252"},       {1253, "CP1253"},        {1254, "CP1254"},       {1255, "CP1255"},
    {1256, "CP1256"},       {1257, "CP1257"},        {1258, "CP1258"},       {1361, "JOHAB"},
    {10000, "MACINTOSH"},   {10007, "MAC-CYRILLIC"}, {10017, "MAC-UK"},      {10029, "MAC-CENTRALEUROPE"},
    {10079, "MAC-IS"},      {12000, "UTF-32LE"},     {12001, "UTF-32BE"},    {20127, "US-ASCII"},
    {20866, "KOI8-R"},      {20932, "EUC-JP"},       {20936, "EUC-CN"},      {20949, "EUC-KR"},
    {21866, "KOI8-U"},      {28591, "ISO-8859-1"},   {28592, "ISO-8859-2"},  {28593, "ISO-8859-3"},
    {28594, "ISO-8859-4"},  {28595, "ISO-8859-5"},   {28596, "ISO-8859-6"},  {28597, "ISO-8859-7"},
    {28598, "ISO-8859-8"},  {28599, "ISO-8859-9"},   {28603, "ISO-8859-13"}, {28605, "ISO-8859-15"},
    {38598, "ISO-8859-8"},  {50220, "ISO-2022-JP"},  {50221, "ISO-2022-JP"}, {50222, "ISO-2022-JP"},
    {50225, "ISO-2022-KR"}, {50227, "ISO-2022-CN"},  {51932, "EUC-JP"},      {51936, "EUC-CN"},
    {51949, "EUC-KR"},      {54936, "GB18030"},      {65000, "UTF-7"},       {65001, "UTF-8"},
};

// The byte order is spelled out because callers exchange uint16_t units in host order; with a
// plain "UTF-16" target, iconv may put a byte order mark in front of the output.
const char* Utf16HostName()
{
    return std::endian::native == std::endian::little ? "UTF-16LE" : "UTF-16BE";
}

// Returns a pointer to a static string, or null for a page that has no entry, which the callers
// treat as not convertible.
const char* IconvName(int32_t nCodePage)
{
    // This must come first, so that the page it resolves to still passes through the checks below.
    if (nCodePage == CodePageConverter::CP_SYSTEM)
        nCodePage = CodePageConverter::GetActiveCodePage();
    if (nCodePage == CodePageConverter::CP_UTF16)
        return Utf16HostName();
    for (const CodePageName& entry : s_arrIconvNames)
    {
        if (entry.nCodePage == nCodePage)
            return entry.pIconvName;
    }
    return nullptr;
}

// Owns one iconv descriptor and closes it on every return path. Copying is deleted because two
// owners would close the same descriptor twice.
class IconvHandle
{
public:
    IconvHandle(const char* pTo, const char* pFrom) : m_cd(iconv_open(pTo, pFrom)) {}
    ~IconvHandle()
    {
        if (IsValid())
            iconv_close(m_cd);
    }
    IconvHandle(const IconvHandle&) = delete;
    IconvHandle& operator=(const IconvHandle&) = delete;
    // iconv_open reports failure as -1 cast to the handle type, not as null.
    bool IsValid() const { return m_cd != reinterpret_cast<iconv_t>(-1); }
    iconv_t Get() const { return m_cd; }

private:
    iconv_t m_cd;
};

// Runs iconv over the whole input. On a sequence it cannot take, fnSubstitute appends a
// replacement and says how many input bytes to skip.
template <typename Substitute>
bool RunIconv(iconv_t cd, const char* pIn, size_t nIn, std::string& strOut, bool& bSubstituted,
              Substitute fnSubstitute)
{
    strOut.clear();
    // Room for the whole output of most texts in one step; bigger ones go in several.
    std::vector<char> vecChunk(std::min<size_t>(65536, nIn * 4 + 64));
    // iconv's signature wants a non-const pointer, though it only moves the cursor and does not
    // write to the input.
    char* pInCursor = const_cast<char*>(pIn);
    size_t nInLeft = nIn;
    while (nInLeft)
    {
        char* pOut = vecChunk.data();
        size_t nOutLeft = vecChunk.size();
        const size_t nResult = iconv(cd, &pInCursor, &nInLeft, &pOut, &nOutLeft);
        // Saved at once, since the append below may allocate and change errno.
        const int nError = errno;
        // Output written before an error is valid and must be kept: iconv stops at the bad
        // sequence with everything before it already converted.
        strOut.append(vecChunk.data(), static_cast<size_t>(pOut - vecChunk.data()));
        if (nResult != static_cast<size_t>(-1))
        {
            // A positive count means iconv replaced something on its own.
            if (nResult > 0)
                bSubstituted = true;
            continue;
        }
        // The chunk is full but already saved, so the next round carries on from the moved input
        // cursor with an empty chunk.
        if (nError == E2BIG)
            continue;
        // EILSEQ is a sequence that is invalid or has no counterpart in the target, EINVAL one cut
        // off at the end of the input. Both can be substituted; other errors end the conversion.
        if (nError != EILSEQ && nError != EINVAL)
            return false;
        bSubstituted = true;
        // The skip must be at least 1 and at most nInLeft: zero would repeat the same error
        // forever, and more would wrap the unsigned count.
        const size_t nSkip = fnSubstitute(pInCursor, nInLeft, strOut);
        pInCursor += nSkip;
        nInLeft -= nSkip;
    }
    // Return a stateful target to its initial shift state.
    for (;;)
    {
        char* pOut = vecChunk.data();
        size_t nOutLeft = vecChunk.size();
        // Null input asks iconv for the closing shift sequence. ISO-2022-JP text that ends in
        // Japanese characters, for example, needs an escape back to ASCII.
        const size_t nResult = iconv(cd, nullptr, nullptr, &pOut, &nOutLeft);
        const int nError = errno;
        strOut.append(vecChunk.data(), static_cast<size_t>(pOut - vecChunk.data()));
        if (nResult == static_cast<size_t>(-1) && nError == E2BIG)
            continue;
        return true;
    }
}

} // namespace

// The system page is fixed as UTF-8, whatever the process locale.
int32_t CodePageConverter::GetActiveCodePage()
{
    return CP_UTF8;
}

bool CodePageConverter::IsSupported(int32_t nCodePage)
{
    const char* pName = IconvName(nCodePage);
    if (!pName)
        return false;
    // iconv either has a converter or not for the life of the process: ask once per name.
    static std::mutex s_mutex;
    static std::map<std::string, bool> s_mapSupported;
    // Held across iconv_open as well, so two threads cannot probe the same name at once.
    std::lock_guard<std::mutex> lock(s_mutex);
    const auto it = s_mapSupported.find(pName);
    if (it != s_mapSupported.end())
        return it->second;
    IconvHandle cd(Utf16HostName(), pName);
    s_mapSupported.emplace(pName, cd.IsValid());
    return cd.IsValid();
}

// nSourceLength counts bytes, while nCapacity and the result count 16-bit units. With capacity 0
// nothing is copied and the needed size is returned: the three UTF-8 bytes of "Aé" give 2.
// Capacity 1 then returns 0, with no partial copy.
int32_t CodePageConverter::ToUtf16(int32_t nCodePage, const char* pSource, int32_t nSourceLength,
                                   uint16_t* pTarget, int32_t nCapacity, bool* pbSubstituted)
{
    const char* pName = IconvName(nCodePage);
    if (!pName || nSourceLength <= 0)
        return 0;
    IconvHandle cd(Utf16HostName(), pName);
    if (!cd.IsValid())
        return 0;
    bool bSubstituted = false;
    std::string strOut;
    const bool bOk = RunIconv(cd.Get(), pSource, static_cast<size_t>(nSourceLength), strOut, bSubstituted,
                              [](const char*, size_t, std::string& strTarget) -> size_t
                              {
                                  const uint16_t nReplacement = 0xFFFD;
                                  strTarget.append(reinterpret_cast<const char*>(&nReplacement), 2);
                                  // Skipping a single byte lets decoding resume as early as
                                  // possible. A UTF-8 text cut off after E2 82 therefore ends in
                                  // two replacement characters, one for each byte.
                                  return 1;
                              });
    if (!bOk)
        return 0;
    // The flag is only ever raised, so the caller must clear it first; it is also set when merely
    // measuring.
    if (pbSubstituted && bSubstituted)
        *pbSubstituted = true;
    const int32_t nUnits = static_cast<int32_t>(strOut.size() / 2);
    if (!nCapacity)
        return nUnits;
    if (nUnits > nCapacity)
        return 0;
    std::memcpy(pTarget, strOut.data(), static_cast<size_t>(nUnits) * 2);
    return nUnits;
}

// Mirrors ToUtf16 with the units swapped: nSourceLength counts 16-bit units, nCapacity and the
// result count bytes. No terminator is added.
int32_t CodePageConverter::FromUtf16(int32_t nCodePage, const uint16_t* pSource, int32_t nSourceLength,
                                     char* pTarget, int32_t nCapacity, bool* pbSubstituted)
{
    const char* pName = IconvName(nCodePage);
    if (!pName || nSourceLength <= 0)
        return 0;
    IconvHandle cd(pName, Utf16HostName());
    if (!cd.IsValid())
        return 0;
    bool bSubstituted = false;
    std::string strOut;
    const bool bOk = RunIconv(cd.Get(), reinterpret_cast<const char*>(pSource),
                              static_cast<size_t>(nSourceLength) * 2, strOut, bSubstituted,
                              [&cd](const char* pAt, size_t nLeft, std::string& strTarget) -> size_t
                              {
                                  // The default character goes through the same descriptor, so a
                                  // stateful target gets the shift sequences it needs.
                                  uint16_t nQuestion = '?';
                                  char* pQuestion = reinterpret_cast<char*>(&nQuestion);
                                  size_t nQuestionLeft = 2;
                                  char szOut[16];
                                  char* pOut = szOut;
                                  size_t nOutLeft = sizeof(szOut);
                                  // The advance of pOut shows how much was written, including any
                                  // shift sequence before the question mark.
                                  iconv(cd.Get(), &pQuestion, &nQuestionLeft, &pOut, &nOutLeft);
                                  strTarget.append(szOut, static_cast<size_t>(pOut - szOut));
                                  if (nLeft < 2)
                                      return nLeft;
                                  uint16_t nUnit;
                                  std::memcpy(&nUnit, pAt, 2);
                                  // Skip a whole surrogate pair, else one unit.
                                  if (nUnit >= 0xD800 && nUnit <= 0xDBFF && nLeft >= 4)
                                  {
                                      uint16_t nNext;
                                      std::memcpy(&nNext, pAt + 2, 2);
                                      // The pair D83D DE00 sent to CP1252 becomes one question
                                      // mark, not two. A lone D83D before "A" skips 2 bytes, so
                                      // the "A" survives.
                                      if (nNext >= 0xDC00 && nNext <= 0xDFFF)
                                          return 4;
                                  }
                                  return 2;
                              });
    if (!bOk)
        return 0;
    if (pbSubstituted && bSubstituted)
        *pbSubstituted = true;
    const int32_t nBytes = static_cast<int32_t>(strOut.size());
    if (!nCapacity)
        return nBytes;
    if (nBytes > nCapacity)
        return 0;
    std::memcpy(pTarget, strOut.data(), static_cast<size_t>(nBytes));
    return nBytes;
}

} // namespace Vexmira
