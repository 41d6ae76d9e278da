// The stream downloader over the simulated world's recordings: lists and time ranges, a stalled
// source and resuming, names, folders and modes of what it writes, refusals.

#include "InfoMgr/CSystemParam.h"
#include "InfoMgr/CSystemParamMgr.h"
#include "InfoMgr/FileMgr/CFileMgr.h"
#include "Playback/CPlaybackLocal.h"
#include "Playback/CStreamDownloader.h"
#include "Playback/StreamFileNames.h"
#include "RemotePlaybackSupport.h"
#include "crash/CrashTestSupport.h"
#include "media/MediaTestSupport.h"
#include "support/TimeLimitTestSupport.h"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <thread>

using namespace Vexmira;

namespace
{

namespace fs = std::filesystem;

// Adds to the remote playback fixture what the download tests repeat: parameters for a logged-in
// device, a complete download of one range, and readers for the mode, stamps, text and names of
// the files written.
class StreamDownloaderTest : public CRemotePlaybackFixture
{
protected:
    // Key 1 in both maps stands for the device and key 5 for the recorder, which is left out when
    // nvrUser is -1. A new object is built for every call because SetParam takes it over.
    std::unique_ptr<CStreamDownloaderParam> Param(int32_t nvrUser = -1,
                                                  const std::string& strGroup = "entrance",
                                                  const std::string& strCamera = "door") const
    {
        std::map<int32_t, int32_t> users{{1, m_hDevice->GetUserID()}};
        std::map<int32_t, int32_t> channels{{1, 1}};
        if (nvrUser != -1)
        {
            users[5] = nvrUser;
            channels[5] = 2;
        }
        return std::make_unique<CStreamDownloaderParam>(users, channels, -1, -1, strGroup, strCamera);
    }

    static int Mode(const std::string& path)
    {
        // A failed stat gives -1, which no real mode can equal, so a missing file fails the
        // comparison with 0600.
        struct stat st = {};
        return ::stat(path.c_str(), &st) == 0 ? static_cast<int>(st.st_mode & 0777) : -1;
    }

    // Video stamps of a written file, in file order.
    static std::vector<uint32_t> VideoStamps(const std::string& path)
    {
        std::vector<uint32_t> stamps;
        // Heads and packets other than key and delta pictures are left out, so the stamps can be
        // compared as one rising series.
        for (const ClipItem& item : SplitItems(ReadBytes(path)))
            if (!item.head && (item.packet.type == vxs::PACKET_KEY || item.packet.type == vxs::PACKET_DELTA))
                stamps.push_back(item.packet.stamp);
        return stamps;
    }

    // One download of the range to its end; the finished path, empty when it did not finish.
    std::string DownloadRange(int64_t i64Start, int64_t i64End)
    {
        CStreamDownloader downloader;
        // Attached before the start so that no event is missed, and declared after the downloader
        // so that it is destroyed first and detaches from a subject that still exists.
        CTaggedLog<CStreamDownloader> log(downloader);
        EXPECT_TRUE(downloader.SetParam(Param()));
        EXPECT_TRUE(downloader.DownloadByTime({DeviceFile(i64Start, i64End)}, i64Start, i64End));
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return log.Has(CStreamDownloader::EVENT_ALL_DONE); }, TimeLimit(15000)));
        return downloader.GetFinishedPath();
    }

    static std::string Text(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // The files below the video folder, by path relative to it.
    std::set<std::string> VideoFiles() const
    {
        std::set<std::string> files;
        // With the error code given, a video folder that does not exist yet yields an empty set
        // instead of an exception.
        std::error_code ec;
        for (const auto& entry : fs::recursive_directory_iterator(m_strVideo, ec))
            if (entry.is_regular_file())
                files.insert(fs::relative(entry.path(), m_strVideo).string());
        return files;
    }
};

