/*
 * Carries raised alarms to the program's message callback on one thread of its own. RaiseAlarm
 * builds the record and posts a copy for each login with an open channel; Run takes the messages
 * in order and calls the callback. m_mtx guards the queue, the callback and the timing and is free
 * while the callback runs, whereas m_mtxDelivery is held for the whole delivery. Where both are
 * needed, m_mtxDelivery comes first. RaiseAlarmBurst raises a paced, weighted series, and Settle
 * waits until the queue has run dry.
 */
#include "CAlarmFeed.h"

#include "CAlarmChannels.h"
#include "CSimWorld.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <map>
#include <random>
#include <thread>

namespace QuadrelSim
{

CAlarmFeed& CAlarmFeed::Instance()
{
    // Made first, so that it is destroyed after the feed, whose destructor still has to join its
    // thread.
    CSimWorld::Instance();
    static CAlarmFeed feed;
    return feed;
}

CAlarmFeed::~CAlarmFeed()
{
    {
        std::lock_guard<std::mutex> lock(m_mtx);
        // Set under the lock so that Run cannot miss it between testing its condition and going to
        // sleep. A callback already running is waited for; messages still queued are dropped.
        m_bStop = true;
    }
    m_cvWork.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void CAlarmFeed::SetCallback(QDR_MSG_CALLBACK callback, void* user)
{
    {
        std::lock_guard<std::mutex> lock(m_mtx);
        m_pfnCallback = callback;
        m_pUser = user;
    }
    // A callback that sets the callback is already inside a delivery, and waiting for
    // m_mtxDelivery here would block its own thread for good.
    if (m_thread.joinable() && m_thread.get_id() == std::this_thread::get_id())
        return;
    // Waits out a delivery that may have read the old pair, so the old callback and user are no
    // longer used after the return. The caller must not hold a lock the running callback needs.
    std::lock_guard<std::mutex> wait(m_mtxDelivery);
}

void CAlarmFeed::Post(int32_t command, const QDR_ALARMER& alarmer, std::vector<uint8_t> record,
                      std::vector<uint8_t> picture)
{
    {
        std::lock_guard<std::mutex> lock(m_mtx);
        // The thread starts with the first message. Testing and starting under m_mtx keeps two
        // posters from starting two.
        if (!m_thread.joinable())
            m_thread = std::thread(
                [this]
                {
                    NameWorldThread("qdr-alarm");
                    Run();
                });
        m_dqMessages.push_back({command, alarmer, std::move(record), std::move(picture)});
    }
    m_cvWork.notify_one();
}

// The length is only checked against the picture, and a smaller one is accepted. The pointer holds
// until the callback returns, as the bytes belong to the message being delivered.
const uint8_t* CAlarmFeed::Picture(uint32_t token, uint32_t length)
{
    // Only the alarm thread, during the callback, sets and reads the picture in flight.
    if (!m_pPicture || token != m_uToken || length > m_pPicture->size())
        return nullptr;
    return m_pPicture->data();
}

void CAlarmFeed::Settle()
{
    std::unique_lock<std::mutex> lock(m_mtx);
    // An empty queue is not enough, because Run takes a message out before it calls the callback;
    // m_bBusy covers that time. For the same reason a wait from inside the callback would never
    // end.
    m_cvIdle.wait(lock, [this] { return m_dqMessages.empty() && !m_bBusy; });
}

int64_t CAlarmFeed::LongestCallbackUs()
{
    std::lock_guard<std::mutex> lock(m_mtx);
    return m_i64LongestUs;
}

void CAlarmFeed::Reset()
{
    std::lock_guard<std::mutex> lock(m_mtx);
    m_dqMessages.clear();
    m_i64LongestUs = 0;
    // Settle may be waiting on the messages just dropped. It still waits for a callback that is
    // running.
    m_cvIdle.notify_all();
}

void CAlarmFeed::Run()
{
    std::unique_lock<std::mutex> lock(m_mtx);
    for (;;)
    {
        m_cvWork.wait(lock, [this] { return m_bStop || !m_dqMessages.empty(); });
        if (m_bStop)
            return;
        Message message = std::move(m_dqMessages.front());
        m_dqMessages.pop_front();
        m_bBusy = true;
        // Released so that others can post, and the callback itself can raise alarms, during the
        // delivery.
        lock.unlock();
        {
            std::lock_guard<std::mutex> delivery(m_mtxDelivery);
            QDR_MSG_CALLBACK callback = nullptr;
            void* user = nullptr;
            {
                std::lock_guard<std::mutex> read(m_mtx);
                // Read with m_mtxDelivery held, which is what lets SetCallback wait for the old
                // pair to go out of use. With no callback set the message is dropped.
                callback = m_pfnCallback;
                user = m_pUser;
            }
            if (callback)
            {
                if (message.command == QDR_COMM_ALARM_RULE && !message.picture.empty() &&
                    message.record.size() >= sizeof(QDR_RULE_ALARM))
                {
                    m_pPicture = &message.picture;
                    m_uToken = m_uNextToken++;
                    // The token goes into the message's own copy of the record, so each login gets
                    // a different one. A raw record is patched too if it is long enough.
                    std::memcpy(message.record.data() + offsetof(QDR_RULE_ALARM, picture), &m_uToken,
                                sizeof(m_uToken));
                }
                const auto start = std::chrono::steady_clock::now();
                callback(message.command, &message.alarmer, reinterpret_cast<char*>(message.record.data()),
                         static_cast<uint32_t>(message.record.size()), user);
                const int64_t us = std::chrono::duration_cast<std::chrono::microseconds>(
                                       std::chrono::steady_clock::now() - start)
                                       .count();
                m_pPicture = nullptr;
                m_uToken = 0;
                std::lock_guard<std::mutex> write(m_mtx);
                m_i64LongestUs = std::max(m_i64LongestUs, us);
            }
        }
        lock.lock();
        m_bBusy = false;
        if (m_dqMessages.empty())
            m_cvIdle.notify_all();
    }
}

namespace
{

template <typename T, std::size_t N> void SetFlags(T (&flags)[N], const std::vector<int>& indexes)
{
    for (int i : indexes)
        if (i >= 0 && static_cast<std::size_t>(i) < N)
            flags[i] = 1;
}

// The alarm records of 0x1100 and 0x4000 differ only in the width of their flags.
template <typename Record> void FillAlarm(Record& info, const RaisedAlarm& alarm)
{
    info.alarmType = alarm.type;
    info.alarmInput = alarm.input;
    SetFlags(info.relatedChannel, alarm.relatedChannels);
    SetFlags(info.channel, alarm.channels);
    std::vector<int> disks;
    for (int d : alarm.disks)
        disks.push_back(d - 1);
    SetFlags(info.disk, disks);
}

std::vector<uint8_t> BuildRecord(const RaisedAlarm& alarm, const DeviceSetup& setup, uint32_t pictureLength)
{
    auto bytesOf = [](const auto& record)
    {
        const auto* p = reinterpret_cast<const uint8_t*>(&record);
        return std::vector<uint8_t>(p, p + sizeof(record));
    };
    switch (alarm.command)
    {
    case QDR_COMM_ALARM:
    {
        QDR_ALARMINFO info = {};
        FillAlarm(info, alarm);
        return bytesOf(info);
    }
    case QDR_COMM_ALARM_V30:
    {
        QDR_ALARMINFO_V30 info = {};
        FillAlarm(info, alarm);
        return bytesOf(info);
    }
    case QDR_COMM_IPC_AUXALARM:
    {
        QDR_IPC_AUXALARM info = {};
        info.size = sizeof(info);
        info.channel = alarm.channelNo;
        info.auxType = static_cast<uint8_t>(alarm.type);
        return bytesOf(info);
    }
    case QDR_COMM_ALARM_RULE:
    {
        QDR_RULE_ALARM info = {};
        info.size = sizeof(info);
        info.ruleEvent = static_cast<uint32_t>(alarm.type);
        const std::string& address = alarm.address.empty() ? setup.address : alarm.address;
        // The record starts zeroed and the copy stops one byte short, so a long address is cut but
        // still ends in a zero.
        std::strncpy(info.ipv4, address.c_str(), sizeof(info.ipv4) - 1);
        info.port = setup.port;
        info.channel = static_cast<uint8_t>(alarm.channelNo);
        info.pictureLength = pictureLength;
        return bytesOf(info);
    }
    default:
        // A command without a layout here gives an empty record, which RaiseAlarm posts all the
        // same.
        return {};
    }
}

} // namespace

int RaiseAlarm(int deviceId, const RaisedAlarm& alarm)
{
    CSimCall call("RaiseAlarm", 0, false);
    call.Args("device=%d, command=0x%x, type=%d", deviceId, alarm.command, alarm.type);
    DeviceSetup setup;
    if (!CSimWorld::Instance().GetDevice(deviceId, &setup))
        return static_cast<int>(call.Fail(QDR_ERR_PARAMETER));
    // One entry per login, however many channels it has open. Posting only queues, so this returns
    // without waiting for the callbacks; SettleAlarms does that.
    const std::vector<int32_t> logins = CAlarmChannels::Instance().OpenLoginsOf(deviceId);
    if (logins.empty())
        return static_cast<int>(call.Done(0));
    QDR_ALARMER alarmer = {};
    const std::string& serial = alarm.serial.empty() ? setup.serial : alarm.serial;
    std::memcpy(alarmer.serialNumber, serial.data(), std::min(serial.size(), sizeof(alarmer.serialNumber)));
    std::strncpy(alarmer.deviceIP, setup.address.c_str(), sizeof(alarmer.deviceIP) - 1);
    alarmer.linkPort = setup.port;
    const std::vector<uint8_t> record =
        alarm.raw.empty() ? BuildRecord(alarm, setup, static_cast<uint32_t>(alarm.picture.size()))
                          : alarm.raw;
    for (int32_t userId : logins)
    {
        alarmer.userId = userId;
        CAlarmFeed::Instance().Post(static_cast<int32_t>(alarm.command), alarmer, record, alarm.picture);
    }
    return static_cast<int>(call.Done(static_cast<int64_t>(logins.size())));
}

int RaiseAlarmBurst(const std::vector<int>& devices, int count, int perSecond,
                    const std::vector<AlarmMixEntry>& mix, uint32_t seed)
{
    if (devices.empty() || mix.empty() || count <= 0 || perSecond <= 0)
        return 0;
    // The same seed and arguments give the same picks and channels.
    std::mt19937 random(seed);
    int totalWeight = 0;
    // A negative weight counts as 0, here and in the pick below, so the two sums agree.
    for (const AlarmMixEntry& entry : mix)
        totalWeight += std::max(0, entry.weight);
    if (totalWeight == 0)
        return 0;
    std::map<int, int> channelsOf;
    for (int id : devices)
    {
        DeviceSetup setup;
        // At least 1, also for an unknown device, because the random channel is a remainder by
        // this number.
        channelsOf[id] = CSimWorld::Instance().GetDevice(id, &setup) ? std::max(1, setup.analogCount) : 1;
    }
    const auto start = std::chrono::steady_clock::now();
    int delivered = 0;
    for (int i = 0; i < count; ++i)
    {
        // Each time is reckoned from the start, so delays do not add up and late alarms catch up:
        // at 50 a second, alarm 3 is due after 60000 microseconds. The 64-bit product keeps large
        // counts from overflowing.
        std::this_thread::sleep_until(start + std::chrono::microseconds(int64_t{i} * 1000000 / perSecond));
        const int device = devices[static_cast<std::size_t>(i) % devices.size()];
        int pick = static_cast<int>(random() % static_cast<uint32_t>(totalWeight));
        const AlarmMixEntry* chosen = &mix.front();
        for (const AlarmMixEntry& entry : mix)
        {
            // With weights 3 and 1, picks 0 to 2 fall below zero at the first entry; pick 3 leaves
            // 0 there and falls at the second. An entry of weight 0 is never chosen.
            pick -= std::max(0, entry.weight);
            if (pick < 0)
            {
                chosen = &entry;
                break;
            }
        }
        RaisedAlarm alarm = chosen->alarm;
        if (chosen->randomChannel)
        {
            const int index = static_cast<int>(random() % static_cast<uint32_t>(channelsOf[device]));
            alarm.channels = {index};
            // Related channels follow the random channel only if the mix entry had some. The lists
            // count channels from 0, channelNo from 1.
            alarm.relatedChannels =
                alarm.relatedChannels.empty() ? std::vector<int>{} : std::vector<int>{index};
            alarm.channelNo = index + 1;
        }
        // Counts alarms that reached at least one login, not the messages posted.
        delivered += RaiseAlarm(device, alarm) > 0 ? 1 : 0;
    }
    return delivered;
}

void SettleAlarms()
{
    CAlarmFeed::Instance().Settle();
}

int64_t LongestAlarmCallbackUs()
{
    return CAlarmFeed::Instance().LongestCallbackUs();
}

} // namespace QuadrelSim

extern "C"
{

    QDR_BOOL QDR_SetDVRMessageCallBack_V30(QDR_MSG_CALLBACK callback, void* user)
    {
        QuadrelSim::CSimCall call("QDR_SetDVRMessageCallBack_V30", QDR_FALSE, true);
        call.Args("callback=%s", callback ? "set" : "null");
        // Null is accepted and ends delivery; later messages are taken from the queue and dropped.
        QuadrelSim::CAlarmFeed::Instance().SetCallback(callback, user);
        return static_cast<QDR_BOOL>(call.Done(QDR_TRUE));
    }

    const uint8_t* QDR_GetAlarmPicture(uint32_t token, uint32_t length)
    {
        // Meant to be called from inside the message callback, with the token from the record;
        // once that callback has returned, the token no longer gives a picture.
        return QuadrelSim::CAlarmFeed::Instance().Picture(token, length);
    }

} // extern "C"
