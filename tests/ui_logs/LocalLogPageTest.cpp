/*
 * Tests the local log page in two ways: its static rules for date ranges, camera filters and
 * backup paths are called directly, and a real page is searched, backed up and clicked. Rows are
 * committed to the database before a page searches for them. A worker thread then fills the table,
 * so the tests run the event loop until the rows are there and the worker has ended. Backup
 * results are read as the last notice of the shared business interface manager.
 */
#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "DataProcess/CClipFileDataProcess.h"
#include "DataProcess/CNetSysTransaction.h"
#include "DataProcess/CSystemLogDataProcess.h"
#include "DataProcess/FixedText.h"
#include "Pages/Panel/CLocalLogWidget.h"
#include "PlayWnd/CBasePlayWnd.h"
#include "Public/Model/CModelMgr.h"
#include "Public/Table/CTableView.h"
#include "Public/Table/ItemRoles.h"
#include "Shell/LoadLogFile.h"
#include "infomgr/GroupTestFixture.h"
#include "support/LocalTimeTestSupport.h"
#include "support/TimeLimitTestSupport.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace Vexmira;

namespace
{

// The result is in local time, so its distance from the epoch depends on the zone in force when it
// is used.
QDateTime Local(int year, int month, int day, int hour, int minute, int second)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second));
}

