// The remote file download dialog over a world camera, without the page: the pane passes the playback
// object's notifications on as it does on the page. Files, a broken file continued, chained periods,
// the disk watch, flow control, the log and the download right.
#include "InfoMgr/CStream.h"
#include "InfoMgr/FileMgr/CFileMgr.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "Playback/CPlaybackDownLoad.h"
#include "Playback/CPlaybackPageData.h"
#include "Playback/CPlaybackRemote.h"
#include "Playback/CPlaybackWnd.h"
#include "Public/CDateTimeEdit.h"
#include "Public/CErrorCode.h"
#include "Public/CIntValidator.h"
#include "Public/Model/CStandardItemModel.h"
#include "Public/UiUtilities.h"
#include "World16Support.h"
#include "crash/CrashTestSupport.h"
#include "playback/RemotePlaybackSupport.h"
#include "support/TimeLimitTestSupport.h"
#include "ui_business/NoticeWatch.h"
#include "ui_business/OperationRows.h"

#include <basal/BasalControl.h>
#include <quadrel/SimControl.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <filesystem>

using namespace Vexmira;

namespace
{

namespace fs = std::filesystem;

// The dialog's widgets by their object names.
struct Form
{
    // The lookup goes by object name, and findChild gives null for a name the dialog lacks. The
    // pointers are borrowed, so a Form must not be used after its dialog is gone.
    explicit Form(const QWidget& dialog)
        : m_pDownloadBtn(dialog.findChild<QPushButton*>("m_pDownloadBtn")),
          m_pStopBtn(dialog.findChild<QPushButton*>("m_pStopBtn")),
          m_pSetSpeedBtn(dialog.findChild<QPushButton*>("m_pSetSpeedBtn")),
          m_pSpeedLineEdit(dialog.findChild<QLineEdit*>("m_pSpeedLineEdit")),
          m_pFileView(dialog.findChild<QWidget*>("m_pFileView")),
          m_pAllFileLabel(dialog.findChild<QLabel*>("m_pAllFileLabel")),
          m_pHardSpaceLabel(dialog.findChild<QLabel*>("m_pHardSpaceLabel"))
    {
    }
    QPushButton* m_pDownloadBtn;
    QPushButton* m_pStopBtn;
    QPushButton* m_pSetSpeedBtn;
    QLineEdit* m_pSpeedLineEdit;
    QWidget* m_pFileView;
    QLabel* m_pAllFileLabel;
    QLabel* m_pHardSpaceLabel;
};

// Holds one pane with its playback object and page data, and the dialog opened on them.
// Notifications reach the dialog queued, so a test sees their effect only after the event loop has
// run, which is why most checks sit behind a qWaitFor.
class PlaybackDownloadTest : public CRemotePlaybackFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(CRemotePlaybackFixture::SetUp());
        m_pEvents = std::make_unique<CNoticeWatch>();
        m_pArea = std::make_unique<QWidget>();
        m_pData = std::make_unique<CPlaybackPageData>();
        // The pane is the forwarder: it turns notifications into carriers and hands them on queued.
        m_pWnd = new CPlaybackWnd(m_pData.get(), m_pArea.get());
        m_pWnd->SetIndex(0);
        m_pData->m_vecWnd.push_back(m_pWnd);
        m_pRemote = new CPlaybackRemote;
        m_pRemote->SetStream(m_hStream);
        m_pData->SetPlayback(0, m_pRemote);
        // The list itself is not used again. What counts is the searched span of 3600 seconds from
        // m_iYesterday10, because the period edits are later expected to start on it.
        PlaybackFileList found;
        ASSERT_TRUE(
            m_pRemote->SearchRecordFiles(&found, m_iYesterday10, m_iYesterday10 + 3600, 255, 255, ""));
        // Short files keep each transfer short.
        CPlaybackPageData::Results results;
        // The three files cover seconds 0 to 3, 10 to 13 and 20 to 23 after m_iYesterday10. The
        // period tests choose their spans by these gaps.
        for (int i = 0; i < 3; ++i)
            results.records.push_back(DeviceFile(m_iYesterday10 + 10 * i, m_iYesterday10 + 10 * i + 3));
        m_pData->SetResults(0, results);
        m_pDialog = std::make_unique<CPlaybackDownLoad>(m_pData.get(), 0, m_pWnd);
        QObject::connect(m_pWnd, &CPlaybackWnd::SignalPlaybackDownLoadEvent, m_pDialog.get(),
                         &CPlaybackDownLoad::OnPlaybackRemoteEvent, Qt::QueuedConnection);
        // The dialog is the context object, so this connection ends with it and the lambda cannot
        // run once TearDown has destroyed the dialog.
        QObject::connect(CBusinessInterfaceMgr::Instance(), &CBusinessInterfaceMgr::SignalNoticeShown,
                         m_pDialog.get(), [this](const QString& strText) { m_notices << strText; });
        // The title is put in front of the result notices without a blank, which gives texts such
        // as "entrance lobby_Camera01Download Completed."
        m_pDialog->SetDownloadTitle("entrance lobby_Camera01");
        m_pDialog->InitDownloadData();
    }
    // The stall and the disk figures belong to the simulators and would reach into the next test,
    // so they are put back first. The transfer is stopped while the dialog and page data still
    // exist, and the dialog goes before the data it was given.
    void TearDown() override
    {
        QuadrelSim::StallPlayback(-1);
        Basal::ResetPathSpace();
        m_pRemote->StopDownload();
        m_pDialog.reset();
        m_pData->Reset();
        m_pData.reset();
        m_pArea.reset();
        m_pEvents.reset();
        CRemotePlaybackFixture::TearDown();
    }

    CStandardItemModel& Files() const { return *m_pDialog->FileModel(); }
    // Setting the check state goes through the model as a user's tick does, so the dialog updates
    // its button and size label by itself.
    void Tick(int iRow) const { Files().item(iRow, 0)->setCheckState(Qt::Checked); }
    QString Status(int iRow) const { return Files().item(iRow, 4)->text(); }
    // Matches a whole notice, not a part of one, so the expected text must include the title where
    // the dialog adds it.
    bool Noticed(const QString& strText) const { return m_notices.contains(strText); }
    // Returns at once if the text is already in the list. A test that expects the same text twice
    // must clear m_notices in between, or the old notice satisfies the second wait.
    bool WaitForNotice(const QString& strText, int iMs = 30000) const
    {
        return QTest::qWaitFor([&] { return Noticed(strText); }, TimeLimit(iMs));
    }
    void SetPeriod(int i, int64_t i64Begin, int64_t i64End) const
    {
        m_pDialog->PeriodBox(i)->setChecked(true);
        m_pDialog->PeriodBegin(i)->setDateTime(QDateTime::fromSecsSinceEpoch(i64Begin));
        m_pDialog->PeriodEnd(i)->setDateTime(QDateTime::fromSecsSinceEpoch(i64End));
    }
    // One file of ten minutes, rebuilt into the list and started: a transfer that runs a while.
    bool StartLongTransfer()
    {
        CPlaybackPageData::Results results;
        results.records = {DeviceFile(m_iYesterday10, m_iYesterday10 + 600)};
        m_pData->SetResults(0, results);
        // The reset has to come first, because InitDownloadData fills the lists only on the first
        // open and would otherwise keep the three short files.
        m_pDialog->ResetDownloadState();
        m_pDialog->InitDownloadData();
        Tick(0);
        m_pDialog->OnDownLoad();
        // Stop becomes enabled only after events have been handled, so true means that the dialog
        // has taken up the transfer and can be asked to stop it.
        return QTest::qWaitFor([&] { return Form(*m_pDialog).m_pStopBtn->isEnabled(); }, TimeLimit(5000));
    }
    // Looks at the calls the simulated device recorded and not at the dialog's texts. The answer
    // covers everything since the journal was last cleared.
    static bool SpeedSent()
    {
        for (const QuadrelSim::JournalEntry& entry : QuadrelSim::Journal())
            if (entry.function == "QDR_PlayBackControl_V40" &&
                entry.arguments.find("command=24") != std::string::npos)
                return true;
        return false;
    }

    static CUserMgr& Users() { return *CSingleton<CUserMgr>::GetInstance(); }

    std::unique_ptr<CNoticeWatch> m_pEvents;
    std::unique_ptr<QWidget> m_pArea;
    std::unique_ptr<CPlaybackPageData> m_pData;
    // Both raw pointers are handed to the page data in SetUp, and the fixture never deletes them
    // itself.
    CPlaybackWnd* m_pWnd = nullptr;
    CPlaybackRemote* m_pRemote = nullptr;
    std::unique_ptr<CPlaybackDownLoad> m_pDialog;
    // Texts of the notices shown, in order of arrival. m_pEvents watches the event list
    // separately, so clearing this one leaves those rows alone.
    QStringList m_notices;
};

} // namespace

