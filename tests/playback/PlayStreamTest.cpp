#include "DataProcess/CSecretStore.h"
#include "DataProcess/DataProcessHelper.h"
#include "InfoMgr/CSystemParam.h"
#include "InfoMgr/CSystemParamMgr.h"
#include "InfoMgr/UserMgr/CPasswordHash.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "Playback/CHistoryRing.h"
#include "Playback/CPlayStream.h"
#include "Playback/CPlaybackLocal.h"
#include "Playback/StreamFileNames.h"
#include "PlaybackTestSupport.h"
#include "Public/ModuleText.h"
#include "media/MediaTestSupport.h"
#include "support/FactoryFiles.h"

#include <rendo/RendoControl.h>
#include <vxstream/CStreamIndex.h>
#include <vxstream/TestPattern.h>

#include <sodium.h>

#include <gtest/gtest.h>

#include <QImage>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <future>
#include <thread>

using namespace Vexmira;

namespace
{

namespace fs = std::filesystem;

// A clip's head and packets, and its loops with stamps and times running on.
struct CSource
{
    explicit CSource(const char* name)
    {
        for (auto& item : SplitItems(ReadBytes(MediaPath(name))))
        {
            if (item.head)
                head = item.bytes;
            else
                packets.push_back(std::move(item));
        }
    }
    // Packets [first, end) of loop n, appended to out; the frame index of each video packet goes to
    // frames (-1 for the others).
    void Append(std::vector<uint8_t>& out, int n, size_t first, size_t end,
                std::vector<int>* frames = nullptr, std::vector<uint32_t>* times = nullptr,
                std::vector<uint8_t>* types = nullptr, std::vector<size_t>* offsets = nullptr) const
    {
        int frame = 0;
        for (size_t i = 0; i < packets.size() && i < end; ++i)
        {
            const bool video =
                packets[i].packet.type == vxs::PACKET_KEY || packets[i].packet.type == vxs::PACKET_DELTA;
            if (i >= first)
            {
                std::vector<uint8_t> bytes = packets[i].bytes;
                const uint32_t time =
                    vxs::PackLocalTime(vxs::UnpackLocalTime(packets[i].packet.packedTime) + 10 * n);
                vxs::RestampPacket(bytes.data(), packets[i].packet.stamp + 10000u * static_cast<uint32_t>(n),
                                   time);
                if (offsets)
                    offsets->push_back(out.size());
                out.insert(out.end(), bytes.begin(), bytes.end());
                if (frames)
                    frames->push_back(video ? frame : -1);
                if (times)
                    times->push_back(time);
                if (types)
                    types->push_back(packets[i].packet.type);
            }
            frame += video ? 1 : 0;
        }
    }
    std::vector<uint8_t> head;
    std::vector<ClipItem> packets;
};

int32_t Feed(CPlayStream& stream, const std::vector<uint8_t>& bytes, size_t block = 4096)
{
    for (size_t done = 0; done < bytes.size(); done += block)
    {
        const int32_t result = stream.InputData(bytes.data() + done,
                                                static_cast<uint32_t>(std::min(block, bytes.size() - done)));
        if (result != CPlayStream::INPUT_TAKEN)
            return result;
    }
    return CPlayStream::INPUT_TAKEN;
}

using CStreamEvents = CEventLog<CPlayStream>;

// A fresh application folder with the shipped database, the super user signed in and the video and
// capture folders set, so that clips and snapshots land there.
class PlayStreamTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "vx-playstream-XXXXXX").string();
        ASSERT_NE(nullptr, ::mkdtemp(pattern.data()));
        m_strAppDir = pattern;
        fs::copy_file(FactoryDatabase("NetSys.db"), fs::path(m_strAppDir) / "NetSys.db");
        ReleaseDatabaseConnections();
        CSecretStore::Forget();
        ApplicationDirectory = m_strAppDir + "/";
        CPasswordHash::SetLimits(crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN);
        Users().Clear();
        Users().Init();
        ASSERT_NE(nullptr, Users().RegisterSuperUser("root", "pw"));
        Params().Init();
        m_strVideo = m_strAppDir + "/Video";
        m_strCapture = m_strAppDir + "/Capture";
        ASSERT_TRUE(Params().GetSystemParam()->SetVideoFile(m_strVideo));
        ASSERT_TRUE(Params().GetSystemParam()->SetCaptureFile(m_strCapture + "/"));
        RendoControl_SetSoundSink(RendoSoundSink::Counting);
        RendoControl_SetFileTimeScale(1.0);
    }

    void TearDown() override
    {
        RendoControl_SetFileTimeScale(1.0);
        Params().Release();
        Users().Clear();
        CPasswordHash::ResetLimits();
        ReleaseDatabaseConnections();
        CSecretStore::Forget();
        std::error_code ignored;
        fs::remove_all(m_strAppDir, ignored);
    }

    static CSystemParamMgr& Params() { return *CSingleton<CSystemParamMgr>::GetInstance(); }
    static CUserMgr& Users() { return *CSingleton<CUserMgr>::GetInstance(); }

    std::vector<fs::path> FilesIn(const std::string& folder, const std::string& extension) const
    {
        std::vector<fs::path> files;
        if (fs::exists(folder))
            for (const auto& entry : fs::recursive_directory_iterator(folder))
                if (entry.is_regular_file() && entry.path().extension() == extension)
                    files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        return files;
    }

    std::string m_strAppDir;
    std::string m_strVideo;
    std::string m_strCapture;
    STREAM_FILE_INFO m_owner{3, 7, "Lobby", "Door"};
};

