// The Files and Log pages of the NVR configuration dialog: searches delivered in batches of 50 under the
// progress dialog, every search handle closed, a cancel while the NVR is still searching, "View"
// playing a listed file, the major types of the NVR's type and the S.M.A.R.T.-only search.
#include "NVRPagesFixture.h"

#include "Pages/Config/DevicePages/CRemoteFilePage.h"
#include "Pages/Config/DevicePages/CRemoteLogPage.h"
#include "PlayWnd/CRemotePlayWnd.h"
#include "Public/CDateTimeEdit.h"
#include "Public/CProgress.h"
#include "Public/RecordFields.h"
#include "Public/Table/CTableView.h"
#include "support/LocalTimeTestSupport.h"
#include "support/TimeLimitTestSupport.h"

#include <QComboBox>
#include <QDateTime>
#include <QPushButton>

#include <set>

namespace
{

// A time long before the world's own schedule records anything.
const QDateTime FILES_FROM(QDate(2001, 5, 1), QTime(0, 0));

class NVRSearchFixture : public CNVRPagesFixture
{
protected:
    // Percentages the progress dialog was given, in order.
    void WatchProgress()
    {
        QObject::connect(&Dialog(), &CNVRConfig::SetProgressChanged, &Dialog(),
                         [this](ProgressInfo info)
                         {
                             if (info.iTotal > 0)
                                 m_vecPercent.push_back(info.iCurrent * 100 / info.iTotal);
                         });
    }

    // The operator cancels the progress of the running search once it is up; the page is free at once.
    template <class Page> static void CancelProgress(Page& page)
    {
        ASSERT_TRUE(QTest::qWaitFor([&] { return page.Progress() != nullptr; }, TimeLimit(5000)));
        page.Progress()->reject();
        EXPECT_EQ(page.Progress(), nullptr);
    }

    // The search's worker has ended and closed the device's search.
    template <class Page> static void WaitEnded(Page& page)
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return !page.IsSearching(); }, TimeLimit(10000)));
    }

    std::vector<int> m_vecPercent;
    CTimeZonePin m_pin;
};

class NVRFileSearch : public NVRSearchFixture
{
protected:
    // iFiles ten-minute files on the NVR's first IP channel; the world's id, the dialog on the page.
    int OpenWithFiles(const std::string& strAddress, int iFiles)
    {
        const int id = OpenNVR(NVRSetup(strAddress));
        if (id < 0)
            return -1;
        ShowPage(CNVRConfig::ROW_FILES);
        // The NVR's first IP channel.
        m_iChannel = Form().m_pcomboBoxChannel->itemData(0).toInt() + 1;
        for (int i = 0; i < iFiles; ++i)
        {
            QuadrelSim::RecordingSetup recording;
            recording.channel = m_iChannel;
            recording.start = FILES_FROM.toSecsSinceEpoch() + i * 600;
            recording.end = recording.start + 600;
            EXPECT_TRUE(QuadrelSim::AddRecording(id, recording));
        }
        Form().m_pFileStartDateTimeEdit->setDateTime(FILES_FROM);
        Form().m_pFileStopDateTimeEdit->setDateTime(FILES_FROM.addDays(2));
        return id;
    }

    void Search()
    {
        QTest::mouseClick(Form().m_pFileSearchBtn, Qt::LeftButton);
        WaitEnded(*Dialog().m_pFilePage);
    }
    CTableView* Files() { return Form().m_pFileTableView; }

    int m_iChannel = 0;
};

