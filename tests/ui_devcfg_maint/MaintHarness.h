#pragma once
// The HDD page and the device-wide operations of the configuration dialog on the world clock: the
// clock stands still and moves one world second for every poll the dialog makes.

#include "support/DevcfgHarness.h"

#include "Public/Table/CTableView.h"

#include <QProgressBar>

#include <string>

class CMaintFixture : public CDevcfgFixture
{
protected:
    void SetUp() override
    {
        CDevcfgFixture::SetUp();
        DeviceConfigHDDState::s_iFormatPollMs = 5;
        DeviceConfigMaintenanceState::s_iUpgradePollMs = 5;
        QuadrelSim::PauseClock();
    }
    void TearDown() override
    {
        QuadrelSim::ResumeClock();
        DeviceConfigHDDState::s_iFormatPollMs = 1000;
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
            if (!QTest::qWaitFor([&] { return bDone() || QuadrelSim::CountCalls(pszPoll) > iBefore; }, 5000))
                return bDone();
            QuadrelSim::AdvanceClock(1000);
        }
        return bDone();
    }

    static bool WaitNotice(const QString& strText)
    {
        return QTest::qWaitFor([&] { return Notices()->LastNotice() == strText; }, 5000);
    }
};