TEST(HistoryRingTest, KeepsTheNewestBytesOldestFirst)
{
    struct Row
    {
        std::vector<uint32_t> blocks; // lengths; bytes count up from 0 over all blocks
        std::vector<uint8_t> expect;
    };
    const std::vector<Row> rows = {
        {{}, {}},
        {{3}, {0, 1, 2}},
        {{5, 3}, {0, 1, 2, 3, 4, 5, 6, 7}},
        {{6, 4}, {2, 3, 4, 5, 6, 7, 8, 9}},            // wraps
        {{7, 7, 7}, {13, 14, 15, 16, 17, 18, 19, 20}}, // wraps twice
        {{11}, {3, 4, 5, 6, 7, 8, 9, 10}},             // a block longer than the ring keeps its end
        {{2, 20, 1}, {15, 16, 17, 18, 19, 20, 21, 22}},
    };
    for (const Row& row : rows)
    {
        CHistoryRing ring(8);
        uint8_t next = 0;
        for (uint32_t length : row.blocks)
        {
            std::vector<uint8_t> block(length);
            for (auto& b : block)
                b = next++;
            ring.Append(block.data(), length);
        }
        uint32_t size = 0;
        const uint8_t* data = ring.OldestFirst(size);
        EXPECT_EQ(row.expect, std::vector<uint8_t>(data, data + size));
        // Reading does not change what is kept, and appending after reading goes on from there.
        ring.Append(&next, 1);
        data = ring.OldestFirst(size);
        std::vector<uint8_t> more = row.expect;
        more.push_back(next);
        if (more.size() > 8)
            more.erase(more.begin());
        EXPECT_EQ(more, std::vector<uint8_t>(data, data + size));
        ring.Clear();
        EXPECT_EQ(0u, ring.Size());
    }
}

