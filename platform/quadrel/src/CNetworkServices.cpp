// The network services a device runs on the settings it holds: the test mail.

#include "CSimWorld.h"

#include <quadrel/Quadrel.h>
#include <quadrel/SimControl.h>

#include <cstring>
#include <map>
#include <mutex>

namespace QuadrelSim
{

namespace
{

constexpr int64_t MAIL_SEND_MS = 3000;

class CMailTests
{
public:
    static CMailTests& Instance()
    {
        CSimWorld::Instance();
        static CMailTests tests;
        return tests;
    }

    int32_t Start(int deviceId, const QDR_EMAILCFG& mail)
    {
        std::lock_guard<std::mutex> lock(m_mtx);
        Test test;
        test.deviceId = deviceId;
        test.startMs = World().Clock().Now();
        test.server.assign(mail.smtpServer, ::strnlen(mail.smtpServer, sizeof(mail.smtpServer)));
        SentTestMail sent;
        sent.sender.assign(mail.senderAddress, ::strnlen(mail.senderAddress, sizeof(mail.senderAddress)));
        for (const QDR_EMAIL_RECEIVER& receiver : mail.receivers)
        {
            const size_t n = ::strnlen(receiver.address, sizeof(receiver.address));
            if (n > 0)
                sent.receivers.emplace_back(receiver.address, n);
        }
        sent.server = test.server;
        sent.port = mail.smtpPort;
        sent.ssl = mail.ssl != 0;
        const std::string password(mail.password, ::strnlen(mail.password, sizeof(mail.password)));
        auto itPassword = m_mapPasswords.find(deviceId);
        sent.passwordMatches = itPassword != m_mapPasswords.end() && itPassword->second == password;
        m_mapSent[deviceId].push_back(sent);
        const int32_t handle = m_iNextHandle++;
        m_mapTests[handle] = test;
        return handle;
    }

    bool Progress(int32_t handle, uint32_t* state)
    {
        std::lock_guard<std::mutex> lock(m_mtx);
        auto it = m_mapTests.find(handle);
        if (it == m_mapTests.end())
            return false;
        const Test& test = it->second;
        auto itForced = m_mapForced.find(test.deviceId);
        if (itForced != m_mapForced.end())
            *state = static_cast<uint32_t>(itForced->second);
        else if (test.server.empty())
            *state = 500;
        else if (test.server.size() >= 8 && test.server.compare(test.server.size() - 8, 8, ".invalid") == 0)
            *state = 400;
        else
            *state = World().Clock().Now() - test.startMs < MAIL_SEND_MS ? 0 : 100;
        return true;
    }

    bool Stop(int32_t handle)
    {
        std::lock_guard<std::mutex> lock(m_mtx);
        return m_mapTests.erase(handle) > 0;
    }

    void Force(int deviceId, int state)
    {
        std::lock_guard<std::mutex> lock(m_mtx);
        if (state < 0)
            m_mapForced.erase(deviceId);
        else
            m_mapForced[deviceId] = state;
    }

    void SetPassword(int deviceId, const std::string& password)
    {
        std::lock_guard<std::mutex> lock(m_mtx);
        m_mapPasswords[deviceId] = password;
    }

    std::vector<SentTestMail> Sent(int deviceId)
    {
        std::lock_guard<std::mutex> lock(m_mtx);
        auto it = m_mapSent.find(deviceId);
        return it == m_mapSent.end() ? std::vector<SentTestMail>() : it->second;
    }

    int Count()
    {
        std::lock_guard<std::mutex> lock(m_mtx);
        return static_cast<int>(m_mapTests.size());
    }

private:
    struct Test
    {
        int deviceId = -1;
        int64_t startMs = 0;
        std::string server;
    };

    std::mutex m_mtx;
    std::map<int32_t, Test> m_mapTests;
    std::map<int, int> m_mapForced;
    std::map<int, std::string> m_mapPasswords;
    std::map<int, std::vector<SentTestMail>> m_mapSent;
    int32_t m_iNextHandle = 0;
};

} // namespace

bool SetEmailTestOutcome(int id, int state)
{
    CMailTests::Instance().Force(id, state);
    return true;
}

bool SetEmailAccountPassword(int id, const std::string& password)
{
    CMailTests::Instance().SetPassword(id, password);
    return true;
}

std::vector<SentTestMail> SentTestMails(int id)
{
    return CMailTests::Instance().Sent(id);
}

int EmailTestCount()
{
    return CMailTests::Instance().Count();
}

} // namespace QuadrelSim

using QuadrelSim::CSimCall;
using QuadrelSim::World;

extern "C"
{

    int32_t QDR_StartEmailTest(int32_t userId)
    {
        CSimCall call("QDR_StartEmailTest", -1, true);
        call.Args("userId=%d", userId);
        if (!call.Begin(userId))
            return -1;
        if (const uint32_t error = World().Reach(userId))
            return static_cast<int32_t>(call.Fail(error));
        const int deviceId = World().DeviceOfSession(userId);
        std::vector<uint8_t> bytes;
        if (!World().PeekConfig(deviceId, 1012, -1, &bytes) || bytes.size() != sizeof(QDR_EMAILCFG))
            return static_cast<int32_t>(call.Fail(QDR_ERR_NOT_SUPPORTED));
        QDR_EMAILCFG mail{};
        std::memcpy(&mail, bytes.data(), sizeof(mail));
        const int32_t handle = QuadrelSim::CMailTests::Instance().Start(deviceId, mail);
        std::memset(&mail, 0, sizeof(mail));
        return static_cast<int32_t>(call.Done(handle));
    }

    QDR_BOOL QDR_GetEmailTestProgress(int32_t handle, uint32_t* state)
    {
        CSimCall call("QDR_GetEmailTestProgress", QDR_FALSE, true);
        call.Args("handle=%d", handle);
        if (!call.Begin())
            return QDR_FALSE;
        if (state == nullptr || !QuadrelSim::CMailTests::Instance().Progress(handle, state))
            return static_cast<QDR_BOOL>(call.Fail(QDR_ERR_PARAMETER));
        return static_cast<QDR_BOOL>(call.Done(QDR_TRUE));
    }

    QDR_BOOL QDR_StopEmailTest(int32_t handle)
    {
        CSimCall call("QDR_StopEmailTest", QDR_FALSE, true);
        call.Args("handle=%d", handle);
        if (!call.Begin())
            return QDR_FALSE;
        if (!QuadrelSim::CMailTests::Instance().Stop(handle))
            return static_cast<QDR_BOOL>(call.Fail(QDR_ERR_PARAMETER));
        return static_cast<QDR_BOOL>(call.Done(QDR_TRUE));
    }

} // extern "C"