TEST_F(NVRFileSearch, AHundredAndTwentyFilesComeInThreeBatchesAndViewPlaysOne)
{
    ASSERT_GE(OpenWithFiles("192.0.2.211", 120), 0);
    QComboBox* pChannels = Form().m_pcomboBoxChannel;
    ASSERT_GE(pChannels->count(), 1);
    EXPECT_EQ(pChannels->itemText(0), "IP Camera01");
    EXPECT_EQ(pChannels->itemText(2), "IP Camera03");
    EXPECT_GT(m_iChannel, 0);
    EXPECT_TRUE(Files()->isColumnHidden(5));
    EXPECT_FALSE(Form().m_pcomboBoxAttribute->isVisible());
    WatchProgress();
    QuadrelSim::ClearJournal();
    Search();
    // The rows come as they are read: the bar learns the total at the end.
    EXPECT_EQ(m_vecPercent, (std::vector<int>{100}));
    ASSERT_EQ(Files()->GetRowCount(), 120);
    EXPECT_EQ(Files()->GetItemText(0, 0), "1");
    EXPECT_EQ(Files()->GetItemText(119, 0), "120");
    EXPECT_EQ(Files()->GetItemText(0, 3), "2001-05-01 00:00:00");
    EXPECT_EQ(QuadrelSim::CountCalls("QDR_FindClose_V30"), 1);
    EXPECT_EQ(Dialog().m_pFilePage->FileChannel(), m_iChannel);
    const std::vector<std::string> vecOpened = Calls("QDR_FindFile_V30");
    ASSERT_EQ(vecOpened.size(), 1u);

    // A click beside the "View" cell plays nothing; on it, the file plays in the playback window.
    QuadrelSim::ClearJournal();
    Dialog().OnRecordFileListClick(Files()->GetIndex(2, 1));
    EXPECT_EQ(Dialog().findChild<CRemotePlayWnd*>(), nullptr);
    Dialog().OnRecordFileListClick(Files()->GetIndex(2, RecordFileSearch::VIEW_COLUMN));
    auto* pPlayer = Dialog().findChild<CRemotePlayWnd*>();
    ASSERT_NE(pPlayer, nullptr);
    EXPECT_TRUE(pPlayer->isVisible());
    EXPECT_TRUE(
        QTest::qWaitFor([] { return QuadrelSim::CountCalls("QDR_PlayBackByTime") > 0; }, TimeLimit(5000)));
    pPlayer->OnStopPlay();
}

TEST_F(NVRFileSearch, EqualTimesSearchAndAStartAfterTheStopIsRefused)
{
    ASSERT_GE(OpenWithFiles("192.0.2.212", 0), 0);
    Form().m_pFileStopDateTimeEdit->setDateTime(FILES_FROM);
    QuadrelSim::ClearJournal();
    Search();
    EXPECT_TRUE(WaitNotice("No file found!"));
    EXPECT_EQ(QuadrelSim::CountCalls("QDR_FindFile_V30"), 1);
    EXPECT_EQ(QuadrelSim::CountCalls("QDR_FindClose_V30"), 1);
    EXPECT_EQ(Dialog().m_pFilePage->FileChannel(), m_iChannel);
    Form().m_pFileStartDateTimeEdit->setDateTime(FILES_FROM.addSecs(1));
    QuadrelSim::ClearJournal();
    Search();
    EXPECT_TRUE(WaitNotice("The start time should be earlier than end time."));
    EXPECT_EQ(QuadrelSim::CountCalls("QDR_FindFile_V30"), 0);
}

// A search the NVR would not open is reported as such, not as an empty result.
TEST_F(NVRFileSearch, ARefusedSearchIsReportedAndOpensNoProgress)
{
    ASSERT_GE(OpenWithFiles("192.0.2.213", 3), 0);
    const struct
    {
        uint32_t nError;
        const char* pszText;
    } cases[] = {{2, "No privilege to query files."},
                 {13, "No privilege to query files."},
                 {29, "Query remote file failed!"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.nError);
        QuadrelSim::FailNext("QDR_FindFile_V30", c.nError);
        Search();
        EXPECT_TRUE(WaitNotice(NoticeOf(c.pszText)));
        EXPECT_EQ(Files()->GetRowCount(), 0);
        EXPECT_EQ(Dialog().m_pFilePage->FileChannel(), -1);
    }
}