TEST_F(PlaybackDownloadTest, ThreeFilesAreSavedAsMp4AndJpgAndUnticked)
{
    const Form ui(*m_pDialog);
    EXPECT_FALSE(ui.m_pDownloadBtn->isEnabled());
    ASSERT_EQ(Files().rowCount(), 3);
    // "Downloading" is a passing state that is overwritten before the final checks, so each change
    // of the status column is collected as it happens.
    QStringList seen;
    QObject::connect(&Files(), &QStandardItemModel::itemChanged, m_pDialog.get(),
                     [&](QStandardItem* pItem)
                     {
                         if (pItem->column() == 4)
                             seen << pItem->text();
                     });
    for (int i = 0; i < 3; ++i)
        Tick(i);
    EXPECT_TRUE(ui.m_pDownloadBtn->isEnabled());
    // Three files of three seconds at 65536 bytes a second make 589824 bytes.
    EXPECT_EQ(ui.m_pAllFileLabel->text(), FormatByteSize(3 * 3 * 65536u));
    QTest::mouseClick(ui.m_pDownloadBtn, Qt::LeftButton);
    // The check timer runs as soon as the click returns, whereas the Stop button needs the event
    // loop and therefore a wait.
    EXPECT_TRUE(m_pDialog->CheckTimer()->isActive());
    EXPECT_TRUE(QTest::qWaitFor([&] { return ui.m_pStopBtn->isEnabled(); }, TimeLimit(5000)));
    EXPECT_FALSE(ui.m_pFileView->isEnabled()) << "the selection is locked during the transfer";
    ASSERT_TRUE(WaitForNotice("entrance lobby_Camera01Download Completed."));
    EXPECT_TRUE(seen.contains("Downloading"));
    EXPECT_FALSE(m_pDialog->CheckTimer()->isActive());
    EXPECT_TRUE(ui.m_pFileView->isEnabled());
    EXPECT_FALSE(ui.m_pDownloadBtn->isEnabled()) << "nothing is ticked any more";
    // The folder is named after the day of the recording, which is yesterday here, and not after
    // the day of the download.
    const fs::path day =
        fs::path(m_strVideo) /
        QDateTime::fromSecsSinceEpoch(m_iYesterday10).toString(QStringLiteral("yyyyMMdd")).toStdString();
    int iSaved = 0;
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(Status(i), "Download Completed") << i;
        EXPECT_EQ(Files().item(i, 0)->checkState(), Qt::Unchecked) << i;
        // A completed row carries -1 for its clip, so there is nothing left to continue. A broken
        // row keeps a real clip number here.
        EXPECT_EQ(Files().item(i, 4)->data(CDataDistributionThread::kRoleClip).toInt(), -1) << i;
    }
    for (const auto& entry : fs::directory_iterator(day))
        if (entry.path().extension() == ".mp4")
        {
            ++iSaved;
            EXPECT_TRUE(fs::exists(fs::path(entry.path()).replace_extension(".jpg"))) << entry.path();
            EXPECT_TRUE(Noticed(QString::fromStdString(entry.path().string()))) << "a file notice per file";
        }
    EXPECT_EQ(iSaved, 3);

    // The three files make one transfer: exactly one start row followed by one stop row. Rows of
    // other types are passed over.
    std::vector<int> codes;
    for (const OperationRow& row : ReadOperationRows())
        if (row.iType == 804 || row.iType == 805)
        {
            codes.push_back(row.iType);
            EXPECT_EQ(row.strContent,
                      row.iType == 804 ? "Start Remote Files Download" : "Stop Remote Files Download");
            EXPECT_EQ(row.iDevice, -1);
            EXPECT_NE(row.iUser, -1) << "the signed-in user";
        }
    EXPECT_EQ(codes, (std::vector<int>{804, 805}));
}

