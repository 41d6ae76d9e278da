// The live-view page's local snapshots and clips panels over the file records of a fresh application
// folder (its storage folders have a space in their names).

#include "BusinessRelated/StreamQueries.h"
#include "InfoMgr/CSystemParam.h"
#include "InfoMgr/CSystemParamMgr.h"
#include "InfoMgr/FileMgr/CFileMgr.h"
#include "MainView/CDisplayPicture.h"
#include "MainView/CDisplayPlayBackVideo.h"
#include "MainView/CFileCopier.h"
#include "PlayWnd/CBasePlayWnd.h"
#include "Public/CFileDialog.h"
#include "Public/CPicLabel.h"
#include "Public/CPicLabelList.h"
#include "Public/CUserDataInterface.h"
#include "Public/CWarningDlg.h"
#include "Public/Model/CModelMgr.h"
#include "support/ChooserScript.h"
#include "support/TimeLimitTestSupport.h"
#include "support/UiTestSupport.h"
#include "ui_business/NoticeWatch.h"
#include "ui_players/LiveWorldFixture.h"

#include <QDateTimeEdit>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <thread>

namespace
{

// The text has to match the pattern exactly, otherwise the result is an invalid QDateTime. The
// time is local, as are the times in the tips.
QDateTime At(const char* pszText)
{
    return QDateTime::fromString(pszText, "yyyy-MM-dd hh:mm:ss");
}

// Takes the place of the message boxes while the hook is set: it answers 1 whatever the text, so a
// question from a panel does not wait for a user.
int AnswerOk(const QString&, const QString&, bool)
{
    return 1;
}

// Gives the tests two storage folders inside the application folder, two cameras with their group,
// and hooks in place of the message boxes and file choosers. The helpers add file records directly
// through the file manager, and a panel sees them at its next SetGroup or SearchFiles.
class LocalFilesPanel : public CLiveWorldFixture
{
protected:
    void SetUp() override
    {
        // A failed ASSERT in the base class returns only from that function; the macro stops this
        // SetUp as well.
        ASSERT_NO_FATAL_FAILURE(CLiveWorldFixture::SetUp());
        // Both folder paths keep their trailing slash because the tests append file names to them
        // directly.
        m_strCapture = QString::fromStdString(m_strAppDir) + "/Local captures/";
        m_strVideo = QString::fromStdString(m_strAppDir) + "/Local clips/";
        ASSERT_TRUE(QDir().mkpath(m_strCapture));
        ASSERT_TRUE(QDir().mkpath(m_strVideo));
        auto& params = *Vexmira::CSingleton<Vexmira::CSystemParamMgr>::GetInstance();
        params.Init();
        ASSERT_TRUE(params.GetSystemParam()->SetCaptureFile(m_strCapture.toStdString()));
        ASSERT_TRUE(params.GetSystemParam()->SetVideoFile(m_strVideo.toStdString()));
        m_cameras = Cameras("192.0.2.61", 2);
        // AddSnapshot indexes this list with 0 or 1, so a shorter list has to stop the test here.
        ASSERT_EQ(2u, m_cameras.size());
        m_hGroup = g_GetStreamGroup(m_cameras[0]);
        Vexmira::CSingleton<CModelMgr>::GetInstance()->Rebuild();
        SetMessageBoxHook(&AnswerOk);
        CFileDialog::SetChooserHook(&ChooserScript::Answer);
    }

    void TearDown() override
    {
        // The hooks are set through static state that outlives the fixture, so they are taken back
        // before the base class clears up.
        CFileDialog::SetChooserHook(nullptr);
        SetMessageBoxHook(nullptr);
        CLiveWorldFixture::TearDown();
    }

    // Fills the file with i64Size bytes, replacing what was there, and returns the path so that
    // the call can be used inside an expression. The size has to fit an int.
    static QString WriteFile(const QString& strPath, qint64 i64Size)
    {
        QFile file(strPath);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << strPath.toStdString();
        file.write(QByteArray(static_cast<int>(i64Size), 'v'));
        return strPath;
    }

