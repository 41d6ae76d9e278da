// A live window's preview and instant playback over the real media objects and the simulated world:
// rights, disk, log lines, operation-log rows and the operator's notices.

#include "BusinessRelated/PreviewActions.h"
#include "InfoMgr/LocalLogMgr/CLocalLogMgr.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "LogCapture.h"
#include "NoticeWatch.h"
#include "Playback/CPlaybackRemote.h"
#include "PreviewEx/Preview/Preview.h"
#include "playback/RemotePlaybackSupport.h"
#include "support/TimeLimitTestSupport.h"

#include <basal/BasalControl.h>

#include <gtest/gtest.h>

using namespace Vexmira;

namespace
{

// The 64-bit type keeps the products below from overflowing: 100 * 1024 * MiB is 107,374,182,400
// bytes, far beyond 32 bits.
constexpr uint64_t MiB = 1024ULL * 1024;

// The playback functions take a time as two 32-bit halves. The narrowing cast keeps the lower 32
// bits, so 0x100000005 gives 5 here and 1 from High().
uint32_t Low(int64_t i64Time)
{
    return static_cast<uint32_t>(static_cast<uint64_t>(i64Time));
}

// The cast to unsigned comes before the shift so that a negative time is shifted as a plain bit
// pattern.
uint32_t High(int64_t i64Time)
{
    return static_cast<uint32_t>(static_cast<uint64_t>(i64Time) >> 32);
}

// The camera "gate" of the world with its recordings; "root" signed in beside "operator".
class PreviewActions : public CRemotePlaybackFixture
{
protected:
    void SetUp() override
    {
        // A fatal failure in the base SetUp only returns from that function, so the macro is what
        // stops this one from going on with a half-built world.
        ASSERT_NO_FATAL_FAILURE(CRemotePlaybackFixture::SetUp());
        // The name is part of the expected notices, such as "gate No snapshot privilege.", so the
        // texts below depend on it.
        ASSERT_TRUE(m_hStream->SetName("gate"));
        m_watch = std::make_unique<CNoticeWatch>();
        // The simulated disk figures live outside the fixture, so they are reset both here and in
        // TearDown to keep one test's disk out of the next.
        Basal::ResetPathSpace();
    }
    void TearDown() override
    {
        Basal::ResetPathSpace();
        // Without this the watch would live until the fixture's destructor, which runs after the
        // base TearDown has taken the world apart.
        m_watch.reset();
        CRemotePlaybackFixture::TearDown();
    }

    static CUserMgr& Users() { return *CSingleton<CUserMgr>::GetInstance(); }

    // Operation-log rows of the code, once the queue is written: "group|stream|device|content|
    // snapshot|snapshot file|clip|clip file".
    static std::vector<std::string> OperationRows(int iCode)
    {
        CSingleton<CLocalLogMgr>::GetInstance()->Release();
        std::vector<std::string> rows;
        // The columns are read by position, so this list and the indexes in the callback must
        // change together. The group comes first here and the device third, and the expected
        // strings in the tests follow that order.
        QueryRows("SELECT GroupLSH, StreamLSH, DeviceLSH, Content, IsSnapshot, SnapShotFileLSH, IsClip, "
                  "ClipFileLSH FROM TLog_Operation WHERE LogType = ? ORDER BY LSH;",
                  {iCode},
                  [&rows](const CSQLite3Recordset& r)
                  {
                      rows.push_back(std::to_string(r.GetInt(0)) + "|" + std::to_string(r.GetInt(1)) + "|" +
                                     std::to_string(r.GetInt(2)) + "|" + r.GetString(3) + "|" +
                                     std::to_string(r.GetInt(4)) + "|" + std::to_string(r.GetInt(5)) + "|" +
                                     std::to_string(r.GetInt(6)) + "|" + std::to_string(r.GetInt(7)));
                  });
        return rows;
    }

