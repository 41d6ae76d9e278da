// Remote stream source and stream players over the simulated world's recordings.

#include "Playback/CRemoteStream.h"
#include "Playback/CStreamPlayer.h"
#include "Public/CError.h"
#include "RemotePlaybackSupport.h"
#include "support/TimeLimitTestSupport.h"

#include <cstring>

using namespace Vexmira;

namespace
{

// Builds the expected 64-bit error value from module, source and code. The tests below pass module
// 3, with source 0 for the CODE_ constants of the player and source 1 for the QDR_ERR_ codes of
// the device library.
uint64_t Error(uint32_t module, int32_t source, uint32_t code)
{
    return MakeErrorCode64(module, source, code);
}

// A kind no source serves.
class CUnknownFile : public CPlaybackFile
{
public:
    CUnknownFile(int64_t start, int64_t end) : CPlaybackFile("x", 0, start, end) {}
    int32_t GetType() const override { return 7; }
    // An end of -1 keeps this file's own raw end time, while another value replaces it; the start
    // is taken as passed. The copy comes from a plain new and nothing here keeps it, so the caller
    // owns it.
    CPlaybackFile* Clone(int64_t start, int64_t end) const override
    {
        return new CUnknownFile(start, end == -1 ? GetRawEndTime() : end);
    }
};

using RemoteStreamTest = CRemotePlaybackFixture;

TEST_F(RemoteStreamTest, PositionAndSpeedWithNothingRunning)
{
    CRemoteStream stream;
    EXPECT_EQ(0, stream.GetStreamPos());
    // The refusal shows in the return value alone: the code part of the error is still 0
    // afterwards.
    EXPECT_FALSE(stream.SetDownloadSpeed(512));
    EXPECT_EQ(Error(3, 0, 0), stream.GetErrorCode());
    EXPECT_FALSE(stream.IsStarted());
}

TEST_F(RemoteStreamTest, DeviceFileIsDeliveredToTheCallbackAndEveryStartStopsTheLastStream)
{
    // The blocks are declared before the stream that holds their address, so they are destroyed
    // after it and the callback's target outlives the stream.
    Blocks blocks;
    CRemoteStream stream;
    stream.SetDataCallback(&Blocks::Callback, &blocks);
    const int32_t user = m_hDevice->GetUserID();
    ASSERT_TRUE(stream.StartByTime(DeviceFile(m_iYesterday10, m_iYesterday10 + 2), user, 1));
    EXPECT_TRUE(stream.IsStarted());
    EXPECT_FALSE(stream.IsNASMapped());
    // The position is polled because delivery runs on after StartByTime has returned. For this two
    // second file it must climb to 100 within the limit.
    EXPECT_TRUE(QTest::qWaitFor([&] { return stream.GetStreamPos() == 100; }, TimeLimit(5000)));
    {
        // The callback may still be adding blocks from another thread, so the counters are read
        // under their mutex. One header block is expected, with stream data besides.
        std::lock_guard<std::mutex> lock(blocks.mtx);
        EXPECT_EQ(1, blocks.heads);
        EXPECT_GT(blocks.data, 0);
    }
    EXPECT_TRUE(stream.SetDownloadSpeed(256));

    // Emptying the journal here makes the stop counted below belong to the next StartByTime and to
    // nothing earlier.
    QuadrelSim::ClearJournal();
    // A later start stops the running stream first, also when the new one fails.
    EXPECT_FALSE(stream.StartByTime(DeviceFile(m_iYesterday10, m_iYesterday10 + 2), user + 99, 1));
    // The handle user + 99 is not logged in, so the new start fails with the library's own error
    // (source 1). One stop call and no remaining playback stream show that the old stream was
    // given up before the new one was tried.
    EXPECT_EQ(1, QuadrelSim::CountCalls("QDR_StopPlayBack"));
    EXPECT_EQ(Error(3, 1, QDR_ERR_USER_NOT_EXIST), stream.GetErrorCode());
    EXPECT_FALSE(stream.IsStarted());
    EXPECT_EQ(0, QuadrelSim::PlaybackStreamCount());
}

// The failure value lies outside the 0 to 100 of normal progress. Code that takes a position of
// 100 or more as the end would mistake a failed query for a finished stream, so POS_FAILED has to
// be compared first.
TEST_F(RemoteStreamTest, FailingPositionQueryGives200)
{
    QuadrelSim::StallPlayback(1);
    CRemoteStream stream;
    Blocks blocks;
    stream.SetDataCallback(&Blocks::Callback, &blocks);
    ASSERT_TRUE(
        stream.StartByTime(DeviceFile(m_iYesterday10, m_iYesterday10 + 60), m_hDevice->GetUserID(), 1));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return stream.GetStreamPos() == CRemoteStream::POS_FAILED; }, TimeLimit(5000)));
    // Here the blocks are declared after the stream and are destroyed before it. Stopping by hand
    // ends the stream while the callback's target still exists.
    stream.Stop();
}

