// The HDD page written once for the device and the NVR dialogs, alone on a bare frame over each form
// (no dialog), against the simulated world on its clock: the checked disks format in row order with
// the failed ones named, the disks read again keep the groups set before, the poll asks only while the
// page is in front, and a busy device is told in the manner of the dialog the page stands in.

#include "MaintHarness.h"

#include "Pages/Config/DevicePages/CHDDPage.h"
#include "Pages/Config/DevicePages/DeviceWndConfigForm.h"
#include "Pages/Config/Frame/CConfigFrame.h"
#include "Pages/Config/NvrPages/NVRWndConfigForm.h"
#include "Pages/Devices/CDeviceLoginJob.h"
#include "Public/Table/CTableView.h"
#include "support/WholeForm.h"

#include "InfoMgr/CapabilitySet/CRemoteConfigApp.h"
#include "InfoMgr/CapabilitySet/CfgBlock.h"

#include <QAbstractButton>
#include <QLabel>
#include <QProgressBar>
#include <QStackedWidget>
#include <QThreadPool>
#include <QTimer>

#include <string>
#include <vector>

namespace
{

// The frame's driver with no dialog around it.
class CHDDPageHost : public CConfigFrame
{
public:
    CHDDPageHost() : CConfigFrame(nullptr, false, false, false, false, true) {}
    using CConfigFrame::AddPage;
};

// The device dialog's form and manner, and the NVR dialog's.
struct DeviceHDDForm
{
    using Ui = Ui::DeviceWndConfig;
    static constexpr const char* CONTEXT = "CDeviceConfig";
    static constexpr const char* QUESTION = "Are you sure you want to format selected HDD?";
    static constexpr bool NVR_MANNER = false;
    static QLabel* FormatLabel(Ui& ui) { return ui.m_plabelFormatHDDNum; }
};
struct NVRHDDForm
{
    using Ui = Ui::NVRWndConfig;
    static constexpr const char* CONTEXT = "CNVRConfig";
    static constexpr const char* QUESTION =
        "It won't delete the original data of your disk. Are you sure you want to format selected HDD?";
    static constexpr bool NVR_MANNER = true;
    static QLabel* FormatLabel(Ui& ui) { return ui.m_pLabelFormatHDDNo; }
};

template <class Form> class HDDPage : public CMaintFixture
{
protected:
    void SetUp() override
    {
        CMaintFixture::SetUp();
        SetUpWholeForm(m_ui, m_form);
        m_form.show();
    }

    // The page over the form on a logged-in device of the world with disks of these states; the disk
    // record read and one row a disk shown, as the dialogs show them.
    CHDDPage& Open(const char* pszAddress, const std::vector<int>& vecStates)
    {
        m_hDevice = AddDiskDevice(196, pszAddress, vecStates, &m_id);
        m_lUserID = CDeviceLoginJob::LoginForUse(m_hDevice, &m_form);
        EXPECT_GE(m_lUserID, 0);
        CHDDPage::Host host;
        host.pszContext = Form::CONTEXT;
        host.pDialog = &m_form;
        host.userID = [this] { return m_lUserID; };
        host.deviceName = [] { return QStringLiteral("lobby"); };
        host.pApp = &m_app;
        host.pDisks = &m_disks;
        host.pRun = &m_run;
        host.pszFormatQuestion = Form::QUESTION;
        host.pszRebootQuestion = "Reboot?";
        host.rebootAfterFormat = [] { return false; };
        host.bNVRManner = Form::NVR_MANNER;
        host.refreshed = [this] { ++m_iRefreshed; };
        CHDDPage& page = m_host.AddPage<CHDDPage>(
            CHDDPage::Widgets{m_ui.m_pHDDTreeView, m_ui.m_pHDDProgressBar, Form::FormatLabel(m_ui),
                              m_ui.m_pHDDFromatBtn, m_ui.m_pStackedWidget},
            std::move(host));
        EXPECT_EQ(m_app.GetHDCfg(m_lUserID, Vexmira::ServiceBlock(&Vexmira::CRemoteConfigApp::GetHDCfg,
                                                                  m_disks.working)),
                  0);
        m_disks.TakeFetched();
        CTableView* pTable = m_ui.m_pHDDTreeView;
        pTable->SetHeaderLabels({QStringLiteral("HDD No.")});
        for (uint32_t i = 0; i < m_disks.working.diskCount; ++i)
        {
            const int iRow = pTable->AppendRow();
            pTable->SetItemText(iRow, 0, QString::number(m_disks.working.disks[i].diskNo + 1));
            pTable->SetItemCheckState(iRow, 0, false);
        }
        QuadrelSim::ClearJournal();
        return page;
    }

    void Check(std::initializer_list<int> rows)
    {
        for (int iRow : rows)
            m_ui.m_pHDDTreeView->SetItemCheckState(iRow, 0, true);
    }

    bool RunOver()
    {
        return PollUntil("QDR_GetFormatProgress", [&] { return m_form.isEnabled(); });
    }

    // The disks of the format calls, in order.
    static std::vector<std::string> FormattedDisks()
    {
        std::vector<std::string> vecDisks;
        for (const QuadrelSim::JournalEntry& entry : QuadrelSim::Journal())
            vecDisks.push_back(entry.function == "QDR_FormatDisk" ? Argument(entry.arguments, "disk") : "");
        std::erase(vecDisks, std::string());
        return vecDisks;
    }

    QWidget m_form;
    typename Form::Ui m_ui;
    Vexmira::CRemoteConfigApp m_app;
    CRecordPair<QDR_HDCFG> m_disks;
    HDDFormatState m_run;
    CHDDPageHost m_host;
    Vexmira::CHandle<Vexmira::CDevice> m_hDevice;
    int m_id = -1;
    int m_lUserID = -1;
    int m_iRefreshed = 0;
};

using HDDForms = ::testing::Types<DeviceHDDForm, NVRHDDForm>;
TYPED_TEST_SUITE(HDDPage, HDDForms);

TYPED_TEST(HDDPage, CheckedDisksFormatInRowOrderAndTheFailedOnesAreNamed)
{
    CHDDPage& page = this->Open("192.0.2.231", {0, 0, 0});
    this->Check({0, 2});
    // The operator's group of the first disk outlives the disks read again after the run.
    this->m_disks.working.disks[0].group = 3;
    ASSERT_TRUE(QuadrelSim::SetFormatOutcome(this->m_id, 40));
    CQuestionAnswerer answerer;
    page.FormatHDD();
    EXPECT_FALSE(this->m_form.isEnabled());
    ASSERT_TRUE(this->RunOver());
    EXPECT_EQ(answerer.Asked(), QStringList{TypeParam::QUESTION});
    EXPECT_TRUE(this->WaitNotice("lobby Hard disk 1 Hard disk 3  HDD formatting failed!"))
        << this->Notices()->LastNotice().toStdString();
    EXPECT_EQ(this->FormattedDisks(), (std::vector<std::string>{"0", "2"}));
    EXPECT_EQ(QuadrelSim::CountCalls("QDR_CloseFormatHandle"), 2);
    EXPECT_EQ(QuadrelSim::OpenJobHandles(this->m_id), 0);
    EXPECT_EQ(this->m_ui.m_pHDDProgressBar->value(), 40);
    EXPECT_TRUE(this->m_ui.m_pHDDFromatBtn->isEnabled());
    EXPECT_TRUE(TypeParam::FormatLabel(this->m_ui)->text().isEmpty());
    EXPECT_EQ(this->m_iRefreshed, 1);
    // Packed fields, read by value.
    EXPECT_EQ(+this->m_disks.working.disks[0].group, 3u);
    EXPECT_NE(+this->m_disks.fetched.disks[0].group, 3u);
}

TYPED_TEST(HDDPage, ThePollAsksOnlyWhileThePageIsInFront)
{
    CHDDPage& page = this->Open("192.0.2.232", {0});
    this->Check({0});
    CQuestionAnswerer answerer;
    page.FormatHDD();
    const QTimer* pPoll = this->m_run.pFormatTimer;
    ASSERT_TRUE(
        QTest::qWaitFor([] { return QuadrelSim::CountCalls("QDR_GetFormatProgress") > 0; }, TimeLimit(5000)));
    // The page's row is 0: the stack's first page stands for it.
    this->m_ui.m_pStackedWidget->setCurrentIndex(1);
    EXPECT_FALSE(pPoll->isActive());
    // A query already on its worker ends on its own.
    ASSERT_TRUE(QThreadPool::globalInstance()->waitForDone(TimeLimit(5000)));
    const int iAsked = QuadrelSim::CountCalls("QDR_GetFormatProgress");
    QuadrelSim::AdvanceClock(20000);
    // One pass, not a wait: a poll the moved clock made due would be posted before the check.
    QCoreApplication::processEvents();
    EXPECT_EQ(QuadrelSim::CountCalls("QDR_GetFormatProgress"), iAsked);

    this->m_ui.m_pStackedWidget->setCurrentIndex(0);
    EXPECT_TRUE(pPoll->isActive());
    ASSERT_TRUE(this->RunOver());
    EXPECT_TRUE(this->WaitNotice("HDD formatting succeed."));
    EXPECT_EQ(this->m_ui.m_pHDDProgressBar->value(), 100);
    EXPECT_EQ(QuadrelSim::FormatCount(this->m_id), 1);
    EXPECT_FALSE(pPoll->isActive());
}

// The device dialog ends the run with the device's reason; the NVR's counts each disk failed and
// goes on with the next.
TYPED_TEST(HDDPage, ABusyDeviceIsToldInTheMannerOfTheDialog)
{
    CHDDPage& page = this->Open("192.0.2.233", {0, 0});
    const CMaintFixture::COtherClientsFormat format(this->m_id, "192.0.2.233", 1);
    ASSERT_TRUE(format.Started());
    QuadrelSim::ClearJournal();
    this->Check({0, 1});
    CQuestionAnswerer answerer;
    page.FormatHDD();
    ASSERT_TRUE(this->RunOver());
    if (TypeParam::NVR_MANNER)
    {
        EXPECT_TRUE(this->WaitNotice("lobby Hard disk 1 Hard disk 2  HDD formatting failed!"))
            << this->Notices()->LastNotice().toStdString();
        EXPECT_EQ(QuadrelSim::CountCalls("QDR_FormatDisk"), 2);
    }
    else
    {
        EXPECT_TRUE(this->WaitNotice("lobby HDD formatting failed! Error code is 27.Hard disk is formatting, "
                                     "operation cannot be done."))
            << this->Notices()->LastNotice().toStdString();
        EXPECT_EQ(QuadrelSim::CountCalls("QDR_FormatDisk"), 1);
    }
    EXPECT_TRUE(this->m_ui.m_pHDDFromatBtn->isEnabled());
    EXPECT_TRUE(format.Running());
}

} // namespace