    // The playback bound to the camera with yesterday 10:00 to 11:00 searched.
    void Searched(CPlaybackRemote& remote)
    {
        // The camera is bound before the search, which covers one hour (3600 seconds). The
        // function returns void because the ASSERT macros need it, and callers wrap it in
        // ASSERT_NO_FATAL_FAILURE so that a failed search ends the test.
        remote.SetStream(m_hStream);
        PlaybackFileList files;
        ASSERT_TRUE(remote.SearchRecordFiles(&files, m_iYesterday10, m_iYesterday10 + 3600, 255, 255, ""));
        ASSERT_FALSE(files.empty());
    }

    // The camera's key as decimal text, the form in which it appears both in the operation rows
    // and at the end of the log lines.
    std::string Gate() const { return std::to_string(Info(m_hStream).LSH); }

    std::unique_ptr<CNoticeWatch> m_watch;
};

TEST_F(PreviewActions, AStartedPreviewQueuesOneRow)
{
    CPreviewStream preview;
    CBarcodeSurface surface;
    ASSERT_TRUE(g_StartPreview(&preview, m_hStream, surface.Window(), nullptr));
    EXPECT_TRUE(preview.IsPreviewing());
    // The row carries no device (-1), no snapshot (0, -1) and no clip (0, -1). For group 3 and
    // camera 7 it would read "3|7|-1|Start Preview|0|-1|0|-1". Comparing the whole vector also
    // proves that there is exactly one row.
    const std::string strRow =
        std::to_string(m_hGroup->GetInfo()->LSH) + "|" + Gate() + "|-1|Start Preview|0|-1|0|-1";
    EXPECT_EQ(std::vector<std::string>{strRow}, OperationRows(200));
    EXPECT_TRUE(m_watch->Rows().isEmpty());
    // The surface is declared after the preview and so is destroyed before it; stopping here ends
    // the drawing while the window still exists.
    preview.StopPreview();
}

TEST_F(PreviewActions, AFailedPreviewTellsWhyAndQueuesNoRow)
{
    CPreviewStream preview;
    CBarcodeSurface surface;
    const CHandle<CChannel> hChannel = ChannelsOf(m_hDevice)[0];
    // The offline channel makes the start itself fail with code 24, after the arguments have been
    // accepted.
    hChannel->SetOffline();
    EXPECT_FALSE(g_StartPreview(&preview, m_hStream, surface.Window(), nullptr));
    EXPECT_EQ(QStringList{"gate starts preview failed. Error code is 24.The channel is unavailable."},
              m_watch->Rows());
    EXPECT_EQ("gate starts preview failed. Error code is 24.The channel is unavailable.",
              CNoticeWatch::Shown());
    EXPECT_TRUE(OperationRows(200).empty());
    // Back online, so that the calls below can fail only because of their missing object or empty
    // handle.
    hChannel->SetOnline();

    // Nothing to start: no notice either.
    m_watch->Clear();
    EXPECT_FALSE(g_StartPreview(nullptr, m_hStream, surface.Window(), nullptr));
    EXPECT_FALSE(g_StartPreview(&preview, CHandle<CStream>(), surface.Window(), nullptr));
    EXPECT_TRUE(m_watch->Rows().isEmpty());
}

TEST_F(PreviewActions, RemotePlaybackStartsWithItsLogLines)
{
    // The capture must exist before the start, or the [In] line would be missed.
    CLogCapture log;
    CPlaybackRemote remote;
    ASSERT_NO_FATAL_FAILURE(Searched(remote));
    CPictureSurface surface;
    // Ten seconds into the searched hour, so a recording covers the start time.
    const int64_t i64Time = m_iYesterday10 + 10;
    ASSERT_TRUE(g_StartRemotePlayback(&remote, surface.Window(), Low(i64Time), High(i64Time), nullptr));
    EXPECT_EQ(1, log.Count("[wun][g_StartRemotePlayback]Start Remote Playback [In] " +
                           QString::fromStdString(Gate())));
    EXPECT_EQ(1, log.Count("Start Remote Playback [Out] Success " + QString::fromStdString(Gate())));
    EXPECT_TRUE(m_watch->Rows().isEmpty());
    EXPECT_TRUE(g_StopRemotePlayback(&remote));
    EXPECT_FALSE(remote.IsPlayerOpen());
    EXPECT_FALSE(g_StopRemotePlayback(nullptr));
}

TEST_F(PreviewActions, RemotePlaybackThatCannotStartTellsWhy)
{
    CLogCapture log;
    CPlaybackRemote remote;
    // The camera is bound but no search is made, so there is no file list to play and the start
    // fails with code 6.
    remote.SetStream(m_hStream);
    CPictureSurface surface;
    EXPECT_FALSE(
        g_StartRemotePlayback(&remote, surface.Window(), Low(m_iYesterday10), High(m_iYesterday10), nullptr));
    EXPECT_EQ(QStringList{"Start remote playback failed! Error code is 6.No play files."}, m_watch->Rows());
    EXPECT_EQ(1, log.Count("Start Remote Playback [In] "));
    EXPECT_EQ(1, log.Count("Start Remote Playback [Out] Fail " + QString::fromStdString(Gate())));

    // Without a camera, or without the object, nothing is tried or told.
    m_watch->Clear();
    // This one never gets a camera through SetStream, which is a different case from the one above
    // with a camera but no files.
    CPlaybackRemote unbound;
    EXPECT_FALSE(g_StartRemotePlayback(&unbound, surface.Window(), 0, 0, nullptr));
    EXPECT_FALSE(g_StartRemotePlayback(nullptr, surface.Window(), 0, 0, nullptr));
    EXPECT_FALSE(g_RemotePlaybackByTime(&unbound, 0, 0, nullptr));
    EXPECT_TRUE(m_watch->Rows().isEmpty());
    // The capture is not cleared in between, so the count still being 1 means that the three calls
    // above wrote no further [In] line for a start.
    EXPECT_EQ(1, log.Count("Start Remote Playback [In] "));
}

TEST_F(PreviewActions, WithoutTheRemotePlaybackRightNothingStarts)
{
    CLogCapture log;
    CPlaybackRemote remote;
    ASSERT_NO_FATAL_FAILURE(Searched(remote));
    // The user changes only after the search, so the files are ready and the missing right is the
    // one thing that can refuse the calls.
    ASSERT_TRUE(Users().Login("operator", "pw"));
    CPictureSurface surface;
    const int64_t i64Time = m_iYesterday10 + 10;
    EXPECT_FALSE(g_StartRemotePlayback(&remote, surface.Window(), Low(i64Time), High(i64Time), nullptr));
    EXPECT_FALSE(g_RemotePlaybackByTime(&remote, Low(i64Time), High(i64Time), nullptr));
    // Two equal notices, one for the start and one for the move: both functions check the right
    // themselves.
    EXPECT_EQ((QStringList{"gate No remote playback privilege.", "gate No remote playback privilege."}),
              m_watch->Rows());
    // No [In] line at all shows that the right is checked before the attempt is logged.
    EXPECT_EQ(0, log.Count("[In]"));
    EXPECT_FALSE(remote.IsPlayerOpen());
}

// Moving a running playback to a time without recording is no news: false, no notice, and the log
// shows the attempt without an outcome.
TEST_F(PreviewActions, MovingToATimeWithoutRecording)
{
    CLogCapture log;
    CPlaybackRemote remote;
    ASSERT_NO_FATAL_FAILURE(Searched(remote));
    CPictureSurface surface;
    const int64_t i64Start = m_iYesterday10 + 10;
    ASSERT_TRUE(g_StartRemotePlayback(&remote, surface.Window(), Low(i64Start), High(i64Start), nullptr));
    const int64_t i64Moved = m_iYesterday10 + 600;
    EXPECT_TRUE(g_RemotePlaybackByTime(&remote, Low(i64Moved), High(i64Moved), nullptr));
    EXPECT_EQ(1, log.Count("[wun][g_RemotePlaybackByTime]Remote Playback by time[Out] Success "));

    // Five hours after 10:00 is 15:00, well outside the searched hour from 10:00 to 11:00.
    const int64_t i64Empty = m_iYesterday10 + 5 * 3600;
    EXPECT_FALSE(g_RemotePlaybackByTime(&remote, Low(i64Empty), High(i64Empty), nullptr));
    // Code 16 is the failure that stays silent. The next test covers a failure that is told.
    EXPECT_EQ(16u, static_cast<uint32_t>(remote.GetErrorCode()));
    EXPECT_TRUE(m_watch->Rows().isEmpty());
    EXPECT_EQ(2, log.Count("[wun][g_RemotePlaybackByTime]Remote Playback by time[In] " +
                           QString::fromStdString(Gate())));
    EXPECT_EQ(0, log.Count("Remote Playback by time[Out] Fail"));
    // Two [In] lines stand against one [Out] line, and that one belongs to the successful move to
    // 10:10.
    EXPECT_EQ(1, log.Count("Remote Playback by time[Out]"));
    remote.StopPlayback();
}

// Any other failure of the move is told, with its log line.
TEST_F(PreviewActions, AMoveOfAStoppedPlaybackIsTold)
{
    CLogCapture log;
    CPlaybackRemote remote;
    ASSERT_NO_FATAL_FAILURE(Searched(remote));
    const int64_t i64Time = m_iYesterday10 + 10;
    // The files are searched but g_StartRemotePlayback was never called, so there is no running
    // playback to move.
    EXPECT_FALSE(g_RemotePlaybackByTime(&remote, Low(i64Time), High(i64Time), nullptr));
    // A fatal check, because front() on an empty list would be undefined.
    ASSERT_EQ(1, m_watch->Rows().size());
    EXPECT_TRUE(m_watch->Rows().front().startsWith("Start remote playback failed! Error code is "))
        << m_watch->Rows().front().toStdString();
    EXPECT_EQ(1, log.Count("Remote Playback by time[Out] Fail " + QString::fromStdString(Gate())));
}

// Too little room for pictures refuses the snapshot before anything else, even for an operator who
// lacks the snapshot right.
TEST_F(PreviewActions, TooLittleRoomRefusesTheSnapshotFirst)
{
    struct Case
    {
        const char* m_pszUser;
        bool m_bQueryFails;
        const char* m_pszNotice;
    };
    // "root" and "operator" get the same notice for the same shortage, which shows that the disk
    // is checked before the right. The third case makes the query itself fail, which has its own
    // text.
    const Case cases[] = {
        {"root", false, "The space of hard drive is not enough."},
        {"operator", false, "The space of hard drive is not enough."},
        {"operator", true, "Get hard device information failed."},
    };
    CPlaybackRemote remote;
    ASSERT_NO_FATAL_FAILURE(Searched(remote));
    CPictureSurface surface;
    const int64_t i64Time = m_iYesterday10 + 10;
    // Started once as "root" and kept running through all cases; only the signed-in user and the
    // disk change in the loop.
    ASSERT_TRUE(g_StartRemotePlayback(&remote, surface.Window(), Low(i64Time), High(i64Time), nullptr));
    for (const Case& c : cases)
    {
        m_watch->Clear();
        // Clears what the previous case set, so a shortage and a failing query never mix.
        Basal::ResetPathSpace();
        if (c.m_bQueryFails)
            Basal::FailPathQuery(m_strAppDir + "/Capture");
        else
            Basal::SetPathSpace(m_strAppDir + "/Capture", 100 * 1024 * MiB, 512 * MiB - 1);
        ASSERT_TRUE(Users().Login(c.m_pszUser, "pw"));
        // A marker value: a refused snapshot must leave the caller's path as it was.
        QString strPath = "untouched";
        EXPECT_FALSE(g_RemotePlaybackSnapshot(&remote, strPath, nullptr)) << c.m_pszUser;
        EXPECT_EQ(QStringList{c.m_pszNotice}, m_watch->Rows()) << c.m_pszUser;
        EXPECT_EQ("untouched", strPath);
    }
    EXPECT_TRUE(remote.GetSnapshotPath().empty()) << "nothing was captured";
    EXPECT_TRUE(OperationRows(806).empty());

    // With room, the operator meets the right check.
    m_watch->Clear();
    // Exactly 512 MiB is enough, while the 512 MiB - 1 byte of the loop was not, which pins the
    // limit to the byte. The operator is still signed in from the last case, so the call now gets
    // as far as the right check.
    Basal::SetPathSpace(m_strAppDir + "/Capture", 100 * 1024 * MiB, 512 * MiB);
    QString strPath;
    EXPECT_FALSE(g_RemotePlaybackSnapshot(&remote, strPath, nullptr));
    EXPECT_EQ(QStringList{"gate No snapshot privilege."}, m_watch->Rows());
    remote.StopPlayback();
}

TEST_F(PreviewActions, ASnapshotOfThePlaybackIsLoggedWithItsFile)
{
    CPlaybackRemote remote;
    ASSERT_NO_FATAL_FAILURE(Searched(remote));
    CPictureSurface surface;
    const int64_t i64Time = m_iYesterday10 + 10;
    ASSERT_TRUE(g_StartRemotePlayback(&remote, surface.Window(), Low(i64Time), High(i64Time), nullptr));
    // The play time stays -1 until the playback has begun to report a position. qWaitFor keeps
    // processing events while it waits.
    ASSERT_TRUE(QTest::qWaitFor([&] { return remote.GetPlayTime() != -1; }, TimeLimit(5000)));
    Basal::SetPathSpace(m_strAppDir + "/Capture", 100 * 1024 * MiB, 600 * MiB);
    QString strPath;
    // The snapshot is retried until it succeeds, as a picture may not be ready at the first call.
    // The single row expected below means that failed tries must not be logged.
    ASSERT_TRUE(QTest::qWaitFor([&] { return g_RemotePlaybackSnapshot(&remote, strPath, nullptr); },
                                TimeLimit(5000)));
    EXPECT_FALSE(strPath.isEmpty());
    EXPECT_EQ(QString::fromStdString(remote.GetSnapshotPath()), strPath);
    EXPECT_TRUE(QFile::exists(strPath));
    const SnapshotFileInfo file = remote.GetFileInfo();
    // The key has to be a real one, since -1 stands for "no file" in the rows.
    ASSERT_GE(file.LSH, 0);
    EXPECT_EQ(Info(m_hStream).LSH, file.StreamLSH);
    const std::vector<std::string> rows = OperationRows(806);
    ASSERT_EQ(1u, rows.size());
    // With file key 5 the row ends in "|1|5|0|-1": a snapshot with its file, and no clip.
    EXPECT_EQ(std::to_string(m_hGroup->GetInfo()->LSH) + "|" + Gate() + "|-1|Remote Playback Snapshot|1|" +
                  std::to_string(file.LSH) + "|0|-1",
              rows.front());
    remote.StopPlayback();
}

TEST_F(PreviewActions, PlaybackExceptionsAreToldWithTheCamerasName)
{
    struct Case
    {
        int m_iKind;
        const char* m_pszNotice;
    };
    // Kind 0 is told as a playback and kind 1 as a download. A null text marks the kinds that must
    // produce no notice.
    const Case cases[] = {
        {0, "Exception occurs while camera gate playback, stop playback!"},
        {1, "Exception occurs while camera gate download, stop download!"},
        {2, nullptr},
        {-1, nullptr},
    };
    for (const Case& c : cases)
    {
        m_watch->Clear();
        // The result is false for a valid camera whether or not a notice was shown, so it does not
        // tell the kinds apart.
        EXPECT_FALSE(g_ShowPlaybackException(m_hStream, c.m_iKind, nullptr)) << c.m_iKind;
        EXPECT_EQ(c.m_pszNotice ? QStringList{c.m_pszNotice} : QStringList(), m_watch->Rows()) << c.m_iKind;
    }
    m_watch->Clear();
    // An empty handle gives true and stays silent, even for kind 0, which is told when there is a
    // camera.
    EXPECT_TRUE(g_ShowPlaybackException(CHandle<CStream>(), 0, nullptr));
    EXPECT_TRUE(m_watch->Rows().isEmpty());
}

} // namespace
