// The remote playback's download and clip rights, its download speed, and its thin queries.

#include "InfoMgr/UserMgr/CUserMgr.h"
#include "Playback/CPlaybackRemote.h"
#include "playback/RemotePlaybackSupport.h"

#include <gtest/gtest.h>

using namespace Vexmira;

namespace
{

class PlaybackRemoteMembers : public CRemotePlaybackFixture
{
protected:
    // Reads the singleton again at each call, so a test can switch the signed-in user halfway
    // through.
    static CUserMgr& Users() { return *CSingleton<CUserMgr>::GetInstance(); }
};

TEST_F(PlaybackRemoteMembers, DownloadsNeedTheDownloadRightAndTheSpeedNeedsARunningDownload)
{
    CPlaybackRemote remote;
    remote.SetStream(m_hStream);
    PlaybackFileList files;
    ASSERT_TRUE(remote.SearchRecordFiles(&files, m_iYesterday10, m_iYesterday10 + 3600, 255, 255, ""));
    ASSERT_FALSE(files.empty());

    // Tried before a download exists, so the refusal comes from the missing download and not from
    // the value: the same 256 is accepted further down.
    EXPECT_FALSE(remote.SetDownloadSpeed(256));
    EXPECT_EQ(MakeErrorCode64(3, 0, 0), remote.GetErrorCode());

    // The same remote and the same files are used for both users, so the 401 answers can only come
    // from the operator's rights.
    ASSERT_TRUE(Users().Login("operator", "pw"));
    EXPECT_FALSE(remote.StartDownloadByTime(m_iYesterday10, m_iYesterday10 + 60));
    EXPECT_EQ(MakeErrorCode64(3, 0, 401), remote.GetErrorCode());
    EXPECT_FALSE(remote.StartDownload(files, {}, {}));
    EXPECT_EQ(MakeErrorCode64(3, 0, 401), remote.GetErrorCode());
    EXPECT_FALSE(remote.IsDownloading());
    EXPECT_FALSE(remote.StartClips()) << "clips need right 9";
    EXPECT_EQ(MakeErrorCode64(3, 0, 401), remote.GetErrorCode());
    EXPECT_FALSE(remote.IsClipping());

    ASSERT_TRUE(Users().Login("root", "pw"));
    // Emptied so that a command=24 entry found below was sent after this point.
    QuadrelSim::ClearJournal();
    ASSERT_TRUE(remote.StartDownloadByTime(m_iYesterday10, m_iYesterday10 + 60));
    EXPECT_TRUE(remote.SetDownloadSpeed(256));
    bool bSpeedSent = false;
    // A true return alone would not show that the device was told, so the journal is searched.
    // Other calls may be logged around it, hence a search over the entries instead of a check of
    // the last one.
    for (const QuadrelSim::JournalEntry& entry : QuadrelSim::Journal())
        bSpeedSent |= entry.function == "QDR_PlayBackControl_V40" &&
                      entry.arguments.find("command=24") != std::string::npos;
    EXPECT_TRUE(bSpeedSent);
    EXPECT_EQ(0, remote.GetDownloadingIndex());
    remote.StopDownload();
    EXPECT_FALSE(remote.IsClipping());
    EXPECT_FALSE(remote.IsSoundOpened());
    EXPECT_FALSE(remote.IsNasStream());
    EXPECT_EQ(nullptr, remote.GetCurrentFile());
}

} // namespace