    // Writes a real file into the snapshot folder and then records it for the chosen camera. The
    // returned LSH is the key by which tests look the record up or delete it. Times are stored in
    // whole seconds, so milliseconds are lost.
    int32_t AddSnapshot(const QString& strName, qint64 i64Size,
                        const QDateTime& created = QDateTime::currentDateTime(), int iCamera = 0)
    {
        const QString strPath = WriteFile(m_strCapture + strName, i64Size);
        return Files()
            .AddSnapshotFile(-1, g_GetStreamLSH(m_cameras[iCamera]), created.toSecsSinceEpoch(),
                             strName.toStdString(), strPath.toStdString(), static_cast<int32_t>(i64Size))
            .LSH;
    }

    // Takes a full path, unlike AddSnapshot, and adds only the record: no file is written. The
    // size is therefore whatever the caller claims, which lets the tip test use a clip of 3.5 MiB
    // without creating one. The record's last two times lie ten seconds apart.
    int32_t AddClip(const QString& strPath, qint64 i64Size,
                    const QDateTime& created = QDateTime::currentDateTime())
    {
        const int64_t i64Time = created.toSecsSinceEpoch();
        return Files()
            .AddClipFile(-1, g_GetStreamLSH(m_cameras[0]), 0, i64Time,
                         QFileInfo(strPath).fileName().toStdString(), "", strPath.toStdString(), i64Time,
                         i64Time + 10, i64Size)
            .LSH;
    }

    static Vexmira::CFileMgr& Files() { return *Vexmira::CSingleton<Vexmira::CFileMgr>::GetInstance(); }

    // The tips come in the order in which the list hands out its labels.
    static QStringList ShownTips(const CDisplayPicture& panel)
    {
        QList<CPicLabel*> labels;
        panel.PicList()->GetPicLabels(&labels);
        QStringList tips;
        for (const CPicLabel* pLabel : labels)
            tips << pLabel->toolTip();
        return tips;
    }

    // Only fills the two editors, found by object name; the list does not follow until SearchFiles
    // is called.
    static void SetRange(CDisplayPicture& panel, const QDateTime& start, const QDateTime& stop)
    {
        panel.findChild<QDateTimeEdit*>("m_pEditStartDateTime")->setDateTime(start);
        panel.findChild<QDateTimeEdit*>("m_pEditStopDateTime")->setDateTime(stop);
    }

    // Counts on SelectLsh adding to the selection instead of replacing it: the mail test needs
    // both files selected to reach the limit.
    static void SelectAll(CDisplayPicture& panel)
    {
        for (const unsigned int uId : panel.ShownIds())
            panel.PicList()->SelectLsh(uId);
    }

