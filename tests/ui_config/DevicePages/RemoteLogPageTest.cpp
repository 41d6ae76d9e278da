// The Log page written once for the device and the NVR dialogs, alone on a bare frame over each form
// (no dialog), against the simulated world: the search fills the form's table in batches and closes
// the device's searches, the type boxes follow the mode and the major type, and a refused search is
// told in the manner of the dialog the page stands in.

#include "HeldSearch.h"

#include "Pages/Config/DevicePages/CRemoteLogPage.h"
#include "Pages/Config/DevicePages/DeviceWndConfigForm.h"
#include "Pages/Config/Frame/CConfigFrame.h"
#include "Pages/Config/NvrPages/NVRWndConfigForm.h"
#include "Pages/Devices/CDeviceLoginJob.h"
#include "Public/CDateTimeEdit.h"
#include "Public/Table/CTableView.h"
#include "support/DevcfgHarness.h"
#include "support/TimeLimitTestSupport.h"
#include "support/WholeForm.h"

#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <string>

namespace
{

// The frame's driver with no dialog around it.
class CLogPageHost : public CConfigFrame
{
public:
    CLogPageHost() : CConfigFrame(nullptr, false, false, false, false, true) {}
    using CConfigFrame::AddPage;
    using CConfigFrame::VisitPage;
};

// The device dialog's form and manner, and the NVR dialog's.
struct DeviceForm
{
    using Ui = Ui::DeviceWndConfig;
    static constexpr const char* CONTEXT = "CDeviceConfig";
    static constexpr bool NAMED_REFUSAL = true;
};
struct NVRForm
{
    using Ui = Ui::NVRWndConfig;
    static constexpr const char* CONTEXT = "CNVRConfig";
    static constexpr bool NAMED_REFUSAL = false;
};

template <class Form> class RemoteLogPage : public CDevcfgFixture
{
protected:
    void SetUp() override
    {
        CDevcfgFixture::SetUp();
        SetUpWholeForm(m_ui, m_form);
        m_form.show();
    }

    // The page over the form on a logged-in device of the world with a log of about 270 entries.
    CRemoteLogPage& Open(const char* pszAddress) { return Open(pszAddress, m_host); }
    CRemoteLogPage& Open(const char* pszAddress, CLogPageHost& pageHost)
    {
        m_hDevice = AddProfileDevice(65, pszAddress, &m_id);
        m_lUserID = CDeviceLoginJob::LoginForUse(m_hDevice, &m_form);
        EXPECT_GE(m_lUserID, 0);
        CRemoteLogPage::Host host{Form::CONTEXT,
                                  &m_form,
                                  [this] { return m_lUserID; },
                                  [] { return 65; },
                                  [] { return QStringLiteral("lobby"); },
                                  Form::NAMED_REFUSAL};
        CRemoteLogPage& page =
            pageHost.AddPage<CRemoteLogPage>(CRemoteLogPage::Widgets::Of(m_ui), std::move(host));
        QObject::connect(&page, &CRemoteLogPage::SetProgressChanged, &page,
                         [this](ProgressInfo) { ++m_iBatches; });
        return page;
    }

    // A search whose second opening (the S.M.A.R.T. search) hangs once the ordinary entries were read:
    // the operator cancels, or the dialog closes (the page goes), while the call is held.
    void HangThenLeave(const char* pszAddress, bool bClose)
    {
        auto pHost = std::make_unique<CLogPageHost>();
        CRemoteLogPage& page = Open(pszAddress, *pHost);
        page.FillMajorTypes();
        CTableView* pTable = m_ui.m_pLogTreeView;
        QuadrelSim::Fault fault{"QDR_FindDVRLog_V30", 0, -1, 1};
        fault.skip = 1;
        CHeldSearch held(fault);
        QTest::mouseClick(m_ui.m_pLogSearchBtn, Qt::LeftButton);
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return pTable->GetRowCount() >= 50 && QuadrelSim::HangingCalls() >= 1; },
                            TimeLimit(10000)));
        const int iShown = pTable->GetRowCount();
        CHeldSearch::Leave(
            [&]
            {
                if (bClose)
                    pHost.reset();
                else
                    page.Progress()->reject();
            });
        if (!bClose)
        {
            // The page answers while the call is still held, and opens no search beside it.
            m_ui.m_pQueryModecomboBox->setCurrentIndex(2);
            EXPECT_TRUE(m_ui.m_pLogStartDateTimeEdit->isEnabled());
            EXPECT_FALSE(m_ui.m_pLogSearchBtn->isEnabled());
        }
        CHeldSearch::LetGo();
        EXPECT_EQ(pTable->GetRowCount(), iShown) << "no row after the cancel";
        EXPECT_EQ(QuadrelSim::OpenLogSearches(m_id), 0) << "the worker closed the device's searches";
        if (!bClose)
        {
            EXPECT_TRUE(m_ui.m_pLogSearchBtn->isEnabled());
        }
    }

    static void WaitNotice(const QString& strText)
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return Notices()->LastNotice() == strText; }, TimeLimit(5000)))
            << strText.toStdString();
    }

    QWidget m_form;
    typename Form::Ui m_ui;
    CLogPageHost m_host;
    Vexmira::CHandle<Vexmira::CDevice> m_hDevice;
    int m_id = -1;
    int32_t m_lUserID = -1;
    int m_iBatches = 0;
};

