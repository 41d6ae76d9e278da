/*
 * Gives each discovery test a reset simulated world, passwords made at run time and a log of
 * parsed reports. A test adds devices built by Discoverable, starts discovery with
 * PexdReportLog::Callback and the address of m_log, and waits on the log. The callback parses each
 * raw report, stores it under the log's mutex and signals the condition variable that WaitFor
 * sleeps on. Discovery has to stop before the log goes away, which TearDown sees to.
 */
#pragma once
// A fresh world with discoverable devices, and a callback that keeps every report it gets.

#include "Discovery/PexdDeviceInfo.h"

#include <pexd/Pexd.h>
#include <quadrel/Quadrel.h>
#include <quadrel/SimControl.h>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <random>
#include <string>
#include <vector>

struct PexdReceived
{
    int32_t event = 0;
    PEXD_DEVICE_INFO info{};
};

class PexdReportLog
{
public:
    static void Callback(const PEXD_REPORT* report, void* user)
    {
        auto* log = static_cast<PexdReportLog*>(user);
        PexdReceived received;
        // Parsed before the lock is taken, since only local data is touched. A refused report is
        // counted and not stored, but it wakes the waiting test all the same.
        const bool taken = Vexmira::ParsePexdReport(report, sizeof(*report), &received.info, &received.event);
        std::lock_guard<std::mutex> lock(log->m_mutex);
        if (!taken)
            ++log->m_iDropped;
        else
            log->m_vecReports.push_back(received);
        log->m_cv.notify_all();
    }

    // True once the reports so far satisfy the condition; false after the time-out.
    bool WaitFor(const std::function<bool(const std::vector<PexdReceived>&)>& condition,
                 std::chrono::milliseconds timeout = std::chrono::seconds(5))
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        // The condition is tested before the first sleep, so reports that came earlier count too.
        // It runs with the mutex held and must use the vector passed in, as calling Reports would
        // lock it again.
        return m_cv.wait_for(lock, timeout, [&] { return condition(m_vecReports); });
    }

    std::vector<PexdReceived> Reports()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // A copy, so the caller can go through it while new reports arrive.
        return m_vecReports;
    }

    void Clear()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_vecReports.clear();
    }

    int Dropped()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_iDropped;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_cv;
    std::vector<PexdReceived> m_vecReports;
    int m_iDropped = 0;
};

// Reports of one serial number with one event.
inline int CountReports(const std::vector<PexdReceived>& reports, const std::string& serial, int32_t event)
{
    int n = 0;
    for (const PexdReceived& r : reports)
        n += r.event == event && serial == r.info.szSerialNO ? 1 : 0;
    return n;
}

class PexdFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QuadrelSim::ResetWorld();
        // If this fails, GoogleTest skips the test body but still runs TearDown.
        ASSERT_TRUE(QDR_Init());
        // Made at run time, so no secret of a test stands in its source or its output.
        std::mt19937 random(std::random_device{}());
        m_strPassword = "pw-" + std::to_string(random());
        m_strFactory = "fa-" + std::to_string(random());
        m_strCode = "rc-" + std::to_string(random());
    }

    void TearDown() override
    {
        // Comes first so that no report reaches m_log once the fixture is destroyed. The result is
        // ignored because a test may have stopped discovery already, or never started it.
        PEXD_Stop();
        QuadrelSim::ResetWorld();
    }

    QuadrelSim::DeviceSetup Discoverable(QuadrelSim::DeviceKind kind, const std::string& address,
                                         const std::string& serial, const std::string& mac) const
    {
        QuadrelSim::DeviceSetup setup;
        setup.kind = kind;
        setup.address = address;
        setup.serial = serial;
        // The same user name that Login uses, so a device built here accepts a login with
        // m_strPassword.
        setup.users = {{"admin", m_strPassword}};
        setup.discovery.discoverable = true;
        setup.discovery.mac = mac;
        setup.discovery.factoryPassword = m_strFactory;
        setup.discovery.resetCode = m_strCode;
        return setup;
    }

    static int Add(const QuadrelSim::DeviceSetup& setup)
    {
        std::string error;
        const int id = QuadrelSim::AddDevice(setup, &error);
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value. The caller gets the id even after a failure.
        EXPECT_GT(id, 0) << error;
        return id;
    }

    int32_t Login(const std::string& address, uint16_t port, const std::string& password) const
    {
        QDR_DEVICEINFO_V30 info{};
        return QDR_Login_V30(address.c_str(), port, "admin", password.c_str(), &info);
    }

    std::string m_strPassword;
    std::string m_strFactory;
    std::string m_strCode;
    PexdReportLog m_log;
};
