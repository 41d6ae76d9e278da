/*
 * Runs flow tests as a chain of scheduled events: Start enters a test in the table and schedules
 * its first report, and each report schedules the next from its own due time. Stop and Reset take
 * entries out of the table, and a report that no longer finds its handle and serial ends its
 * chain. Two mutexes share the work: one guards the table briefly, the other is held through a
 * whole report, so that stopping can wait for a callback in progress.
 */
#include "CFlowTests.h"

#include "CSimWorld.h"

namespace QuadrelSim
{

namespace
{

constexpr int64_t INTERVAL_UNIT_MS = 100;

// Rates that move on with every report and differ between devices and cards.
void FillRates(int deviceId, uint32_t card, int64_t due, int64_t intervalMs, QDR_FLOW_INFO* info)
{
    // Due times are one interval apart, so n grows by one per report. Device 1, card 0, interval
    // 1000 ms, due 5000: n is 5 and salt 53, so the send rate is 800 + 1998 = 2798 and the receive
    // rate 1200 + 3256 = 4456.
    const int64_t n = due / intervalMs;
    const int64_t salt = deviceId * 53 + (card & 0xFF) * 131 + (card >> 31) * 17;
    info->size = sizeof(QDR_FLOW_INFO);
    info->sendRate = static_cast<uint32_t>(800 + (n * 389 + salt) % 3000);
    info->receiveRate = static_cast<uint32_t>(1200 + (n * 577 + salt * 7) % 5000);
}

} // namespace

CFlowTests& CFlowTests::Instance()
{
    // The world is made first, so it outlives the table.
    CSimWorld::Instance();
    static CFlowTests tests;
    return tests;
}

int32_t CFlowTests::Start(int32_t userId, const QDR_FLOW_TEST_PARAM& param, QDR_FLOWTEST_CALLBACK callback,
                          void* user, uint32_t* error)
{
    const bool bonded = param.card == QDR_FLOW_CARD_BONDING;
    if (param.interval == 0 || (!bonded && param.card >= 8))
    {
        *error = QDR_ERR_PARAMETER;
        return -1;
    }
    int deviceId = -1;
    DeviceSetup setup;
    if ((*error = World().FlowSource(userId, &deviceId, &setup)) != QDR_ERR_NONE)
        return -1;
    // Cards count from 0: a device with two cards takes 0 and 1. The bonding card has a number of
    // its own and needs bonding set up instead.
    if (bonded ? setup.bonding <= 0 : static_cast<int>(param.card) >= setup.networkCards)
    {
        *error = QDR_ERR_NOT_SUPPORTED;
        return -1;
    }
    Test test;
    test.userId = userId;
    test.deviceId = deviceId;
    test.card = param.card;
    test.intervalMs = static_cast<int64_t>(param.interval) * INTERVAL_UNIT_MS;
    test.callback = callback;
    test.user = user;
    int32_t handle = -1;
    {
        std::lock_guard<std::mutex> lock(m_mtx);
        handle = m_iNextHandle++;
        // Reset starts handles at 0 again but leaves the serial running, so a report still
        // scheduled for an old handle 0 does not pass for the new test's.
        test.serial = m_iNextSerial++;
        m_mapTests[handle] = test;
    }
    const int64_t due = World().Clock().Now() + test.intervalMs;
    World().Schedule(due, [this, handle, serial = test.serial, due] { Report(handle, serial, due); });
    return handle;
}

void CFlowTests::Report(int32_t handle, uint64_t serial, int64_t due)
{
    std::lock_guard<std::mutex> reporting(m_mtxReport);
    Test test;
    {
        std::lock_guard<std::mutex> lock(m_mtx);
        auto it = m_mapTests.find(handle);
        if (it == m_mapTests.end() || it->second.serial != serial)
            return;
        // The copy lets the callback run without the table's lock, so it may call Stop on its own
        // handle.
        test = it->second;
    }
    const uint32_t state = World().SessionState(test.userId);
    if (state == QDR_ERR_USER_NOT_EXIST)
        return; // the login is over: so are its reports
    if (state == QDR_ERR_NONE)
    {
        QDR_FLOW_INFO info{};
        FillRates(test.deviceId, test.card, due, test.intervalMs, &info);
        test.callback(handle, &info, test.user);
    }
    // Counted from the due time and not from the clock, so a late report does not shift the ones
    // after it. Errors other than a missing login skip the callback but keep the chain going.
    const int64_t next = due + test.intervalMs;
    World().Schedule(next, [this, handle, serial, next] { Report(handle, serial, next); });
}

void CFlowTests::WaitForReport()
{
    if (World().IsEventThread())
        return; // stopped from a report: the report in flight is the caller's own
    std::lock_guard<std::mutex> wait(m_mtxReport);
}

uint32_t CFlowTests::Stop(int32_t handle)
{
    {
        std::lock_guard<std::mutex> lock(m_mtx);
        if (!m_mapTests.erase(handle))
            return QDR_ERR_PARAMETER;
    }
    // The entry goes first and the wait comes second: a report that starts in between finds
    // nothing, and one that had already copied the test is waited for.
    WaitForReport();
    return QDR_ERR_NONE;
}

int CFlowTests::Count(int deviceId)
{
    std::lock_guard<std::mutex> lock(m_mtx);
    int count = 0;
    for (const auto& entry : m_mapTests)
        count += deviceId < 0 || entry.second.deviceId == deviceId ? 1 : 0;
    return count;
}

void CFlowTests::Reset()
{
    {
        std::lock_guard<std::mutex> lock(m_mtx);
        m_mapTests.clear();
        m_iNextHandle = 0;
    }
    WaitForReport();
}

// ---- the world's side -------------------------------------------------------------------------

uint32_t CSimWorld::FlowSource(int32_t userId, int* deviceId, DeviceSetup* setup)
{
    int id = -1;
    // Declared out here so that the lock handed to LockedSessionDevice lasts until the setup is
    // copied.
    std::unique_lock<std::recursive_mutex> lock;
    if (const uint32_t error = LockedSessionDevice(userId, &id, lock))
        return error;
    *deviceId = id;
    *setup = Device(id)->Setup();
    return QDR_ERR_NONE;
}

uint32_t CSimWorld::SessionState(int32_t userId) const
{
    int id = -1;
    return SessionDevice(userId, &id);
}

// ---- SimControl -------------------------------------------------------------------------------

int FlowTestCount(int deviceId)
{
    return CFlowTests::Instance().Count(deviceId);
}

} // namespace QuadrelSim
