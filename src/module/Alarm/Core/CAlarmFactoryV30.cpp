/*
 * Receives alarm messages from the SDK's callback, copies each into a pooled message and queues it
 * within limits on count and bytes. A thread of its own drains that queue, builds alarm objects
 * from each message and gives them to CAlarmCenter, while rule alarms take the same path on a
 * separate worker as long as that runs. A message's bytes are charged when it is queued and given
 * back only in Release, after it has been handled. The pool and the queue have a mutex each,
 * because messages are allocated and freed on different threads.
 */
#include "CAlarmFactoryV30.h"

#include "AlarmMessageBuild.h"
#include "CAlarmCenter.h"
#include "CAlarmMessage.h"
#include "CAlarmMgr.h"
#include "InfoMgr/CHandle.h"
#include "InfoMgr/DeviceMgr/CDevice.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "InfoMgr/FileMgr/CStowenWrapper.h"
#include "Log/LogService.h"
#include "Public/CSingleton.h"

#include <quadrel/Quadrel.h>

#include <algorithm>
#include <cstring>
#include <exception>
#include <new>

namespace Vexmira
{

namespace
{

constexpr int32_t kPassPauseMs = 40;
constexpr std::size_t kPictureLengthOffset = 316;
// The 4 bytes here end at 340, exactly RULE_ALARM_RECORD_LEN, so the length check in OnMessage
// covers this field and the picture length before it.
constexpr std::size_t kPictureTokenOffset = 336;

// The cost of a message against the byte limit: a 340-byte rule alarm with a 50000-byte picture
// counts as 50340.
std::size_t MessageBytes(const CAlarmMessage& message)
{
    return message.GetLength() + message.GetPicture().size();
}

uint32_t ReadUInt(const char* p, std::size_t offset)
{
    // The cast keeps the bits: four 0xFF bytes read as -1 become 4294967295, so a huge length is
    // compared as huge, not as negative.
    return static_cast<uint32_t>(ReadAlarmInt(reinterpret_cast<const uint8_t*>(p), offset));
}

// The shortest data of an accepted command; 0 for a command the factory does not take.
uint32_t RecordLength(int32_t command)
{
    // A command needs a case both here and in Handle; without one here, OnMessage ignores it and
    // counts nothing.
    switch (command)
    {
    case QDR_COMM_ALARM:
        return ALARM_RECORD_LEN;
    case QDR_COMM_ALARM_RULE:
        return RULE_ALARM_RECORD_LEN;
    case QDR_COMM_IPC_AUXALARM:
        return AUX_ALARM_RECORD_LEN;
    case QDR_COMM_ALARM_V30:
        return ALARM_V30_RECORD_LEN;
    default:
        return 0;
    }
}

} // namespace

CAlarmFactoryV30::CAlarmFactoryV30()
    : m_poolMessages(sizeof(CAlarmMessage), 32, 0),
      m_ruleWorker([this](CAlarmMessage* pMessage) { HandleAndRelease(pMessage); })
{
}

CAlarmFactoryV30::~CAlarmFactoryV30()
{
    Stop();
    // The messages were built by placement new, so those left over must be destroyed one by one;
    // Stop has ended the threads that could still take them.
    for (CAlarmMessage* pMessage : m_ruleWorker.TakeAll())
        Release(pMessage);
    KOLT_Guard guard(m_mtxQueue);
    for (CAlarmMessage* pMessage : m_dqQueue)
        Release(pMessage);
    m_dqQueue.clear();
}

bool CAlarmFactoryV30::Start()
{
    if (IsRunning())
        return true;
    // Storage is set up before any thread can store a picture, and the SDK callback is registered
    // last, because MessageCallback ignores messages while the thread is not running.
    CSingleton<CStowenWrapper>::GetInstance()->Init(&CAlarmFactoryV30::StorageCallback);
    if (!CBaseThread::Start())
        return false;
    m_ruleWorker.Start();
    m_bRegistered = true;
    return QDR_SetDVRMessageCallBack_V30(&CAlarmFactoryV30::MessageCallback, this) != QDR_FALSE;
}

void CAlarmFactoryV30::Stop()
{
    // Only what Start registered: at exit the SDK may be gone otherwise.
    if (m_bRegistered.exchange(false))
        QDR_SetDVRMessageCallBack_V30(nullptr, nullptr);
    if (IsRunning())
    {
        // The factory's thread stops before the worker it posts to; the other way round, Drain
        // would handle rule alarms itself. Storage goes last, since handling a rule alarm may
        // still write a picture.
        CBaseThread::Stop();
        m_ruleWorker.Stop();
        CSingleton<CStowenWrapper>::GetInstance()->Release();
    }
}

bool CAlarmFactoryV30::InitInstance()
{
    WriteLog(LOG_INF, __FILE__, __LINE__, "[qe][CAlarmFactoryV30::InitInstance]开始线程");
    return true;
}

void CAlarmFactoryV30::ExitInstance()
{
    WriteLog(LOG_INF, __FILE__, __LINE__, "[qe][CAlarmFactoryV30::ExitInstance]结束线程");
}

bool CAlarmFactoryV30::Run()
{
    Drain();
    // OnMessage cuts this pause short when it puts a message into an empty queue.
    PauseUnlessStopped(kPassPauseMs);
    return true;
}

QDR_BOOL CAlarmFactoryV30::MessageCallback(int32_t command, QDR_ALARMER* pAlarmer, char* pData,
                                           uint32_t length, void* pUser)
{
    // The user pointer is the factory that Start registered. The SDK gets QDR_TRUE for ignored
    // messages too.
    auto* pThis = static_cast<CAlarmFactoryV30*>(pUser);
    if (pThis && pThis->IsRunning())
        pThis->OnMessage(command, pAlarmer, pData, length);
    return QDR_TRUE;
}

void CAlarmFactoryV30::OnMessage(int32_t command, const void* pAlarmer, const char* pData, uint32_t length)
{
    const uint32_t uRecord = RecordLength(command);
    if (uRecord == 0)
        return;
    ++m_u64Received;
    // Device input: a message shorter than its record would be read past its end.
    if (!pAlarmer || !pData || length < uRecord)
    {
        ++m_u64TooShort;
        if (m_gateTooShort.Pass())
            WriteLog(LOG_ERR, __FILE__, __LINE__,
                     "[qe][CAlarmFactoryV30::OnMessage]message 0x%x of %u bytes dropped: shorter than its "
                     "record or without sender or data",
                     static_cast<unsigned>(command), length);
        return;
    }
    void* pChunk = nullptr;
    try
    {
        std::vector<uint8_t> vecPicture;
        if (command == QDR_COMM_ALARM_RULE)
        {
            const uint32_t uPicture = ReadUInt(pData, kPictureLengthOffset);
            if (uPicture > 0)
            {
                // A picture that is too long or cannot be fetched costs only the picture: it is
                // counted as dropped and the alarm goes on without it. A length of 0 means no
                // picture and is not counted.
                const uint8_t* pPicture =
                    uPicture <= MAX_PICTURE_LEN
                        ? QDR_GetAlarmPicture(ReadUInt(pData, kPictureTokenOffset), uPicture)
                        : nullptr;
                if (pPicture)
                    vecPicture.assign(pPicture, pPicture + uPicture);
                else
                    ++m_u64PictureDropped;
            }
        }
        {
            KOLT_Guard guard(m_mtxPool);
            pChunk = m_poolMessages.malloc();
        }
        if (!pChunk)
            throw std::bad_alloc();
        auto* pMessage = ::new (pChunk)
            CAlarmMessage(command, static_cast<const uint8_t*>(pAlarmer),
                          reinterpret_cast<const uint8_t*>(pData), length, std::move(vecPicture));
        // From here the chunk holds a live message, so the catch below must not return it to the
        // pool as raw memory. If the constructor throws, the pointer is still set and the chunk
        // goes back.
        pChunk = nullptr;
        bool bQueued = false;
        bool bWasEmpty = false;
        {
            const std::size_t uBytes = MessageBytes(*pMessage);
            KOLT_Guard guard(m_mtxQueue);
            // The count covers only messages waiting in this queue, while the bytes also cover
            // those already taken but not yet released, such as rule alarms waiting on their
            // worker.
            if (m_dqQueue.size() < MAX_QUEUED && m_uQueuedBytes + uBytes <= MAX_QUEUED_BYTES)
            {
                bWasEmpty = m_dqQueue.empty();
                m_dqQueue.push_back(pMessage);
                m_uHighWater = std::max(m_uHighWater, m_dqQueue.size());
                m_uQueuedBytes += uBytes;
                bQueued = true;
            }
        }
        // The worker takes the whole queue at a time: only the first message of a batch needs to wake it.
        if (bWasEmpty)
            WakePause();
        if (!bQueued)
        {
            // Free, not Release: these bytes were never charged, and Release would subtract them
            // from what other messages hold.
            Free(pMessage);
            ++m_u64Overflow;
            if (m_gateOverflow.Pass())
                WriteLog(LOG_ERR, __FILE__, __LINE__,
                         "[qe][CAlarmFactoryV30::OnMessage]queue full, alarms dropped");
        }
    }
    catch (...)
    {
        if (pChunk)
        {
            KOLT_Guard guard(m_mtxPool);
            m_poolMessages.free(pChunk);
        }
        ++m_u64Lost;
    }
}

std::size_t CAlarmFactoryV30::Drain()
{
    std::size_t uHandled = 0;
    for (;;)
    {
        std::deque<CAlarmMessage*> dqTaken;
        {
            KOLT_Guard guard(m_mtxQueue);
            // Swapping holds the lock only for a moment, so the callback can queue new messages
            // while this batch is handled in order. The loop then looks again until nothing is
            // left.
            dqTaken.swap(m_dqQueue);
        }
        if (dqTaken.empty())
            return uHandled;
        for (CAlarmMessage* pMessage : dqTaken)
        {
            // A rule alarm waits for its picture on the disk: on its own worker when that runs.
            if (pMessage->GetCommand() == QDR_COMM_ALARM_RULE && m_ruleWorker.IsRunning())
                m_ruleWorker.Post(pMessage);
            else
                HandleAndRelease(pMessage);
            // Messages posted to the rule worker count as well, though they may not be handled
            // yet.
            ++uHandled;
        }
    }
}

void CAlarmFactoryV30::HandleAndRelease(CAlarmMessage* pMessage)
{
    // Handle catches what building and delivery throw, so Release is reached; otherwise the
    // message's bytes would stay charged for good.
    Handle(*pMessage);
    Release(pMessage);
}

void CAlarmFactoryV30::Handle(const CAlarmMessage& message)
{
    std::vector<AlarmInfoPtr> vecAlarms;
    try
    {
        const uint8_t* pSender = message.GetSender();
        const uint8_t* pData = message.GetData();
        const uint32_t uLength = message.GetLength();
        switch (message.GetCommand())
        {
        case QDR_COMM_IPC_AUXALARM:
            BuildAuxAlarm(vecAlarms, pSender, pData, uLength);
            break;
        case QDR_COMM_ALARM:
            BuildAlarm(vecAlarms, pSender, pData, uLength);
            break;
        case QDR_COMM_ALARM_V30:
            FindSenderAndBuild(vecAlarms, pSender, pData, uLength);
            break;
        case QDR_COMM_ALARM_RULE:
        {
            // The sender first: a picture of an unknown sender is not stored.
            (void)CSingleton<CDeviceMgr>::GetInstance()
                ->GetDeviceBySerial(AlarmSenderSerial(pSender))
                ->IsLogin();
            // One time serves both the snapshot row and the alarm, so the two agree.
            const int64_t time = CurrentAlarmTime();
            // Stays -1 when there is no picture or storing it fails; the alarm is built all the
            // same.
            int32_t iPictureLSH = -1;
            if (!message.GetPicture().empty())
            {
                char szPath[261] = {};
                const std::string strKey = VCAPictureKey(pData);
                if (CSingleton<CStowenWrapper>::GetInstance()->Store(
                        strKey.c_str(), message.GetPicture().data(),
                        static_cast<uint32_t>(message.GetPicture().size()), szPath) &&
                    szPath[0] != '\0')
                {
                    uint32_t uRule = 0;
                    // Copied because the record promises no alignment; bytes 48 to 51 lie within
                    // the 340 that OnMessage has checked.
                    std::memcpy(&uRule, pData + 48, sizeof(uRule));
                    iPictureLSH =
                        AddVCAPicture(time, uRule, std::string(szPath, strnlen(szPath, sizeof(szPath))));
                }
            }
            BuildVCAAlarm(vecAlarms, pSender, pData, uLength, time, iPictureLSH);
            break;
        }
        default:
            break;
        }
        // Counted before the centre sees them, so alarms it drops or merges into held ones are
        // included. A builder that throws skips both lines, and none of the message's alarms is
        // delivered.
        m_u64Alarms += vecAlarms.size();
        CSingleton<CAlarmCenter>::GetInstance()->ProcessAlarm(vecAlarms);
    }
    catch (const CHandleException& failure)
    {
        if (m_gateUnknownSender.Pass())
            WriteLog(LOG_INF, __FILE__, __LINE__,
                     "[qe][CAlarmFactoryV30::Run]由于设备或者流已经被删除，该条报警无效，[%s]",
                     failure.what());
    }
    catch (const std::exception& failure)
    {
        // One bad message must not end the thread that takes all the others.
        if (m_gateFailure.Pass())
            WriteLog(LOG_ERR, __FILE__, __LINE__, "[qe][CAlarmFactoryV30::Run]alarm message failed: %s",
                     failure.what());
    }
    catch (...)
    {
        if (m_gateFailure.Pass())
            WriteLog(LOG_ERR, __FILE__, __LINE__, "[qe][CAlarmFactoryV30::Run]alarm message failed");
    }
    ++m_u64Handled;
}

void CAlarmFactoryV30::Release(CAlarmMessage* pMessage)
{
    {
        // The size must be read before Free destroys the message. The minimum below keeps the
        // unsigned total from wrapping: with 300 charged, giving back 340 leaves 0.
        const std::size_t uBytes = MessageBytes(*pMessage);
        KOLT_Guard guard(m_mtxQueue);
        m_uQueuedBytes -= std::min(m_uQueuedBytes, uBytes);
    }
    Free(pMessage);
}

void CAlarmFactoryV30::Free(CAlarmMessage* pMessage)
{
    KOLT_Guard guard(m_mtxPool);
    pMessage->~CAlarmMessage();
    m_poolMessages.free(pMessage);
}

int32_t CAlarmFactoryV30::StorageCallback(int32_t code, char* text, int32_t value, void* record)
{
    (void)text;
    (void)value;
    (void)record;
    if (code == 1)
        CSingleton<CAlarmMgr>::GetInstance()->NotifyCode(1);
    return 1;
}

CAlarmFactoryStats CAlarmFactoryV30::GetStats() const
{
    CAlarmFactoryStats stats;
    stats.m_u64Received = m_u64Received;
    stats.m_u64TooShort = m_u64TooShort;
    stats.m_u64Overflow = m_u64Overflow;
    stats.m_u64Lost = m_u64Lost;
    stats.m_u64PictureDropped = m_u64PictureDropped;
    stats.m_u64Handled = m_u64Handled;
    stats.m_u64Alarms = m_u64Alarms;
    // Only the high-water mark is guarded by the queue lock; the counters above are read one after
    // another and may not belong to the same instant.
    KOLT_Guard guard(m_mtxQueue);
    stats.m_uHighWater = m_uHighWater;
    return stats;
}

std::size_t CAlarmFactoryV30::QueuedBytes() const
{
    KOLT_Guard guard(m_mtxQueue);
    return m_uQueuedBytes;
}

std::size_t CAlarmFactoryV30::QueuedCount() const
{
    KOLT_Guard guard(m_mtxQueue);
    // A batch that Drain has taken is in neither queue, so 0 does not mean idle; QueuedBytes still
    // includes such messages until they are released.
    return m_dqQueue.size() + m_ruleWorker.QueuedCount();
}

} // namespace Vexmira
