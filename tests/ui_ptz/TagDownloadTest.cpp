// The tag download dialog: ticked tags downloaded through the remote playback into playable files,
// the per-tag status, and the flow-control field.

#include "InfoMgr/UserMgr/CUserMgr.h"
#include "Playback/CPlaybackLocal.h"
#include "Playback/CPlaybackRemote.h"
#include "Public/CPushButton.h"
#include "RemoteDownload/CRemoteSearchDownLoad.h"
#include "playback/RemotePlaybackSupport.h"
#include "support/TimeLimitTestSupport.h"
#include "ui_business/NoticeWatch.h"

#include <QDateTime>
#include <QDirIterator>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTest>

#include <gtest/gtest.h>

using namespace Vexmira;

namespace
{

// The download states with the file index each carries, as the live window receives them.
class CDownloadStates : public CObserver
{
public:
    // Attaching here means states raised earlier are missing from the log, so a test has to create
    // it before it starts the download.
    explicit CDownloadStates(CPlaybackRemote& remote) : m_remote(remote) { Attach(&remote); }
    ~CDownloadStates() override { DetachAll(); }
    void Update() override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_states.emplace_back(m_remote.GetEventType(), m_remote.GetEventValue());
    }
    // Returns a copy made under the lock, so the caller can walk the states while Update goes on
    // appending to the original.
    std::vector<std::pair<int, int>> States()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_states;
    }

private:
    CPlaybackRemote& m_remote;
    std::mutex m_mutex;
    std::vector<std::pair<int, int>> m_states;
};

class TagDownload : public CRemotePlaybackFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(CRemotePlaybackFixture::SetUp());
        m_watch = std::make_unique<CNoticeWatch>();
        // The tags lie 300, 600 and 900 seconds after m_iYesterday10, inside the 3600-second
        // window searched below, which is why three labels must come back.
        for (int i = 0; i < 3; ++i)
            ASSERT_FALSE(QuadrelSim::AddLabel(m_iWorldDevice, 1, m_iYesterday10 + 300 * (i + 1),
                                              "tag " + std::to_string(i + 1))
                             .empty());
        m_remote.SetStream(m_hStream);
        PlaybackFileList files;
        ASSERT_TRUE(m_remote.SearchRecordFiles(&files, m_iYesterday10, m_iYesterday10 + 3600, 255, 255, ""));
        ASSERT_TRUE(m_remote.SearchRecordLabels(&m_labels, m_iYesterday10, m_iYesterday10 + 3600, ""));
        ASSERT_EQ(3u, m_labels.size());
    }
    void TearDown() override
    {
        // m_remote is a member and outlives this method, so its download is stopped and its stream
        // handle emptied by hand before the base class tears down what they depend on.
        m_remote.StopDownload();
        m_remote.SetStream(CHandle<CStream>()); // let go of the camera before the groups go
        m_watch.reset();
        CRemotePlaybackFixture::TearDown();
    }

    static bool ShownSoon(const QString& strText)
    {
        // Polls with the event loop running, since the notice may appear after the call that
        // caused it has returned.
        return QTest::qWaitFor([&] { return CNoticeWatch::Shown() == strText; }, TimeLimit(3000));
    }
    QStandardItemModel* Model(CRemoteSearchDownLoad& dialog)
    {
        return dialog.findChild<QStandardItemModel*>();
    }
    // Hands the remote playback's states to the dialog in order, as the live window's queued signal does.
    bool ForwardUntil(CRemoteSearchDownLoad& dialog, CDownloadStates& log, int iLast)
    {
        // Kept outside the lambda so that each poll goes on where the last one stopped and no
        // state is handed over twice. The wait ends at the first iLast; states behind it are not
        // delivered.
        size_t uDone = 0;
        return QTest::qWaitFor(
            [&]
            {
                // Works on a snapshot, so the log's mutex is free while the dialog handles a
                // state. A further state recorded during that handling cannot deadlock on it.
                const auto states = log.States();
                for (; uDone < states.size(); ++uDone)
                {
                    dialog.OnDownloadState(states[uDone].first, states[uDone].second);
                    if (states[uDone].first == iLast)
                        return true;
                }
                return false;
            },
            TimeLimit(20000));
    }

    std::unique_ptr<CNoticeWatch> m_watch;
    CPlaybackRemote m_remote;
    PlaybackFileList m_labels;
};