TEST_F(NVRFileSearch, ACancelWhileTheNVRStillSearchesClosesItsSearch)
{
    ASSERT_GE(OpenWithFiles("192.0.2.214", 5), 0);
    QuadrelSim::SetSearchBusy(int64_t{1} << 40);
    QuadrelSim::ClearJournal();
    QTest::mouseClick(Form().m_pFileSearchBtn, Qt::LeftButton);
    // Cancelled once the NVR has answered busy: a cancel before the worker opened the search has nothing
    // to close.
    ASSERT_TRUE(
        QTest::qWaitFor([] { return QuadrelSim::CountCalls("QDR_FindNextFile_V30") >= 1; }, TimeLimit(5000)));
    CancelProgress(*Dialog().m_pFilePage);
    WaitEnded(*Dialog().m_pFilePage);
    QuadrelSim::SetSearchBusy(0);
    EXPECT_EQ(QuadrelSim::CountCalls("QDR_FindClose_V30"), 1);
    EXPECT_EQ(Files()->GetRowCount(), 0);
    // The next search starts anew and lists everything.
    Search();
    EXPECT_EQ(Files()->GetRowCount(), 5);
}

class NVRLogSearch : public NVRSearchFixture
{
protected:
    int OpenOnLog(const std::string& strAddress, int iDeviceType = -1)
    {
        QuadrelSim::DeviceSetup setup = NVRSetup(strAddress);
        setup.deviceType = iDeviceType;
        const int id = OpenNVR(setup);
        if (id >= 0)
            ShowPage(CNVRConfig::ROW_LOG);
        return id;
    }

    void Search()
    {
        QTest::mouseClick(Form().m_pLogSearchBtn, Qt::LeftButton);
        WaitEnded(*Dialog().m_pLogPage);
    }
    CTableView* Logs() { return Form().m_pLogTreeView; }

    QStringList MajorTypes()
    {
        QStringList lstTypes;
        for (int i = 0; i < Form().m_pMainTypecomboBox->count(); ++i)
            lstTypes << Form().m_pMainTypecomboBox->itemText(i);
        return lstTypes;
    }

    void ChooseByType(int iMajor, int iMinor)
    {
        Form().m_pQueryModecomboBox->setCurrentIndex(1);
        QComboBox* pMajor = Form().m_pMainTypecomboBox;
        pMajor->setCurrentIndex(pMajor->findData(iMajor));
        QComboBox* pMinor = Form().m_pMinorTypecomboBox;
        pMinor->setCurrentIndex(pMinor->findData(iMinor));
    }
};

TEST_F(NVRLogSearch, TheMajorTypesFollowTheNVRsType)
{
    ASSERT_GE(OpenOnLog("192.0.2.221"), 0);
    const struct
    {
        int iType;
        QStringList lstTypes;
    } cases[] = {{201, {"All", "Exception", "Operation"}},
                 {202, {"All", "Exception", "Operation", "Information"}},
                 {200, {"All", "Alarm", "Exception", "Operation"}}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.iType);
        WriteRecordField(Dialog().m_DeviceCfg.Working(), 138, 2, static_cast<uint32_t>(c.iType));
        Dialog().InitialMainType();
        EXPECT_EQ(MajorTypes(), c.lstTypes);
        EXPECT_EQ(Form().m_pMinorTypecomboBox->count(), 1);
    }
    EXPECT_FALSE(Form().m_pMainTypecomboBox->isEnabled());
    Form().m_pQueryModecomboBox->setCurrentIndex(1);
    EXPECT_TRUE(Form().m_pMainTypecomboBox->isEnabled());
    EXPECT_FALSE(Form().m_pLogStartDateTimeEdit->isEnabled());
    Form().m_pMainTypecomboBox->setCurrentIndex(Form().m_pMainTypecomboBox->findData(2));
    QComboBox* pMinor = Form().m_pMinorTypecomboBox;
    EXPECT_EQ(pMinor->itemText(0), "All");
    const int iDuplicate = pMinor->findText("IP camera has duplicated IP address");
    ASSERT_GT(iDuplicate, 0);
    EXPECT_EQ(pMinor->itemData(iDuplicate, Qt::ToolTipRole).toString(),
              "IP camera has duplicated IP address");
}