// A month is 30 local days less one second, also across a clock change.
TEST(LocalLogPageRange, AMonthOfLocalDaysAcrossClockChanges)
{
    CTimeZonePin pin;
    // This rule moves the clock forward on the last Sunday of March and back on the last Sunday of
    // October, in 2014 the 30th and the 26th. It has to be in force before the case table builds
    // its local times.
    pin.Pin("CET-1CEST,M3.5.0,M10.5.0/3");
    struct Case
    {
        QDateTime start;
        QDateTime end;
        CLocalLogWidget::RangeCheck expected;
    };
    // Thirty days of 86,400 seconds less one make 2,591,999. A check on elapsed seconds would fail
    // both ways: 1 March to 31 March 00:00 is only 2,588,400 seconds but must be refused, and 1
    // October to 30 October 23:59:59 is 2,595,599 but must pass.
    const Case cases[] = {
        // Spring forward on 2014-03-30: 2,588,399 real seconds, still one month.
        {Local(2014, 3, 1, 0, 0, 0), Local(2014, 3, 30, 23, 59, 59), CLocalLogWidget::RangeOk},
        {Local(2014, 3, 1, 0, 0, 0), Local(2014, 3, 31, 0, 0, 0), CLocalLogWidget::LongerThanAMonth},
        // Fall back on 2014-10-26: 2,595,599 real seconds.
        {Local(2014, 10, 1, 0, 0, 0), Local(2014, 10, 30, 23, 59, 59), CLocalLogWidget::RangeOk},
        {Local(2014, 10, 1, 0, 0, 0), Local(2014, 10, 31, 0, 0, 0), CLocalLogWidget::LongerThanAMonth},
        // The 25-hour day of the clock change is one day.
        {Local(2014, 10, 26, 0, 0, 0), Local(2014, 10, 26, 23, 59, 59), CLocalLogWidget::RangeOk},
        {Local(2014, 6, 1, 12, 0, 0), Local(2014, 6, 1, 12, 0, 0), CLocalLogWidget::RangeOk},
        {Local(2014, 6, 1, 12, 0, 1), Local(2014, 6, 1, 12, 0, 0), CLocalLogWidget::StartAfterEnd},
    };
    for (const Case& c : cases)
    {
        // Both ends go into the trace, so a failure in the loop names its case.
        SCOPED_TRACE(c.start.toString(Qt::ISODate).toStdString() + " " +
                     c.end.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(c.expected, CLocalLogWidget::CheckRange(c.start, c.end));
    }
    // The loop uses EXPECT and not ASSERT, so a failing case cannot leave the test before this
    // call.
    pin.Restore();
}

TEST(LocalLogPageRules, CameraFiltersAndBackupPaths)
{
    // The arguments are the log type and the minor type, with -1 standing for All. In the alarm
    // log 3 is Motion Detection, which has a camera, and 1 is HDD Full, which has none.
    EXPECT_TRUE(CLocalLogWidget::IsCameraRelatedType(0, 3));
    EXPECT_FALSE(CLocalLogWidget::IsCameraRelatedType(0, 1));
    EXPECT_TRUE(CLocalLogWidget::IsCameraRelatedType(0, 905));
    EXPECT_TRUE(CLocalLogWidget::IsCameraRelatedType(1, -1));
    EXPECT_FALSE(CLocalLogWidget::IsCameraRelatedType(1, 12));
    // System entries name no camera, so even All does not count as camera related here.
    EXPECT_FALSE(CLocalLogWidget::IsCameraRelatedType(2, -1));
    EXPECT_EQ("/tmp/a.xml", CLocalLogWidget::BackupPath("/tmp/a"));
    // The comparison is case-sensitive, so an upper-case ending still gets .xml added.
    EXPECT_EQ("/tmp/a.XML.xml", CLocalLogWidget::BackupPath("/tmp/a.XML"));
    // A path with .xml before its end is kept as it is.
    EXPECT_EQ("/tmp/a.xml.bak", CLocalLogWidget::BackupPath("/tmp/a.xml.bak"));
}

class LocalLogPageTest : public CRootGroupFixture
{
protected:
    void SetUp() override
    {
        // A fatal failure inside the base set-up returns only from that call. The macro makes this
        // method return too, so Rebuild does not run on a half-built base.
        ASSERT_NO_FATAL_FAILURE(CRootGroupFixture::SetUp());
        CSingleton<CModelMgr>::GetInstance()->Rebuild();
    }
    void TearDown() override
    {
        // Tear-down mirrors set-up: the models go first, while the state of the base fixture still
        // exists.
        CSingleton<CModelMgr>::GetInstance()->Release();
        CRootGroupFixture::TearDown();
    }
};

TEST_F(LocalLogPageTest, SystemLogSearchListsEveryEntryWithoutCameraFilters)
{
    {
        // The scope ends the transaction object before the page is created, so the search meets
        // committed rows and no open transaction.
        CNetSysTransaction transaction;
        for (int i = 0; i < 1201; ++i)
        {
            tagSystemLogData row;
            // The test sets no dates on the page, so the rows must lie in the range the page
            // starts with; today's date puts them there.
            row.HappenTime =
                static_cast<int64_t>(QDateTime(QDate::currentDate(), QTime(10, 0)).toSecsSinceEpoch());
            ASSERT_TRUE(CSystemLogDataProcess::Insert(row));
        }
        ASSERT_TRUE(transaction.Commit());
    }
    CLocalLogWidget page;
    page.show();
    // The widgets are looked up by object name. findChild gives null when name or type does not
    // match, so the check after this must come before any use.
    struct
    {
        QComboBox* pLogTypeCbox;
        QComboBox* pMinorTypeCbox;
        QComboBox* pGroupCbox;
        QComboBox* pStreamCBox;
        QPushButton* pSearchBtn;
        CTableView* pLocalLogTreeView;
    } ui = {page.findChild<QComboBox*>("pLogTypeCbox"), page.findChild<QComboBox*>("pMinorTypeCbox"),
            page.findChild<QComboBox*>("pGroupCbox"),   page.findChild<QComboBox*>("pStreamCBox"),
            page.findChild<QPushButton*>("pSearchBtn"), page.findChild<CTableView*>("pLocalLogTreeView")};
    ASSERT_TRUE(ui.pLogTypeCbox && ui.pMinorTypeCbox && ui.pGroupCbox && ui.pStreamCBox && ui.pSearchBtn &&
                ui.pLocalLogTreeView);
    EXPECT_EQ(8, page.GetPageType());
    ASSERT_EQ(3, ui.pLogTypeCbox->count());
    // Index 2 is the system log. Its entries have no camera, so the group and stream filters must
    // be off.
    ui.pLogTypeCbox->setCurrentIndex(2);
    EXPECT_EQ(5, ui.pMinorTypeCbox->count());
    EXPECT_FALSE(ui.pGroupCbox->isEnabled());
    EXPECT_FALSE(ui.pStreamCBox->isEnabled());
    // The log type is set before the minor type because choosing it refills the minor list, here
    // from 5 entries to the alarm log's own.
    ui.pLogTypeCbox->setCurrentIndex(0);
    ui.pMinorTypeCbox->setCurrentIndex(2); // HDD Full
    EXPECT_FALSE(ui.pGroupCbox->isEnabled());
    ui.pMinorTypeCbox->setCurrentIndex(4); // Motion Detection
    EXPECT_TRUE(ui.pGroupCbox->isEnabled());

    ui.pLogTypeCbox->setCurrentIndex(2);
    QTest::mouseClick(ui.pSearchBtn, Qt::LeftButton);
    // The wait runs the event loop, through which the worker's batches reach the table.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return ui.pLocalLogTreeView->GetRowCount() == 1201; }, TimeLimit(10000)));
    // The last rows can be visible before the thread has returned, so its end is awaited
    // separately.
    EXPECT_TRUE(QTest::qWaitFor([&] { return page.Worker().isFinished(); }, TimeLimit(10000)));
    // Entries are numbered from 1, so the row at index 1200 shows 1201.
    EXPECT_EQ("1201", ui.pLocalLogTreeView->GetItemText(1200, 0));
    // Column 7 holds an entry's comment text, which system entries do not have.
    EXPECT_TRUE(ui.pLocalLogTreeView->isColumnHidden(7));

    // A change of user must empty the table and return to the first log type, so no results stay
    // behind for the next user.
    page.OnUserSwitch();
    EXPECT_EQ(0, ui.pLocalLogTreeView->GetRowCount());
    EXPECT_EQ(0, ui.pLogTypeCbox->currentIndex());
}

TEST_F(LocalLogPageTest, BackupReportsAFileThatCannotBeWrittenAndOneThatWas)
{
    {
        CNetSysTransaction transaction;
        for (int i = 0; i < 3; ++i)
        {
            tagSystemLogData row;
            row.HappenTime =
                static_cast<int64_t>(QDateTime(QDate::currentDate(), QTime(9, i)).toSecsSinceEpoch());
            ASSERT_TRUE(CSystemLogDataProcess::Insert(row));
        }
        ASSERT_TRUE(transaction.Commit());
    }
    CLocalLogWidget page;
    page.show();
    auto* pLogType = page.findChild<QComboBox*>("pLogTypeCbox");
    auto* pTable = page.findChild<CTableView*>("pLocalLogTreeView");
    ASSERT_TRUE(pLogType && pTable);
    pLogType->setCurrentIndex(2);
    page.on_pSearchBtn_clicked();
    EXPECT_TRUE(QTest::qWaitFor([&] { return pTable->GetRowCount() == 3; }, TimeLimit(10000)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return page.Worker().isFinished(); }, TimeLimit(10000)));

    QTemporaryDir dir;
    // An earlier test in the same process may have created the instance already, so it is made
    // only when there is none.
    if (CBusinessInterfaceMgr::GetInstance() == nullptr)
        CBusinessInterfaceMgr::CreateInstance(QCoreApplication::instance());
    CBusinessInterfaceMgr* pNotices = CBusinessInterfaceMgr::Instance();
    // The parent folder does not exist, so the open fails. This case runs first, and as the two
    // notices differ, each wait can end only on its own result.
    page.OnBackUp(dir.filePath("no such folder/system log"));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return pNotices->LastNotice() == "Open file failed!"; }, TimeLimit(10000)));
    page.OnBackUp(dir.filePath("system log"));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return pNotices->LastNotice() == "Backup successful."; }, TimeLimit(10000)));
    // The path was given without an ending, so the file is found under the name with .xml added.
    EXPECT_TRUE(QFile::exists(dir.filePath("system log.xml")));
}