TEST_F(PlaybackDownloadTest, ABrokenFileKeepsItsClipAndDownLoadAgainContinuesIt)
{
    const Form ui(*m_pDialog);
    // 40960 bytes is well short of the 196608 that a three-second file counts for, so the transfer
    // breaks partway with something already saved.
    QuadrelSim::StallPlayback(40 * 1024);
    Tick(1);
    ui.m_pDownloadBtn->click();
    ASSERT_TRUE(WaitForNotice("entrance lobby_Camera01Download Exception."));
    EXPECT_EQ(Status(1), "Download Exception");
    EXPECT_EQ(Files().item(1, 0)->checkState(), Qt::Checked) << "a broken row stays ticked";
    // The clip number on the status item is the link between the two downloads: it leads to the
    // stored clip row here and must turn up again after the second run.
    const QVariant clip = Files().item(1, 4)->data(CDataDistributionThread::kRoleClip);
    ASSERT_TRUE(clip.isValid());
    CLIPFILE_DATA row;
    ASSERT_TRUE(CFileMgr::GetInstance()->GetClipFileByLSH(row, clip.toInt()));
    const std::string path = row.FilePath;
    // Path and size are taken before the second start, because continuing the file changes its
    // size.
    const auto partial = fs::file_size(path);
    EXPECT_FALSE(m_pDialog->CheckTimer()->isActive());
    EXPECT_TRUE(ui.m_pDownloadBtn->isEnabled());

    // With the stall still in place the second run would break as well. The tick is still set from
    // the first run, so a click is enough to start again.
    QuadrelSim::StallPlayback(-1);
    m_notices.clear();
    ui.m_pDownloadBtn->click();
    ASSERT_TRUE(WaitForNotice("entrance lobby_Camera01Download Completed."));
    EXPECT_EQ(Status(1), "Download Completed");
    EXPECT_EQ(m_pRemote->GetFinishedClip().LSH, clip.toInt()) << "the same clip row, continued";
    EXPECT_EQ(std::string(m_pRemote->GetFinishedClip().FilePath), path);
    // Same clip number, same path and a larger file together show that the download went on in the
    // old file and did not begin a new one.
    EXPECT_GT(fs::file_size(path), partial);
}