TEST_F(NVRLogSearch, TheLogComesInBatchesOldestFirstAndEverySearchIsClosed)
{
    const int id = OpenOnLog("192.0.2.225");
    ASSERT_GE(id, 0);
    ASSERT_TRUE(QuadrelSim::SetLogVolume(id, 120));
    WatchProgress();
    Search();
    ASSERT_EQ(Logs()->GetRowCount(), static_cast<int>(QuadrelSim::DeviceLog(id).size()));
    ASSERT_GT(Logs()->GetRowCount(), 100);
    EXPECT_EQ(m_vecPercent, (std::vector<int>{100}));
    EXPECT_LE(Logs()->GetItemText(0, 1), Logs()->GetItemText(Logs()->GetRowCount() - 1, 1));
    EXPECT_EQ(QuadrelSim::OpenLogSearches(id), 0);
}

// Only the S.M.A.R.T. search is read when only its entries are asked for; the other is closed unread.
TEST_F(NVRLogSearch, ASmartOnlySearchReadsOneSearch)
{
    const int id = OpenOnLog("192.0.2.226");
    ASSERT_GE(id, 0);
    const struct
    {
        int iMajor;
        int iMinor;
        bool bGeneral;
        bool bSmart;
    } cases[] = {{4, 0xA2, false, true}, {4, 0, true, true}, {3, 0, true, false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.iMajor * 1000 + c.iMinor);
        ChooseByType(c.iMajor, c.iMinor);
        QuadrelSim::ClearJournal();
        Search();
        const int iMode = Form().m_pQueryModecomboBox->currentData().toInt();
        EXPECT_EQ(!DeviceLogSearch::IsSmartOnlySearch(iMode, c.iMajor, c.iMinor), c.bGeneral);
        EXPECT_EQ(DeviceLogSearch::IncludesSmartSearch(iMode, c.iMajor, c.iMinor), c.bSmart);
        // Both searches are opened; the one not read is closed unread.
        EXPECT_EQ(Calls("QDR_FindDVRLog_V30").size(), 2u);
        EXPECT_EQ(QuadrelSim::CountCalls("QDR_FindLogClose_V30"), 2);
        EXPECT_EQ(QuadrelSim::OpenLogSearches(id), 0);
    }
}

TEST_F(NVRLogSearch, ARefusedSearchAsksNothingMoreAndACancelClosesBoth)
{
    const int id = OpenOnLog("192.0.2.227");
    ASSERT_GE(id, 0);
    QuadrelSim::ClearJournal();
    QuadrelSim::FailNext("QDR_FindDVRLog_V30", 2);
    CQuestionAnswerer answerer;
    Search();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !answerer.Asked().isEmpty(); }, TimeLimit(5000)));
    EXPECT_EQ(answerer.Asked(), QStringList{"No query log privilege."});
    EXPECT_EQ(QuadrelSim::CountCalls("QDR_FindDVRLog_V30"), 1);

    ASSERT_TRUE(QuadrelSim::SetLogSearchBusy(id, 1 << 30));
    QuadrelSim::ClearJournal();
    QTest::mouseClick(Form().m_pLogSearchBtn, Qt::LeftButton);
    CancelProgress(*Dialog().m_pLogPage);
    WaitEnded(*Dialog().m_pLogPage);
    EXPECT_EQ(QuadrelSim::OpenLogSearches(id), 0);
    EXPECT_EQ(Logs()->GetRowCount(), 0);
}

} // namespace