TEST_F(RemoteStreamTest, KindsNoSourceServes)
{
    CRemoteStream stream;
    // The made-up code 77 is a marker: if StartByTime reset the error or set its own for a smart
    // file, the comparison below would no longer find it.
    stream.SetErrorCode(3, 0, 77);
    EXPECT_FALSE(stream.StartByTime(std::make_shared<CDVRSmartFile>(m_iYesterday10, m_iYesterday10 + 5),
                                    m_hDevice->GetUserID(), 1));
    EXPECT_EQ(Error(3, 0, 77), stream.GetErrorCode()) << "a smart hit starts nothing and sets no error";
    // Type 7 passes through the same entry point. For this kind the test checks the refusal and
    // the stopped state but leaves the error code open.
    EXPECT_FALSE(stream.StartByTime(std::make_shared<CUnknownFile>(m_iYesterday10, m_iYesterday10 + 5),
                                    m_hDevice->GetUserID(), 1));
    EXPECT_FALSE(stream.IsStarted());
}

TEST_F(RemoteStreamTest, PcNvrConditionCarriesFullWidthAddressAndSerialWithoutTerminator)
{
    CRemoteStream stream;
    PCNVR_DEVICE_ADDRESS device;
    device.iPort = 8123;
    // 16 characters for the address and 48 for the serial number fill the fields completely,
    // leaving no room for a terminator. The serial number is 52 characters long here, so its last
    // four, "-cut", must be dropped.
    device.strAddress = std::string(16, '7');
    device.strSerialNo = std::string(48, 'S') + "-cut";
    QuadrelSim::ClearJournal();
    EXPECT_FALSE(stream.StartByTimePCNVR(NVRFile(m_iYesterday10, m_iYesterday10 + 5), m_hDevice->GetUserID(),
                                         2, device));
    // The call is refused as unsupported, but its arguments are still written to the journal, so
    // the condition can be checked there without a running stream.
    const auto journal = QuadrelSim::Journal();
    auto it = std::find_if(journal.begin(), journal.end(),
                           [](const auto& e) { return e.function == "QDR_PlayBackByTime_PCNVR"; });
    ASSERT_NE(journal.end(), it);
    // The comma after the expected text fixes the length on both sides: a 47 character serial
    // number would not match, nor would one that ran on past the 48th character.
    EXPECT_NE(std::string::npos, it->arguments.find("address=" + std::string(16, '7') + ","));
    EXPECT_NE(std::string::npos, it->arguments.find("serial=" + std::string(48, 'S') + ","));
    EXPECT_NE(std::string::npos, it->arguments.find("port=8123"));
    EXPECT_EQ(Error(3, 1, QDR_ERR_NOT_SUPPORTED), stream.GetErrorCode());
}