// A clip opened from the page plays with the row's device, group and camera, so snapshots taken
// from it are recorded for that camera; the viewer of a saved file has no such keys to give.
TEST_F(LocalLogPageTest, ClipsOpenWithTheirCameraOnlyFromThePage)
{
    QTemporaryDir dir;
    const QString strClip = dir.filePath("door clip.mp4");
    {
        // The scope closes the file and flushes its bytes before anything opens it. They are not
        // video; only the file name and the keys are checked later.
        QFile file(strClip);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("recorded bytes");
    }
    CLIPFILE_DATA clip;
    CopyFixedText(clip.FilePath, strClip.toStdString());
    ASSERT_TRUE(CClipFileDataProcess::Insert(clip));

    QStandardItemModel rows(1, 8);
    // setItem hands the item to the model, which deletes it.
    auto* pAction = new QStandardItem;
    pAction->setData(true, VxRole::ButtonRole);
    // The item carries the clip's key but no path, so the player's file name checked below has to
    // come from the inserted clip record.
    pAction->setData(static_cast<uint>(clip.LSH), VxRole::ClipKeyRole);
    // 4294967295 is the largest 32-bit value and means no capture, so the click can only open the
    // clip.
    pAction->setData(4294967295u, VxRole::CaptureKeyRole);
    pAction->setData(7u, VxRole::DeviceKeyRole);
    pAction->setData(9u, VxRole::GroupKeyRole);
    pAction->setData(11u, VxRole::StreamKeyRole);
    rows.setItem(0, 6, pAction);

    CLocalLogWidget page;
    page.OnClickAction(rows.index(0, 6));
    auto* pPagePlayer = page.findChild<CBasePlayWnd*>();
    ASSERT_NE(pPagePlayer, nullptr);
    EXPECT_EQ(strClip.toStdString(), pPagePlayer->FileName());
    const LocalFileIds& ids = pPagePlayer->GetFileIds();
    EXPECT_EQ(7, ids.iDeviceLSH);
    // The row holds no channel key, so this one stays at -1 while device, group and stream are
    // filled.
    EXPECT_EQ(-1, ids.iChannelLSH);
    EXPECT_EQ(9, ids.iGroupLSH);
    EXPECT_EQ(11, ids.iStreamLSH);
    // A second click reuses the open player.
    page.OnClickAction(rows.index(0, 6));
    EXPECT_EQ(1, page.findChildren<CBasePlayWnd*>().size());

    auto* pViewer = new LoadLogFile;
    // The same index with the same keys is used, so the -1 values below show that the viewer
    // leaves the keys out.
    pViewer->OnClickAction(rows.index(0, 6));
    auto* pViewerPlayer = pViewer->findChild<CBasePlayWnd*>();
    ASSERT_NE(pViewerPlayer, nullptr);
    EXPECT_EQ(strClip.toStdString(), pViewerPlayer->FileName());
    EXPECT_EQ(-1, pViewerPlayer->GetFileIds().iDeviceLSH);
    EXPECT_EQ(-1, pViewerPlayer->GetFileIds().iStreamLSH);
    // The player was found as a child of the viewer and is destroyed with it, so pViewerPlayer
    // must not be used after this.
    delete pViewer;
}

} // namespace