using Forms = ::testing::Types<DeviceForm, NVRForm>;
class FormNames
{
public:
    template <class T> static std::string GetName(int)
    {
        return std::is_same_v<T, DeviceForm> ? "DeviceForm" : "NVRForm";
    }
};
TYPED_TEST_SUITE(RemoteLogPage, Forms, FormNames);

// A visit reads nothing; the search reads every entry into the form's table, one batch of 50 at a time,
// and leaves no search of the device open.
TYPED_TEST(RemoteLogPage, ASearchFillsTheFormsTableInBatchesAndClosesTheDevicesSearches)
{
    CRemoteLogPage& page = this->Open("192.0.2.175");
    const int iEntries = static_cast<int>(QuadrelSim::DeviceLog(this->m_id).size());
    ASSERT_GT(iEntries, 100);
    page.FillMajorTypes();
    QuadrelSim::ClearJournal();
    this->m_host.VisitPage(0);
    EXPECT_TRUE(QuadrelSim::Journal().empty());
    QTest::mouseClick(this->m_ui.m_pLogSearchBtn, Qt::LeftButton);
    EXPECT_FALSE(this->m_ui.m_pLogSearchBtn->isEnabled()) << "one search at a time";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !page.IsSearching(); }, TimeLimit(10000)));
    EXPECT_EQ(this->m_ui.m_pLogTreeView->GetRowCount(), iEntries);
    // A step per batch, and the end's.
    EXPECT_EQ(this->m_iBatches, (iEntries + 49) / 50 + 1);
    EXPECT_EQ(this->m_ui.m_pLogTreeView->GetItemText(0, 0), "1");
    EXPECT_EQ(this->m_ui.m_pLogTreeView->GetItemText(iEntries - 1, 0), QString::number(iEntries));
    EXPECT_EQ(QuadrelSim::OpenLogSearches(this->m_id), 0);
    EXPECT_TRUE(this->m_ui.m_pLogSearchBtn->isEnabled());
    EXPECT_EQ(page.Progress(), nullptr);
}

// A device that hangs in the middle of a search: Cancel frees the window at once, the GUI thread never
// waits, the call goes on in the world, and no row arrives once it is let go.
TYPED_TEST(RemoteLogPage, ACancelWhileTheDeviceHangsFreesTheWindowAtOnce)
{
    this->HangThenLeave("192.0.2.180", false);
}