class StreamPlayerTest : public CRemotePlaybackFixture
{
protected:
    // Describes channel 1 of the fixture's device. A null window can be passed on purpose to get a
    // refused parameter. The object is handed over as a unique_ptr, so each SetParam call needs a
    // new one.
    std::unique_ptr<CStreamPlayerParam> Param(void* window) const
    {
        return std::make_unique<CStreamPlayerParam>(window, m_hDevice->GetUserID(), 1, -1, -1, "entrance",
                                                    "door");
    }
};

// Walks through the refusals in the order a caller could meet them: no parameter, a bad parameter,
// a bad time, no file for the time, and changes during playback. After most of them the error code
// is compared too, since the return value is false in each case.
TEST_F(StreamPlayerTest, RefusalsBeforeAndWhilePlaying)
{
    CPictureSurface surface;
    CStreamPlayer player(false);
    EXPECT_FALSE(player.StartPlayback(m_iYesterday10));
    EXPECT_EQ(Error(3, 0, CStreamPlayer::CODE_NO_PARAM), player.GetErrorCode());
    EXPECT_FALSE(player.SetParam(nullptr));
    EXPECT_EQ(Error(3, 0, CStreamPlayer::CODE_BAD_PARAM), player.GetErrorCode());
    EXPECT_FALSE(player.SetParam(Param(nullptr))) << "no window";
    CStreamPlayer recording(true);
    EXPECT_FALSE(recording.SetParam(Param(surface.Window()))) << "files recorded need the channel's row";
    ASSERT_TRUE(player.SetParam(Param(surface.Window())));
    ASSERT_TRUE(player.SetFiles({DeviceFile(m_iYesterday10, m_iYesterday10 + 30)}));
    // A negative time counts as a bad parameter, not as a time without a file. The next call
    // separates the two: the file ends at +30, so +31 is a valid time that misses it by one
    // second.
    EXPECT_FALSE(player.StartPlayback(-5));
    EXPECT_EQ(Error(3, 0, CStreamPlayer::CODE_BAD_PARAM), player.GetErrorCode());
    EXPECT_FALSE(player.StartPlayback(m_iYesterday10 + 31)) << "after the end of every file";
    EXPECT_EQ(Error(3, 0, CStreamPlayer::CODE_NO_FILE), player.GetErrorCode());
    EXPECT_FALSE(player.IsPlaying());

    ASSERT_TRUE(player.StartPlayback(m_iYesterday10 + 5));
    // While playing, both the file list and the parameter are locked and the error is
    // CODE_PLAYING. A caller has to stop playback before it changes either.
    EXPECT_FALSE(player.SetFiles({}));
    EXPECT_EQ(Error(3, 0, CStreamPlayer::CODE_PLAYING), player.GetErrorCode());
    EXPECT_FALSE(player.SetParam(Param(surface.Window())));
    EXPECT_EQ(Error(3, 0, CStreamPlayer::CODE_PLAYING), player.GetErrorCode());
    player.StopPlayback();
    EXPECT_FALSE(player.IsPlaying());
}