TEST_F(StreamDownloaderTest, OneFileOfAListBecomesANamedMp4WithThumbnailAndClipRow)
{
    CStreamDownloader downloader;
    CTaggedLog<CStreamDownloader> log(downloader);
    ASSERT_TRUE(downloader.SetParam(Param()));
    const PlaybackFilePtr file = DeviceFile(m_iYesterday10, m_iYesterday10 + 4);
    // The two empty lists mean that nothing is resumed. Otherwise they hold, pair by pair, an
    // index into the file list and the clip row to continue.
    ASSERT_TRUE(downloader.Download({file}, {}, {}));
    EXPECT_TRUE(downloader.IsDownloading());
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return log.Has(CStreamDownloader::EVENT_ALL_DONE); }, TimeLimit(15000)));
    // The whole sequence is compared, so an event that is repeated, missing or out of order fails
    // as well.
    EXPECT_EQ((std::vector<int32_t>{5, 1, 6, 3}), log.Events());
    EXPECT_FALSE(downloader.IsDownloading());
    EXPECT_EQ(100, downloader.GetProgress());
    EXPECT_EQ(100, downloader.GetFileProgress());
    EXPECT_EQ(0, downloader.GetFinishedIndex());

    const std::string path = downloader.GetFinishedPath();
    const std::string day = FormatLocalTime(m_iYesterday10, "%Y%m%d");
    EXPECT_EQ(fs::path(m_strVideo) / day, fs::path(path).parent_path());
    const std::string name = fs::path(path).filename().string();
    // Group, camera, start and end as 14 digits, then a number that tells apart files of the same
    // range.
    EXPECT_TRUE(std::regex_match(name, std::regex("entrance_door_\\d{14}_\\d{14}_\\d+\\.mp4"))) << name;
    EXPECT_EQ(0600, Mode(path));
    // Cutting four characters takes off ".mp4", so the thumbnail has the same name with ".jpg".
    EXPECT_EQ(0600, Mode(path.substr(0, path.size() - 4) + ".jpg")) << "the thumbnail beside it";
    const CLIPFILE_DATA clip = downloader.GetFinishedClip();
    EXPECT_NE(-1, clip.LSH);
    EXPECT_EQ(path, std::string(clip.FilePath));
    EXPECT_EQ(1, clip.FileType);
    EXPECT_EQ(static_cast<int64_t>(fs::file_size(path)), clip.FileSize);

    CPlaybackLocal local;
    ASSERT_TRUE(local.PlayFile(path, nullptr));
    // The recording may begin a little before the asked start, and its end may fall up to one
    // second short of the four asked for.
    EXPECT_LE(local.GetFileStartTime(), m_iYesterday10);
    EXPECT_GE(local.GetFileEndTime(), m_iYesterday10 + 3);
    local.Stop();
}

// The file is the device's stream of the file as sent, byte for byte: the soak's check of its downloads.
TEST_F(StreamDownloaderTest, ADownloadedFileHoldsTheBytesTheDeviceSendsForIt)
{
    CStreamDownloader downloader;
    CTaggedLog<CStreamDownloader> log(downloader);
    ASSERT_TRUE(downloader.SetParam(Param()));
    const PlaybackFilePtr file = DeviceFile(m_iYesterday10, m_iYesterday10 + 6);
    ASSERT_TRUE(downloader.Download({file}, {}, {}));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return log.Has(CStreamDownloader::EVENT_ALL_DONE); }, TimeLimit(15000)));
    bool bComplete = false;
    // Fetches the same range straight from the simulated device as the reference. It counts only
    // if it came in completely, hence the check of bComplete before the comparison.
    const std::vector<uint8_t> source = QuadrelSim::PlaybackBytes(
        m_hDevice->GetUserID(), 1, file->GetStartTime(), file->GetEndTime(), TimeLimit(15000), &bComplete);
    ASSERT_TRUE(bComplete);
    const std::vector<uint8_t> written = ReadBytes(downloader.GetFinishedPath());
    // Keeps two empty or nearly empty results from passing as equal.
    ASSERT_GT(source.size(), 1000u);
    EXPECT_EQ(source.size(), written.size());
    // Compared inside EXPECT_TRUE so that a mismatch does not print both byte lists; the sizes
    // above give the readable hint.
    EXPECT_TRUE(source == written);
}

