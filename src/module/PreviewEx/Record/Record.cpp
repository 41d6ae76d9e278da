/*
 * Writes the blocks of a live stream to files through one storage object shared by the recordings
 * of the process. Start opens a record under a key made from the camera's parameters, WriteHead
 * and WriteData add blocks to it, and Stop closes it; writes outside that span are dropped. The
 * library answers through RecordMsgCallBack, which passes failures and finished files to the
 * observers and removes the clip rows of dropped files. The record's mutex guards the key, the
 * recording flag and the finished path, and is released before CloseRecord.
 */
#include "Record.h"

#include "InfoMgr/CSystemParam.h"
#include "InfoMgr/CSystemParamMgr.h"
#include "InfoMgr/FileMgr/CFileMgr.h"
#include "Playback/StreamFileNames.h"
#include "PreviewEx/PreviewCodes.h"
#include "Public/CSingleton.h"
#include "Public/FileAccess/FileAccess.h"

#include <stowen/Stowen.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <mutex>

namespace Vexmira
{

namespace
{

using namespace PreviewCodes;
constexpr int32_t CODE_NO_STORAGE = 1;

struct CStorageDeleter
{
    // DelStowenClass wants the address of a pointer; it gets that of the local copy.
    void operator()(CStowenClass* pStore) const { DelStowenClass(&pStore); }
};

// The configuration of the storage object for a video folder.
StowenParam RecordParam(const std::string& strVideoFolder)
{
    StowenParam param;
    param.iMode = STOWEN_MODE_RECORD;
    param.iReserved1 = 0;
    param.byFlag1 = 1;
    param.byFlag2 = 0;
    // One callback serves every record; the user pointer given to OpenRecord tells them apart.
    param.pfnCallback = &CRecord::RecordMsgCallBack;
    if (!strVideoFolder.empty())
    {
        StowenPath folder{};
        std::snprintf(folder.szPath, sizeof(folder.szPath), "%s", strVideoFolder.c_str());
        param.listFolders.push_back(folder);
    }
    param.iReserved2 = 1;
    param.iReserved3 = 1024;
    param.iReserved4 = 1;
    param.iReserved5 = 0;
    return param;
}

std::string VideoFolder()
{
    const CSystemParam* pParam = CSingleton<CSystemParamMgr>::GetInstance()->GetSystemParam();
    return pParam ? std::string(pParam->GetData().VideoFile) : std::string();
}

// The one storage object of every recording, made with the first record. It follows the video folder
// setting: a changed folder (or one set only after the first record) initialises it again.
CStowenClass* Storage()
{
    static std::unique_ptr<CStowenClass, CStorageDeleter> s_store;
    static std::mutex s_mutex;
    static std::string s_strFolder;
    static bool s_bMade = false;
    std::lock_guard<std::mutex> lock(s_mutex);
    if (!s_bMade)
    {
        // Set before the attempt, so a failed creation is not repeated: later calls return null
        // and Start reports CODE_NO_STORAGE.
        s_bMade = true;
        CStowenClass* pStore = nullptr;
        if (NewStowenClass(&pStore))
            s_store.reset(pStore);
    }
    if (!s_store)
        return nullptr;
    const std::string strFolder = VideoFolder();
    // A folder made here on first use is the user's alone.
    std::error_code error;
    if (!strFolder.empty() && !std::filesystem::exists(strFolder, error))
        MakePrivateDir(strFolder);
    // The stored folder starts out empty, so the comparison alone would skip Init when no folder
    // is set. The second test covers that case, at the price of an Init on each call until a
    // folder is set.
    if (strFolder != s_strFolder || strFolder.empty())
    {
        s_strFolder = strFolder;
        const StowenParam param = RecordParam(strFolder);
        s_store->Init(&param);
    }
    return s_store.get();
}

// A message's path, whole: the library gives its length.
std::string MessagePath(const char* pszPath, int32_t iLength)
{
    // Without a positive length the path is read up to its terminating zero.
    return iLength > 0 ? std::string(pszPath, static_cast<size_t>(iLength)) : std::string(pszPath);
}

const StowenOptions& Options()
{
    static const StowenOptions s_options;
    return s_options;
}

} // namespace

bool CObservableRecord::Notify(int32_t iEvent)
{
    const auto lock = LockNotifications();
    // Valid during the notification only: it goes back to 0 once the observers have run.
    m_iThreadId.store(KOLT_Thread_GetSelfId());
    const bool bDone = CEventObservable<CObservableRecord>::Notify(iEvent);
    m_iThreadId.store(0);
    return bDone;
}

CRecord::CRecord() = default;

CRecord::~CRecord()
{
    // The library holds this object as its user pointer, so an open record is closed before the
    // object goes.
    Stop();
}

std::string CRecord::MakeKey(const tagRecordParam& param)
{
    // Address a:b, port 8000, channel 1, stream 5 and server 0 give the key a#b_8000_1_5_0.
    // Records equal in these five values get the same key.
    std::string strAddress = param.strAddress;
    for (char& c : strAddress)
        if (c == ':')
            c = '#';
    return strAddress + "_" + std::to_string(param.uPort) + "_" + std::to_string(param.iChannelNo) + "_" +
           std::to_string(param.iStreamLSH) + "_" + std::to_string(param.iSMSLSH);
}

bool CRecord::Start(const tagRecordParam& param, const uint8_t* pHead, uint32_t uiHeadLength)
{
    // Closes a recording still open on this object before its key is overwritten; it does nothing
    // when none runs.
    Stop();
    {
        KOLT_Guard guard(m_mutex);
        CStowenClass* pStore = Storage();
        m_pStore = pStore;
        if (!pStore)
        {
            SetErrorCode(SOURCE_SELF, CODE_NO_STORAGE);
            return false;
        }
        std::memset(m_szKey, 0, sizeof(m_szKey));
        std::snprintf(m_szKey, sizeof(m_szKey), "%s", MakeKey(param).c_str());
        // The object passed here comes back as pUser in RecordMsgCallBack. If opening fails, the
        // recording flag stays false and later writes are ignored.
        if (!pStore->OpenRecord(m_szKey, this, &Options()))
        {
            SetErrorCode(SOURCE_STORAGE, pStore->GetLastError());
            return false;
        }
        // A head whose first byte is 0 is the empty buffer of a stream that has none yet;
        // WriteHead can supply it later.
        const bool bHead = pHead && uiHeadLength > 0 && pHead[0] != 0;
        if (bHead)
            pStore->WriteRecord(m_szKey, STOWEN_BLOCK_HEAD, pHead, uiHeadLength, &Options());
        m_bHeadWritten = bHead;
        m_bRecording = true;
    }
    Notify(EVENT_STARTED);
    return true;
}

void CRecord::Stop()
{
    char szKey[sizeof(m_szKey)] = {};
    {
        KOLT_Guard guard(m_mutex);
        if (!m_bRecording)
            return;
        // Cleared under the lock before closing, so no further block is written to the record, and
        // of two concurrent calls only one closes it and notifies. The key is copied because a new
        // Start may overwrite it once the lock is free.
        m_bRecording = false;
        std::memcpy(szKey, m_szKey, sizeof(szKey));
    }
    // Outside the lock: closing waits for the file-finished message, whose handler takes it.
    if (m_pStore)
        m_pStore->CloseRecord(szKey, &Options());
    Notify(EVENT_STOPPED);
}

void CRecord::WriteHead(const uint8_t* pHead, uint32_t uiLength)
{
    KOLT_Guard guard(m_mutex);
    if (!m_bRecording)
        return;
    m_pStore->WriteRecord(m_szKey, STOWEN_BLOCK_HEAD, pHead, uiLength, &Options());
    m_bHeadWritten = true;
}

void CRecord::WriteData(const uint8_t* pData, uint32_t uiSize, int iType)
{
    KOLT_Guard guard(m_mutex);
    if (!m_bRecording)
        return;
    // The type goes to the library as it is, so the caller must use the library's block numbers.
    m_pStore->WriteRecord(m_szKey, iType, pData, uiSize, &Options());
}

std::string CRecord::GetFinishedFile()
{
    KOLT_Guard guard(m_mutex);
    // The latest file only, empty before the first one; the next finished file replaces it, so
    // observers should fetch it while handling EVENT_FILE_DONE.
    return m_strFinishedFile;
}

void CRecord::FileFinished(const std::string& strPath)
{
    {
        // The path is stored before the notification, and the lock ends first so that it is not
        // held while observers run.
        KOLT_Guard guard(m_mutex);
        m_strFinishedFile = strPath;
    }
    Notify(EVENT_FILE_DONE);
}

int32_t CRecord::RecordMsgCallBack(int32_t iMessage, char* pData, int32_t iLength, void* pUser)
{
    KOLT_OutputDebug(" -------- RecordMsgCallBack [%d] --------", iMessage);
    CRecord* pRecord = static_cast<CRecord*>(pUser);
    if (iMessage == STOWEN_MSG_WRITE_FAILED && pRecord)
        pRecord->Notify(EVENT_FAILED);
    else if (iMessage == STOWEN_MSG_FILE_DROPPED && pData)
    {
        // Only a row of a file inside the video folder goes; the file itself is the library's.
        const CSystemParam* pParam = CSingleton<CSystemParamMgr>::GetInstance()->GetSystemParam();
        const std::string strPath = MessagePath(pData, iLength);
        if (pParam && IsInsideFolder(strPath, pParam->GetData().VideoFile))
            CFileMgr::GetInstance()->DelClipFileByPath(strPath, false);
    }
    else if (iMessage == STOWEN_MSG_FILE_DONE && pData && pRecord)
        pRecord->FileFinished(MessagePath(pData + STOWEN_DONE_PATH_OFFSET, iLength));
    return 1;
}

} // namespace Vexmira