TEST_F(StreamPlayerTest, PlaysTheListFromTheTimeAcrossFilesToTheEnd)
{
    CPictureSurface surface;
    CStreamPlayer player(false);
    CTaggedLog<CStreamPlayer> log(player);
    ASSERT_TRUE(player.SetParam(Param(surface.Window())));
    // The files cover +0 to +3 and +4 to +6. Starting at +1 enters the first one in the middle,
    // and the player must step to the second by itself.
    ASSERT_TRUE(player.SetFiles({DeviceFile(m_iYesterday10, m_iYesterday10 + 3),
                                 DeviceFile(m_iYesterday10 + 4, m_iYesterday10 + 6)}));
    ASSERT_TRUE(player.StartPlayback(m_iYesterday10 + 1));
    EXPECT_TRUE(player.IsPlaying());
    // The time moves on between two polls, so the test waits for at least the start time and not
    // for an exact value.
    EXPECT_TRUE(QTest::qWaitFor([&] { return player.GetPlayTime() >= m_iYesterday10 + 1; }, TimeLimit(5000)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return log.Has(CStreamPlayer::EVENT_ALL_PLAYED); }, TimeLimit(15000)));
    EXPECT_FALSE(player.IsPlaying());
    // Once playback is over there is no position, and GetPlayTime reports that as -1.
    EXPECT_EQ(-1, player.GetPlayTime());
    const std::vector<int32_t> events = log.Events();
    // Started, continued and all played make three events at the least. The size is asserted first
    // because front() and back() must not be called on an empty list.
    ASSERT_GE(events.size(), 3u);
    EXPECT_EQ(CStreamPlayer::EVENT_STARTED, events.front());
    EXPECT_NE(events.end(), std::find(events.begin(), events.end(), CStreamPlayer::EVENT_CONTINUED))
        << "the second file began";
    EXPECT_EQ(CStreamPlayer::EVENT_ALL_PLAYED, events.back());
    EXPECT_GT(surface.Count(), 0u);
}

TEST_F(StreamPlayerTest, SettingATimeAfterTheLastFileStopsThePlainPlayerOnAnException)
{
    CPictureSurface surface;
    CStreamPlayer player(false);
    CTaggedLog<CStreamPlayer> log(player);
    ASSERT_TRUE(player.SetParam(Param(surface.Window())));
    ASSERT_TRUE(player.SetFiles({DeviceFile(m_iYesterday10, m_iYesterday10 + 30)}));
    ASSERT_TRUE(player.StartPlayback(m_iYesterday10));
    // The file ends at +30, so +100 has nothing to play. The failed jump does not return to the
    // old position: playback ends, with EVENT_EXCEPTION as the last event. The mixed player ends
    // the same situation with EVENT_STOPPED.
    EXPECT_FALSE(player.SetPlaybackTime(m_iYesterday10 + 100));
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(CStreamPlayer::EVENT_EXCEPTION, log.Events().back());
}

// Adds a second recorder with its own login to the device of the base fixture. The device file
// covers 10:00 to 11:00 and the NVR file 10:30 to 12:00, so both have 10:30 to 11:00, earlier
// times are on the device alone and later ones on the NVR alone.
class MixedPlayerTest : public StreamPlayerTest
{
protected:
    void SetUp() override
    {
        StreamPlayerTest::SetUp();
        // The NVR: another recorder whose channel 2 shows the second variant.
        QuadrelSim::DeviceSetup setup = EncoderSetup("192.0.2.20");
        // The recorder has to be in the simulated world before the login below can reach it at its
        // address.
        AddWorld(setup);
        QDR_DEVICEINFO_V30 info{};
        m_iNVRUser = QDR_Login_V30("192.0.2.20", PORT, "admin", "12345", &info);
        ASSERT_GE(m_iNVRUser, 0);
        m_deviceFiles = {DeviceFile(At(10, 0, 0), At(11, 0, 0))};
        m_nvrFiles = {NVRFile(At(10, 30, 0), At(12, 0, 0))};
    }

    // Turns a clock time into seconds relative to 10:00, and hours before 10 give a negative
    // offset. At(9, 59, 58) is -3600 + 3540 + 58, two seconds before m_iYesterday10.
    int64_t At(int h, int m, int s) const { return m_iYesterday10 + (h - 10) * 3600 + m * 60 + s; }

    // Joins both sources in one parameter: channel 1 under the device's login and channel 2 under
    // the NVR's. It is returned as the base type that SetParam takes.
    std::unique_ptr<CStreamPlayerParam> MixParam(void* window) const
    {
        return std::make_unique<CMixStreamPlayerParam>(window, m_hDevice->GetUserID(), 1, -1, -1, "entrance",
                                                       "door", m_iNVRUser, 2, false);
    }

    int32_t m_iNVRUser = -1;
    PlaybackFileList m_deviceFiles;
    PlaybackFileList m_nvrFiles;
};