TEST_F(StreamDownloaderTest, StalledSourceEndsOnAnExceptionKeepsThePartAndAResumeCompletesIt)
{
    const PlaybackFilePtr file = DeviceFile(m_iYesterday10, m_iYesterday10 + 6);
    // Set before the start so that the source stops partway through the six seconds. The value
    // must let some pictures through, since a kept part is expected, yet stay below the whole
    // stream.
    QuadrelSim::StallPlayback(150 * 1024);
    CStreamDownloader downloader;
    CTaggedLog<CStreamDownloader> log(downloader);
    ASSERT_TRUE(downloader.SetParam(Param()));
    ASSERT_TRUE(downloader.DownloadByTime({file}, m_iYesterday10, m_iYesterday10 + 6));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return log.Has(CStreamDownloader::EVENT_EXCEPTION); }, TimeLimit(15000)));
    EXPECT_EQ(CStreamDownloader::EVENT_STARTED, log.Events().front());
    // The value that comes with the exception is the number of the clip row for the part, or -1
    // when nothing was kept. The resume below needs this number.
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
    // The part must end before second 5, because the completed file is later required to reach
    // second 5. Together the two checks prove that the resume added footage.
    EXPECT_LT(partEnd, m_iYesterday10 + 5);

    QuadrelSim::StallPlayback(-1);
    // Without clearing, the old exception would stay in the list and the exact comparison of
    // events after the resume would fail.
    log.Clear();
    // File 0 of the list continues the row numbered partial.
    ASSERT_TRUE(downloader.Download({file}, {0}, {partial}));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return log.Has(CStreamDownloader::EVENT_ALL_DONE); }, TimeLimit(15000)));
    EXPECT_EQ((std::vector<int32_t>{5, 1, 6, 3}), log.Events());
    EXPECT_EQ(path, downloader.GetFinishedPath()) << "the same file, continued";
    EXPECT_GT(fs::file_size(path), partialSize);
    const std::vector<uint32_t> stamps = VideoStamps(path);
    ASSERT_GT(stamps.size(), 10u);
    // Strictly rising stamps show that the place where the two downloads meet holds no repeated
    // and no older picture.
    for (size_t i = 1; i < stamps.size(); ++i)
        ASSERT_GT(stamps[i], stamps[i - 1]) << "at " << i;
    CPlaybackLocal whole;
    ASSERT_TRUE(whole.PlayFile(path, nullptr));
    EXPECT_LE(whole.GetFileStartTime(), m_iYesterday10);
    EXPECT_GE(whole.GetFileEndTime(), m_iYesterday10 + 5);
    whole.Stop();
    // The row is read again under its old number: a resume updates the size in the existing row.
    ASSERT_TRUE(CFileMgr::GetInstance()->GetClipFileByLSH(row, partial));
    EXPECT_EQ(static_cast<int64_t>(fs::file_size(path)), row.FileSize);
}