// The dialog closing while the device hangs: the page goes at once and nothing reaches it later.
TYPED_TEST(RemoteLogPage, ClosingWhileTheDeviceHangsFreesTheWindowAtOnce)
{
    this->HangThenLeave("192.0.2.181", true);
}

// The mode enables the boxes it searches by; a major type with minor types lists them, and one without
// offers "All" only, never the minor types of the major type chosen before.
TYPED_TEST(RemoteLogPage, TheTypeBoxesFollowTheModeAndTheMajorType)
{
    CRemoteLogPage& page = this->Open("192.0.2.176");
    page.FillMajorTypes();
    QComboBox* pMajor = this->m_ui.m_pMainTypecomboBox;
    QComboBox* pMinor = this->m_ui.m_pMinorTypecomboBox;
    const struct
    {
        int iMode;
        bool bTypes;
        bool bTimes;
    } modes[] = {{0, false, false}, {1, true, false}, {2, false, true}, {3, true, true}};
    for (const auto& m : modes)
    {
        SCOPED_TRACE(m.iMode);
        this->m_ui.m_pQueryModecomboBox->setCurrentIndex(m.iMode);
        EXPECT_EQ(pMajor->isEnabled(), m.bTypes);
        EXPECT_EQ(pMinor->isEnabled(), m.bTypes);
        EXPECT_EQ(this->m_ui.m_pLogStartDateTimeEdit->isEnabled(), m.bTimes);
        EXPECT_EQ(this->m_ui.m_pLogStopDateTimeEdit->isEnabled(), m.bTimes);
    }
    EXPECT_EQ(pMajor->currentData().toInt(), 0);
    EXPECT_EQ(pMinor->count(), 1);
    pMajor->setCurrentIndex(pMajor->findData(2));
    ASSERT_GT(pMinor->count(), 1);
    EXPECT_EQ(pMinor->itemText(0), "All");
    pMinor->setCurrentIndex(pMinor->count() - 1);
    pMajor->setCurrentIndex(pMajor->findData(0));
    EXPECT_EQ(pMinor->count(), 1);
    EXPECT_EQ(pMinor->currentText(), "All");
    EXPECT_EQ(pMinor->currentData().toInt(), 0);
}

// A refused search opens nothing more: the device dialog names the device in a notice, the NVR dialog
// asks in a box. A start after the end is refused before the device is asked.
TYPED_TEST(RemoteLogPage, ARefusedSearchIsToldInTheDialogsMannerAndOpensNothing)
{
    this->Open("192.0.2.177");
    QuadrelSim::ClearJournal();
    QuadrelSim::FailNext("QDR_FindDVRLog_V30", 2);
    {
        CQuestionAnswerer answerer;
        QTest::mouseClick(this->m_ui.m_pLogSearchBtn, Qt::LeftButton);
        if (TypeParam::NAMED_REFUSAL)
            this->WaitNotice("lobby No query log privilege.");
        else
            EXPECT_TRUE(QTest::qWaitFor(
                [&] { return answerer.Asked() == QStringList{"No query log privilege."}; }, TimeLimit(5000)));
    }
    EXPECT_EQ(QuadrelSim::CountCalls("QDR_FindDVRLog_V30"), 1);
    EXPECT_EQ(QuadrelSim::OpenLogSearches(this->m_id), 0);

    this->m_ui.m_pQueryModecomboBox->setCurrentIndex(2);
    this->m_ui.m_pLogStartDateTimeEdit->setDateTime(this->m_ui.m_pLogStopDateTimeEdit->dateTime().addSecs(1));
    QuadrelSim::ClearJournal();
    QTest::mouseClick(this->m_ui.m_pLogSearchBtn, Qt::LeftButton);
    this->WaitNotice("The start time should be earlier than end time.");
    EXPECT_EQ(QuadrelSim::CountCalls("QDR_FindDVRLog_V30"), 0);
    EXPECT_EQ(this->m_ui.m_pLogTreeView->GetRowCount(), 0);
}

} // namespace
