#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace Vexmira
{

// The state of one read or one write of a markup file: signature, encoding, unit size and the
// result elements of each step.
class MarkupFile
{
public:
    explicit MarkupFile(int32_t nFlags);
    ~MarkupFile();
    MarkupFile(const MarkupFile&) = delete;
    MarkupFile& operator=(const MarkupFile&) = delete;

    // Opens for reading or writing (by the flags) and handles the signature.
    bool Open(const std::string& strPath);
    bool ReadText(std::string& strDoc);
    bool WriteText(const std::string& strDoc);
    void Close();

    int32_t m_nFlags;
    int32_t m_nOpFileByteLength = 0;
    int32_t m_nFileByteLength = 0;
    int32_t m_nFileByteOffset = 0;
    int32_t m_nFileCharUnitSize = 1;
    int32_t m_nOpFileTextLength = 0;
    std::string m_strIOResult;
    std::string m_strEncoding;

private:
    void AddFileError(int nError);
    // Reads the rest of the file into pBuffer (m_nOpFileByteLength bytes); zero units of
    // nNullUnitBytes bytes removed, big-endian UTF-16 swapped.
    bool RawRead(char* pBuffer, int32_t nNullUnitBytes);
    // Converts pSource (nUnits source units) into UTF-8 text.
    void ConvertToUtf8(const char* pFromEncoding, const void* pSource, int32_t nUnits, std::string& strDoc);

    FILE* m_pFile = nullptr;
};

} // namespace Vexmira