TEST_F(StreamDownloaderTest, AResumeRowOutsideTheVideoFolderGetsANewFile)
{
    const std::string outside = m_strAppDir + "/elsewhere.mp4";
    {
        std::ofstream(outside) << "not a download";
    }
    // A row that is valid in itself but points outside the video folder. Its recorded size of 14
    // is the length of the text just written.
    const CLIPFILE_DATA row =
        CFileMgr::GetInstance()->AddClipFile(-1, -1, 1, 0, "elsewhere.mp4", "", outside, 0, 0, 14);
    ASSERT_NE(-1, row.LSH);
    CStreamDownloader downloader;
    CTaggedLog<CStreamDownloader> log(downloader);
    ASSERT_TRUE(downloader.SetParam(Param()));
    ASSERT_TRUE(downloader.Download({DeviceFile(m_iYesterday10, m_iYesterday10 + 2)}, {0}, {row.LSH}));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return log.Has(CStreamDownloader::EVENT_ALL_DONE); }, TimeLimit(15000)));
    EXPECT_NE(outside, downloader.GetFinishedPath());
    // Searching backwards from position 0 can match only at the very start, so this asks whether
    // the path begins with the video folder.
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
    // Both files cover the same minute, so the range fits either and the preference alone decides.
    // Index 0 is the device's file and index 1 the recorder's.
    const PlaybackFileList files = {DeviceFile(m_iYesterday10, m_iYesterday10 + 60),
                                    NVRFile(m_iYesterday10, m_iYesterday10 + 60)};
    for (int priority : {0, 1})
    {
        SCOPED_TRACE(priority);
        SetPriority(priority);
        // Emptied in each round so that the last journaled call cannot be one from the round
        // before.
        QuadrelSim::ClearJournal();
        CStreamDownloader downloader;
        CTaggedLog<CStreamDownloader> log(downloader);
        ASSERT_TRUE(downloader.SetParam(Param(nvrUser)));
        ASSERT_TRUE(downloader.DownloadByTime(files, m_iYesterday10 + 10, m_iYesterday10 + 12));
        EXPECT_EQ(priority == 1 ? 1 : 0, downloader.GetCurrentIndex());
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return log.Has(CStreamDownloader::EVENT_ALL_DONE); }, TimeLimit(15000)));
        // Checks that the stream was really requested with the login of the chosen source. If
        // there was no such call, the arguments are empty and the search fails.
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
    // The calls run while the table is being filled, one after another on the same downloader, and
    // the loop afterwards only reads their results. A call that was wrongly accepted would
    // therefore also affect the rows after it.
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
    // Slows the source so far that the 49-second range is still running when the new parameters
    // are offered.
    QuadrelSim::SetPlaybackRate(0.001);
    ASSERT_TRUE(downloader.DownloadByTime(files, m_iYesterday10 + 1, m_iYesterday10 + 50));
    EXPECT_FALSE(downloader.SetParam(Param()));
    EXPECT_EQ(MakeErrorCode64(3, 0, 0), downloader.GetErrorCode());
    downloader.StopDownload();
    EXPECT_FALSE(downloader.IsDownloading());

    // Without a login for the file's source.
    CStreamDownloader offline;
    // Both maps are empty, so no source has a login. The error then depends on the kind of file:
    // one code for a device file, another for a recorder file.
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
    // Two files with a second between them: the overall progress must carry on when the second
    // file begins and not start again from 0.
    ASSERT_TRUE(downloader.Download(
        {DeviceFile(m_iYesterday10, m_iYesterday10 + 2), DeviceFile(m_iYesterday10 + 3, m_iYesterday10 + 5)},
        {}, {}));
    int last = 0;
    bool fell = false;
    EXPECT_TRUE(QTest::qWaitFor(
        [&]
        {
            // Sampled on every poll, before the end is tested, so the last value is compared too.
            // Once set, fell stays set, and a later rise cannot hide an earlier drop.
            const int now = downloader.GetProgress();
            fell = fell || now < last;
            last = now;
            return log.Has(CStreamDownloader::EVENT_ALL_DONE);
        },
        TimeLimit(15000)));
    EXPECT_FALSE(fell);
    EXPECT_EQ(100, downloader.GetProgress());
    const std::vector<int32_t> events = log.Events();
    EXPECT_EQ(2, std::count(events.begin(), events.end(), CStreamDownloader::EVENT_FILE_DONE));
}