TEST_F(PlayStreamTest, RefusalsAndLimits)
{
    const CSource source("A_sub.vxs");
    {
        RendoControl_FailGetPort(1);
        CPlayStream noPort;
        EXPECT_EQ(-1, noPort.GetPort());
        EXPECT_FALSE(noPort.Play(source.head.data(), 40, nullptr, false, false));
        EXPECT_EQ(MakeErrorCode64(3, 0, 25), noPort.GetErrorCode());
    }
    CPlayStream stream;
    uint8_t byte = 0;
    EXPECT_EQ(CPlayStream::INPUT_NOT_OPEN, stream.InputData(&byte, 1));
    EXPECT_EQ(0, stream.SetSpeed(1));
    const std::vector<std::pair<const char*, std::function<bool()>>> closed = {
        {"Pause", [&] { return stream.Pause(true); }},
        {"Fast", [&] { return stream.Fast(); }},
        {"OneByOne", [&] { return stream.OneByOne(); }},
        {"NormalSpeed", [&] { return stream.NormalSpeed(); }},
        {"SetDisplayBuf", [&] { return stream.SetDisplayBuf(3); }},
        {"RefreshPlay", [&] { return stream.RefreshPlay(); }},
        {"OpenSound", [&] { return stream.OpenSound(); }},
        {"SetVolume", [&] { return stream.SetVolume(5); }},
        {"StartClips", [&] { return stream.StartClips(m_owner, -1); }},
    };
    for (const auto& [name, call] : closed)
    {
        stream.SetErrorCode(0, 0, 0);
        EXPECT_FALSE(call()) << name;
        EXPECT_EQ(MakeErrorCode64(3, 0, 0), stream.GetErrorCode()) << name;
    }
    EXPECT_EQ(-1, stream.GetSpecialData());

    // Live: no clip.
    ASSERT_TRUE(stream.Play(source.head.data(), 40, nullptr, true, true));
    EXPECT_FALSE(stream.StartClips(m_owner, -1));
    EXPECT_EQ(MakeErrorCode64(3, 0, 0), stream.GetErrorCode());
    EXPECT_TRUE(FilesIn(m_strVideo, ".mp4").empty());

    // Speed limits, the steps of SetSpeed, zoom off.
    ASSERT_TRUE(stream.Play(source.head.data(), 40, nullptr, false, false));
    ASSERT_TRUE(stream.Slow());
    EXPECT_EQ(3, stream.SetSpeed(2));
    EXPECT_EQ(2, stream.GetSpeedLevel());
    EXPECT_TRUE(stream.Fast());
    EXPECT_FALSE(stream.Fast());
    EXPECT_EQ(MakeErrorCode64(3, 0, 0), stream.GetErrorCode());
    EXPECT_EQ(3, stream.GetSpeedLevel());
    EXPECT_EQ(0, stream.SetSpeed(4));
    EXPECT_EQ(-6, stream.SetSpeed(-3));
    EXPECT_FALSE(stream.Slow());
    EXPECT_EQ(-3, stream.GetSpeedLevel());
    EXPECT_TRUE(stream.NormalSpeed());
    EXPECT_EQ(0, stream.GetSpeedLevel());
    EXPECT_TRUE(stream.SetDisplayRegion(0.5f, 0.0f, 0.5f, 1.0f));

    // Snapshots: refused while paused; refused when nothing was shown yet.
    EXPECT_FALSE(stream.Snapshot(m_owner, ""));
    EXPECT_EQ(MakeErrorCode64(3, 0, 12), stream.GetErrorCode());
    std::vector<uint8_t> bytes;
    source.Append(bytes, 0, 0, 40);
    ASSERT_EQ(CPlayStream::INPUT_TAKEN, Feed(stream, bytes));
    EXPECT_TRUE(WaitFor([&] { return stream.GetSpecialData() != -1; }));
    ASSERT_TRUE(stream.Pause(true));
    EXPECT_FALSE(stream.Snapshot(m_owner, ""));
    EXPECT_EQ(MakeErrorCode64(3, 0, 12), stream.GetErrorCode());
    EXPECT_TRUE(FilesIn(m_strCapture, ".jpg").empty());
}

TEST_F(PlayStreamTest, SnapshotWritesTheShownFrameAndALateFrameFindsNoRequest)
{
    const CSource source("C_sub.vxs");
    CPlayStream stream;
    ASSERT_TRUE(stream.Play(source.head.data(), 40, nullptr, false, false));
    std::vector<uint8_t> bytes;
    source.Append(bytes, 0, 0, source.packets.size());
    ASSERT_EQ(CPlayStream::INPUT_TAKEN, Feed(stream, bytes));
    ASSERT_TRUE(WaitFor([&] { return stream.GetSpecialData() != -1; }));
    ASSERT_TRUE(stream.Snapshot(m_owner, ""));
    const SnapshotFileInfo shot = stream.GetLastSnapshot();
    EXPECT_EQ(3, shot.ChannelLSH);
    EXPECT_EQ(7, shot.StreamLSH);
    EXPECT_EQ(0, std::string(shot.FileName).rfind("Lobby_Door_2012030412000", 0)) << shot.FileName;
    EXPECT_EQ(fs::path(m_strCapture) / "20120304" / shot.FileName, fs::path(shot.FilePath));
    EXPECT_EQ(static_cast<int32_t>(fs::file_size(shot.FilePath)), shot.FileSize);
    const QImage image(QString::fromUtf8(shot.FilePath));
    const QColor c = image.pixelColor(vxs::PATCH_X + 16, vxs::PATCH_Y + 16);
    EXPECT_EQ(2, vxs::NearestVariant({static_cast<uint8_t>(c.red()), static_cast<uint8_t>(c.green()),
                                      static_cast<uint8_t>(c.blue())}));

    // The player stops showing frames behind the stream's back: the request times out, and the
    // frames that come later find no request.
    ASSERT_TRUE(Vidra_Pause(stream.GetPort(), 1));
    // What was on its way to the screen when the pause came is shown.
    EXPECT_TRUE(SettlesFor<uint64_t>(
        [&]
        {
            RendoPortCounters counters{};
            RendoControl_GetCounters(stream.GetPort(), &counters);
            return counters.presented;
        },
        std::chrono::milliseconds(50)));
    const std::string late = m_strAppDir + "/late.jpg";
    EXPECT_FALSE(stream.Snapshot(m_owner, late));
    EXPECT_EQ(MakeErrorCode64(3, 0, 12), stream.GetErrorCode());
    ASSERT_TRUE(Vidra_Pause(stream.GetPort(), 0));
    const auto shown = [&]
    {
        RendoPortCounters counters;
        RendoControl_GetCounters(stream.GetPort(), &counters);
        return counters.presented;
    };
    const uint64_t before = shown();
    EXPECT_TRUE(WaitFor([&] { return shown() > before + 2; }));
    EXPECT_FALSE(fs::exists(late));
}

