#pragma once
// Writes a stream into one file and, when storage stops, may move the file to its final name.

#include "Public/CErrorCode.h"

#include <kolt/Kolt.h>

#include <cstdint>
#include <string>

namespace Vexmira
{

class CStorageStream : public CBaseErrorCode
{
public:
    CStorageStream() = default;
    ~CStorageStream();
    CStorageStream(const CStorageStream&) = delete;
    CStorageStream& operator=(const CStorageStream&) = delete;

    // A new file (an existing one is emptied); (3, 0, 17) when it cannot be opened.
    bool StartStorage(const std::string& strPath);
    // Throws CStorageException when the file cannot be written.
    void InputData(const uint8_t* pData, uint32_t uiLength);
    // Closes the file; a non-empty final name other than the open path replaces any file there.
    // Throws CStorageException when the rename fails.
    bool StopStorage(const std::string& strFinalName);
    bool IsOpen() const { return m_iFile != -1; }
    const std::string& GetPath() const { return m_strPath; }
    uint32_t GetWrittenBytes() const { return m_uiWritten; }

protected:
    bool OpenFile(const std::string& strPath, uint32_t uiFlags, const char* pszCaller);
    void CloseFile();

    KOLT_FILE m_iFile = -1;
    std::string m_strPath;
    uint32_t m_uiWritten = 0;
};

} // namespace Vexmira