// A file the local disk cannot hold breaks off saying so, in the notice and on its row; a later break
// with another cause says "Download Exception" again, not the disk of the download before.
TEST_F(PlaybackDownloadTest, ADiskThatFillsSaysSoAndTheNextBreakSaysItsOwn)
{
    const Form ui(*m_pDialog);
    const QString strFull = "The space of hard drive is not enough.";
    Tick(1);
    {
        // The limit of 65536 bytes is below the 196608 of the file. It is confined to this block,
        // so the wait for the notice must stay inside and the second download runs without it.
        CrashTest::CFileSizeLimit full(64 * 1024);
        ASSERT_TRUE(full.IsSet());
        ui.m_pDownloadBtn->click();
        ASSERT_TRUE(WaitForNotice("entrance lobby_Camera01" + strFull));
    }
    EXPECT_EQ(Status(1), strFull);
    // The disk text takes the place of the general one; the two are not both shown for the same
    // break.
    EXPECT_FALSE(Noticed("entrance lobby_Camera01Download Exception."));
    EXPECT_EQ(Files().item(1, 0)->checkState(), Qt::Checked) << "a broken row stays ticked";

    // The second break comes from the stalled device with the disk limit gone, so a cause
    // remembered from the first download would show up here as the wrong text.
    QuadrelSim::StallPlayback(40 * 1024);
    m_notices.clear();
    ui.m_pDownloadBtn->click();
    ASSERT_TRUE(WaitForNotice("entrance lobby_Camera01Download Exception."));
    EXPECT_EQ(Status(1), "Download Exception");
}