TEST_F(PlayStreamTest, InputRefusedWhenFullAndNonBlocking)
{
    const CSource source("A_main.vxs");
    std::vector<uint8_t> loops;
    for (int n = 0; n < 3; ++n)
        source.Append(loops, n, 0, source.packets.size());
    {
        CPlayStream live;
        ASSERT_TRUE(live.Play(source.head.data(), 40, nullptr, true, true));
        ASSERT_TRUE(live.Pause(true));
        EXPECT_EQ(CPlayStream::INPUT_FULL, Feed(live, loops, 256 * 1024));
    }
    // A blocking stream waits for room until it is told not to.
    CPlayStream file;
    RendoControl_SetFileTimeScale(0.01);
    ASSERT_TRUE(file.Play(source.head.data(), 40, nullptr, false, false));
    auto waiting = std::async(std::launch::async, [&] { return Feed(file, loops, 256 * 1024); });
    EXPECT_EQ(std::future_status::timeout, waiting.wait_for(std::chrono::milliseconds(300)));
    file.SetNonBlocking();
    ASSERT_EQ(std::future_status::ready, waiting.wait_for(std::chrono::seconds(5)));
    EXPECT_EQ(CPlayStream::INPUT_FULL, waiting.get());
}

// The stream runs past its history window (partly in one block longer than the window); a clip
// asked for mid-way holds the stream from the oldest key frame still in the window, plays back
// with its own times and picture, and is named after them.
TEST_F(PlayStreamTest, ClipRoundTrip)
{
    RendoControl_SetFileTimeScale(50.0);
    const CSource source("A_main.vxs");
    std::vector<uint8_t> stream;
    std::vector<int> frames;
    std::vector<uint32_t> times;
    std::vector<uint8_t> types;
    std::vector<size_t> offsets;
    source.Append(stream, 0, 0, source.packets.size(), &frames, &times, &types, &offsets);
    source.Append(stream, 1, 0, source.packets.size(), &frames, &times, &types, &offsets);
    const size_t twoLoops = stream.size();
    ASSERT_GT(twoLoops, size_t(CPlayStream::HISTORY_BYTES));
    source.Append(stream, 2, 0, 150, &frames, &times, &types, &offsets);
    const size_t requested = stream.size();
    source.Append(stream, 2, 150, 260, &frames, &times, &types, &offsets);

    // Where the clip must start: the first key frame whose packet lies wholly in the last 2 MiB
    // fed before the request.
    size_t key = 0;
    while (offsets[key] < requested - CPlayStream::HISTORY_BYTES || types[key] != vxs::PACKET_KEY)
        ++key;
    size_t last = offsets.size() - 1;
    while (types[last] != vxs::PACKET_KEY && types[last] != vxs::PACKET_DELTA &&
           types[last] != vxs::PACKET_AUDIO)
        --last;

    CPlayStream play;
    CStreamEvents events(play);
    ASSERT_TRUE(play.Play(source.head.data(), 40, nullptr, false, false));
    ASSERT_EQ(CPlayStream::INPUT_TAKEN,
              play.InputData(stream.data(), static_cast<uint32_t>(twoLoops))); // one block, > 2 MiB
    ASSERT_EQ(CPlayStream::INPUT_TAKEN,
              Feed(play, std::vector<uint8_t>(stream.begin() + twoLoops, stream.begin() + requested)));
    ASSERT_TRUE(play.StartClips(m_owner, -1));
    EXPECT_TRUE(play.IsClipping());
    EXPECT_TRUE(play.StartClips(m_owner, -1)); // already clipping: no second file
    ASSERT_EQ(CPlayStream::INPUT_TAKEN,
              Feed(play, std::vector<uint8_t>(stream.begin() + requested, stream.end())));
    play.StopClips();
    EXPECT_FALSE(play.IsClipping());
    ASSERT_EQ((std::vector<int32_t>{CPlayStream::EVENT_CLIP_DONE}), events.Events());

    const auto clips = FilesIn(m_strVideo, ".mp4");
    ASSERT_EQ(1u, clips.size());
    const CLIPFILE_DATA record = play.GetLastClip();
    EXPECT_EQ(clips[0].string(), play.GetLastClipPath());
    EXPECT_EQ(clips[0].string(), std::string(record.FilePath));
    EXPECT_EQ(fs::path(m_strVideo) / "20120304", clips[0].parent_path());
    const int64_t first = vxs::UnpackLocalTime(times[key]);
    const int64_t end = vxs::UnpackLocalTime(times[last]);
    const std::string range = "Lobby_Door_" + FormatLocalTime(first, "%Y%m%d%H%M%S") + "_" +
                              FormatLocalTime(end, "%Y%m%d%H%M%S") + "_";
    EXPECT_EQ(0, std::string(record.FileName).rfind(range, 0)) << record.FileName;
    EXPECT_EQ(clips[0].filename().string(), std::string(record.FileName));
    EXPECT_EQ(clips[0].stem().string() + ".jpg", std::string(record.Picture));
    EXPECT_EQ(first, record.FileStartTime);
    EXPECT_EQ(end, record.FileStopTime);
    EXPECT_EQ(3, record.ChannelLSH);
    EXPECT_EQ(7, record.StreamLSH);
    EXPECT_EQ(1, record.FileType);

    // The file is the head and the stream from that key frame on, byte for byte.
    std::vector<uint8_t> expected = source.head;
    expected.insert(expected.end(), stream.begin() + static_cast<std::ptrdiff_t>(offsets[key]), stream.end());
    const std::vector<uint8_t> written = ReadBytes(clips[0].string());
    EXPECT_EQ(expected.size(), written.size());
    EXPECT_TRUE(expected == written);
    EXPECT_EQ(static_cast<int64_t>(written.size()), record.FileSize);

    const QImage thumb(QString::fromStdString((clips[0].parent_path() / record.Picture).string()));
    ASSERT_FALSE(thumb.isNull());
    const QColor c = thumb.pixelColor(vxs::PATCH_X + 16, vxs::PATCH_Y + 16);
    EXPECT_EQ(0, vxs::NearestVariant({static_cast<uint8_t>(c.red()), static_cast<uint8_t>(c.green()),
                                      static_cast<uint8_t>(c.blue())}));

    // Played back: its times, its first picture, its sound.
    CPlaybackLocal local;
    ASSERT_TRUE(local.PlayFile(clips[0].string(), nullptr));
    EXPECT_EQ(first, local.GetFileStartTime());
    EXPECT_EQ(end, local.GetFileEndTime());
    ASSERT_TRUE(local.Pause(true));
    ASSERT_TRUE(local.SetPlayPos(0));
    RendoPortCounters counters;
    EXPECT_TRUE(WaitFor(
        [&]
        {
            RendoControl_GetCounters(local.GetPort(), &counters);
            return counters.lastBarcode == frames[key];
        }))
        << "first barcode " << counters.lastBarcode << ", key frame " << frames[key];
    local.Stop();
    CPlaybackLocal listen;
    ASSERT_TRUE(listen.PlayFile(clips[0].string(), nullptr));
    EXPECT_TRUE(WaitFor([&] { return listen.GetPlayPos() == 100; }, 10000));
    RendoControl_GetCounters(listen.GetPort(), &counters);
    const int64_t seconds = end - first;
    EXPECT_GE(static_cast<int64_t>(counters.beeps), seconds - 1);
    EXPECT_LE(static_cast<int64_t>(counters.beeps), seconds + 1);
}

