#pragma once
// The HDD page and the device-wide operations of the configuration dialog on the world clock: the
// clock stands still and moves one world second for every poll the dialog makes.

#include "support/DevcfgHarness.h"

#include "Public/Table/CTableView.h"
#include "support/TimeLimitTestSupport.h"

#include <QProgressBar>

#include <string>

class CMaintFixture : public CDevcfgFixture
{
protected:
    // Another client formats a disk of the world device without end, from its own login, for as long as
    // the object lives; Running() tells whether that format still runs.
    class COtherClientsFormat
    {
    public:
        COtherClientsFormat(int id, const char* pszAddress, int32_t iDisk)
        {
            QuadrelSim::SetJobRate(id, QuadrelSim::JobKind::Format, 0);
            QDR_DEVICEINFO_V30 info{};
            m_lLogin = QDR_Login_V30(pszAddress, 8000, "admin", "12345", &info);
            m_lFormat = m_lLogin >= 0 ? QDR_FormatDisk(m_lLogin, iDisk) : -1;
        }
        ~COtherClientsFormat()
        {
            QDR_CloseFormatHandle(m_lFormat);
            QDR_Logout_V30(m_lLogin);
        }
        COtherClientsFormat(const COtherClientsFormat&) = delete;
        COtherClientsFormat& operator=(const COtherClientsFormat&) = delete;
        bool Started() const { return m_lFormat >= 0; }
        bool Running() const
        {
            int32_t iStatus = -1;
            return QDR_GetFormatProgress(m_lFormat, nullptr, nullptr, &iStatus) &&
                   iStatus == QDR_FORMAT_RUNNING;
        }

    private:
        int32_t m_lLogin = -1;
        int32_t m_lFormat = -1;
    };

    void SetUp() override
    {
        CDevcfgFixture::SetUp();
        HDDFormatState::s_iFormatPollMs = 5;
        DeviceConfigMaintenanceState::s_iUpgradePollMs = 5;
        QuadrelSim::PauseClock();
    }
    void TearDown() override
    {
        QuadrelSim::ResumeClock();
        HDDFormatState::s_iFormatPollMs = 1000;
        DeviceConfigMaintenanceState::s_iUpgradePollMs = 1000;
        CDevcfgFixture::TearDown();
    }

    // A device of the profile with disks of these work states (14: cannot be formatted).
    static Vexmira::CHandle<Vexmira::CDevice> AddDiskDevice(int iType, const std::string& strAddress,
                                                            const std::vector<int>& vecStates,
                                                            int* pId = nullptr)
    {
        QuadrelSim::DeviceSetup setup = ProfileSetup(iType, strAddress);
        setup.disks.clear();
        for (int iState : vecStates)
        {
            QuadrelSim::DiskSetup disk;
            disk.state = iState;
            setup.disks.push_back(disk);
        }
        setup.diskCount = static_cast<int>(setup.disks.size());
        const int id = AddWorld(setup);
        if (pId != nullptr)
            *pId = id;
        return AddByAddress("devcfg " + std::to_string(iType), strAddress);
    }

    // Moves the world one second after each poll of the function until bDone holds (or the limit of
    // world seconds passed); false when it did not.
    template <class Done> static bool PollUntil(const char* pszPoll, Done bDone, int iSeconds = 120)
    {
        for (int i = 0; i < iSeconds && !bDone(); ++i)
        {
            const int iBefore = QuadrelSim::CountCalls(pszPoll);
            if (!QTest::qWaitFor([&] { return bDone() || QuadrelSim::CountCalls(pszPoll) > iBefore; },
                                 TimeLimit(5000)))
                return bDone();
            QuadrelSim::AdvanceClock(1000);
        }
        return bDone();
    }

    static bool WaitNotice(const QString& strText)
    {
        return QTest::qWaitFor([&] { return Notices()->LastNotice() == strText; }, TimeLimit(5000));
    }
};