// Ticks three periods, of which the first and third meet files and the second does not. One click
// must run both transfers in turn and pass over the gap.
TEST_F(PlaybackDownloadTest, PeriodsRunOneAfterAnotherAndEmptyOnesAreSkipped)
{
    const Form ui(*m_pDialog);
    // Edits start on the last search's span.
    EXPECT_EQ(m_pDialog->PeriodBegin(0)->dateTime().toSecsSinceEpoch(), m_iYesterday10);
    EXPECT_EQ(m_pDialog->PeriodEnd(3)->dateTime().toSecsSinceEpoch(), m_iYesterday10 + 3600);
    // A period's edits are locked until its box is ticked, which SetPeriod does first.
    EXPECT_FALSE(m_pDialog->PeriodBegin(0)->isEnabled());
    // Seconds 0 to 2 lie inside the first file, and 20 to 23 in the third period match the last
    // file exactly. The list ends at second 23, so 500 to 600 finds nothing.
    SetPeriod(0, m_iYesterday10, m_iYesterday10 + 2);
    EXPECT_TRUE(m_pDialog->PeriodBegin(0)->isEnabled());
    SetPeriod(1, m_iYesterday10 + 500, m_iYesterday10 + 600); // no file of the list lies there
    SetPeriod(2, m_iYesterday10 + 20, m_iYesterday10 + 23);
    ui.m_pDownloadBtn->click();
    ASSERT_TRUE(WaitForNotice("entrance lobby_Camera01Download Completed."));
    EXPECT_EQ(m_pDialog->DownloadMode(), CPlaybackDownLoad::MODE_TIME);
    // These checks follow directly on the notice, so it may come only after the last period. The
    // skipped one loses its tick too, though its bar stays at 0.
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(m_pDialog->PeriodBox(i)->isChecked()) << i;
    EXPECT_EQ(m_pDialog->PeriodBar(0)->value(), 100);
    EXPECT_EQ(m_pDialog->PeriodBar(1)->value(), 0);
    EXPECT_EQ(m_pDialog->PeriodBar(2)->value(), 100);
    // The skipped period writes no start row, so three ticked periods leave two.
    const auto rows = ReadOperationRows();
    EXPECT_EQ(std::count_if(rows.begin(), rows.end(), [](const OperationRow& r) { return r.iType == 804; }),
              2)
        << "two transfers, chained";
}

TEST_F(PlaybackDownloadTest, ThePeriodBarFollowsTheTransferOnEachCheck)
{
    CPlaybackPageData::Results results;
    // Ten minutes of recording keep the transfer going long enough to catch the bar strictly
    // between 0 and 100.
    results.records = {DeviceFile(m_iYesterday10, m_iYesterday10 + 600)};
    m_pData->SetResults(0, results);
    SetPeriod(1, m_iYesterday10, m_iYesterday10 + 600);
    m_pDialog->OnDownLoad();
    EXPECT_TRUE(m_pDialog->CheckTimer()->isActive());
    EXPECT_EQ(m_pDialog->CheckTimer()->interval(), 1000);
    // The progress is read before the tick and may rise until the bar is set, so the bar is
    // compared with "at least" and not with equality.
    int iSeen = 0;
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return (iSeen = m_pRemote->GetDownloadProgress()) > 0; }, TimeLimit(20000)));
    m_pDialog->OnDownLoadCheck(); // the check timer's tick
    EXPECT_GE(m_pDialog->PeriodBar(1)->value(), iSeen);
    EXPECT_LT(m_pDialog->PeriodBar(1)->value(), 100);
    EXPECT_EQ(m_pDialog->PeriodBar(0)->value(), 0) << "only the period being transferred";
    ASSERT_TRUE(QTest::qWaitFor([&] { return Form(*m_pDialog).m_pStopBtn->isEnabled(); }, TimeLimit(5000)));
    m_pDialog->OnStopDonload();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Form(*m_pDialog).m_pStopBtn->isEnabled(); }, TimeLimit(5000)));
    // A finished or skipped period is unticked, but a stopped one stays ready for another start.
    EXPECT_TRUE(m_pDialog->PeriodBox(1)->isChecked()) << "a stopped period stays ticked";
}

