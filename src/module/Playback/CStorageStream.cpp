/*
 * Keeps one Kolt file open for writing, with -1 as the handle of a closed one. A failed open is
 * reported through the error code and the return value, while a failed write or final rename
 * throws CStorageException. Data must come between StartStorage and StopStorage; outside that span
 * InputData drops it silently.
 */
#include "CStorageStream.h"
#include "CStorageException.h"

#include "Log/LogService.h"

#include <sys/stat.h>

namespace Vexmira
{

CStorageStream::~CStorageStream()
{
    CloseFile();
}

// pszCaller names the method in the log, since the append mode of the derived class opens its file
// here too.
bool CStorageStream::OpenFile(const std::string& strPath, uint32_t uiFlags, const char* pszCaller)
{
    m_iFile = KOLT_OpenFile(strPath.c_str(), uiFlags, KOLT_ATTR_KEEP);
    if (m_iFile == -1)
    {
        SetErrorCode(ERR_MODULE_PLAYBACK, ERR_SOURCE_SELF, 17);
        VX_LOG(LOG_ERR, "[qe][%s]Filed to KOLT_OpenFile, Kolt error code: [%d].", pszCaller,
               KOLT_GetLastError());
        return false;
    }
    // Recordings are the owner's alone.
    ::fchmod(m_iFile, 0600);
    return true;
}

void CStorageStream::CloseFile()
{
    if (m_iFile != -1)
    {
        KOLT_CloseFile(m_iFile);
        m_iFile = -1;
    }
}

bool CStorageStream::StartStorage(const std::string& strPath)
{
    CloseFile();
    if (!OpenFile(strPath, KOLT_FILE_WRITE | KOLT_FILE_CREATE | KOLT_FILE_TRUNCATE,
                  "CStorageStream::StartStorage"))
        return false;
    m_strPath = strPath;
    m_uiWritten = 0;
    return true;
}

void CStorageStream::InputData(const uint8_t* pData, uint32_t uiLength)
{
    if (m_iFile == -1)
        return;
    uint32_t uiWritten = 0;
    // A short write counts as a failure, for instance 300 of 512 bytes on a full disk, and
    // m_uiWritten is then left unchanged.
    if (KOLT_WriteFile(m_iFile, pData, uiLength, &uiWritten) == -1 || uiWritten != uiLength)
    {
        VX_LOG(LOG_ERR, "[qe][CStorageStream::InputData]Filed to KOLT_WriteFile, Kolt error code: [%d].",
               KOLT_GetLastError());
        throw CStorageException();
    }
    m_uiWritten += uiLength;
}

bool CStorageStream::StopStorage(const std::string& strFinalName)
{
    if (m_iFile == -1)
        return false;
    CloseFile();
    if (strFinalName.empty())
        return true;
    if (strFinalName == m_strPath)
        return false;
    // A failed delete is logged and the rename still tried; its result decides.
    if (KOLT_AccessFile(strFinalName.c_str(), 0) == 0 && KOLT_DeleteFile(strFinalName.c_str()) != 0)
        VX_LOG(LOG_ERR, "[qe][CStorageStream::StopStorage]Filed to KOLT_DeleteFile, Kolt error code: [%d].",
               KOLT_GetLastError());
    if (KOLT_RenameFile(m_strPath.c_str(), strFinalName.c_str()) != 0)
    {
        VX_LOG(LOG_ERR, "[qe][CStorageStream::StopStorage]Filed to KOLT_RenameFile, Kolt error code: [%d].",
               KOLT_GetLastError());
        throw CStorageException();
    }
    m_strPath = strFinalName;
    return true;
}

} // namespace Vexmira
