#pragma once

#include "DataProcess/CSMSDataProcess.h"
#include "Public/CBaseThread.h"
#include "Public/CErrorCode.h"
#include "Public/CEventObservable.h"
#include "Public/CNoncopyable.h"

#include <kolt/Kolt.h>

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

namespace Vexmira
{

// Connection parameters of one live stream.
struct tagRealStreamParam
{
    int iMode = 0; // 0 directly from the device, 1 through a stream-media server
    int iUserID = -1;
    std::string strAddress;
    uint16_t uPort = 0;
    int iChannel = -1;
    int iStreamType = 1; // 0 main stream, 1 sub stream
    int iLinkMode = 0;
    tagSMSData struSMS;
    std::string strUserName; // mode 1 only
    std::string strPassword; // mode 1 only
    bool bZeroChannel = false;
};

// Whether two records open the same stream, so that it is taken from the device only once. The
// password takes no part; unknown modes never match.
bool operator==(const tagRealStreamParam& left, const tagRealStreamParam& right);

// A user of a live stream. Type 1 is the 40-byte stream head, anything else stream data. Called on the
// SDK's data thread under the source's list lock: the block is valid during the call only.
class CRealStreamImpl
{
public:
    virtual ~CRealStreamImpl() = default;
    virtual void InputData(const uint8_t* pData, uint32_t uiSize, int iType) = 0;
};

// Subject of a live stream and of its per-user wrapper: the event, the notifying thread's id, the
// error source and code, read by observers during Update. Observers run on the connect thread and
// must only queue work: calling back into a preview from there while StopPreview joins that thread
// deadlocks.
class CObservableCRealStream : public CEventObservable<CObservableCRealStream>
{
public:
    enum Event : int32_t
    {
        EVENT_CONNECTED = 1,
        EVENT_CONNECT_FAILED = 2,
    };
    using CEventObservable<CObservableCRealStream>::Notify;
    // The event goes back to 0 afterwards; the other three stay until the next notification.
    virtual bool Notify(int32_t iEvent, int32_t iThreadId, int32_t iSource, int32_t iCode);
    int32_t GetNotifyThreadId() const { return m_iThreadId.load(); }
    int32_t GetNotifySource() const { return m_iSource.load(); }
    int32_t GetNotifyCode() const { return m_iCode.load(); }

private:
    std::atomic<int32_t> m_iThreadId{0};
    std::atomic<int32_t> m_iSource{0};
    std::atomic<int32_t> m_iCode{0};
};

// One open live stream of one device channel, shared by every user that asks for the same
// parameters; the registry owns it. A connect thread opens it and reopens it after 20 s without
// data; blocks go to every user without a copy.
class CRealStream : public CObservableCRealStream,
                    public CBaseThread,
                    public CSimpleErrorCode,
                    private CNoncopyable
{
public:
    static constexpr int MAX_USERS = 64;
    static constexpr uint32_t HEAD_BYTES = 40;
    static constexpr int64_t SILENCE_SECONDS = 20;

    explicit CRealStream(const tagRealStreamParam& param);
    ~CRealStream() override;

    const tagRealStreamParam& GetParam() const { return m_struParam; }

    // Joins a user; bAdded tells whether it was new. False when the source is full (at most 64 users)
    // or its mode is unknown: error (0, 1).
    bool AddUser(bool& bAdded, CRealStreamImpl* pUser);
    // The last user leaving stops the connect thread (waiting for it) and closes the stream.
    void RemoveUser(CRealStreamImpl* pUser);
    bool MakeKeyFrame();
    bool StartTakeStream();
    void GetStreamHead(uint8_t* pHead);
    int GetStreamHandle();
    int GetUserCount();

    bool Connect(int32_t iThreadId);
    void Disconnect();

    // The stream-media address of a mode-1 record (it holds the device account: callers wipe it).
    static void FormatStreamUrl(const tagRealStreamParam& param, char* pszBuffer, size_t uiSize);

    // Every block of the SDK or the stream client ends here.
    void InputData(int iType, const uint8_t* pData, uint32_t uiSize);

protected:
    bool InitInstance() override { return true; }
    void ExitInstance() override {}
    bool Run() override;

private:
    bool HasHead() const { return m_byHead[0] != 0; }
    // Rate-limited error line: one per 10 s per source, with the count of the ones held back.
    void LogThrottled(const char* pszText);

    const tagRealStreamParam m_struParam;
    std::atomic<int64_t> m_i64LastDataTime{-1};
    std::atomic<int> m_iStreamHandle{-1};
    uint8_t m_byHead[HEAD_BYTES] = {};
    int m_iUserCount = 0;
    KOLT_Mutex m_mtxUser;
    KOLT_Mutex m_mtxConnect;
    KOLT_Mutex m_mtxList;
    std::vector<CRealStreamImpl*> m_vecUsers;
    std::vector<CRealStreamImpl*> m_vecHeadPending;
    bool m_bShortHeadLogged = false;
    uint64_t m_u64LastThrottledLog = 0;
    int m_iThrottled = 0;
    KOLT_Mutex m_mtxLog;
};

} // namespace Vexmira
