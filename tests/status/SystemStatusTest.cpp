/*
 * Checks how SystemStatusOpr turns raw counters into processor, memory and network figures.
 * FakeFigures stands in for the machine: a test sets its counters and clock, calls Sample through
 * SteppedStatus, and reads the resulting loads. Loads come from the difference to the sample
 * before, so the order of changes and Sample calls within a test matters. Two tests differ: one
 * reads the real machine, and one lets the object's own thread do the sampling.
 */
#include "ModuleCore/SystemFigureSource.h"
#include "ModuleCore/SystemStatusOpr.h"
#include "support/TimeLimitTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

namespace
{

struct FakeAdapter
{
    uint32_t index;
    // When false, the traffic request fails although the adapter is still listed.
    bool readable;
    KOLT_ADAPTER_TRAFFIC traffic;
};

// Figures set by the test instead of read from the machine.
class FakeFigures : public SystemFigureSource
{
public:
    int GetProcessorCount() override { return static_cast<int>(cpus.size()); }
    int GetProcessorPerformance(KOLT_CPU_PERF* records, int count) override
    {
        if (!cpuReadable)
            return -1;
        // The caller's array must hold count records, and count must not exceed the number of
        // processors set.
        for (int i = 0; i < count; ++i)
            records[i] = cpus[static_cast<size_t>(i)];
        return 0;
    }
    int GetAdapterList(KOLT_ADAPTER** list) override
    {
        // The tail points at the link to fill next, first the caller's pointer and then each
        // item's next field, so the list keeps the order of the adapters and an empty set leaves
        // it null.
        KOLT_ADAPTER** tail = list;
        *list = nullptr;
        for (const FakeAdapter& a : adapters)
        {
            // Value initialisation leaves next null, which ends the list at the last item. The
            // fake keeps no pointer to the items it hands out.
            auto* item = new KOLT_ADAPTER{};
            item->index = a.index;
            *tail = item;
            tail = &item->next;
        }
        return 0;
    }
    int GetAdapterTraffic(uint32_t index, KOLT_ADAPTER_TRAFFIC* traffic) override
    {
        for (const FakeAdapter& a : adapters)
        {
            if (a.index == index)
            {
                // Counted before the readable check, so failed requests count too.
                ++trafficRequests[index];
                if (!a.readable)
                    return -1;
                *traffic = a.traffic;
                return 0;
            }
        }
        // An index that is not in the list fails like an unreadable adapter.
        return -1;
    }
    uint32_t GetTimeTick() override { return tick; }
    uint64_t GetProcessMemory() override { return memory; }