// A clip asked for before a whole key frame came begins at the next key frame; once it passes the
// split size it goes on in a new file that again starts with the head and a key frame; the files
// together hold the stream without a gap or an overlap.
TEST_F(PlayStreamTest, ClipWaitsForAKeyFrameAndSplitsIntoFilesThatEachStartAtOne)
{
    RendoControl_SetFileTimeScale(50.0);
    const CSource source("B_sub.vxs");
    std::vector<uint8_t> stream;
    std::vector<uint32_t> times;
    std::vector<uint8_t> types;
    std::vector<size_t> offsets;
    source.Append(stream, 0, 0, source.packets.size(), nullptr, &times, &types, &offsets);
    const size_t started = 1000; // inside the first key frame
    size_t key = 1;
    while (types[key] != vxs::PACKET_KEY)
        ++key;
    CPlayStream play(150 * 1024);
    CStreamEvents events(play);
    ASSERT_TRUE(play.Play(source.head.data(), 40, nullptr, false, false));
    ASSERT_EQ(CPlayStream::INPUT_TAKEN,
              Feed(play, std::vector<uint8_t>(stream.begin(), stream.begin() + started)));
    ASSERT_TRUE(play.StartClips(m_owner, vxs::UnpackLocalTime(times[0])));
    ASSERT_EQ(CPlayStream::INPUT_TAKEN,
              Feed(play, std::vector<uint8_t>(stream.begin() + started, stream.end())));
    ASSERT_GE(events.Events().size(), 2u);
    play.StopClips();

    const auto clips = FilesIn(m_strVideo, ".mp4");
    ASSERT_EQ(events.Events().size(), clips.size());
    EXPECT_EQ(std::vector<int32_t>(clips.size(), CPlayStream::EVENT_CLIP_DONE), events.Events());
    EXPECT_EQ(clips.size(), FilesIn(m_strVideo, ".jpg").size());
    std::vector<uint8_t> joined;
    for (const auto& clip : clips)
    {
        const std::vector<uint8_t> bytes = ReadBytes(clip.string());
        ASSERT_GT(bytes.size(), 40u + 24u);
        EXPECT_TRUE(std::equal(source.head.begin(), source.head.end(), bytes.begin())) << clip;
        EXPECT_EQ(vxs::PACKET_KEY, bytes[40 + 4]) << clip;
        EXPECT_LE(bytes.size(), 150u * 1024 + 64 * 1024) << clip; // split at the key frame after the size
        joined.insert(joined.end(), bytes.begin() + 40, bytes.end());
    }
    const std::vector<uint8_t> expected(stream.begin() + static_cast<std::ptrdiff_t>(offsets[key]),
                                        stream.end());
    EXPECT_EQ(expected.size(), joined.size());
    const auto mismatch = std::mismatch(joined.begin(), joined.end(), expected.begin(), expected.end());
    EXPECT_TRUE(mismatch.first == joined.end() && mismatch.second == expected.end())
        << "first difference at " << (mismatch.first - joined.begin()) << " of " << clips.size() << " files";
}

// Stopped before any key frame came: nothing playable, so no file and no event.
TEST_F(PlayStreamTest, ClipWithoutAKeyFrameLeavesNoFile)
{
    const CSource source("D_sub.vxs");
    std::vector<uint8_t> stream;
    std::vector<uint32_t> times;
    source.Append(stream, 0, 0, 3, nullptr, &times);
    CPlayStream play;
    CStreamEvents events(play);
    ASSERT_TRUE(play.Play(source.head.data(), 40, nullptr, false, false));
    ASSERT_EQ(CPlayStream::INPUT_TAKEN,
              Feed(play, std::vector<uint8_t>(stream.begin(), stream.begin() + 100)));
    ASSERT_TRUE(play.StartClips(m_owner, vxs::UnpackLocalTime(times[0])));
    play.StopClips();
    EXPECT_FALSE(play.IsClipping());
    EXPECT_TRUE(events.Events().empty());
    std::vector<fs::path> left;
    for (const auto& entry : fs::recursive_directory_iterator(m_strVideo))
        if (entry.is_regular_file())
            left.push_back(entry.path());
    EXPECT_TRUE(left.empty());
}

} // namespace