TEST_F(MixedPlayerTest, DeviceFirstWithoutPreferenceThenTheNVRPastTheDeviceFilesEnd)
{
    SetPriority(0);
    CPictureSurface surface;
    CMixStreamPlayerEx player(false);
    CTaggedLog<CStreamPlayer> log(player);
    ASSERT_TRUE(player.SetParam(MixParam(surface.Window())));
    ASSERT_TRUE(player.SetFiles(m_deviceFiles, m_nvrFiles));
    QuadrelSim::ClearJournal();
    ASSERT_TRUE(player.StartPlayback(At(10, 45, 0)));
    EXPECT_FALSE(player.IsPlayingNVR()) << "both cover 10:45; without the preference the device plays";
    EXPECT_NE(std::string::npos, LastCallArgs("QDR_PlayBackByTime").find("channel=1"));
    // Near the device file's end, still from the device.
    ASSERT_TRUE(player.SetPlaybackTime(At(10, 59, 57)));
    EXPECT_FALSE(player.IsPlayingNVR());
    // Frames of 10:45 may already be on the surface: wait for a picture and the time of the new position.
    EXPECT_TRUE(QTest::qWaitFor([&] { return surface.Count() > 0 && player.GetPlayTime() >= At(10, 59, 56); },
                                TimeLimit(5000)));
    ASSERT_GT(surface.Count(), 0u);
    EXPECT_EQ(0, surface.Variants().back()) << "the device's camera";
    // The picture and the time must still belong to the device file, which ends at 11:00:00.
    EXPECT_LE(player.GetPlayTime(), At(11, 0, 0));

    // Past the device file's end the next position 11:00:01 lies only in the NVR file.
    EXPECT_TRUE(QTest::qWaitFor([&] { return player.IsPlayingNVR(); }, TimeLimit(15000)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return player.GetPlayTime() >= At(11, 0, 1); }, TimeLimit(5000)));
    EXPECT_NE(std::string::npos, LastCallArgs("QDR_PlayBackByTime").find("channel=2"));
    // The current file is a cut of the listed one: its raw start is 11:00:01, the position where
    // the NVR took over, although the file in the list begins at 10:30.
    const PlaybackFilePtr current = player.GetCurrentFile();
    ASSERT_NE(nullptr, current);
    EXPECT_EQ(CPlaybackFile::TYPE_NVR_CONTINUOUS, current->GetType());
    EXPECT_EQ(At(11, 0, 1), current->GetRawStartTime());
    EXPECT_TRUE(QTest::qWaitFor([&] { return surface.Variants().back() == 1; }, TimeLimit(5000)))
        << "the NVR's picture is shown";
    // Its first picture is the frame of 11:00:01: the clip loops every 10 s at 25 frames a second.
    const std::vector<int> variants = surface.Variants();
    const std::vector<int> barcodes = surface.Barcodes();
    const auto nvrFirst = std::find(variants.begin(), variants.end(), 1);
    ASSERT_NE(variants.end(), nvrFirst);
    // 11:00:00 falls on the start of a 10 second loop, so 11:00:01 is one second in: 1 x 25 =
    // frame 25. The index of the first picture with variant 1 picks its entry in the barcode list.
    // A start from the file's own beginning or from 11:00:00 would give frame 0.
    EXPECT_EQ(25, barcodes[static_cast<size_t>(nvrFirst - variants.begin())]);
    EXPECT_TRUE(log.Has(CStreamPlayer::EVENT_CONTINUED));
    player.StopPlayback();
}

