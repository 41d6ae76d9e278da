// Recordings on a device's network disk: read through the NAS file library once the share is mapped
// to a drive, from the device when no drive is free.

#include "Playback/CNetworkDriveMapper.h"
#include "Playback/CRemoteStream.h"
#include "RemotePlaybackSupport.h"
#include "support/TimeLimitTestSupport.h"

#include <basal/Basal.h>
#include <mirsk/Mirsk.h>

using namespace Vexmira;

namespace
{

constexpr const char* NAS_HOST = "192.0.2.53";
constexpr const char* NAS_SHARE = "nas_rec/datadir5";

// The device keeps channel 1 from yesterday 10:00 on its fourth network disk (disk 09, value 01).
class NasPlaybackTest : public CRemotePlaybackFixture
{
protected:
    void SetUp() override
    {
        CRemotePlaybackFixture::SetUp();
        QuadrelSim::DeviceSetup setup;
        ASSERT_TRUE(QuadrelSim::GetDevice(m_iWorldDevice, &setup));
        setup.netDisks = {{"192.0.2.50", "/a", QuadrelSim::NetDiskType::Nas},
                          {"192.0.2.51", "/b", QuadrelSim::NetDiskType::Nas},
                          {"192.0.2.52", "/c", QuadrelSim::NetDiskType::Nas},
                          {NAS_HOST, "/nas/rec", QuadrelSim::NetDiskType::Nas}};
        ASSERT_TRUE(QuadrelSim::RemoveDevice(m_iWorldDevice));
        setup.serial.clear();
        m_iWorldDevice = AddWorld(setup);
        ASSERT_TRUE(QuadrelSim::SetRecordSchedule(m_iWorldDevice, QuadrelSim::RecordSchedule::None));
        QuadrelSim::RecordingSetup onNas;
        onNas.channel = 1;
        onNas.start = m_iYesterday10;
        onNas.end = m_iYesterday10 + 60;
        onNas.nasDisk = 9;
        onNas.nasValue = 1;
        onNas.dataDir = 5;
        ASSERT_TRUE(QuadrelSim::AddRecording(m_iWorldDevice, onNas));
        QuadrelSim::RecordingSetup onDevice;
        onDevice.channel = 1;
        onDevice.start = m_iYesterday10;
        onDevice.end = m_iYesterday10 + 60;
        ASSERT_TRUE(QuadrelSim::AddRecording(m_iWorldDevice, onDevice));
        m_hDevice->Logout();
        ASSERT_TRUE(m_hDevice->Login());
    }
    void TearDown() override
    {
        CNetworkDriveMapper::CancelAll();
        CRemotePlaybackFixture::TearDown();
    }

    PlaybackFilePtr NasFile() const
    {
        return std::make_shared<CNASContinuousFile>("ch0109010520261213", 65536u * 60,
                                                    std::string(NAS_HOST) + "/" + NAS_SHARE,
                                                    m_iYesterday10 + 2, m_iYesterday10 + 5, 0, false);
    }
};

TEST_F(NasPlaybackTest, NasFileIsReadThroughTheFirstFreeDrive)
{
    Blocks blocks;
    CRemoteStream stream;
    stream.SetDataCallback(&Blocks::Callback, &blocks);
    QuadrelSim::ClearJournal();
    ASSERT_TRUE(stream.StartByTime(NasFile(), m_hDevice->GetUserID(), 1)) << stream.GetErrorCode();
    EXPECT_TRUE(stream.IsNASMapped());
    std::string host;
    std::string share;
    ASSERT_TRUE(Basal::MappedShare("Z:", &host, &share));
    EXPECT_EQ(NAS_HOST, host);
    EXPECT_EQ(NAS_SHARE, share);
    EXPECT_NE(std::string::npos, LastCallArgs("MIRSK_GetStreamByTimeEx").find("path=Z:"));
    EXPECT_EQ(0, QuadrelSim::CountCalls("QDR_PlayBackByTime"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return stream.GetStreamPos() == 100; }, TimeLimit(5000)));
    EXPECT_GT(blocks.Data(), 0);
    stream.Stop();
    EXPECT_EQ(0, CNetworkDriveMapper::UseCount(std::string(NAS_HOST) + "/" + NAS_SHARE));
}

