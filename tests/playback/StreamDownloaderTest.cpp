// The stream downloader over the simulated world's recordings: lists and time ranges, a stalled
// source and resuming, names, folders and modes of what it writes, refusals.

#include "InfoMgr/FileMgr/CFileMgr.h"
#include "Playback/CPlaybackLocal.h"
#include "Playback/CStreamDownloader.h"
#include "Playback/StreamFileNames.h"
#include "RemotePlaybackSupport.h"
#include "media/MediaTestSupport.h"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <regex>

using namespace Vexmira;

namespace
{

namespace fs = std::filesystem;

class StreamDownloaderTest : public CRemotePlaybackFixture
{
protected:
    std::unique_ptr<CStreamDownloaderParam> Param(int32_t nvrUser = -1) const
    {
        std::map<int32_t, int32_t> users{{1, m_hDevice->GetUserID()}};
        std::map<int32_t, int32_t> channels{{1, 1}};
        if (nvrUser != -1)
        {
            users[5] = nvrUser;
            channels[5] = 2;
        }
        return std::make_unique<CStreamDownloaderParam>(users, channels, -1, -1, "entrance", "door");
    }

    static int Mode(const std::string& path)
    {
        struct stat st = {};
        return ::stat(path.c_str(), &st) == 0 ? static_cast<int>(st.st_mode & 0777) : -1;
    }

    // Video stamps of a written file, in file order.
    static std::vector<uint32_t> VideoStamps(const std::string& path)
    {
        std::vector<uint32_t> stamps;
        for (const ClipItem& item : SplitItems(ReadBytes(path)))
            if (!item.head && (item.packet.type == vxs::PACKET_KEY || item.packet.type == vxs::PACKET_DELTA))
                stamps.push_back(item.packet.stamp);
        return stamps;
    }
};

TEST_F(StreamDownloaderTest, OneFileOfAListBecomesANamedMp4WithThumbnailAndClipRow)
{
    CStreamDownloader downloader;
    CTaggedLog<CStreamDownloader> log(downloader);
    ASSERT_TRUE(downloader.SetParam(Param()));
    const PlaybackFilePtr file = DeviceFile(m_iYesterday10, m_iYesterday10 + 4);
    ASSERT_TRUE(downloader.Download({file}, {}, {}));
    EXPECT_TRUE(downloader.IsDownloading());
    EXPECT_TRUE(QTest::qWaitFor([&] { return log.Has(CStreamDownloader::EVENT_ALL_DONE); }, 15000));
    EXPECT_EQ((std::vector<int32_t>{5, 1, 6, 3}), log.Events());
    EXPECT_FALSE(downloader.IsDownloading());
    EXPECT_EQ(100, downloader.GetProgress());
    EXPECT_EQ(100, downloader.GetFileProgress());
    EXPECT_EQ(0, downloader.GetFinishedIndex());

    const std::string path = downloader.GetFinishedPath();
    const std::string day = FormatLocalTime(m_iYesterday10, "%Y%m%d");
    EXPECT_EQ(fs::path(m_strVideo) / day, fs::path(path).parent_path());
    const std::string name = fs::path(path).filename().string();
    EXPECT_TRUE(std::regex_match(name, std::regex("entrance_door_\\d{14}_\\d{14}_\\d+\\.mp4"))) << name;
    EXPECT_EQ(0600, Mode(path));
    EXPECT_EQ(0600, Mode(path.substr(0, path.size() - 4) + ".jpg")) << "the thumbnail beside it";
    const CLIPFILE_DATA clip = downloader.GetFinishedClip();
    EXPECT_NE(-1, clip.LSH);
    EXPECT_EQ(path, std::string(clip.FilePath));
    EXPECT_EQ(1, clip.FileType);
    EXPECT_EQ(static_cast<int64_t>(fs::file_size(path)), clip.FileSize);

    CPlaybackLocal local;
    ASSERT_TRUE(local.PlayFile(path, nullptr));
    EXPECT_LE(local.GetFileStartTime(), m_iYesterday10);
    EXPECT_GE(local.GetFileEndTime(), m_iYesterday10 + 3);
    local.Stop();
}

TEST_F(StreamDownloaderTest, StalledSourceEndsOnAnExceptionKeepsThePartAndAResumeCompletesIt)
{
    const PlaybackFilePtr file = DeviceFile(m_iYesterday10, m_iYesterday10 + 6);
    QuadrelSim::StallPlayback(150 * 1024);
    CStreamDownloader downloader;
    CTaggedLog<CStreamDownloader> log(downloader);
    ASSERT_TRUE(downloader.SetParam(Param()));
    ASSERT_TRUE(downloader.DownloadByTime({file}, m_iYesterday10, m_iYesterday10 + 6));
    EXPECT_TRUE(QTest::qWaitFor([&] { return log.Has(CStreamDownloader::EVENT_EXCEPTION); }, 15000));
    EXPECT_EQ(CStreamDownloader::EVENT_STARTED, log.Events().front());
    const int32_t partial = log.Values().back();
    ASSERT_NE(-1, partial) << "the part written so far is kept and entered";
    EXPECT_LT(downloader.GetProgress(), 100);
    CLIPFILE_DATA row;
    ASSERT_TRUE(CFileMgr::GetInstance()->GetClipFileByLSH(row, partial));
    const std::string path = row.FilePath;
    ASSERT_TRUE(fs::exists(path));
    const auto partialSize = fs::file_size(path);
    CPlaybackLocal part;
    ASSERT_TRUE(part.PlayFile(path, nullptr));
    const int64_t partEnd = part.GetFileEndTime();
    part.Stop();
    EXPECT_LT(partEnd, m_iYesterday10 + 5);

    QuadrelSim::StallPlayback(-1);
    log.Clear();
    ASSERT_TRUE(downloader.Download({file}, {0}, {partial}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return log.Has(CStreamDownloader::EVENT_ALL_DONE); }, 15000));
    EXPECT_EQ((std::vector<int32_t>{5, 1, 6, 3}), log.Events());
    EXPECT_EQ(path, downloader.GetFinishedPath()) << "the same file, continued";
    EXPECT_GT(fs::file_size(path), partialSize);
    const std::vector<uint32_t> stamps = VideoStamps(path);
    ASSERT_GT(stamps.size(), 10u);
    for (size_t i = 1; i < stamps.size(); ++i)
        ASSERT_GT(stamps[i], stamps[i - 1]) << "at " << i;
    CPlaybackLocal whole;
    ASSERT_TRUE(whole.PlayFile(path, nullptr));
    EXPECT_LE(whole.GetFileStartTime(), m_iYesterday10);
    EXPECT_GE(whole.GetFileEndTime(), m_iYesterday10 + 5);
    whole.Stop();
    ASSERT_TRUE(CFileMgr::GetInstance()->GetClipFileByLSH(row, partial));
    EXPECT_EQ(static_cast<int64_t>(fs::file_size(path)), row.FileSize);
}

