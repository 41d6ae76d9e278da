#pragma once

#include "CBaseAlarmFactory.h"
#include "CLogGate.h"
#include "CRuleAlarmWorker.h"
#include "Public/CBaseThread.h"

#include <kolt/Kolt.h>
#include <quadrel/Quadrel.h>

#include <boost/pool/pool.hpp>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <deque>

namespace Vexmira
{

class CAlarmMessage;

// What the factory has taken and let go since it was made.
struct CAlarmFactoryStats
{
    uint64_t m_u64Received = 0;       // messages of the four alarm commands
    uint64_t m_u64TooShort = 0;       // dropped: shorter than their record
    uint64_t m_u64Overflow = 0;       // dropped: the queue was full
    uint64_t m_u64Lost = 0;           // dropped: no memory for the copy
    uint64_t m_u64PictureDropped = 0; // pictures left out: too long or not to be had
    uint64_t m_u64Handled = 0;        // messages passed to the alarm centre (or found void)
    uint64_t m_u64Alarms = 0;         // alarm objects built
    std::size_t m_uHighWater = 0;     // most messages queued at once
};

// The entry of every alarm: the SDK's message callback copies each alarm message into pooled memory and
// queues it; the factory's thread builds the alarm objects of each message and hands them to the alarm
// centre, one list per message. Pictures of rule alarms are stored on the factory's thread too.
class CAlarmFactoryV30 : public CBaseAlarmFactory, public CBaseThread
{
public:
    static constexpr std::size_t MAX_QUEUED = 65536;
    // Data and pictures of the messages waiting, at most: a burst of large messages is dropped rather
    // than kept.
    static constexpr std::size_t MAX_QUEUED_BYTES = 64 * 1024 * 1024;
    static constexpr uint32_t MAX_PICTURE_LEN = 4 * 1024 * 1024;

    CAlarmFactoryV30();
    ~CAlarmFactoryV30() override;

    // Brings up the picture store, the thread and the SDK callback; true at once when it runs.
    bool Start() override;
    // Removes the callback first, so that nothing arrives while the thread ends.
    void Stop() override;

    bool InitInstance() override;
    void ExitInstance() override;
    bool Run() override;
    // Builds and passes on every queued message, also those arriving meanwhile; how many.
    std::size_t Drain();

    // The SDK's callback: OnMessage while the thread runs, else the message is dropped.
    static QDR_BOOL MessageCallback(int32_t command, QDR_ALARMER* pAlarmer, char* pData, uint32_t length,
                                    void* pUser);
    // Runs on the SDK's thread: only copies and queues. Never throws.
    void OnMessage(int32_t command, const void* pAlarmer, const char* pData, uint32_t length);
    // The picture store's callback: its event 1 reaches the message listener as code 1. Always 1.
    static int32_t StorageCallback(int32_t code, char* text, int32_t value, void* record);

    CAlarmFactoryStats GetStats() const;
    std::size_t QueuedCount() const;
    // Data and picture bytes of the messages taken and not yet released.
    std::size_t QueuedBytes() const;

private:
    void Handle(const CAlarmMessage& message);
    void HandleAndRelease(CAlarmMessage* pMessage);
    // Frees a message that was queued; Free one that never was.
    void Release(CAlarmMessage* pMessage);
    void Free(CAlarmMessage* pMessage);

    std::deque<CAlarmMessage*> m_dqQueue;
    boost::pool<> m_poolMessages;
    mutable KOLT_Mutex m_mtxPool;
    mutable KOLT_Mutex m_mtxQueue;
    std::atomic<bool> m_bRegistered{false};
    // Declared after the pool and the queue: it goes first.
    CRuleAlarmWorker m_ruleWorker;

    std::atomic<uint64_t> m_u64Received{0};
    std::atomic<uint64_t> m_u64TooShort{0};
    std::atomic<uint64_t> m_u64Overflow{0};
    std::atomic<uint64_t> m_u64Lost{0};
    std::atomic<uint64_t> m_u64PictureDropped{0};
    std::atomic<uint64_t> m_u64Handled{0};
    std::atomic<uint64_t> m_u64Alarms{0};
    std::size_t m_uHighWater = 0;   // under m_mtxQueue
    std::size_t m_uQueuedBytes = 0; // under m_mtxQueue

    CLogGate m_gateOverflow;
    CLogGate m_gateTooShort;
    CLogGate m_gateUnknownSender;
    CLogGate m_gateFailure;
};

} // namespace Vexmira