TEST_F(TagDownload, TwoTickedTagsBecomePlayableFilesAndTheThirdWaits)
{
    CRemoteSearchDownLoad dialog(nullptr, true);
    dialog.SetDownloadList(m_labels, &m_remote);
    QStandardItemModel* pModel = Model(dialog);
    ASSERT_EQ(3, pModel->rowCount());
    auto* pDown = dialog.findChild<CPushButton*>(QStringLiteral("m_pBtnDown"));
    EXPECT_FALSE(pDown->isEnabled());
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ("Wait", pModel->item(i, 3)->text());
    // The first tag was added at m_iYesterday10 + 300, and its row is expected to show one second
    // more, 301.
    EXPECT_EQ(QDateTime::fromSecsSinceEpoch(m_iYesterday10 + 301).toString("yyyy-MM-dd hh:mm:ss"),
              pModel->item(0, 2)->text());

    pModel->item(0, 0)->setCheckState(Qt::Checked);
    pModel->item(2, 0)->setCheckState(Qt::Checked);
    // The slot is called directly in place of the header's signal; the button must be enabled
    // after it.
    dialog.OnHearderCheckStateChanged();
    EXPECT_TRUE(pDown->isEnabled());
    // Created before OnDownLoad so that the first state of the download is in the log too.
    CDownloadStates log(m_remote);
    dialog.OnDownLoad();
    // State 23 closes the wait. By then both ticked rows must read completed and have lost their
    // ticks, while row 1 still waits.
    ASSERT_TRUE(ForwardUntil(dialog, log, 23));
    EXPECT_EQ("Download Completed", pModel->item(0, 3)->text());
    EXPECT_EQ("Wait", pModel->item(1, 3)->text());
    EXPECT_EQ("Download Completed", pModel->item(2, 3)->text());
    EXPECT_EQ(Qt::Unchecked, pModel->item(0, 0)->checkState());
    EXPECT_FALSE(pDown->isEnabled()) << "nothing ticked any more";

    QStringList clips;
    // Searches subfolders as well, so the count of two also rules out a file for the unticked tag
    // elsewhere under m_strVideo.
    QDirIterator it(QString::fromStdString(m_strVideo), {"*.mp4"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        clips << it.next();
    ASSERT_EQ(2, clips.size()) << clips.join(", ").toStdString();
    CPictureSurface surface;
    CPlaybackLocal local;
    EXPECT_TRUE(local.PlayFile(clips.front().toStdString(), surface.Window()));
    local.Stop();
}

TEST_F(TagDownload, FlowControlSendsOnlyCompleteValues)
{
    CRemoteSearchDownLoad dialog(nullptr, true);
    dialog.SetDownloadList(m_labels, &m_remote);
    auto* pEdit = dialog.findChild<QLineEdit*>();
    ASSERT_NE(nullptr, pEdit);
    // Empties the journal so that the loop below judges the calls of this attempt and not those of
    // SetUp.
    QuadrelSim::ClearJournal();
    pEdit->setText("60000");
    dialog.OnSlotSetSpeedControl();
    EXPECT_TRUE(ShownSoon("Flow control set failed."));
    for (const QuadrelSim::JournalEntry& entry : QuadrelSim::Journal())
        EXPECT_NE("QDR_PlayBackControl_V40", entry.function);

    // Built with false, the dialog hides the field. isHidden is asked because isVisible would be
    // false for every child of a dialog that was never shown.
    CRemoteSearchDownLoad plain(nullptr, false);
    EXPECT_TRUE(plain.findChild<QLineEdit*>()->isHidden());
}

TEST_F(TagDownload, NothingTickedOrNoRightStartsNothing)
{
    CRemoteSearchDownLoad dialog(nullptr, false);
    dialog.SetDownloadList(m_labels, &m_remote);
    dialog.OnDownLoad();
    EXPECT_TRUE(ShownSoon("Please select download file."));
    // A row is ticked before the operator signs in, so the missing right is the one reason left to
    // refuse. The dialog was built under the earlier user, so the right has to be judged at the
    // click.
    Model(dialog)->item(1, 0)->setCheckState(Qt::Checked);
    ASSERT_TRUE(CSingleton<CUserMgr>::GetInstance()->Login("operator", "pw"));
    dialog.OnDownLoad();
    EXPECT_TRUE(QTest::qWaitFor(
        [] { return CNoticeWatch::Shown().endsWith(" No remote download privilege."); }, TimeLimit(3000)))
        << CNoticeWatch::Shown().toStdString();
    EXPECT_FALSE(m_remote.IsDownloading());
}

} // namespace
