/*
 * Opens one live stream, directly from the device or through a stream-media server, and hands its
 * blocks to the users that joined. The first AddUser starts the thread whose Run connects and,
 * after 20 s without data, reconnects; the last RemoveUser stops that thread and then closes the
 * stream. Blocks enter through the library callbacks and reach InputData, which keeps the stream
 * head for users who join later. Locks nest in the order user, connect, list: they guard the user
 * count, opening and closing, and the user lists with the head.
 */
#include "CRealStream.h"

#include "Log/LogService.h"

#include <ostrum/Ostrum.h>
#include <quadrel/Quadrel.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace Vexmira
{

namespace
{

constexpr int32_t SOURCE_SELF = 0;
constexpr int32_t SOURCE_DEVICE_SDK = 1;
constexpr int32_t SOURCE_STREAM_SERVER = 3;
// Shared by three refusals: a full source, an unknown mode and a key-frame request without users.
constexpr int32_t CODE_REFUSED = 1;
constexpr int32_t CODE_URL_FAILED = 50;
constexpr uint32_t CONNECT_PASS_MS = 40;
constexpr uint64_t THROTTLE_MS = 10000;
constexpr size_t URL_BYTES = 1000;
constexpr int ZERO_CHANNEL_FIELD = 1000;
constexpr uint32_t SUB_STREAM_BIT = 0x80000000u;

void CALLBACK_RealData(int32_t, uint32_t uiType, uint8_t* pBuffer, uint32_t uiSize, void* pUser)
{
    // The SDK's block type goes on unchanged, so InputData takes its type 1 as the stream head.
    static_cast<CRealStream*>(pUser)->InputData(static_cast<int>(uiType), pBuffer, uiSize);
}

int32_t CALLBACK_ClientData(int32_t, void* pUser, int32_t iType, uint8_t* pBuffer, uint32_t uiSize)
{
    // An exception must not unwind into the client library that made the call; a block that throws
    // is dropped.
    try
    {
        // The client's own type numbers are mapped to the ones InputData knows: 1 for the head, 2
        // for everything else.
        static_cast<CRealStream*>(pUser)->InputData(iType == ZANS_DATA_HEAD ? 1 : 2, pBuffer, uiSize);
    }
    catch (...)
    {
    }
    return 0;
}

int32_t CALLBACK_ClientMessage(int32_t, int32_t, void*, void*)
{
    return 0;
}

} // namespace

bool operator==(const tagRealStreamParam& left, const tagRealStreamParam& right)
{
    if (left.iMode != right.iMode || (left.iMode != 0 && left.iMode != 1))
        return false;
    const bool sameSource = left.iUserID == right.iUserID && left.iChannel == right.iChannel &&
                            left.strAddress == right.strAddress && left.uPort == right.uPort &&
                            left.iStreamType == right.iStreamType && left.iLinkMode == right.iLinkMode &&
                            left.bZeroChannel == right.bZeroChannel;
    // In mode 0 the server and the user name play no part: two records that differ only in struSMS
    // still share one stream.
    if (!sameSource || left.iMode == 0)
        return sameSource;
    const tagSMSData& a = left.struSMS;
    const tagSMSData& b = right.struSMS;
    return a.LSH == b.LSH && std::strncmp(a.Name, b.Name, sizeof(a.Name)) == 0 &&
           std::strncmp(a.Address, b.Address, sizeof(a.Address)) == 0 && a.Port == b.Port &&
           a.Protocol == b.Protocol && left.strUserName == right.strUserName;
}

bool CObservableCRealStream::Notify(int32_t iEvent, int32_t iThreadId, int32_t iSource, int32_t iCode)
{
    // Held over the three stores and the base call, so that two threads notifying at once cannot
    // mix their values and observers read the ones that belong to their event.
    const auto lock = LockNotifications();
    m_iThreadId.store(iThreadId);
    m_iSource.store(iSource);
    m_iCode.store(iCode);
    return CEventObservable<CObservableCRealStream>::Notify(iEvent);
}

void CRealStream::FormatStreamUrl(const tagRealStreamParam& param, char* pszBuffer, size_t uiSize)
{
    // An address without a dot counts as IPv6 and goes in square brackets, which keeps its colons
    // apart from those that separate the fields.
    const bool bIPv6 = param.strAddress.find('.') == std::string::npos;
    const char* pszFormat = bIPv6 ? "rtsp://%s:%ld/[%s]:%d:ZAN-KX4410:%d:%d:%s:%s/av_stream"
                                  : "rtsp://%s:%ld/%s:%d:ZAN-KX4410:%d:%d:%s:%s/av_stream";
    // Channels count from 0 in the address: channel 3 on the sub stream gives the fields 2 and 1,
    // while a zero channel gives 1000 whatever iChannel holds. A text longer than the buffer is
    // cut but still terminated.
    std::snprintf(pszBuffer, uiSize, pszFormat, param.struSMS.Address, static_cast<long>(param.struSMS.Port),
                  param.strAddress.c_str(), static_cast<int>(param.uPort),
                  param.bZeroChannel ? ZERO_CHANNEL_FIELD : param.iChannel - 1, param.iStreamType,
                  param.strUserName.c_str(), param.strPassword.c_str());
}

CRealStream::CRealStream(const tagRealStreamParam& param) : m_struParam(param) {}

CRealStream::~CRealStream()
{
    // The thread has to end before the stream is closed, or Run could connect again after
    // Disconnect; it also uses members that are about to go.
    Stop();
    Disconnect();
}

bool CRealStream::AddUser(bool& bAdded, CRealStreamImpl* pUser)
{
    KOLT_Guard userLock(m_mtxUser);
    bAdded = false;
    {
        KOLT_Guard listLock(m_mtxList);
        // Joining twice is not an error: it returns true with bAdded false, and the count stays,
        // so one RemoveUser is enough.
        if (std::find(m_vecUsers.begin(), m_vecUsers.end(), pUser) != m_vecUsers.end())
            return true;
        // At most 64 users share a source (the 65th is refused).
        if (m_iUserCount >= MAX_USERS)
        {
            SetErrorCode(SOURCE_SELF, CODE_REFUSED);
            return false;
        }
        m_vecUsers.push_back(pUser);
        bAdded = true;
        // A user who joins a running stream has missed the head; InputData gives it the stored one
        // before the next block. Without a stored head there is nothing to queue, and the user
        // gets the head as an ordinary block when it arrives.
        if (HasHead())
            m_vecHeadPending.push_back(pUser);
    }
    // The stream is already open for others, so a key frame is requested to give the newcomer a
    // point to start decoding from. A failed request only sets the error code; the user still
    // joins.
    if (m_iUserCount > 0)
        StartTakeStream();
    else if (m_struParam.iMode != 0 && m_struParam.iMode != 1)
    {
        // Undoes the insertion above, since a source of unknown mode is never started.
        KOLT_Guard listLock(m_mtxList);
        m_vecUsers.erase(std::remove(m_vecUsers.begin(), m_vecUsers.end(), pUser), m_vecUsers.end());
        bAdded = false;
        SetErrorCode(SOURCE_SELF, CODE_REFUSED);
        // Puts the last block 20 s before time zero, so the silence test in Run holds on its first
        // pass and the thread connects at once.
        return false;
    }
    else
        m_i64LastDataTime = -SILENCE_SECONDS;
    if (++m_iUserCount == 1)
        Start();
    return true;
}

void CRealStream::RemoveUser(CRealStreamImpl* pUser)
{
    KOLT_Guard userLock(m_mtxUser);
    {
        // InputData holds this lock while it delivers, so taking it waits for a delivery on
        // another thread to end; after the erase no new one reaches pUser.
        KOLT_Guard listLock(m_mtxList);
        const auto before = m_vecUsers.size();
        m_vecUsers.erase(std::remove(m_vecUsers.begin(), m_vecUsers.end(), pUser), m_vecUsers.end());
        m_vecHeadPending.erase(std::remove(m_vecHeadPending.begin(), m_vecHeadPending.end(), pUser),
                               m_vecHeadPending.end());
        if (before == m_vecUsers.size())
            return; // never joined: the count stays
    }
    if (--m_iUserCount <= 0)
    {
        m_iUserCount = 0;
        // The list lock is free here, because a data callback may need it while the stream is
        // being closed. The user lock is still held, so nobody can join halfway through; an
        // observer on the connect thread must therefore not call AddUser or RemoveUser.
        Stop();
        Disconnect();
    }
}

int CRealStream::GetUserCount()
{
    KOLT_Guard userLock(m_mtxUser);
    return m_iUserCount;
}

bool CRealStream::MakeKeyFrame()
{
    KOLT_Guard userLock(m_mtxUser);
    if (m_iUserCount == 0)
    {
        SetErrorCode(SOURCE_SELF, CODE_REFUSED);
        return false;
    }
    // Not under the list lock: the device may be delivering to this stream, which takes that lock,
    // while it waits for the key-frame request.
    return StartTakeStream();
}

bool CRealStream::StartTakeStream()
{
    // Asks the device for a key frame, with the call that fits a zero channel, a sub stream or the
    // main stream. Both callers hold the user lock but not the list lock.
    const char* pszFunction = nullptr;
    bool bDone = false;
    if (m_struParam.bZeroChannel)
    {
        pszFunction = "QDR_ZeroMakeKeyFrame";
        bDone = QDR_ZeroMakeKeyFrame(m_struParam.iUserID, m_struParam.iChannel) != QDR_FALSE;
    }
    else if (m_struParam.iStreamType != 0)
    {
        pszFunction = "QDR_MakeKeyFrameSub";
        bDone = QDR_MakeKeyFrameSub(m_struParam.iUserID, m_struParam.iChannel) != QDR_FALSE;
    }
    else
    {
        pszFunction = "QDR_MakeKeyFrame";
        bDone = QDR_MakeKeyFrame(m_struParam.iUserID, m_struParam.iChannel) != QDR_FALSE;
    }
    if (bDone)
        return true;
    const int32_t iError = static_cast<int32_t>(QDR_GetLastError());
    KOLT_OutputDebug("CRealStream::StartTakeStream, %s failed, error code: %d.", pszFunction, iError);
    SetErrorCode(SOURCE_DEVICE_SDK, iError);
    return false;
}

void CRealStream::GetStreamHead(uint8_t* pHead)
{
    KOLT_Guard listLock(m_mtxList);
    // pHead must have room for 40 bytes. They are all zero while no head has arrived or after
    // Disconnect, so a caller can test the first byte as HasHead does.
    std::memcpy(pHead, m_byHead, HEAD_BYTES);
}

int CRealStream::GetStreamHandle()
{
    return m_iStreamHandle.load();
}

bool CRealStream::Run()
{
    if (KOLT_GetCalendarTime() - m_i64LastDataTime.load() >= SILENCE_SECONDS)
    {
        // The handle may still be set from a connection that went silent, and Connect does nothing
        // while one is set.
        Disconnect();
        Connect(KOLT_Thread_GetSelfId());
    }
    PauseUnlessStopped(CONNECT_PASS_MS);
    return true;
}

bool CRealStream::Connect(int32_t iThreadId)
{
    int32_t iSource = SOURCE_DEVICE_SDK;
    int32_t iCode = 0;
    {
        // Covers only the opening; the block ends before Notify, so observers do not run under the
        // connect lock.
        KOLT_Guard connectLock(m_mtxConnect);
        if (m_iStreamHandle.load() != -1)
        {
            VX_LOG(LOG_ERR, "[qe][CRealStream::Connect]break connect, m_iStreamHandle != -1");
            return true;
        }
        QDR_CLIENTINFO client{};
        // The top bit of the link mode selects the sub stream: link mode 1 gives 0x80000001 for
        // the sub stream and 1 for the main stream.
        client.channel = m_struParam.iChannel;
        client.linkMode = static_cast<uint32_t>(m_struParam.iLinkMode) |
                          (m_struParam.iStreamType != 0 ? SUB_STREAM_BIT : 0u);
        if (m_struParam.iMode == 0)
        {
            // The time of the last data stays as it is here, so Run tries again on each pass,
            // about every 40 ms; hence the throttled line.
            if (m_struParam.iUserID == -1)
                LogThrottled("[qe][CRealStream::Connect]break connect, m_struParam.iUserID == -1");
            else
            {
                const int32_t iHandle =
                    m_struParam.bZeroChannel
                        ? QDR_ZeroStartPlay(m_struParam.iUserID, &client, &CALLBACK_RealData, this, 1)
                        : QDR_RealPlay_V30(m_struParam.iUserID, &client, &CALLBACK_RealData, this, 1);
                m_iStreamHandle = iHandle;
                // Set after a failure too, so the next try comes 20 s later and not on the next
                // pass. After a success it gives the device 20 s to send its first block.
                m_i64LastDataTime = KOLT_GetCalendarTime();
                if (iHandle == -1)
                {
                    iCode = static_cast<int32_t>(QDR_GetLastError());
                    const char* pszFunction =
                        m_struParam.bZeroChannel ? "QDR_ZeroStartPlay" : "QDR_RealPlay_V30";
                    KOLT_OutputDebug("[qe][CRealStream::Connect]Failed to %s error: %d, user id [%d]",
                                     pszFunction, iCode, m_struParam.iUserID);
                    VX_LOG(LOG_ERR, "[qe][CRealStream::Connect]Failed to %s error: %d, user id [%d]",
                           pszFunction, iCode, m_struParam.iUserID);
                }
            }
        }
        else if (m_struParam.iMode == 1)
        {
            const int32_t iPlayer =
                ZANS_CreatePlayerEx(0, 0, &CALLBACK_ClientMessage, &CALLBACK_ClientData, 0);
            // The address carries the device account: it stays in this buffer, is never logged, and is
            // wiped once the client has it.
            char szUrl[URL_BYTES] = {};
            FormatStreamUrl(m_struParam, szUrl, sizeof(szUrl));
            const int32_t iOpened = ZANS_OpenURLEx(iPlayer, szUrl, this);
            // A plain memset of a buffer that is not read again may be optimised away;
            // explicit_bzero is not.
            explicit_bzero(szUrl, sizeof(szUrl));
            if (iOpened == -1)
            {
                iCode = CODE_URL_FAILED;
                KOLT_OutputDebug("[qe][CRealStream::Connect]Failed to ZANS_CreatePlayerEx error: %d", iCode);
                VX_LOG(LOG_ERR, "[qe][CRealStream::Connect]Failed to ZANS_CreatePlayerEx error: %d", iCode);
                ZANS_Destroy(iPlayer);
            }
            else if (ZANS_Play(iPlayer) == -1)
                ZANS_Stop(iPlayer);
            else
                m_iStreamHandle = iPlayer;
            m_i64LastDataTime = KOLT_GetCalendarTime();
            iSource = SOURCE_STREAM_SERVER;
        }
    }
    if (m_iStreamHandle.load() == -1)
    {
        Notify(EVENT_CONNECT_FAILED, iThreadId, iSource, iCode);
        return false;
    }
    Notify(EVENT_CONNECTED, iThreadId, 0, 0);
    return true;
}

void CRealStream::Disconnect()
{
    KOLT_Guard connectLock(m_mtxConnect);
    const int iHandle = m_iStreamHandle.load();
    if (iHandle == -1)
        return;
    if (m_struParam.iMode == 0)
    {
        if (m_struParam.bZeroChannel)
        {
            if (!QDR_ZeroStopPlay(iHandle))
                VX_LOG(LOG_ERR, "[qe][CRealStream::Disconnect]failed to QDR_ZeroStopPlay, error: %d",
                       static_cast<int>(QDR_GetLastError()));
        }
        else if (!QDR_StopRealPlay(iHandle))
            VX_LOG(LOG_ERR, "[qe][CRealStream::Disconnect]failed to QDR_StopRealPlay, error: %d",
                   static_cast<int>(QDR_GetLastError()));
    }
    else if (m_struParam.iMode == 1 && ZANS_Stop(iHandle) == -1)
        VX_LOG(LOG_ERR, "[qe][CRealStream::Disconnect]failed to ZANS_Stop");
    {
        // The head belongs to the closed connection. Left in place, it would be handed to a user
        // who joins before the next connection has sent its own.
        KOLT_Guard listLock(m_mtxList);
        std::memset(m_byHead, 0, sizeof(m_byHead));
    }
    m_iStreamHandle = -1;
}

void CRealStream::InputData(int iType, const uint8_t* pData, uint32_t uiSize)
{
    // Held for the whole delivery, so the lists cannot change under the loops; a slow user delays
    // the others and anyone joining or leaving.
    KOLT_Guard listLock(m_mtxList);
    if (HasHead())
        for (CRealStreamImpl* pUser : m_vecHeadPending)
            pUser->InputData(m_byHead, HEAD_BYTES, 1);
    // Cleared even without a head: after a Disconnect the old head is gone, and those still
    // waiting get the new one through the loop below.
    m_vecHeadPending.clear();
    if (iType == 1 && uiSize < HEAD_BYTES)
    {
        // A head is 40 bytes: a shorter block is passed on as data and never read past its end.
        iType = 2;
        if (!m_bShortHeadLogged)
        {
            m_bShortHeadLogged = true;
            VX_LOG(LOG_ERR, "[qe][CRealStream::InputData]stream head of %u bytes taken as data", uiSize);
        }
    }
    // Only the first 40 bytes are kept, while the users below get the block at its full size.
    if (iType == 1 && std::memcmp(pData, m_byHead, HEAD_BYTES) != 0)
        std::memcpy(m_byHead, pData, HEAD_BYTES);
    for (CRealStreamImpl* pUser : m_vecUsers)
        pUser->InputData(pData, uiSize, iType);
    m_i64LastDataTime = KOLT_GetCalendarTime();
}

void CRealStream::LogThrottled(const char* pszText)
{
    KOLT_Guard logLock(m_mtxLog);
    const uint64_t u64Now = KOLT_GetTimeTick64();
    // The first call logs at once, as the stored tick is still 0. With a call every 40 ms, the
    // line at 10000 ms then reports the 249 held back between 40 and 9960 ms.
    if (m_u64LastThrottledLog != 0 && u64Now - m_u64LastThrottledLog < THROTTLE_MS)
    {
        ++m_iThrottled;
        return;
    }
    VX_LOG(LOG_ERR, "%s (%d more since the last line)", pszText, m_iThrottled);
    m_u64LastThrottledLog = u64Now;
    m_iThrottled = 0;
}

} // namespace Vexmira