TEST_F(StreamDownloaderTest, AResumeRowOutsideTheVideoFolderGetsANewFile)
{
    const std::string outside = m_strAppDir + "/elsewhere.mp4";
    {
        std::ofstream(outside) << "not a download";
    }
    const CLIPFILE_DATA row =
        CFileMgr::GetInstance()->AddClipFile(-1, -1, 1, 0, "elsewhere.mp4", "", outside, 0, 0, 14);
    ASSERT_NE(-1, row.LSH);
    CStreamDownloader downloader;
    CTaggedLog<CStreamDownloader> log(downloader);
    ASSERT_TRUE(downloader.SetParam(Param()));
    ASSERT_TRUE(downloader.Download({DeviceFile(m_iYesterday10, m_iYesterday10 + 2)}, {0}, {row.LSH}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return log.Has(CStreamDownloader::EVENT_ALL_DONE); }, 15000));
    EXPECT_NE(outside, downloader.GetFinishedPath());
    EXPECT_EQ(0u, downloader.GetFinishedPath().rfind(m_strVideo, 0));
    EXPECT_EQ(14u, fs::file_size(outside)) << "the file outside is left alone";
}

TEST_F(StreamDownloaderTest, TimeRangeTakesTheNVRFileOnlyWithThePreference)
{
    QuadrelSim::DeviceSetup setup = EncoderSetup("192.0.2.20");
    AddWorld(setup);
    QDR_DEVICEINFO_V30 info{};
    const int32_t nvrUser = QDR_Login_V30("192.0.2.20", PORT, "admin", "12345", &info);
    ASSERT_GE(nvrUser, 0);
    const PlaybackFileList files = {DeviceFile(m_iYesterday10, m_iYesterday10 + 60),
                                    NVRFile(m_iYesterday10, m_iYesterday10 + 60)};
    for (int priority : {0, 1})
    {
        SCOPED_TRACE(priority);
        SetPriority(priority);
        QuadrelSim::ClearJournal();
        CStreamDownloader downloader;
        CTaggedLog<CStreamDownloader> log(downloader);
        ASSERT_TRUE(downloader.SetParam(Param(nvrUser)));
        ASSERT_TRUE(downloader.DownloadByTime(files, m_iYesterday10 + 10, m_iYesterday10 + 12));
        EXPECT_EQ(priority == 1 ? 1 : 0, downloader.GetCurrentIndex());
        EXPECT_TRUE(QTest::qWaitFor([&] { return log.Has(CStreamDownloader::EVENT_ALL_DONE); }, 15000));
        EXPECT_NE(std::string::npos,
                  LastCallArgs("QDR_PlayBackByTime")
                      .find("userId=" + std::to_string(priority == 1 ? nvrUser : m_hDevice->GetUserID())));
    }
}

