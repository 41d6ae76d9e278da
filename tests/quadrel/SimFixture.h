#pragma once
// A fresh, empty world per test with the SDK initialised once.

#include <quadrel/Quadrel.h>
#include <quadrel/SimControl.h>

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <string>

class SimFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QuadrelSim::ResetWorld();
        ASSERT_TRUE(QDR_Init());
    }

    void TearDown() override { QuadrelSim::ResetWorld(); }

    static QuadrelSim::DeviceSetup Device(QuadrelSim::DeviceKind kind, const std::string& address,
                                          int type = -1)
    {
        QuadrelSim::DeviceSetup setup;
        setup.kind = kind;
        setup.address = address;
        setup.deviceType = type;
        setup.users = {{"admin", "Secret-1"}};
        return setup;
    }

    static int Add(const QuadrelSim::DeviceSetup& setup)
    {
        std::string error;
        const int id = QuadrelSim::AddDevice(setup, &error);
        EXPECT_GT(id, 0) << error;
        return id;
    }

    static int32_t Login(const std::string& address, QDR_DEVICEINFO_V30* info = nullptr, uint16_t port = 8000)
    {
        QDR_DEVICEINFO_V30 local{};
        return QDR_Login_V30(address.c_str(), port, "admin", "Secret-1", info ? info : &local);
    }

    // Runs a call on another thread with the clock paused, moving the clock to each time the call
    // waits for: the world time the journal shows is exactly what the call waited.
    template <typename F> static auto WithSteppedClock(F call)
    {
        QuadrelSim::PauseClock();
        auto result = std::async(std::launch::async, call);
        while (result.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready)
            QuadrelSim::AdvanceToNextWait();
        return result.get();
    }

    // The journal entry of the last call of a function.
    static QuadrelSim::JournalEntry LastCall(const std::string& function)
    {
        const auto journal = QuadrelSim::Journal();
        for (auto it = journal.rbegin(); it != journal.rend(); ++it)
            if (it->function == function)
                return *it;
        ADD_FAILURE() << "no call of " << function;
        return {};
    }
};
