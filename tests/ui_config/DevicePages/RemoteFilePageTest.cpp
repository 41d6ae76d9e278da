// The record files of the Files page written once for the device and the NVR dialogs, alone on a bare
// frame over each form (no dialog), against the simulated world: the search lists a channel's files in
// batches and closes its search, "View" plays one, the rows are checkable for the device's backup only,
// and a refused search names the device with the dialog's own text.

#include "HeldSearch.h"

#include "Pages/Config/DevicePages/CRemoteFilePage.h"
#include "Pages/Config/DevicePages/DeviceWndConfigForm.h"
#include "Pages/Config/Frame/CConfigFrame.h"
#include "Pages/Config/NvrPages/NVRWndConfigForm.h"
#include "Pages/Devices/CDeviceLoginJob.h"
#include "PlayWnd/CRemotePlayWnd.h"
#include "Public/CDateTimeEdit.h"
#include "Public/Table/CTableView.h"
#include "support/DevcfgHarness.h"
#include "support/LocalTimeTestSupport.h"
#include "support/TimeLimitTestSupport.h"
#include "support/WholeForm.h"

#include <QComboBox>
#include <QDateTime>
#include <QPushButton>
#include <QTest>

#include <memory>

#include <string>
#include <type_traits>

namespace
{

const QDateTime FILES_FROM(QDate(2001, 5, 1), QTime(0, 0));

class CFilePageHost : public CConfigFrame
{
public:
    CFilePageHost() : CConfigFrame(nullptr, false, false, false, false, true) {}
    using CConfigFrame::AddPage;
    using CConfigFrame::VisitPage;
};

// The device dialog's form and manner, and the NVR dialog's.
struct DeviceFiles
{
    using Ui = Ui::DeviceWndConfig;
    static constexpr const char* CONTEXT = "CDeviceConfig";
    static constexpr const char* NO_PRIVILEGE = "No query file privilege.";
    static constexpr bool CHECKABLE = true;
};
struct NVRFiles
{
    using Ui = Ui::NVRWndConfig;
    static constexpr const char* CONTEXT = "CNVRConfig";
    static constexpr const char* NO_PRIVILEGE = "No privilege to query files.";
    static constexpr bool CHECKABLE = false;
};

template <class Form> class RemoteFilePage : public CDevcfgFixture
{
protected:
    void SetUp() override
    {
        CDevcfgFixture::SetUp();
        SetUpWholeForm(m_ui, m_form);
        m_form.show();
    }

    // The page over the form on a logged-in device whose first channel holds iFiles ten-minute files.
    CRemoteFilePage& Open(const char* pszAddress, int iFiles) { return Open(pszAddress, iFiles, m_host); }
    CRemoteFilePage& Open(const char* pszAddress, int iFiles, CFilePageHost& pageHost)
    {
        m_hDevice = AddProfileDevice(65, pszAddress, &m_id);
        for (int i = 0; i < iFiles; ++i)
        {
            QuadrelSim::RecordingSetup recording;
            recording.channel = 1;
            recording.start = FILES_FROM.toSecsSinceEpoch() + i * 600;
            recording.end = recording.start + 600;
            EXPECT_TRUE(QuadrelSim::AddRecording(m_id, recording));
        }
        m_lUserID = CDeviceLoginJob::LoginForUse(m_hDevice, &m_form);
        EXPECT_GE(m_lUserID, 0);
        CRemoteFilePage::Host host;
        host.pszContext = Form::CONTEXT;
        host.pDialog = &m_form;
        host.userID = [this] { return m_lUserID; };
        host.deviceName = [] { return QStringLiteral("lobby"); };
        host.pszNoPrivilege = Form::NO_PRIVILEGE;
        host.bCheckable = Form::CHECKABLE;
        host.aiWidths = {50, 180, 50, 130, 130, 50, 50};
        host.searchOpened = [this] { ++m_iOpened; };
        CRemoteFilePage& page =
            pageHost.AddPage<CRemoteFilePage>(CRemoteFilePage::Widgets::Of(m_ui), std::move(host));
        QObject::connect(&page, &CRemoteFilePage::SetProgressChanged, &page,
                         [this](ProgressInfo) { ++m_iBatches; });
        m_ui.m_pcomboBoxChannel->addItem(QStringLiteral("Camera 01"), 0);
        m_ui.m_pFileStartDateTimeEdit->setDateTime(FILES_FROM);
        m_ui.m_pFileStopDateTimeEdit->setDateTime(FILES_FROM.addDays(2));
        pageHost.VisitPage(0);
        return page;
    }

    // A search of 120 files whose 61st find-next hangs: the operator cancels, or the dialog closes (the
    // page goes), while the call is held.
    void HangThenLeave(const char* pszAddress, bool bClose)
    {
        auto pHost = std::make_unique<CFilePageHost>();
        CRemoteFilePage* pPage = &Open(pszAddress, 120, *pHost);
        CTableView* pTable = m_ui.m_pFileTableView;
        QuadrelSim::Fault fault{"QDR_FindNextFile_V30", 0, -1, 1};
        fault.skip = 60;
        CHeldSearch held(fault);
        QTest::mouseClick(m_ui.m_pFileSearchBtn, Qt::LeftButton);
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return pTable->GetRowCount() == 50 && QuadrelSim::HangingCalls() >= 1; },
                            TimeLimit(10000)));
        CHeldSearch::Leave(
            [&]
            {
                if (bClose)
                    pHost.reset();
                else
                    pPage->Progress()->reject();
            });
        // The window answers while the call is still held.
        m_ui.m_pFileStopDateTimeEdit->setDateTime(FILES_FROM.addDays(3));
        EXPECT_EQ(m_ui.m_pFileStopDateTimeEdit->dateTime(), FILES_FROM.addDays(3));
        CHeldSearch::LetGo();
        EXPECT_EQ(pTable->GetRowCount(), 50) << "no row after the cancel";
        EXPECT_EQ(QuadrelSim::CountCalls("QDR_FindClose_V30"), 1) << "the worker closed the device's search";
        if (!bClose)
        {
            EXPECT_TRUE(m_ui.m_pFileSearchBtn->isEnabled());
        }
    }

    // Search is offered again once the worker has ended and closed the device's search.
    void Search()
    {
        QTest::mouseClick(m_ui.m_pFileSearchBtn, Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([&] { return m_ui.m_pFileSearchBtn->isEnabled(); }, TimeLimit(10000)));
    }

    QWidget m_form;
    typename Form::Ui m_ui;
    CFilePageHost m_host;
    Vexmira::CHandle<Vexmira::CDevice> m_hDevice;
    CTimeZonePin m_pin;
    int m_id = -1;
    int32_t m_lUserID = -1;
    int m_iBatches = 0;
    int m_iOpened = 0;
};

