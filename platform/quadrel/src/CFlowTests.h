#pragma once
// The world's network flow tests: each reports the send and receive rates of one card of a login
// on the world's event thread once per interval of world time.

#include <quadrel/Quadrel.h>

#include <cstdint>
#include <map>
#include <mutex>

namespace QuadrelSim
{

class CFlowTests
{
public:
    static CFlowTests& Instance();

    // Handle >= 0, or -1 with the error.
    int32_t Start(int32_t userId, const QDR_FLOW_TEST_PARAM& param, QDR_FLOWTEST_CALLBACK callback,
                  void* user, uint32_t* error);
    uint32_t Stop(int32_t handle);
    int Count(int deviceId);
    // Ends every test (a world reset or the last cleanup).
    void Reset();

private:
    struct Test
    {
        uint64_t serial = 0; // tells a restarted table's handle from an old one
        int32_t userId = -1;
        int deviceId = -1;
        uint32_t card = 0;
        int64_t intervalMs = 0;
        QDR_FLOWTEST_CALLBACK callback = nullptr;
        void* user = nullptr;
    };

    void Report(int32_t handle, uint64_t serial, int64_t due);
    // Waits for a report in flight unless the caller is that report's own thread.
    void WaitForReport();

    std::mutex m_mtx;
    std::mutex m_mtxReport; // held while a report runs
    std::map<int32_t, Test> m_mapTests;
    int32_t m_iNextHandle = 0;
    uint64_t m_iNextSerial = 1;
};

} // namespace QuadrelSim