// Each case must be refused before anything starts: the text appears, no download runs and the
// check timer stays off.
TEST_F(PlaybackDownloadTest, BadPeriodsAreRefusedWithTheirText)
{
    struct Case
    {
        const char* what;
        // Offsets in seconds from m_iYesterday10 for the begin and end of the first and second
        // period. A negative b0 means that the case has only one period.
        int64_t a0, a1, b0, b1;
        QString text;
    } cases[] = {
        {"empty", 0, 0, -1, -1, "The segment 1 the start time should be earlier than end time."},
        {"touching", 0, 3600, 3600, 7200, "The time cross."},
        {"inside", 0, 3600, 600, 1200, "The time cross."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Two cases expect "The time cross.", so a notice left from the case before would pass for
        // the new one.
        m_notices.clear();
        // A period still ticked from the previous case would be judged along with the new one.
        for (int i = 0; i < 4; ++i)
            m_pDialog->PeriodBox(i)->setChecked(false);
        SetPeriod(0, m_iYesterday10 + c.a0, m_iYesterday10 + c.a1);
        // The second period goes into the last box, not the next one, so the check has to compare
        // periods that are not neighbours. Spans that only share the second 3600 already count as
        // crossing.
        if (c.b0 >= 0)
            SetPeriod(3, m_iYesterday10 + c.b0, m_iYesterday10 + c.b1);
        m_pDialog->OnDownLoad();
        EXPECT_TRUE(WaitForNotice(c.text, 5000));
        EXPECT_FALSE(m_pRemote->IsDownloading());
        EXPECT_FALSE(m_pDialog->CheckTimer()->isActive());
    }
}

TEST_F(PlaybackDownloadTest, LowDiskStopsTheTransferAndSaysWhy)
{
    ASSERT_TRUE(StartLongTransfer());
    // Of 100 GiB in total, 2147483647 bytes are free, one byte less than 2 GiB, and that is
    // already too little.
    Basal::SetPathSpace(m_strVideo, 100ULL << 30, (2ULL << 30) - 1);
    m_pDialog->OnDownLoadCheck(); // the check timer's tick
    EXPECT_FALSE(m_pDialog->CheckTimer()->isActive());
    // The row reads the same as after a stop by hand; the reason appears only in the event list.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Status(0) == "Manual Stop"; }, TimeLimit(20000)));
    EXPECT_EQ(Files().item(0, 4)->data(CDataDistributionThread::kRoleClip).toInt(), -1);
    EXPECT_EQ(m_pEvents->Rows().count("The space of hard drive is not enough."), 2)
        << "at the stop and when it came";
    EXPECT_EQ(Form(*m_pDialog).m_pHardSpaceLabel->text(), FormatByteSize((2ULL << 30) - 1));

    // A failed query must empty the label, so that the figure from the check before does not stay
    // on show.
    Basal::FailPathQuery(m_strVideo);
    m_pDialog->OnDownLoadCheck();
    EXPECT_TRUE(Form(*m_pDialog).m_pHardSpaceLabel->text().isEmpty()) << "unreadable: no figure";
}

// The rebuilt list has the same file in the same row 0, so a transfer that found its row again by
// number or by file would mark the wrong one.
TEST_F(PlaybackDownloadTest, ARowRebuiltDuringATransferIsLeftAlone)
{
    ASSERT_TRUE(StartLongTransfer());
    // The pane was reset and opened again while the transfer ran: the rows it covered are gone.
    m_pDialog->ResetDownloadState();
    m_pDialog->InitDownloadData();
    ASSERT_EQ(Files().rowCount(), 1);
    m_pDialog->OnStopDonload();
    // The stop notification has come when the controls are unlocked.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Form(*m_pDialog).m_pStopBtn->isEnabled(); }, TimeLimit(5000)));
    EXPECT_EQ(Status(0), "Wait") << "the new row is not the stopped one";
}

TEST_F(PlaybackDownloadTest, FlowControlOnlyDuringATransferAndInRange)
{
    const Form ui(*m_pDialog);
    // Starts the journal afresh, so that every SpeedSent below speaks for this test alone.
    QuadrelSim::ClearJournal();
    ui.m_pSpeedLineEdit->setText("256");
    m_pDialog->OnSetFlowControl();
    EXPECT_TRUE(WaitForNotice("Flow control set when downloading.", 5000));
    EXPECT_FALSE(SpeedSent());

    // Typing passes through the validator key by key: "6000" is accepted, and the last 0 is
    // refused because 60000 is above 49152.
    ui.m_pSpeedLineEdit->clear();
    QTest::keyClicks(ui.m_pSpeedLineEdit, "60000");
    EXPECT_EQ(ui.m_pSpeedLineEdit->text(), "6000") << "the edit takes 0 to 49152 only";

    ASSERT_TRUE(StartLongTransfer());
    // setText does not ask the validator, so this reaches the range check behind the button.
    ui.m_pSpeedLineEdit->setText("60000"); // past the validator
    m_pDialog->OnSetFlowControl();
    EXPECT_TRUE(WaitForNotice("Flow control set failed.", 5000));
    EXPECT_FALSE(SpeedSent()) << "an out-of-range speed never reaches the device";
    ui.m_pSpeedLineEdit->setText("256");
    QTest::mouseClick(ui.m_pSetSpeedBtn, Qt::LeftButton);
    EXPECT_TRUE(WaitForNotice("Flow control set successful.", 5000));
    EXPECT_TRUE(SpeedSent());
    QTest::mouseClick(ui.m_pStopBtn, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Status(0) == "Manual Stop"; }, TimeLimit(20000)));
}

