#pragma once
// A stream writer that can resume a file: it appends only from the first packet newer than the last
// packet already stored, so a download that starts again stores nothing twice.

#include "CStorageStream.h"

namespace Vexmira
{

class CStorageStreamEx : public CStorageStream
{
public:
    CStorageStreamEx() = default;
    ~CStorageStreamEx();

    bool StartStorage(const std::string& strPath, bool bAppend);
    bool StopStorage(const std::string& strFinalName);
    // The number of bytes written; throws CStorageException when the file cannot be written.
    uint32_t InputData(const uint8_t* pData, uint32_t uiLength);
    uint32_t GetLastStamp() const { return m_uiLastStamp; }
    bool IsResuming() const { return m_iParsix != -1; }

private:
    void CloseAnalyser();

    int32_t m_iParsix = -1;
    uint32_t m_uiLastStamp = 0;
    bool m_bHasLast = false;
};

} // namespace Vexmira