TEST_F(NasPlaybackTest, WithEveryDriveTakenTheDeviceServesTheFile)
{
    for (char letter = 'D'; letter <= 'Z'; ++letter)
    {
        const std::string drive = std::string(1, letter) + ":";
        ASSERT_EQ(0, MapNetworkDriveToLocal(0, NAS_HOST, NAS_SHARE, drive.c_str(), "", "")) << drive;
    }
    Blocks blocks;
    CRemoteStream stream;
    stream.SetDataCallback(&Blocks::Callback, &blocks);
    QuadrelSim::ClearJournal();
    ASSERT_TRUE(stream.StartByTime(NasFile(), m_hDevice->GetUserID(), 1)) << stream.GetErrorCode();
    EXPECT_FALSE(stream.IsNASMapped());
    EXPECT_EQ(0, QuadrelSim::CountCalls("MIRSK_GetStreamByTimeEx"));
    EXPECT_EQ(1, QuadrelSim::CountCalls("QDR_PlayBackByTime"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return stream.GetStreamPos() == 100; }, TimeLimit(5000)));
    stream.Stop();
    for (char letter = 'D'; letter <= 'Z'; ++letter)
        MapCancelLocalTarget((std::string(1, letter) + ":").c_str(), 1);
}

TEST_F(NasPlaybackTest, FileLibraryRefusals)
{
    MIRSK_DATA_CALLBACK callback = &Blocks::Callback;
    const MIRSK_TIME start{2026, 12, 13, 10, 0, 0};
    const MIRSK_TIME end{2026, 12, 13, 10, 0, 5};
    MIRSK_TIME bad = start;
    bad.month = 0;
    MIRSK_PATH z{"Z:", {0, 0, 0}};
    MIRSK_PATH notADrive{"nas_rec", {0, 0, 0}};
    MIRSK_PATH nullPath{nullptr, {0, 0, 0}};
    struct Case
    {
        const char* what;
        const MIRSK_PATH* path;
        const MIRSK_TIME* from;
        const MIRSK_TIME* to;
        int32_t channel;
        uint32_t error;
    } cases[] = {
        {"null path record", nullptr, &start, &end, 1, MIRSK_ERR_PARAMETER},
        {"null path", &nullPath, &start, &end, 1, MIRSK_ERR_PARAMETER},
        {"impossible time", &z, &bad, &end, 1, MIRSK_ERR_PARAMETER},
        {"end before start", &z, &end, &start, 1, MIRSK_ERR_PARAMETER},
        {"channel 0", &z, &start, &end, 0, MIRSK_ERR_PARAMETER},
        {"not a drive", &notADrive, &start, &end, 1, MIRSK_ERR_DIR},
        {"drive not mapped", &z, &start, &end, 1, MIRSK_ERR_DIR},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(-1, MIRSK_GetStreamByTimeEx(c.path, c.from, c.to, c.channel, 16, callback, nullptr))
            << c.what;
        EXPECT_EQ(c.error, MIRSK_GetLastError()) << c.what;
    }
    ASSERT_EQ(0, MapNetworkDriveToLocal(0, NAS_HOST, NAS_SHARE, "Y:", "", ""));
    MIRSK_PATH y{"Y:/", {0, 0, 0}};
    EXPECT_EQ(-1, MIRSK_GetStreamByTimeEx(&y, &start, &end, 2, 16, callback, nullptr))
        << "nothing of channel 2";
    EXPECT_EQ(static_cast<uint32_t>(MIRSK_ERR_NO_FILE), MIRSK_GetLastError());
    EXPECT_EQ(200, MIRSK_GetPos(12345));
    EXPECT_EQ(0, MIRSK_Stop(12345));
    MapCancelLocalTarget("Y:", 1);
}

} // namespace