TEST_F(StreamDownloaderTest, Refusals)
{
    CStreamDownloader downloader;
    const PlaybackFileList files = {DeviceFile(m_iYesterday10, m_iYesterday10 + 60)};
    EXPECT_FALSE(downloader.Download(files, {}, {})) << "no parameters";
    EXPECT_FALSE(downloader.DownloadByTime(files, m_iYesterday10, m_iYesterday10 + 5)) << "no parameters";
    ASSERT_TRUE(downloader.SetParam(Param()));
    struct Case
    {
        const char* what;
        bool started;
    } cases[] = {
        {"empty list", downloader.Download({}, {}, {})},
        {"resume lists of different lengths", downloader.Download(files, {0}, {})},
        {"start after end", downloader.DownloadByTime(files, m_iYesterday10 + 5, m_iYesterday10)},
        {"negative start", downloader.DownloadByTime(files, -1, m_iYesterday10)},
        {"range before every file",
         downloader.DownloadByTime(files, m_iYesterday10 - 100, m_iYesterday10 - 50)},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(c.started) << c.what;
    EXPECT_FALSE(downloader.IsDownloading());

    // Start equal to end is accepted; new parameters are refused while it runs.
    ASSERT_TRUE(downloader.DownloadByTime(files, m_iYesterday10 + 1, m_iYesterday10 + 1));
    downloader.StopDownload();
    QuadrelSim::SetPlaybackRate(0.001);
    ASSERT_TRUE(downloader.DownloadByTime(files, m_iYesterday10 + 1, m_iYesterday10 + 50));
    EXPECT_FALSE(downloader.SetParam(Param()));
    EXPECT_EQ(MakeErrorCode64(3, 0, 0), downloader.GetErrorCode());
    downloader.StopDownload();
    EXPECT_FALSE(downloader.IsDownloading());

    // Without a login for the file's source.
    CStreamDownloader offline;
    ASSERT_TRUE(offline.SetParam(std::make_unique<CStreamDownloaderParam>(
        std::map<int32_t, int32_t>{}, std::map<int32_t, int32_t>{}, -1, -1, "g", "c")));
    EXPECT_FALSE(offline.Download(files, {}, {}));
    EXPECT_EQ(MakeErrorCode64(3, 0, CStreamDownloader::CODE_DVR_OFFLINE), offline.GetErrorCode());
    EXPECT_FALSE(offline.Download({NVRFile(m_iYesterday10, m_iYesterday10 + 5)}, {}, {}));
    EXPECT_EQ(MakeErrorCode64(3, 0, CStreamDownloader::CODE_NVR_OFFLINE), offline.GetErrorCode());
}

TEST_F(StreamDownloaderTest, ProgressNeverFallsBackAcrossTheFilesOfAList)
{
    CStreamDownloader downloader;
    CTaggedLog<CStreamDownloader> log(downloader);
    ASSERT_TRUE(downloader.SetParam(Param()));
    ASSERT_TRUE(downloader.Download(
        {DeviceFile(m_iYesterday10, m_iYesterday10 + 2), DeviceFile(m_iYesterday10 + 3, m_iYesterday10 + 5)},
        {}, {}));
    int last = 0;
    bool fell = false;
    EXPECT_TRUE(QTest::qWaitFor(
        [&]
        {
            const int now = downloader.GetProgress();
            fell = fell || now < last;
            last = now;
            return log.Has(CStreamDownloader::EVENT_ALL_DONE);
        },
        15000));
    EXPECT_FALSE(fell);
    EXPECT_EQ(100, downloader.GetProgress());
    const std::vector<int32_t> events = log.Events();
    EXPECT_EQ(2, std::count(events.begin(), events.end(), CStreamDownloader::EVENT_FILE_DONE));
}

} // namespace