// Names another download holds, or a finished file holds, are never written into nor replaced:
// temporary names of other downloads of the camera, the final name of a finished one, and two downloads
// of one camera started together.
TEST_F(StreamDownloaderTest, DownloadsOfOneCameraNeverShareOrReplaceAFile)
{
    const int64_t i64Start = m_iYesterday10;
    const int64_t i64End = m_iYesterday10 + 3;
    // The range in the final names, from a download of the same range.
    const std::string reference = fs::path(DownloadRange(i64Start, i64End)).filename().string();
    ASSERT_FALSE(reference.empty());
    // Skips the 13 characters of "entrance_door" and takes the next 30: an underscore and 14
    // digits, twice.
    const std::string range = reference.substr(std::string("entrance_door").size(), 30);
    const fs::path day = fs::path(m_strVideo) / FormatLocalTime(i64Start, "%Y%m%d");
    struct Case
    {
        const char* name;
        int iTemporaryTaken; // names "entrance_door_<n>" held by other downloads from now on
        int iFinalTaken;     // finished "entrance_door<range>_<n>.mp4" from now on
        int iTogether;       // downloads started at once
    };
    // The counts are milliseconds of the process clock: 800 temporary names cover the next 0.8
    // seconds and 1600 final names the next 1.6. The final names reach further because a download
    // needs its final name later than its temporary one.
    const Case cases[] = {
        {"temporary names of other downloads", 800, 0, 1},
        {"the final name of a finished download", 800, 1600, 1},
        {"two downloads started together", 0, 0, 2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Read just before planting, since the planted numbers count up from it: with 800 names,
        // uNow to uNow + 799 are taken.
        const uint64_t uNow = GetProcessClockMs();
        std::map<std::string, std::string> planted;
        for (int i = 0; i < c.iTemporaryTaken; ++i)
            planted[(day / ("entrance_door_" + std::to_string(uNow + i))).string()] =
                "another download's part";
        for (int i = 0; i < c.iFinalTaken; ++i)
            planted[(day / ("entrance_door" + range + "_" + std::to_string(uNow + i) + ".mp4")).string()] =
                "a finished download";
        for (const auto& [path, text] : planted)
            std::ofstream(path, std::ios::binary) << text;
        // Taken after the planting, so it holds the planted files as well as those left by earlier
        // rounds.
        const std::set<std::string> before = VideoFiles();

        std::vector<std::unique_ptr<CStreamDownloader>> downloaders;
        std::vector<std::unique_ptr<CTaggedLog<CStreamDownloader>>> logs;
        for (int i = 0; i < c.iTogether; ++i)
        {
            downloaders.push_back(std::make_unique<CStreamDownloader>());
            // Each log refers to its downloader, so the downloaders are held by pointer and do not
            // move when the list grows. The logs, declared later, are destroyed first.
            logs.push_back(std::make_unique<CTaggedLog<CStreamDownloader>>(*downloaders.back()));
            ASSERT_TRUE(downloaders.back()->SetParam(Param()));
        }
        // Threads make the starts overlap, which is when two downloads could pick the same name.
        // The return value is not looked at here: a start that was refused shows up below as a
        // missing end event.
        std::vector<std::thread> starts;
        for (auto& pDownloader : downloaders)
            starts.emplace_back(
                [&pDownloader, i64Start, i64End, this]
                { pDownloader->DownloadByTime({DeviceFile(i64Start, i64End)}, i64Start, i64End); });
        for (std::thread& start : starts)
            start.join();
        std::set<std::string> finished;
        for (size_t i = 0; i < downloaders.size(); ++i)
        {
            EXPECT_TRUE(QTest::qWaitFor([&] { return logs[i]->Has(CStreamDownloader::EVENT_ALL_DONE); },
                                        TimeLimit(15000)));
            EXPECT_FALSE(logs[i]->Has(CStreamDownloader::EVENT_EXCEPTION));
            const std::string path = downloaders[i]->GetFinishedPath();
            // The insert reports false when the path is already in the set, that is, when two
            // downloads ended in one file.
            EXPECT_TRUE(finished.insert(path).second) << "one file for two downloads: " << path;
            EXPECT_EQ(path, std::string(downloaders[i]->GetFinishedClip().FilePath));
            CPlaybackLocal local;
            ASSERT_TRUE(local.PlayFile(path, nullptr)) << path;
            EXPECT_LE(local.GetFileStartTime(), i64Start);
            EXPECT_GE(local.GetFileEndTime(), i64End - 1);
            local.Stop();
        }
        // Comparing the text catches a file that was written into or replaced under the same name,
        // which a check for existence would miss.
        for (const auto& [path, text] : planted)
            ASSERT_EQ(text, Text(path)) << path;
        // Only existence is asked for, not equal sets, because the round itself adds files.
        for (const std::string& file : before)
            EXPECT_TRUE(fs::exists(fs::path(m_strVideo) / file)) << file;
        // Removed so that the next round starts without taken names.
        for (const auto& [path, text] : planted)
            fs::remove(path);
    }
}

// A disk that fills during a download ends it as failed with the disk-space error: no finished event,
// no clip row, and nothing of the partial file left.
TEST_F(StreamDownloaderTest, ADownloadThatFillsTheDiskFailsAndLeavesNothing)
{
    struct Case
    {
        const char* name;
        rlim_t uRoom; // bytes a file may grow to
        bool bByTime;
    };
    // The two limits, 65,536 and 204,800 bytes, must be smaller than the eight-second recording,
    // or the download would finish normally. One case goes through the file list and the other
    // through the time range.
    const Case cases[] = {
        {"full after 64 KiB of a listed file", 64 * 1024, false},
        {"full after 200 KiB of a time range", 200 * 1024, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::set<std::string> before = VideoFiles();
        CStreamDownloader downloader;
        CTaggedLog<CStreamDownloader> log(downloader);
        ASSERT_TRUE(downloader.SetParam(Param()));
        const PlaybackFilePtr file = DeviceFile(m_iYesterday10, m_iYesterday10 + 8);
        {
            // A limit on the size of a file plays the part of the full disk. The block keeps it in
            // force until the download has ended and lifts it before the checks.
            CrashTest::CFileSizeLimit full(c.uRoom);
            ASSERT_TRUE(full.IsSet());
            ASSERT_TRUE(c.bByTime ? downloader.DownloadByTime({file}, m_iYesterday10, m_iYesterday10 + 8)
                                  : downloader.Download({file}, {}, {}));
            EXPECT_TRUE(QTest::qWaitFor(
                [&] {
                    // Waits for either outcome, so a download wrongly reported as finished fails
                    // at once instead of running into the time limit.
                    return log.Has(CStreamDownloader::EVENT_EXCEPTION) ||
                           log.Has(CStreamDownloader::EVENT_ALL_DONE);
                },
                TimeLimit(15000)));
        }
        EXPECT_TRUE(log.Has(CStreamDownloader::EVENT_EXCEPTION));
        EXPECT_FALSE(log.Has(CStreamDownloader::EVENT_ALL_DONE))
            << "reported finished at " << downloader.GetProgress() << " %";
        // The last event must carry -1, the value for no row. The stalled download above keeps its
        // part and gives a row number instead.
        EXPECT_EQ(-1, log.Values().empty() ? -1 : log.Values().back()) << "no clip row";
        EXPECT_EQ(MakeErrorCode64(3, 0, CStreamDownloader::CODE_DISK_FULL), downloader.GetErrorCode());
        // Comparing the whole folder also finds leftovers under another name, such as a thumbnail.
        EXPECT_EQ(before, VideoFiles()) << "the partial file is removed";
    }
}

// Long group and camera names within the database's limits: the file is named so that its whole path
// fits the clip row (the names shortened, never the folder); a path that would not fit is refused with
// its error, and a storage folder too long for the names below it is refused when stored.
TEST_F(StreamDownloaderTest, LongNamesGiveFilesWhoseWholePathIsStored)
{
    const std::string accented = "\xC3\xA9"; // two bytes
    const std::string han = "\xE5\x8D\x97";  // three bytes
    struct Case
    {
        const char* name;
        std::string group;
        std::string camera;
        std::string part; // of the file name, before the times
    };
    // Group, underscore and camera share 56 bytes. Two long names get 27 + 1 + 28. With three-byte
    // characters each side keeps 9, or 27 bytes, since a tenth would need 30. A short camera
    // leaves its share to the group: "_cam" takes 4 bytes, so 52 remain, or 26 two-byte
    // characters.
    const Case cases[] = {
        {"short names stay whole", "entrance", "door", "entrance_door"},
        {"64-byte group, 128-byte camera", std::string(64, 'g'), std::string(128, 'c'),
         std::string(27, 'g') + "_" + std::string(28, 'c')},
        {"three-byte characters cut whole",
         [&]
         {
             std::string t;
             for (int i = 0; i < 21; ++i)
                 t += han;
             return t;
         }(),
         [&]
         {
             std::string t;
             for (int i = 0; i < 42; ++i)
                 t += han;
             return t;
         }(),
         [&]
         {
             std::string g, k;
             for (int i = 0; i < 9; ++i)
                 g += han;
             for (int i = 0; i < 9; ++i)
                 k += han;
             return g + "_" + k;
         }()},
        {"two-byte characters",
         [&]
         {
             std::string t;
             for (int i = 0; i < 32; ++i)
                 t += accented;
             return t;
         }(),
         "cam",
         [&]
         {
             std::string g;
             for (int i = 0; i < 26; ++i)
                 g += accented;
             return g + "_cam";
         }()},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CStreamDownloader downloader;
        CTaggedLog<CStreamDownloader> log(downloader);
        ASSERT_TRUE(downloader.SetParam(Param(-1, c.group, c.camera)));
        ASSERT_TRUE(downloader.Download({DeviceFile(m_iYesterday10, m_iYesterday10 + 2)}, {}, {}));
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return log.Has(CStreamDownloader::EVENT_ALL_DONE); }, TimeLimit(15000)));
        const std::string path = downloader.GetFinishedPath();
        const CLIPFILE_DATA clip = downloader.GetFinishedClip();
        EXPECT_EQ(path, std::string(clip.FilePath)) << "the row keeps the whole path";
        EXPECT_TRUE(fs::exists(clip.FilePath));
        EXPECT_EQ(fs::path(m_strVideo) / FormatLocalTime(m_iYesterday10, "%Y%m%d"),
                  fs::path(path).parent_path());
        const std::string name = fs::path(path).filename().string();
        // The underscore is compared too, so a name that was cut too late cannot pass by merely
        // beginning with the expected part.
        EXPECT_EQ(c.part + "_", name.substr(0, c.part.size() + 1));
        EXPECT_EQ(name, std::string(clip.FileName));
        // The video folder ends in a slash, so the difference is the day folder, a slash and the
        // file name; with one added it must stay within the length reserved for recordings.
        EXPECT_LE(path.size() - m_strVideo.size() + 1, CSystemParam::kLongestRecordingName);
    }

    // A row whose path would be cut is refused whole.
    const std::string tooLong = m_strVideo + std::string(300 - m_strVideo.size(), 'x') + ".mp4";
    const CLIPFILE_DATA refused =
        CFileMgr::GetInstance()->AddClipFile(-1, -1, 1, 0, "x.mp4", "x.jpg", tooLong, 0, 1, 10);
    EXPECT_EQ(-1, refused.LSH);
    EXPECT_EQ(MakeErrorCode64(ERR_MODULE_RESOURCE, ERR_SOURCE_SELF, CFileMgr::ERR_PATH_TOO_LONG),
              CFileMgr::GetInstance()->GetErrorCode());
    // Snapshot rows follow the same rule: the path is refused and the row number is -1.
    const SnapshotFileInfo snapshot =
        CFileMgr::GetInstance()->AddSnapshotFile(-1, -1, 0, "x.jpg", tooLong, 10);
    EXPECT_EQ(-1, snapshot.LSH);

    // Both storage folders are checked for the names below them.
    CSystemParam* pParam = CSingleton<CSystemParamMgr>::GetInstance()->GetSystemParam();
    // Comes to 201 bytes with the slash, whatever the length of the application folder. The folder
    // alone might fit, but not with the names that go below it.
    const std::string longFolder = m_strAppDir + "/" + std::string(200 - m_strAppDir.size(), 'f');
    EXPECT_FALSE(pParam->SetVideoFile(longFolder));
    EXPECT_FALSE(pParam->SetCaptureFile(longFolder));
    // A refused folder leaves the earlier setting in place, here the one stored by SetUp.
    EXPECT_EQ(m_strAppDir + "/Capture/", std::string(pParam->GetData().CaptureFile));
}

} // namespace