TEST_F(PlaybackDownloadTest, WithoutRightEightNothingStarts)
{
    // A file and a period are both ticked, so there would be something to download either way if
    // the right were not asked for.
    Tick(0);
    SetPeriod(0, m_iYesterday10, m_iYesterday10 + 2);
    ASSERT_TRUE(Users().Login("operator", "pw"));
    m_pDialog->OnDownLoad();
    EXPECT_TRUE(WaitForNotice("lobby_Camera01 No remote download privilege.", 5000));
    EXPECT_FALSE(m_pRemote->IsDownloading());
    // The module refuses both starts by itself.
    EXPECT_FALSE(m_pRemote->StartDownload(m_pData->ResultsOf(0).records, {}, {}));
    EXPECT_EQ(MakeErrorCode64(3, 0, 401), m_pRemote->GetErrorCode());
    EXPECT_FALSE(m_pRemote->StartDownloadByTime(m_iYesterday10, m_iYesterday10 + 2));
    EXPECT_EQ(MakeErrorCode64(3, 0, 401), m_pRemote->GetErrorCode());
    EXPECT_FALSE(m_pRemote->IsDownloading());
    // The user manager is a singleton that outlives this test, so the full user is signed in again
    // for whatever runs next.
    ASSERT_TRUE(Users().Login("root", "pw"));
}

