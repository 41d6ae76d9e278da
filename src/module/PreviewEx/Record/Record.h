#pragma once

#include "Public/CErrorCode.h"
#include "Public/CEventObservable.h"

#include <kolt/Kolt.h>

#include <atomic>
#include <cstdint>
#include <string>

class CStowenClass;

namespace Vexmira
{

// What names a local recording: the camera's device, channel, camera and stream-media server.
struct tagRecordParam
{
    std::string strAddress; // IP address or host name; IPv6 addresses hold ":"
    uint16_t uPort = 0;
    int iChannelNo = -1;
    int iStreamLSH = -1;
    int iSMSLSH = -1;
    int iChannelLSH = -1;
};

class CObservableRecord : public CEventObservable<CObservableRecord>
{
public:
    using CEventObservable<CObservableRecord>::Notify;
    // Stores the notifying thread's id with the event, both cleared afterwards.
    bool Notify(int32_t iEvent) override;
    int32_t GetNotifyThreadId() const { return m_iThreadId.load(); }

private:
    std::atomic<int32_t> m_iThreadId{0};
};

// A local recording of a live stream through the storage library: one recording per key, files cut
// and finished by the library. Events 1 started, 2 stopped (caller's thread), 3 a file finished,
// 4 failed (the storage library's thread: observers only queue).
class CRecord : public CObservableRecord, public CSimpleErrorCode
{
public:
    enum Event : int32_t
    {
        EVENT_STARTED = 1,
        EVENT_STOPPED = 2,
        EVENT_FILE_DONE = 3,
        EVENT_FAILED = 4,
    };
    static constexpr int32_t SOURCE_STORAGE = 8;

    CRecord();
    ~CRecord() override;
    CRecord(const CRecord&) = delete;
    CRecord& operator=(const CRecord&) = delete;

    // The key: "<address with # for :>_<port>_<channel>_<camera>_<server>".
    static std::string MakeKey(const tagRecordParam& param);

    bool Start(const tagRecordParam& param, const uint8_t* pHead, uint32_t uiHeadLength);
    void Stop();
    void WriteHead(const uint8_t* pHead, uint32_t uiLength);
    void WriteData(const uint8_t* pData, uint32_t uiSize, int iType);
    bool IsRecording() const { return m_bRecording.load(); }
    bool IsHeadWritten() const { return m_bHeadWritten.load(); }
    std::string GetFinishedFile();

    // The storage library's messages (1 failed, 4 a file of its own dropped, 5 a file finished).
    static int32_t RecordMsgCallBack(int32_t iMessage, char* pData, int32_t iLength, void* pUser);

private:
    void FileFinished(const std::string& strPath);

    std::atomic<bool> m_bRecording{false};
    std::atomic<bool> m_bHeadWritten{false};
    std::string m_strFinishedFile;
    char m_szKey[1074] = {};
    // The storage object the running recording writes to (set by Start).
    CStowenClass* m_pStore = nullptr;
    KOLT_Mutex m_mutex;
};

} // namespace Vexmira