    QString m_strCapture;
    QString m_strVideo;
    std::vector<Vexmira::CHandle<Vexmira::CStream>> m_cameras;
    // The group of the first camera. The second camera belongs to it too, as its snapshot is
    // listed with the group's files.
    Vexmira::CHandle<Vexmira::CGroup> m_hGroup;
};

TEST_F(LocalFilesPanel, SetGroupListsTodaysFilesWithTheirRecords)
{
    CDisplayPicture panel;
    panel.resize(900, 600);
    panel.show();
    // An empty handle and a group without files both give -1, but the title is set all the same.
    // The result is 0 once there is something to list.
    EXPECT_EQ(-1, panel.SetGroup({}));
    EXPECT_EQ("Local Snapshots", panel.TitleLabel()->text());
    EXPECT_TRUE(panel.ShownIds().isEmpty());
    EXPECT_EQ(-1, panel.SetGroup(m_hGroup));

    const int32_t iFirst = AddSnapshot("a.jpg", 10);
    AddSnapshot("b.jpg", 10, QDateTime::currentDateTime(), 1);
    // Falls outside the range that SetGroup chooses, so two of the three records are listed.
    AddSnapshot("yesterday.jpg", 10, QDateTime::currentDateTime().addDays(-1));
    ASSERT_EQ(0, panel.SetGroup(m_hGroup));
    ASSERT_EQ(2, panel.ShownIds().size());
    EXPECT_EQ(2, panel.RecordCount());
    // The first item is the snapshot added first, which is why its path, name and LSH can be
    // compared with those of a.jpg.
    const CUserDataInterface* pData = panel.ItemData(panel.ShownIds().front());
    ASSERT_NE(nullptr, pData);
    EXPECT_EQ(m_strCapture + "a.jpg", pData->GetData(CDisplayPicture::RolePath).toString());
    EXPECT_EQ("a.jpg", pData->GetData(CDisplayPicture::RoleName).toString());
    EXPECT_EQ(static_cast<unsigned>(iFirst), pData->GetData(CDisplayPicture::RoleLSH).toUInt());
    // The preset range runs to the last second of the day, so files made later today still fall
    // inside it.
    EXPECT_EQ(QTime(23, 59, 59), panel.findChild<QDateTimeEdit*>("m_pEditStopDateTime")->time());

    // A double-click opens the picture in the viewer, which is then reused.
    panel.OnLabelDbClicked(panel.ShownIds().front());
    ASSERT_NE(nullptr, panel.Viewer());
    SnapShotDialog* pViewer = panel.Viewer();
    panel.OnLabelDbClicked(panel.ShownIds().back());
    EXPECT_EQ(pViewer, panel.Viewer());
}

// One month after 31 January 2014 is 28 February, as the shorter month has no 31st. A stop at
// 00:00:00 that day is still accepted and one second later is refused. Equal start and stop are
// allowed; a start one second after the stop is not.
TEST_F(LocalFilesPanel, SearchTakesAtMostOneMonthAndStartNotAfterStop)
{
    struct Case
    {
        const char* pszStart;
        const char* pszStop;
        const char* pszNotice; // empty: searched
    } cases[] = {
        {"2014-01-31 00:00:00", "2014-02-28 00:00:00", ""},
        {"2014-01-31 00:00:00", "2014-02-28 00:00:01",
         "Only support the snapshot query within one month period."},
        {"2014-03-01 10:00:00", "2014-03-01 10:00:00", ""},
        {"2014-03-01 10:00:01", "2014-03-01 10:00:00", "The start time should be earlier than end time."},
    };
    AddSnapshot("exact.jpg", 10, At("2014-03-01 10:00:00"));
    CNoticeWatch notices;
    CDisplayPicture panel;
    // The only snapshot is from 2014, so nothing is listed yet; the call is needed to give the
    // later searches their group.
    panel.SetGroup(m_hGroup);
    for (const Case& c : cases)
    {
        // Without this a notice from the row before would still be there when a row expects none.
        notices.Clear();
        SetRange(panel, At(c.pszStart), At(c.pszStop));
        panel.SearchFiles();
        EXPECT_EQ(QString(c.pszNotice), CNoticeWatch::Shown()) << c.pszStart << " - " << c.pszStop;
    }
    // The one-second range found the file of that second.
    SetRange(panel, At("2014-03-01 10:00:00"), At("2014-03-01 10:00:00"));
    panel.SearchFiles();
    // Both ends of the range are inclusive, otherwise a range of zero length could not find
    // anything.
    EXPECT_EQ(1, panel.ShownIds().size());
}

TEST_F(LocalFilesPanel, ToolTipsGiveSizesAndTimesBeyond2038)
{
    // Sizes below 1 KB are shown as 1, so neither an empty file nor one of 1023 bytes reads as 0;
    // 2048 bytes give 2.
    struct Case
    {
        qint64 i64Size;
        const char* pszLine; // the size line of the snapshot's tip
    } snapshots[] = {{0, "Size(KB):1"}, {1023, "Size(KB):1"}, {2048, "Size(KB):2"}};
    // Signed 32-bit seconds end in January 2038, so this date comes back right only if the time
    // stays 64-bit from the record to the tip.
    const QDateTime late = At("2040-05-06 07:08:09");
    for (const Case& c : snapshots)
    {
        SCOPED_TRACE(c.pszLine);
        CDisplayPicture panel;
        panel.resize(900, 600);
        panel.show();
        const int32_t iLSH = AddSnapshot(QString("tip %1.jpg").arg(c.i64Size), c.i64Size, late);
        panel.SetGroup(m_hGroup);
        // SetGroup starts with today's range, which cannot contain a file from 2040, so the range
        // is moved and searched again.
        SetRange(panel, late.addSecs(-60), late.addSecs(60));
        panel.SearchFiles();
        const QStringList tips = ShownTips(panel);
        ASSERT_EQ(1, tips.size());
        EXPECT_EQ(QStringList({"Name: " + QString("tip %1.jpg").arg(c.i64Size),
                               "Path: " + m_strCapture + QString("tip %1.jpg").arg(c.i64Size), c.pszLine,
                               "Create Time: 2040-05-06 07:08:09"}),
                  tips.front().split('\n'));
        // The next row uses the same date and expects exactly one label, so this record has to go
        // first.
        Files().DelSnapshotFile(iLSH, false);
    }

    // 1000 bytes are about 0.00095 MB and would print as 0.00, so the tip shows at least 0.01.
    // Three MiB and a half, 3 * 1048576 + 524288 bytes, give 3.50.
    struct ClipCase
    {
        qint64 i64Size;
        const char* pszLine;
    } clips[] = {{1000, "Size(MB):0.01"}, {3 * 1048576 + 524288, "Size(MB):3.50"}};
    for (const ClipCase& c : clips)
    {
        CDisplayPlayBackVideo panel;
        panel.resize(900, 600);
        panel.show();
        const int32_t iLSH = AddClip(m_strVideo + "clip.mp4", c.i64Size, late);
        panel.SetGroup(m_hGroup);
        SetRange(panel, late.addSecs(-60), late.addSecs(60));
        panel.SearchFiles();
        const QStringList tips = ShownTips(panel);
        ASSERT_EQ(1, tips.size());
        // The size is the third line of the tip. value() returns an empty string if the tip is
        // shorter, so the comparison fails instead of the access.
        EXPECT_EQ(c.pszLine, tips.front().split('\n').value(2));
        Files().DelClipFile(iLSH, false);
    }
}

TEST_F(LocalFilesPanel, ClipPicturesChangeOnlyTheSuffix)
{
    // The folder name contains the suffix as well. Replacing each ".mp4" in the path would look
    // for the picture in "old.jpg clips", a folder that does not exist.
    const QString strFolder = m_strVideo + "old.mp4 clips/";
    ASSERT_TRUE(QDir().mkpath(strFolder));
    AddClip(strFolder + "front.mp4", 100);
    CDisplayPlayBackVideo panel;
    ASSERT_EQ(0, panel.SetGroup(m_hGroup));
    EXPECT_EQ("Local Clips", panel.TitleLabel()->text());
    EXPECT_EQ(QStringList{strFolder + "front.jpg"}, panel.PicList()->Paths());
    EXPECT_EQ(strFolder + "front.mp4", CDisplayPlayBackVideo::ClipPathOf(strFolder + "front.jpg"));
    // The suffix is matched by case, so a path ending in ".MP4" comes back unchanged.
    EXPECT_EQ("a.MP4", CDisplayPlayBackVideo::PicturePathOf("a.MP4"));
}

TEST_F(LocalFilesPanel, AClipWhoseRecordWentPlaysNothing)
{
    const int32_t iLSH = AddClip(m_strVideo + "gone.mp4", 100);
    CDisplayPlayBackVideo panel;
    ASSERT_EQ(0, panel.SetGroup(m_hGroup));
    // The record goes after the panel has listed it, so the item is still there to be
    // double-clicked. The panel looks the clip up again by its LSH, finds nothing and creates no
    // player.
    ASSERT_TRUE(Files().DelClipFile(iLSH, false));
    // Has to exist before the double-click, as the message is written during that call.
    CDebugCollector debug;
    panel.OnLabelDbClicked(panel.ShownIds().front());
    EXPECT_EQ(nullptr, panel.Player());
    EXPECT_TRUE(CDebugCollector::Take().join('\n').contains("FindClipFileByLSH faild: Lsh= " +
                                                            QString::number(iLSH)));
}

// The limit applies to the sum of the selected files. The first file has 1000 bytes, so a second
// one of MAIL_LIMIT_BYTES - 1000 meets the limit exactly and passes, and one byte more is refused.
TEST_F(LocalFilesPanel, MailTakesUpTo5MiBTogether)
{
    struct Case
    {
        qint64 i64Second;
        const char* pszNotice;
    } cases[] = {
        // Within the limit the mail goes on to the right check: this operator has no e-mail right.
        {CDisplayPicture::MAIL_LIMIT_BYTES - 1000, "No email privilege."},
        {CDisplayPicture::MAIL_LIMIT_BYTES - 1000 + 1, "The size of file(s) should be less than 5M."},
    };
    ASSERT_TRUE(Vexmira::CSingleton<Vexmira::CUserMgr>::GetInstance()->Login("operator", "pw"));
    CNoticeWatch notices;
    for (const Case& c : cases)
    {
        notices.Clear();
        CDisplayPicture panel;
        panel.resize(900, 600);
        panel.show();
        const int32_t iFirst = AddSnapshot("first.jpg", 1000);
        const int32_t iSecond = AddSnapshot("second.jpg", c.i64Second);
        ASSERT_EQ(0, panel.SetGroup(m_hGroup));
        SelectAll(panel);
        panel.SendEmail();
        // The notice may appear only after SendEmail has returned, so it is polled for.
        EXPECT_TRUE(QTest::qWaitFor([&] { return CNoticeWatch::Shown() == c.pszNotice; }, TimeLimit(5000)))
            << CNoticeWatch::Shown().toStdString();
        // Left in place, these files would be listed and selected with those of the next row and
        // push its total over the limit.
        Files().DelSnapshotFile(iFirst, true);
        Files().DelSnapshotFile(iSecond, true);
    }
    notices.Clear();
    // With nothing selected the call fails before size or rights are looked at, with a notice of
    // its own.
    CDisplayPicture empty;
    EXPECT_FALSE(empty.SendEmail());
    EXPECT_EQ("Please choose a picture.", CNoticeWatch::Shown());
}

TEST_F(LocalFilesPanel, RemovingSelectsTheNextOrTheFirstRemaining)
{
    const int32_t iA = AddSnapshot("a.jpg", 10);
    AddSnapshot("b.jpg", 10);
    AddSnapshot("c.jpg", 10);
    CDisplayPicture panel;
    panel.resize(900, 600);
    panel.show();
    ASSERT_EQ(0, panel.SetGroup(m_hGroup));
    // A copy taken before the removal: its first id is still that of a.jpg when the selection is
    // checked.
    const QList<unsigned int> ids = panel.ShownIds();
    panel.PicList()->SelectLsh(ids.back());
    ASSERT_TRUE(panel.RemoveFiles());
    EXPECT_FALSE(QFileInfo::exists(m_strCapture + "c.jpg"));
    QMap<unsigned int, CUserDataInterface*> selected;
    // c.jpg was the last item, so there is no next one and the selection goes back to the first,
    // a.jpg.
    EXPECT_EQ(QList<unsigned int>{ids.front()}, panel.PicList()->GetSelected(selected));

    SelectAll(panel);
    ASSERT_TRUE(panel.RemoveFiles());
    // Once the list is empty there is nothing left to select.
    EXPECT_TRUE(panel.PicList()->GetSelected(selected).isEmpty());
    // Removing takes the database record along with the file on disk.
    Vexmira::SnapshotFileInfo row;
    EXPECT_FALSE(Files().GetSnapshotFileByLSH(row, iA));
}

TEST_F(LocalFilesPanel, SaveAsNamesTheCopies)
{
    const QString strOut = QString::fromStdString(m_strAppDir) + "/Saved copies";
    ASSERT_TRUE(QDir().mkpath(strOut));
    CDisplayPicture panel;
    QStringList destinations;
    // One file: a name without suffix gets the kind's suffix, one with a suffix stays as typed.
    struct Case
    {
        bool bPicture;
        const char* pszTyped;
        const char* pszSaved;
    } cases[] = {{true, "copy", "copy.jpg"}, {false, "copy", "copy.mp4"}, {true, "copy.png", "copy.png"}};
    for (const Case& c : cases)
    {
        ChooserScript::s_strAnswer = strOut + "/" + c.pszTyped;
        // Only names are worked out here, so the source a.jpg need not exist.
        ASSERT_TRUE(panel.ChooseDestinations({m_strCapture + "a.jpg"}, destinations, c.bPicture));
        // The same list is passed in for all the rows, so a single entry also shows that earlier
        // results are replaced, not added to.
        EXPECT_EQ(QStringList{strOut + "/" + c.pszSaved}, destinations);
    }

    // Several files go into the chosen folder, which had no trailing slash.
    CNoticeWatch notices;
    // The different sizes show below that neither copy ended up under the other's name.
    const QStringList sources = {WriteFile(m_strCapture + "one.jpg", 10),
                                 WriteFile(m_strCapture + "two.jpg", 20)};
    ChooserScript::s_strAnswer = strOut;
    ASSERT_TRUE(panel.SaveAs(sources, true, true));
    // The copies are looked at only after the notice, as the copying may still be running when
    // SaveAs returns.
    EXPECT_TRUE(
        QTest::qWaitFor([] { return CNoticeWatch::Shown() == "Save as succeeded."; }, TimeLimit(5000)));
    EXPECT_EQ(20, QFileInfo(strOut + "/two.jpg").size());
    EXPECT_EQ(10, QFileInfo(strOut + "/one.jpg").size());
}

TEST_F(LocalFilesPanel, AStoppedCopyReportsTheFilesNotCopiedWhole)
{
    // Ten files of two and a half chunks; the stop comes during the fifth.
    const QString strOut = QString::fromStdString(m_strAppDir) + "/Stopped copy/";
    ASSERT_TRUE(QDir().mkpath(strOut));
    QStringList sources;
    QStringList destinations;
    for (int i = 1; i <= 10; ++i)
    {
        // Five halves of a chunk take three steps, two full and one half, so a stop after the
        // fifth file's first chunk leaves that file unfinished.
        sources << WriteFile(m_strCapture + QString("file %1.mp4").arg(i), CFileCopier::CHUNK_BYTES * 5 / 2);
        destinations << strOut + QString("file %1.mp4").arg(i);
    }
    // An older copy of the fifth stays as it was.
    WriteFile(destinations[4], 7);
    CFileCopier copier;
    copier.SetFiles(sources, destinations, true);
    // Runs after a copied chunk and asks for the stop from inside the copy, which makes the point
    // of interruption the same in each run.
    copier.fnChunkCopied = [&copier, &sources](const QString& strSource, qint64)
    {
        if (strSource == sources[4])
            copier.Stop();
    };
    QStringList failed;
    bool bResult = true;
    std::thread worker([&] { bResult = copier.CopyFiles(failed); });
    // The worker writes bResult and failed by reference, so neither may be read before the join.
    worker.join();
    EXPECT_FALSE(bResult);
    // The failed list holds the interrupted fifth file and the five that were never started, in
    // their original order.
    EXPECT_EQ(sources.mid(4), failed);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(CFileCopier::CHUNK_BYTES * 5 / 2, QFileInfo(destinations[i]).size()) << i;
    // Still the 7 bytes of the older copy: the new data does not touch the destination until a
    // file has been copied whole.
    EXPECT_EQ(7, QFileInfo(destinations[4]).size());
    for (int i = 5; i < 10; ++i)
        EXPECT_FALSE(QFileInfo::exists(destinations[i])) << i;
    // Four finished copies and the older fifth make five; a leftover part file would raise the
    // count.
    EXPECT_EQ(5, QDir(strOut).entryList(QDir::Files).size()) << "no part files left";

    // The notice names what was not copied.
    CNoticeWatch notices;
    CDisplayPicture panel;
    // Two entries remain from index 8 on, and the notice gives their names without the folder.
    panel.OnSaveAsFinished(false, sources.mid(8));
    EXPECT_EQ("Files:\nfile 9.mp4\nfile 10.mp4\nSave as failed!", CNoticeWatch::Shown());
}

TEST_F(LocalFilesPanel, CopyListsOfDifferentLengthsCopyNothing)
{
    CFileCopier copier;
    // Two sources and one destination cannot be paired, so the whole set is refused and nothing is
    // kept, not even the first pair.
    copier.SetFiles({"a", "b"}, {"c"}, true);
    QStringList failed;
    EXPECT_TRUE(copier.CopyFiles(failed)) << "nothing set, nothing to copy";
    EXPECT_TRUE(failed.isEmpty());
    copier.SetFiles({m_strCapture + "missing.jpg"}, {m_strCapture + "copy.jpg"}, false);
    // A source that cannot be read is a failure and is reported by its source path, unlike the
    // empty job above, which counts as success.
    EXPECT_FALSE(copier.CopyFiles(failed));
    EXPECT_EQ(QStringList{m_strCapture + "missing.jpg"}, failed);
}

} // namespace