// Follows the tag rows through their whole life: filled on opening, rebuilt after a reset, one row
// put in between and one taken out.
TEST_F(PlaybackDownloadTest, TagRowsFollowTheTagListAndAResetRebuilds)
{
    CPlaybackPageData::Results results = m_pData->ResultsOf(0);
    const char* const names[] = {"gate", "<b>truck</b>", "visitor"};
    for (int i = 0; i < 3; ++i)
        results.tags.push_back(
            std::make_shared<CDVRLabelFile>(names[i], std::to_string(i), m_iYesterday10 + 100 * (i + 1)));
    m_pData->SetResults(0, results);
    // The dialog was already opened in SetUp, so this call must leave the tag list empty in spite
    // of the new results.
    m_pDialog->InitDownloadData();
    EXPECT_EQ(m_pDialog->TagModel()->rowCount(), 0) << "filled on the first open only";
    m_pDialog->ResetDownloadState();
    m_pDialog->InitDownloadData();
    CStandardItemModel& tags = *m_pDialog->TagModel();
    ASSERT_EQ(tags.rowCount(), 3);
    // A name that looks like markup has to arrive in the cell as it was entered.
    EXPECT_EQ(tags.item(1, 1)->text(), "<b>truck</b>");
    EXPECT_EQ(
        tags.item(1, 2)->text(),
        QDateTime::fromSecsSinceEpoch(m_iYesterday10 + 200).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    // Tag 1 lies at second 200, and its size is estimated from 30 seconds before it to 31 after, a
    // span of 61 seconds.
    const uint64_t u64Estimate = m_pRemote->EstimateDownloadSize(m_iYesterday10 + 170, m_iYesterday10 + 231);
    EXPECT_EQ(tags.item(1, 0)->data(CDataDistributionThread::kRoleSize).toULongLong(), u64Estimate);
    EXPECT_EQ(tags.item(1, 3)->text(), FormatByteSize(u64Estimate));

    // Second 150 falls between the tags at 100 and 200, so the new one belongs at index 1, in the
    // page data as well as in the dialog's rows.
    const PlaybackFilePtr added = std::make_shared<CDVRLabelFile>("added", "9", m_iYesterday10 + 150);
    results.tags.insert(results.tags.begin() + 1, added);
    m_pData->SetResults(0, results);
    // The page data gets the tag before the dialog is told, so both lists agree at the time of the
    // call.
    m_pDialog->AddTag(added);
    ASSERT_EQ(tags.rowCount(), 4);
    EXPECT_EQ(tags.item(1, 1)->text(), "added");
    // Taking out the first row must renumber the others: what was 2, 3 and 4 becomes 1, 2 and 3,
    // with "added" on top.
    m_pDialog->RemoveTag(0);
    QStringList numbers;
    for (int i = 0; i < tags.rowCount(); ++i)
        numbers << tags.item(i, 0)->text();
    EXPECT_EQ(numbers, (QStringList{"1", "2", "3"}));
    EXPECT_EQ(tags.item(0, 1)->text(), "added");
}

// Adds nothing of its own. It gives these tests the world with several recorders, where the
// fixture above works on a single stream.
class PlaybackDownloadFamilyTest : public CWorld16Fixture
{
};

TEST_F(PlaybackDownloadFamilyTest, TagsAndFlowControlOnlyForTheDownloadFamily)
{
    struct Case
    {
        int iRecorder;
        bool bFamily;
    } cases[] = {{0, true}, {1, false}, {2, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.iRecorder);
        CPlaybackPageData data;
        auto* pRemote = new CPlaybackRemote;
        pRemote->SetStream(Camera(c.iRecorder, 0));
        data.SetPlayback(0, pRemote);
        {
            // The dialog holds a pointer to the page data, so the inner block ends its life before
            // data.Reset() runs.
            CPlaybackDownLoad dialog(&data, 0);
            dialog.InitDownloadData();
            EXPECT_EQ(dialog.findChild<QTabWidget*>("m_pDownloadTabWidget")->isTabEnabled(2), c.bFamily);
            // The dialog is never shown, so isVisible would be false for all three. isVisibleTo
            // tells whether they would appear if it were.
            for (const char* pName : {"m_pFlowLabel", "m_pSpeedLineEdit", "m_pSetSpeedBtn"})
                EXPECT_EQ(dialog.findChild<QWidget*>(pName)->isVisibleTo(&dialog), c.bFamily) << pName;
        }
        data.Reset();
    }
}
