/*
 * Reads a markup file into UTF-8 text, or writes UTF-8 text to a file in another encoding. Open
 * comes first: it settles the signature, unit size and byte offset, which ReadText or WriteText
 * then work from, and Close ends the stream. Reading goes through RawRead, which drops zero units
 * and puts UTF-16 into machine order, and then through ConvertToUtf8 unless the bytes can be taken
 * as they are. Steps report into m_strIOResult, which Open, ReadText and WriteText clear at their
 * start, so a caller has to collect it between calls.
 */
#include "MarkupFile.h"

#include "CXmlMarkup.h"
#include "MarkupText.h"
#include "Public/FileAccess/FileAccess.h"
#include "TextConverter.h"

#include <bit>
#include <cerrno>
#include <climits>
#include <cstring>
#include <unistd.h>
#include <vector>

namespace Vexmira
{

namespace
{

// Links the byte order mark at the start of a file to the encoding name, document flag and unit
// size it implies; Open uses it both to recognise and to write a mark.
struct Signature
{
    const char* pBytes;
    int32_t nLength;
    const char* pEncoding;
    int32_t nDocFlag;
    int32_t nUnitSize;
};

const Signature s_arrSignatures[] = {
    {"\xEF\xBB\xBF", 3, "UTF-8", CXmlMarkup::XDF_UTF8_BOM, 1},
    {"\xFF\xFE", 2, "UTF-16LE", CXmlMarkup::XDF_UTF16LE, 2},
    {"\xFE\xFF", 2, "UTF-16BE", CXmlMarkup::XDF_UTF16BE, 2},
};

constexpr int32_t SIGNATURE_FLAGS =
    CXmlMarkup::XDF_UTF8_BOM | CXmlMarkup::XDF_UTF16LE | CXmlMarkup::XDF_UTF16BE;
constexpr int32_t UTF16_FLAGS = CXmlMarkup::XDF_UTF16LE | CXmlMarkup::XDF_UTF16BE;

// Whether 16-bit units of the file differ in byte order from this machine's.
bool NeedsSwap(int32_t nFlags)
{
    // Takes one UTF-16 flag as set: without XDF_UTF16BE the file counts as little-endian. On a
    // little-endian machine that gives true for UTF-16BE and false for UTF-16LE.
    const bool bFileBigEndian = (nFlags & CXmlMarkup::XDF_UTF16BE) != 0;
    return bFileBigEndian == (std::endian::native == std::endian::little);
}

void SwapUnits(char* pBytes, int32_t nUnits)
{
    for (int32_t i = 0; i < nUnits; ++i)
        std::swap(pBytes[2 * i], pBytes[2 * i + 1]);
}

std::string SystemMessage(int nError)
{
    char szBuffer[256];
    // This relies on the GNU strerror_r, which returns the text and may leave szBuffer unused, so
    // only the returned pointer is read.
    const char* pMessage = strerror_r(nError, szBuffer, sizeof(szBuffer));
    std::string strMessage = pMessage ? pMessage : "";
    const size_t nLineEnd = strMessage.find_first_of("\r\n");
    if (nLineEnd != std::string::npos)
        strMessage.resize(nLineEnd);
    // A text that would not fit the 100-byte buffer is left out.
    if (strMessage.size() >= 100)
        strMessage.clear();
    return strMessage;
}

} // namespace

MarkupFile::MarkupFile(int32_t nFlags) : m_nFlags(nFlags) {}

// Closes a stream left open, as when Open fails after the file was opened. An fclose failure goes
// unreported here, so a writer should call Close to learn of it.
MarkupFile::~MarkupFile()
{
    if (m_pFile)
        std::fclose(m_pFile);
}

void MarkupFile::AddFileError(int nError)
{
    CXmlMarkup::AddResult(m_strIOResult, "file_error", SystemMessage(nError).c_str(),
                          CXmlMarkup::RB_MSG | CXmlMarkup::RB_N, nError);
}

bool MarkupFile::Open(const std::string& strPath)
{
    m_strIOResult.clear();
    const bool bRead = (m_nFlags & CXmlMarkup::XDF_READING) != 0;
    if (bRead)
    {
        // A FIFO or device put in a document's place would block the reader for good.
        const int fd = OpenRegularFile(strPath);
        // The stream owns the descriptor once fdopen succeeds, so it is closed by hand only when
        // fdopen fails.
        m_pFile = fd >= 0 ? ::fdopen(fd, "rb") : nullptr;
        if (fd >= 0 && !m_pFile)
            ::close(fd);
    }
    else
        m_pFile = std::fopen(strPath.c_str(), "wb");
    if (!m_pFile)
    {
        AddFileError(errno);
        return false;
    }
    m_nFileCharUnitSize = 1;
    bool bSignature = false;
    if (bRead)
    {
        long nLength = -1;
        if (std::fseek(m_pFile, 0, SEEK_END) == 0)
            nLength = std::ftell(m_pFile);
        if (nLength < 0 || std::fseek(m_pFile, 0, SEEK_SET) != 0)
        {
            AddFileError(errno);
            return false;
        }
        // Offsets are 32-bit: a larger file is refused rather than cut.
        if (nLength > INT32_MAX / 2)
        {
            AddFileError(EFBIG);
            return false;
        }
        m_nFileByteLength = static_cast<int32_t>(nLength);
        m_nFileByteOffset = 0;
        // When reading, the file decides: signature flags passed in give way to what its first
        // bytes show.
        m_nFlags &= ~SIGNATURE_FLAGS;
        std::string strHead(static_cast<size_t>(std::min<int32_t>(1024, m_nFileByteLength)), '\0');
        if (!strHead.empty() && std::fread(strHead.data(), 1, strHead.size(), m_pFile) != strHead.size())
        {
            // A short read without a stream error, such as a file that shrank after it was
            // measured, sets no errno, so EIO is reported.
            AddFileError(std::ferror(m_pFile) ? errno : EIO);
            return false;
        }
        for (const Signature& signature : s_arrSignatures)
        {
            if (static_cast<int32_t>(strHead.size()) >= signature.nLength &&
                std::memcmp(strHead.data(), signature.pBytes, static_cast<size_t>(signature.nLength)) == 0)
            {
                m_nFlags |= signature.nDocFlag;
                m_strEncoding = signature.pEncoding;
                m_nFileCharUnitSize = signature.nUnitSize;
                m_nFileByteOffset = signature.nLength;
                bSignature = true;
                break;
            }
        }
        if (!bSignature)
        {
            // Left empty when no declared encoding is found and the text does not start with '<';
            // ReadText then tests the bytes for UTF-8.
            m_strEncoding = CXmlMarkup::GetDeclaredEncoding(strHead);
            if (m_strEncoding.empty() && !strHead.empty() && strHead[0] == '<')
                m_strEncoding = "UTF-8";
        }
        // Reading the head moved the position by up to 1,024 bytes; go back to the first byte
        // after the signature, or to 0 without one.
        if (std::fseek(m_pFile, m_nFileByteOffset, SEEK_SET) != 0)
        {
            AddFileError(errno);
            return false;
        }
    }
    else
    {
        for (const Signature& signature : s_arrSignatures)
        {
            if (m_nFlags & signature.nDocFlag)
            {
                if (std::fwrite(signature.pBytes, 1, static_cast<size_t>(signature.nLength), m_pFile) !=
                    static_cast<size_t>(signature.nLength))
                {
                    AddFileError(errno);
                    return false;
                }
                m_strEncoding = signature.pEncoding;
                m_nFileCharUnitSize = signature.nUnitSize;
                m_nFileByteOffset = signature.nLength;
                bSignature = true;
                break;
            }
        }
    }
    if (bSignature)
        CXmlMarkup::AddResult(m_strIOResult, "bom");
    return true;
}

// Relies on m_nOpFileByteLength being set by ReadText, and leaves in m_nOpFileTextLength the units
// that remain, counted in m_nFileCharUnitSize bytes.
bool MarkupFile::RawRead(char* pBuffer, int32_t nNullUnitBytes)
{
    if (m_nOpFileByteLength && std::fread(pBuffer, 1, static_cast<size_t>(m_nOpFileByteLength), m_pFile) !=
                                   static_cast<size_t>(m_nOpFileByteLength))
    {
        AddFileError(std::ferror(m_pFile) ? errno : EIO);
        return false;
    }
    m_nFileByteOffset += m_nOpFileByteLength;
    // An odd last byte of UTF-16 drops out here: 7 bytes make 3 units.
    m_nOpFileTextLength = m_nOpFileByteLength / m_nFileCharUnitSize;
    CXmlMarkup::AddResult(m_strIOResult, "read", m_strEncoding.c_str(),
                          CXmlMarkup::RB_ENCODING | CXmlMarkup::RB_LENGTH, m_nOpFileTextLength);

    // Zero units are dropped: the text is handled as a zero-terminated string afterwards. Wide
    // encodings are looked at in whole units, so their zero bytes survive.
    const int32_t nBytes = m_nOpFileTextLength * m_nFileCharUnitSize;
    const int32_t nUnits = nBytes / nNullUnitBytes;
    int32_t nKept = 0;
    for (int32_t i = 0; i < nUnits; ++i)
    {
        const char* pUnit = pBuffer + static_cast<ptrdiff_t>(i) * nNullUnitBytes;
        bool bZero = true;
        for (int32_t b = 0; b < nNullUnitBytes; ++b)
            bZero = bZero && !pUnit[b];
        if (bZero)
            continue;
        if (nKept != i)
            std::memmove(pBuffer + static_cast<ptrdiff_t>(nKept) * nNullUnitBytes, pUnit,
                         static_cast<size_t>(nNullUnitBytes));
        ++nKept;
    }
    if (nKept != nUnits)
    {
        // Bytes after the last whole unit move up too. With 7 bytes in 2-byte units and one zero
        // unit, 2 units and 1 byte remain, 5 bytes in all.
        const int32_t nRest = nBytes - nUnits * nNullUnitBytes;
        std::memmove(pBuffer + static_cast<ptrdiff_t>(nKept) * nNullUnitBytes,
                     pBuffer + static_cast<ptrdiff_t>(nUnits) * nNullUnitBytes, static_cast<size_t>(nRest));
        CXmlMarkup::AddResult(m_strIOResult, "nulls_removed", nullptr, CXmlMarkup::RB_COUNT, nUnits - nKept);
        m_nOpFileTextLength = (nKept * nNullUnitBytes + nRest) / m_nFileCharUnitSize;
    }
    if ((m_nFlags & UTF16_FLAGS) && NeedsSwap(m_nFlags))
    {
        SwapUnits(pBuffer, m_nOpFileTextLength);
        if (m_nFlags & CXmlMarkup::XDF_UTF16BE)
            CXmlMarkup::AddResult(m_strIOResult, "endian_swap");
    }
    return true;
}

void MarkupFile::ConvertToUtf8(const char* pFromEncoding, const void* pSource, int32_t nUnits,
                               std::string& strDoc)
{
    // The first Convert has no target and only measures; m_nToCount then gives the second one its
    // room. Reserving before the resize gets the slack of about 1 per cent in a single allocation:
    // 1,000 bytes reserve 1,011.
    TextConverter converter("UTF-8", pFromEncoding, pSource, nUnits);
    const int32_t nMeasured = converter.Convert();
    strDoc.reserve(static_cast<size_t>(nMeasured) + static_cast<size_t>(nMeasured) / 100 + 1);
    strDoc.resize(static_cast<size_t>(nMeasured));
    converter.m_nToCount = nMeasured;
    const int32_t nProduced = nMeasured ? converter.Convert(strDoc.data()) : 0;
    strDoc.resize(static_cast<size_t>(nProduced));
    CXmlMarkup::AddResult(m_strIOResult, "converted_to", "UTF-8",
                          CXmlMarkup::RB_ENCODING | CXmlMarkup::RB_LENGTH, nProduced);
    if (converter.m_bFailed)
        CXmlMarkup::AddResult(m_strIOResult, "conversion_loss");
}

bool MarkupFile::ReadText(std::string& strDoc)
{
    m_nOpFileByteLength = m_nFileByteLength - m_nFileByteOffset;
    m_strIOResult.clear();
    strDoc.clear();
    // An empty file, or one holding just a signature, is a successful read of no text. So is a
    // second call, since RawRead has moved the offset to the end.
    if (m_nOpFileByteLength <= 0)
    {
        CXmlMarkup::AddResult(m_strIOResult, "read", m_strEncoding.c_str(),
                              CXmlMarkup::RB_ENCODING | CXmlMarkup::RB_LENGTH, 0);
        return true;
    }
    // Text to convert is read into a buffer 32-bit aligned, so UTF-16 and UTF-32 units can be read in
    // place; text taken unchanged is read straight into the document.
    std::vector<uint32_t> vecBuffer;
    const auto fnBuffer = [this, &vecBuffer]()
    {
        // Rounds up and leaves at least one zero word after the text: 10 bytes get 4 words, 16
        // bytes.
        vecBuffer.assign(static_cast<size_t>(m_nOpFileByteLength) / 4 + 2, 0);
        return reinterpret_cast<char*>(vecBuffer.data());
    };

    if (m_nFlags & UTF16_FLAGS)
    {
        char* pBuffer = fnBuffer();
        if (!RawRead(pBuffer, 2))
            return false;
        // RawRead has already put the units into machine order, so the name without LE or BE is
        // passed.
        ConvertToUtf8("UTF-16", pBuffer, m_nOpFileTextLength, strDoc);
        return true;
    }
    if (!m_strEncoding.empty() && TextConverter::CanConvert("UTF-8", m_strEncoding.c_str()))
    {
        char* pBuffer = fnBuffer();
        // m_nFileCharUnitSize is 1 in this branch, so the text length is in bytes and is divided
        // below: 400 bytes of a 4-byte encoding make 100 units.
        if (!RawRead(pBuffer, TextConverter::CodeUnitBytesOfEncoding(m_strEncoding.c_str())))
            return false;
        // Units of the source: whole 16-bit or 32-bit units for the wide forms.
        const int32_t nUnits = m_nOpFileTextLength / TextConverter::UnitSizeOfEncoding(m_strEncoding.c_str());
        ConvertToUtf8(m_strEncoding.c_str(), pBuffer, nUnits, strDoc);
        return true;
    }
    const bool bDetect = m_strEncoding.empty();
    // Named before the read so that the "read" result carries an encoding; it is cleared again if
    // the bytes prove not to be UTF-8.
    if (bDetect)
        m_strEncoding = "UTF-8";
    std::string strRead;
    strRead.reserve(static_cast<size_t>(m_nOpFileByteLength) +
                    static_cast<size_t>(m_nOpFileByteLength) / 100);
    strRead.resize(static_cast<size_t>(m_nOpFileByteLength));
    if (!RawRead(strRead.data(), 1))
        return false;
    strRead.resize(static_cast<size_t>(m_nOpFileTextLength));
    if (bDetect && !MarkupText::DetectUtf8(strRead.data(), m_nOpFileTextLength, nullptr, nullptr))
    {
        // Not UTF-8: the text is taken to be in the local code page.
        m_strEncoding.clear();
        ConvertToUtf8("", strRead.data(), m_nOpFileTextLength, strDoc);
    }
    else
        strDoc.swap(strRead);
    if (bDetect)
        CXmlMarkup::AddResult(m_strIOResult, "utf8_detection");
    return true;
}

bool MarkupFile::WriteText(const std::string& strDoc)
{
    m_strIOResult.clear();
    if (m_strEncoding.empty() && !strDoc.empty())
    {
        m_strEncoding = CXmlMarkup::GetDeclaredEncoding(strDoc);
        if (m_strEncoding.empty())
            m_strEncoding = "UTF-8";
    }
    if (strDoc.empty())
    {
        CXmlMarkup::AddResult(m_strIOResult, "write", m_strEncoding.c_str(),
                              CXmlMarkup::RB_ENCODING | CXmlMarkup::RB_LENGTH, 0);
        return true;
    }
    const int32_t nDocLength = static_cast<int32_t>(strDoc.size());
    std::vector<uint32_t> vecConverted;
    // These defaults write the document as it stands, for an encoding the converter refuses;
    // fnConvert redirects them into vecConverted, which is declared outside it so that the bytes
    // live until fwrite.
    const char* pBytes = strDoc.data();
    int32_t nUnits = nDocLength;
    int32_t nUnitSize = m_nFileCharUnitSize;
    const auto fnConvert = [&](const char* pToEncoding)
    {
        TextConverter converter(pToEncoding, "UTF-8", strDoc.data(), nDocLength);
        const int32_t nMeasured = converter.Convert();
        // One 32-bit word per unit is room enough for units of 1, 2 or 4 bytes, and keeps them
        // aligned.
        vecConverted.assign(static_cast<size_t>(nMeasured) + 1, 0);
        converter.m_nToCount = nMeasured;
        nUnits = nMeasured ? converter.Convert(vecConverted.data()) : 0;
        pBytes = reinterpret_cast<const char*>(vecConverted.data());
        CXmlMarkup::AddResult(m_strIOResult, "converted_from", "UTF-8",
                              CXmlMarkup::RB_ENCODING | CXmlMarkup::RB_LENGTH, nDocLength);
        if (converter.m_bFailed)
            CXmlMarkup::AddResult(m_strIOResult, "conversion_loss");
    };
    if (m_nFlags & UTF16_FLAGS)
    {
        fnConvert("UTF-16");
        nUnitSize = 2;
    }
    else if (TextConverter::CanConvert(m_strEncoding.c_str(), "UTF-8"))
    {
        fnConvert(m_strEncoding.c_str());
        // A wide target is written with all the bytes of its units.
        nUnitSize = TextConverter::UnitSizeOfEncoding(m_strEncoding.c_str());
    }
    const size_t nByteLength = static_cast<size_t>(nUnits) * static_cast<size_t>(nUnitSize);
    std::string strSwapped;
    if ((m_nFlags & UTF16_FLAGS) && NeedsSwap(m_nFlags))
    {
        strSwapped.assign(pBytes, nByteLength);
        SwapUnits(strSwapped.data(), nUnits);
        pBytes = strSwapped.data();
        if (m_nFlags & CXmlMarkup::XDF_UTF16BE)
            CXmlMarkup::AddResult(m_strIOResult, "endian_swap");
    }
    // fwrite may only fill the stream's buffer, so a full disk can first show up in Close.
    if (std::fwrite(pBytes, 1, nByteLength, m_pFile) != nByteLength)
    {
        AddFileError(errno);
        return false;
    }
    m_nFileByteOffset += static_cast<int32_t>(nByteLength);
    m_nOpFileTextLength = nUnits;
    CXmlMarkup::AddResult(m_strIOResult, "write", m_strEncoding.c_str(),
                          CXmlMarkup::RB_ENCODING | CXmlMarkup::RB_LENGTH, nUnits);
    return true;
}

void MarkupFile::Close()
{
    if (m_pFile)
    {
        // fclose ends the stream even when it fails, so the pointer is cleared either way and the
        // destructor does not close it twice.
        if (std::fclose(m_pFile) != 0)
            AddFileError(errno);
        m_pFile = nullptr;
    }
    // The signature flags stay readable after closing. Open takes a missing XDF_READING as a write
    // and truncates the file, so the flag must be set again before this object reads another one.
    m_nFlags &= ~(CXmlMarkup::XDF_READING | CXmlMarkup::XDF_WRITING);
}

} // namespace Vexmira