    std::vector<KOLT_CPU_PERF> cpus;
    bool cpuReadable = true;
    std::vector<FakeAdapter> adapters;
    // Requests by adapter index, not by slot; a fake adapter's index must stay below 16.
    uint32_t trafficRequests[16] = {};
    uint32_t tick = 0;
    uint64_t memory = 0;
};

// Makes Sample callable from a test, so that sampling happens step by step without the thread, and
// shows the load of a single slot. A slot is the adapter's position in the list, not its index.
class SteppedStatus : public SystemStatusOpr
{
public:
    using SystemStatusOpr::Sample;
    using SystemStatusOpr::SystemStatusOpr;
    int32_t NetworkLoad(int slot) const { return m_aiNetworkLoad[slot].load(); }
};

KOLT_ADAPTER_TRAFFIC Traffic(uint32_t received, uint32_t sent, uint64_t bitsPerSecond)
{
    return KOLT_ADAPTER_TRAFFIC{received, sent, bitsPerSecond};
}

TEST(SystemStatusOpr, ProcessorLoadAveragesEveryProcessorBetweenSamples)
{
    FakeFigures figures;
    // user, kernel, interrupt, idle
    figures.cpus = {{50, 30, 20, 100}, {0, 0, 0, 400}};
    SteppedStatus status(&figures);
    EXPECT_EQ(0, status.GetCpuLoad());

    // Processor 0 was busy for 50 + 30 + 20 = 100 of 200, processor 1 for 0 of 400; the average of
    // 50 and 0 is 25.
    status.Sample(); // against the zeroed start: 50% and 0%
    EXPECT_EQ(25, status.GetCpuLoad());

    figures.cpus[0].userTime += 100; // fully busy; processor 1 did not move at all
    // Processor 0 gained 100 units, all of them busy, which is 100%. Processor 1 has a difference
    // of zero, which must count as 0% and not be divided by; the average is 50.
    status.Sample();
    EXPECT_EQ(50, status.GetCpuLoad());

    figures.cpuReadable = false;
    // Had this been read, processor 0 would have been wholly idle and the load 0, so an unchanged
    // 50 shows that the failed read was left out.
    figures.cpus[0].idleTime += 1000;
    status.Sample();
    EXPECT_EQ(50, status.GetCpuLoad()) << "a failed read keeps the last figure";
}

TEST(SystemStatusOpr, NoProcessorsGiveNoLoadAndMemoryComesFromTheSource)
{
    FakeFigures figures;
    figures.memory = 123456789;
    SteppedStatus status(&figures);
    // With no processors there is nothing to average over, and the load must still come out as 0.
    status.Sample();
    EXPECT_EQ(0, status.GetCpuLoad());
    EXPECT_EQ(123456789u, status.GetMemoryUsage());
}

TEST(SystemStatusOpr, AdapterLoadsPerSlotOverElapsedTime)
{
    FakeFigures figures;
    figures.adapters = {
        {1, true, Traffic(300, 200, 8000)}, // 1000 bytes/s link
        {2, true, Traffic(900000, 0, 0)},   // no link speed
        {3, false, {}},                     // request fails
        {4, true, Traffic(100, 150, 8000)}, // 4th adapter, 4th slot
        {5, true, {}},
        {6, true, {}},
        {7, true, {}},
        {8, true, {}},
        {9, true, Traffic(0xFFFFFF, 0, 8)}, // beyond the eighth: not sampled
    };
    figures.tick = 1000;
    SteppedStatus status(&figures);
    status.Sample();

    // The first sample counts from zero: 300 + 200 = 500 bytes in 1000 ms on a link of 8000 / 8 =
    // 1000 bytes/s is 50%. Slot 3 has 250 bytes, hence 25%.
    EXPECT_EQ(50, status.NetworkLoad(0));
    EXPECT_EQ(0, status.NetworkLoad(1));
    EXPECT_EQ(0, status.NetworkLoad(2));
    EXPECT_EQ(25, status.NetworkLoad(3));
    EXPECT_EQ(50, status.GetMaxNetworkLoad());
    EXPECT_EQ(0u, figures.trafficRequests[9]);

    // A quarter second later: 250 bytes on a 1000 bytes/s link is a full load.
    figures.tick = 1250;
    // The total goes from 500 to 750 bytes, and 250 bytes in 250 ms is 1000 bytes/s. Slot 3 keeps
    // its counters and so drops to 0.
    figures.adapters[0].traffic = Traffic(400, 350, 8000);
    figures.adapters[3].traffic = Traffic(100, 150, 8000);
    status.Sample();
    EXPECT_EQ(100, status.NetworkLoad(0));
    EXPECT_EQ(0, status.NetworkLoad(3));

    // Counters that wrapped past 32 bits still give the bytes in between; no time passed gives 0.
    figures.adapters[0].traffic = Traffic(0x00000100, 350, 8000);
    figures.adapters[3].traffic = Traffic(100, 150, 8000);
    // The clock still stands at 1250, so the elapsed time is zero and the load must be 0 whatever
    // the counters did.
    status.Sample();
    EXPECT_EQ(0, status.NetworkLoad(0));
    figures.adapters[0].traffic = Traffic(0xFFFFFF00, 350, 8000);
    figures.tick = 2250;
    // This sample only sets the starting point just below the 32-bit limit; its load is not
    // checked.
    status.Sample();
    figures.adapters[0].traffic = Traffic(0x00000100, 350, 8000);
    figures.tick = 3250;
    status.Sample();
    // In unsigned 32-bit arithmetic 0x100 - 0xFFFFFF00 is 0x200, or 512 bytes; on 1000 bytes/s
    // that is 51.2%, given as 51.
    EXPECT_EQ(51, status.NetworkLoad(0)); // 512 bytes in one second
}

TEST(SystemStatusOpr, MaxNetworkLoadIsZeroWhenNoSlotIsPositive)
{
    FakeFigures figures;
    SteppedStatus status(&figures);
    status.Sample();
    EXPECT_EQ(0, status.GetMaxNetworkLoad());
}

TEST(SystemStatusOpr, FiguresOfThisMachine)
{
    SteppedStatus status;
    // The first sample is taken against zeroed counters, so the load covers the time since boot;
    // only its range can be checked.
    status.Sample();
    const int32_t sinceBoot = status.GetCpuLoad();
    EXPECT_GE(sinceBoot, 0);
    EXPECT_LE(sinceBoot, 100);
    EXPECT_GT(status.GetMemoryUsage(), 0u);
    EXPECT_GE(status.GetMaxNetworkLoad(), 0);

    KOLT_ADAPTER* list = nullptr;
    ASSERT_EQ(0, KOLT_GetAdapterList(&list));
    // Notes that the loopback was met; without it the checks inside the loop could be skipped and
    // the test still pass.
    bool loopback = false;
    for (const KOLT_ADAPTER* p = list; p; p = p->next)
    {
        if (std::strcmp(p->name, "lo") == 0)
        {
            KOLT_ADAPTER_TRAFFIC traffic{};
            EXPECT_EQ(0, KOLT_GetAdapterTraffic(p->index, &traffic));
            EXPECT_EQ(0u, traffic.linkSpeed); // the loopback reports no speed
            loopback = true;
        }
    }
    // Freed only after the walk, since the loop reads each item's next field.
    KOLT_FreeAdapterList(list);
    EXPECT_TRUE(loopback);
    EXPECT_EQ(-1, KOLT_GetAdapterTraffic(0, nullptr));
}

TEST(SystemStatusOpr, ThreadSamplesUntilStopped)
{
    // Declared before the status object and so destroyed after it, because the sampling thread
    // reads from it. The memory figure is set before Start, as the fake has no locking.
    FakeFigures figures;
    figures.memory = 4096;
    SystemStatusOpr status(&figures);
    ASSERT_TRUE(status.Start());
    EXPECT_TRUE(status.IsRunning());
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // Memory reads 0 until the first sample, so a nonzero value shows that the thread has sampled.
    // The deadline keeps a thread that never samples from hanging the test.
    while (status.GetMemoryUsage() == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::yield();
    EXPECT_EQ(4096u, status.GetMemoryUsage());
    // Right after a sample the thread pauses for a whole interval: a stop does not wait it out.
    const auto stopAsked = std::chrono::steady_clock::now();
    EXPECT_EQ(0, status.Stop());
    EXPECT_LT(std::chrono::steady_clock::now() - stopAsked,
              std::chrono::milliseconds(TimeLimit(SystemStatusOpr::SAMPLE_INTERVAL_MS / 5)));
    EXPECT_FALSE(status.IsRunning());
}

} // namespace
