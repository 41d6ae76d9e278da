#pragma once
// The NVR configuration dialog over a fresh application folder and the simulated world: an NVR of the
// world registered and logged in, the dialog opened on its login, its pages shown by their list rows.

#include "Pages/Config/NvrPages/CNVRConfig.h"
#include "Pages/Config/NvrPages/NVRWndConfigForm.h"
#include "support/TimeLimitTestSupport.h"
#include "ui_devices/DevicesTestFixture.h"

#include <quadrel/SimControl.h>

#include <QListWidget>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

// The dialog with its page state in reach of the tests.
class CNVRConfigProbe : public CNVRConfig
{
public:
    using CNVRConfig::CNVRConfig;
    using CNVRConfig::InitialMainType;
    using CNVRConfig::m_DeviceCfg;
    using CNVRConfig::m_ExceptionCfg;
    using CNVRConfig::m_HDCfg;
    using CNVRConfig::m_hdd;
    using CNVRConfig::m_IPParaCfg;
    using CNVRConfig::m_iScheduleChannel;
    using CNVRConfig::m_pFilePage;
    using CNVRConfig::m_pLogPage;
    using CNVRConfig::m_RecordCfg;
    using CNVRConfig::OnRecordFileListClick;
};

class CNVRPagesFixture : public CDevicesFixture
{
protected:
    static constexpr const char* NVR_NAME = "Main NVR";

    void SetUp() override
    {
        CDevicesFixture::SetUp();
        m_iPollMs = NVRConfigHDDState::s_iFormatPollMs;
        NVRConfigHDDState::s_iFormatPollMs = 10;
    }

    void TearDown() override
    {
        m_pDialog.reset();
        NVRConfigHDDState::s_iFormatPollMs = m_iPollMs;
        QuadrelSim::ClearFaults();
        CDevicesFixture::TearDown();
    }

    // An NVR of the world with these disk states (0 normal) and IP channels, registered and logged in.
    static QuadrelSim::DeviceSetup NVRSetup(const std::string& strAddress,
                                            std::vector<int> vecDisks = {0, 0, 0})
    {
        QuadrelSim::DeviceSetup setup;
        setup.kind = QuadrelSim::DeviceKind::NVR;
        setup.address = strAddress;
        setup.port = PORT;
        setup.users.push_back({"admin", "12345"});
        setup.analogCount = 0;
        setup.ipCount = 4;
        // Three IP cameras on the first slots.
        for (const char* pszCamera : {"198.51.100.11", "198.51.100.12", "198.51.100.13"})
        {
            QuadrelSim::IPChannelSetup source;
            source.address = pszCamera;
            setup.ipSources.push_back(source);
        }
        for (int iState : vecDisks)
        {
            QuadrelSim::DiskSetup disk;
            disk.state = iState;
            setup.disks.push_back(disk);
        }
        setup.diskCount = static_cast<int>(setup.disks.size());
        return setup;
    }

    // The world's id of the NVR; the dialog is opened on its login.
    int OpenNVR(const QuadrelSim::DeviceSetup& setup)
    {
        const int id = AddWorld(setup);
        m_hNVR = Vexmira::CSingleton<Vexmira::CNVRMgr>::GetInstance()->AddNVRByAddress(
            NVR_NAME, setup.address, PORT, "admin", "12345");
        if (m_hNVR.IsEmpty() || !(m_hNVR->IsLogin() || m_hNVR->Login()))
            return -1;
        m_pDialog = std::make_unique<CNVRConfigProbe>();
        m_pDialog->SetUserID(m_hNVR->GetUserID());
        if (!m_pDialog->ShowDeviceInfo())
            return -1;
        m_pDialog->show();
        return id;
    }

    CNVRConfigProbe& Dialog() { return *m_pDialog; }
    Ui::NVRWndConfig& Form() { return *m_pDialog->Form(); }

    void ShowPage(int iRow) { Form().m_pListWidget->setCurrentRow(iRow); }

    static bool WaitNotice(const QString& strText)
    {
        return QTest::qWaitFor([&] { return Notices()->LastNotice() == strText; }, TimeLimit(5000));
    }

    // The journal's calls of a function, their arguments in order.
    static std::vector<std::string> Calls(const std::string& strFunction)
    {
        std::vector<std::string> vecCalls;
        for (const QuadrelSim::JournalEntry& entry : QuadrelSim::Journal())
        {
            if (entry.function == strFunction)
                vecCalls.push_back(entry.arguments);
        }
        return vecCalls;
    }

    // Moves the world one second after each poll of the function until bDone holds; false when it
    // did not within the world seconds.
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

    QString NoticeOf(const QString& strText) const { return QString::fromLatin1(NVR_NAME) + ' ' + strText; }

    Vexmira::CHandle<Vexmira::CNVR> m_hNVR;
    std::unique_ptr<CNVRConfigProbe> m_pDialog;
    int m_iPollMs = 1000;
};