TEST_F(MixedPlayerTest, PreferNVRTakesTheNVRWhereBothCoverTheTime)
{
    SetPriority(1);
    CPictureSurface surface;
    CMixStreamPlayerEx player(false);
    ASSERT_TRUE(player.SetParam(MixParam(surface.Window())));
    ASSERT_TRUE(player.SetFiles(m_deviceFiles, m_nvrFiles));
    ASSERT_TRUE(player.StartPlayback(At(10, 45, 0)));
    EXPECT_TRUE(player.IsPlayingNVR());
    // The NVR file is cut to the requested time here as well: it starts at 10:45, not at its
    // listed 10:30.
    EXPECT_EQ(At(10, 45, 0), player.GetCurrentFile()->GetRawStartTime());
    EXPECT_TRUE(QTest::qWaitFor([&] { return surface.Count() > 0; }, TimeLimit(5000)));
    EXPECT_EQ(1, surface.Variants().back());
    player.StopPlayback();

    // The same player starts again after a stop with its parameter and files still in place. The
    // changed priority takes effect at this start, without another SetParam or SetFiles.
    SetPriority(0);
    ASSERT_TRUE(player.StartPlayback(At(10, 45, 0)));
    EXPECT_FALSE(player.IsPlayingNVR());
    player.StopPlayback();
}

TEST_F(MixedPlayerTest, GapsAndTimesPastEveryFile)
{
    SetPriority(0);
    CPictureSurface surface;
    CMixStreamPlayerEx player(false);
    CTaggedLog<CStreamPlayer> log(player);
    ASSERT_TRUE(player.SetParam(MixParam(surface.Window())));
    // Device files end at 10:00, the NVR's start at 10:20: from 10:00:01 the NVR plays from its start.
    ASSERT_TRUE(
        player.SetFiles({DeviceFile(At(9, 59, 58), At(10, 0, 0))}, {NVRFile(At(10, 20, 0), At(10, 30, 0))}));
    ASSERT_TRUE(player.StartPlayback(At(9, 59, 58)));
    EXPECT_FALSE(player.IsPlayingNVR());
    // The switch's own event may come a moment after the switch: wait for it too.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return player.IsPlayingNVR() && log.Has(CStreamPlayer::EVENT_CONTINUED); }, TimeLimit(15000)));
    // Nothing was recorded from 10:00:01 to 10:20:00. The player skips the gap, so the file starts
    // at its own 10:20:00 and not at the time that was looked for.
    EXPECT_EQ(At(10, 20, 0), player.GetCurrentFile()->GetRawStartTime());

    // A time after every file: the mixed player stops without an exception.
    log.Clear();
    EXPECT_FALSE(player.SetPlaybackTime(At(13, 0, 0)));
    EXPECT_FALSE(player.IsPlaying());
    const std::vector<int32_t> events = log.Events();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(CStreamPlayer::EVENT_STOPPED, events.back());
    EXPECT_EQ(events.end(), std::find(events.begin(), events.end(), CStreamPlayer::EVENT_EXCEPTION));
    // Starting at the same time reports CODE_NO_FILE, so a caller can tell that the time was the
    // trouble.
    EXPECT_FALSE(player.StartPlayback(At(13, 0, 0)));
    EXPECT_EQ(Error(3, 0, CStreamPlayer::CODE_NO_FILE), player.GetErrorCode());
}

TEST_F(MixedPlayerTest, NoNVRLoginGivesError49ForAnNVRFile)
{
    CPictureSurface surface;
    CMixStreamPlayerEx player(false);
    // An NVR user of -1 stands for no login. The NVR file does cover 10:45, so the file is found
    // and the start fails on the missing login with CODE_NVR_OFFLINE, not with CODE_NO_FILE.
    ASSERT_TRUE(player.SetParam(std::make_unique<CMixStreamPlayerParam>(
        surface.Window(), m_hDevice->GetUserID(), 1, -1, -1, "g", "c", -1, 2, false)));
    ASSERT_TRUE(player.SetFiles({}, m_nvrFiles));
    EXPECT_FALSE(player.StartPlayback(At(10, 45, 0)));
    EXPECT_EQ(Error(3, 0, CStreamPlayer::CODE_NVR_OFFLINE), player.GetErrorCode());
    EXPECT_FALSE(player.IsPlaying());
}

} // namespace