using FileForms = ::testing::Types<DeviceFiles, NVRFiles>;
class FileFormNames
{
public:
    template <class T> static std::string GetName(int)
    {
        return std::is_same_v<T, DeviceFiles> ? "DeviceForm" : "NVRForm";
    }
};
TYPED_TEST_SUITE(RemoteFilePage, FileForms, FileFormNames);

TYPED_TEST(RemoteFilePage, TheChannelsFilesComeInBatchesAndViewPlaysOne)
{
    CRemoteFilePage& page = this->Open("192.0.2.178", 60);
    EXPECT_EQ(!this->m_ui.m_pcomboBoxAttribute->isHidden(), TypeParam::CHECKABLE);
    EXPECT_EQ(this->m_ui.m_pFileTableView->isColumnHidden(5), !TypeParam::CHECKABLE);
    EXPECT_EQ(page.FileChannel(), -1);
    QuadrelSim::ClearJournal();
    this->Search();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !page.IsSearching(); }, TimeLimit(10000)));
    CTableView* pFiles = this->m_ui.m_pFileTableView;
    ASSERT_EQ(pFiles->GetRowCount(), 60);
    // A step per batch, and the end's.
    EXPECT_EQ(this->m_iBatches, 3);
    EXPECT_EQ(this->m_iOpened, 1);
    EXPECT_EQ(pFiles->GetItemText(59, 0), "60");
    EXPECT_EQ(pFiles->GetItemText(0, 3), "2001-05-01 00:00:00");
    EXPECT_EQ(pFiles->GetItemData(0, 0, Qt::CheckStateRole).isValid(), TypeParam::CHECKABLE);
    EXPECT_EQ(QuadrelSim::CountCalls("QDR_FindClose_V30"), 1);
    EXPECT_EQ(page.FileChannel(), 1);
    EXPECT_EQ(page.Progress(), nullptr);

    // A click beside the "View" cell plays nothing; on it, the file plays in the playback window.
    page.OnRecordFileListClick(pFiles->GetIndex(2, 1));
    EXPECT_EQ(this->m_form.template findChild<CRemotePlayWnd*>(), nullptr);
    page.OnRecordFileListClick(pFiles->GetIndex(2, RecordFileSearch::VIEW_COLUMN));
    auto* pPlayer = this->m_form.template findChild<CRemotePlayWnd*>();
    ASSERT_NE(pPlayer, nullptr);
    EXPECT_TRUE(
        QTest::qWaitFor([] { return QuadrelSim::CountCalls("QDR_PlayBackByTime") > 0; }, TimeLimit(5000)));
    pPlayer->OnStopPlay();
}

// A device that hangs in the middle of a search: Cancel frees the window at once, the GUI thread never
// waits, the call goes on in the world, and no row arrives once it is let go.
TYPED_TEST(RemoteFilePage, ACancelWhileTheDeviceHangsFreesTheWindowAtOnce)
{
    this->HangThenLeave("192.0.2.182", false);
}

// The dialog closing while the device hangs: the page goes at once and nothing reaches it later.
TYPED_TEST(RemoteFilePage, ClosingWhileTheDeviceHangsFreesTheWindowAtOnce)
{
    this->HangThenLeave("192.0.2.183", true);
}

// A search the device would not open is told with the device's name and the dialog's text, opens no
// progress and keeps no channel for playback.
TYPED_TEST(RemoteFilePage, ARefusedSearchNamesTheDeviceInTheDialogsWords)
{
    CRemoteFilePage& page = this->Open("192.0.2.179", 3);
    const struct
    {
        uint32_t nError;
        QString strText;
    } cases[] = {
        {2, TypeParam::NO_PRIVILEGE}, {13, TypeParam::NO_PRIVILEGE}, {29, "Query remote file failed!"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.nError);
        QuadrelSim::FailNext("QDR_FindFile_V30", c.nError);
        this->Search();
        EXPECT_TRUE(QTest::qWaitFor([&] { return this->Notices()->LastNotice() == "lobby " + c.strText; },
                                    TimeLimit(5000)));
        EXPECT_EQ(this->m_ui.m_pFileTableView->GetRowCount(), 0);
        EXPECT_EQ(page.FileChannel(), -1);
        EXPECT_EQ(this->m_iOpened, 0);
    }
}

} // namespace
