// Channel pictures captured from the simulated devices into ChannelPicture/.

#include "InfoMgr/DeviceMgr/ChannelPicture.h"
#include "DeviceTestFixture.h"
#include "support/FileSafetyTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace Vexmira;

namespace
{

// Picture sizes of the capture calls in the journal, in call order.
std::vector<int> CapturedSizes()
{
    // An entry without a size is kept as -1, so it shows up in the comparison instead of vanishing
    // from the order.
    std::vector<int> vecSizes;
    for (const QuadrelSim::JournalEntry& entry : QuadrelSim::Journal())
    {
        if (entry.function != "QDR_CaptureJPEGPicture")
            continue;
        const size_t uAt = entry.arguments.find("size=");
        // "size=" has five characters, so the number starts at uAt + 5, and stoi stops at the
        // first character after it: "size=2" gives 2.
        vecSizes.push_back(uAt == std::string::npos ? -1 : std::stoi(entry.arguments.substr(uAt + 5)));
    }
    return vecSizes;
}

// A JPEG begins with the bytes FF D8. A missing file or one shorter than two bytes leaves the
// stream failed and gives false.
bool IsJpegFile(const std::string& strPath)
{
    std::ifstream file(strPath, std::ios::binary);
    // Unsigned, because a signed char holding FF would compare as -1 and never equal 0xFF.
    unsigned char byHead[2] = {};
    file.read(reinterpret_cast<char*>(byHead), 2);
    return file && byHead[0] == 0xFF && byHead[1] == 0xD8;
}

} // namespace

class ChannelPictureTest : public CRootDeviceFixture
{
};

TEST_F(ChannelPictureTest, CapturesAChannelPictureIntoTheDeviceFolder)
{
    AddWorld(EncoderSetup("192.0.2.10"));
    CHandle<CDevice> hDevice = AddByAddress("pictures", "192.0.2.10");
    ASSERT_TRUE(hDevice->Login());
    const CHandle<CChannel> hChannel = hDevice->GetChannelByNo(2);
    const int32_t iDevice = hDevice->GetInfo()->LSH;
    const int32_t iChannel = hChannel->GetInfo()->LSH;
    const std::string strFolder = m_strAppDir + "/ChannelPicture/" + std::to_string(iDevice);
    // The name joins device LSH, channel number and channel LSH: device 3 and channel LSH 9 would
    // give 3/3_2_9.jpg.
    const std::string strExpected =
        strFolder + "/" + std::to_string(iDevice) + "_2_" + std::to_string(iChannel) + ".jpg";

    // Nothing is stored yet, so even without a refresh this call has to capture.
    EXPECT_EQ(strExpected, GetChannelPicture(hChannel, false));
    EXPECT_TRUE(IsJpegFile(strExpected));
    EXPECT_STREQ(strExpected.c_str(), ChannelRows(iDevice)[1].PicturePath);

    // A stored picture that still exists is used as it is, unless a refresh is asked.
    QuadrelSim::ClearJournal();
    // The path is the same whether or not a capture happens; only the journal tells the two apart.
    EXPECT_EQ(strExpected, GetChannelPicture(hChannel, false));
    EXPECT_EQ(0, QuadrelSim::CountCalls("QDR_CaptureJPEGPicture"));
    EXPECT_EQ(strExpected, GetChannelPicture(hChannel, true));
    EXPECT_EQ(1, QuadrelSim::CountCalls("QDR_CaptureJPEGPicture"));

    // The device's whole folder goes, not only the picture in it.
    DeleteChannelPicture(iDevice);
    EXPECT_FALSE(std::filesystem::exists(strFolder));
}

TEST_F(ChannelPictureTest, ChannelPicturesAreTheUsersAloneWhateverTheUmask)
{
    // With nothing masked, the modes checked below must come from the code that creates the
    // folders and the file.
    const VxTest::CUmask noMask(0);
    AddWorld(EncoderSetup("192.0.2.10"));
    CHandle<CDevice> hDevice = AddByAddress("pictures", "192.0.2.10");
    ASSERT_TRUE(hDevice->Login());
    const std::string strFolder = m_strAppDir + "/ChannelPicture";
    // A folder an earlier version left readable by everyone is narrowed too.
    std::filesystem::create_directory(strFolder);
    // Set explicitly, so that the folder starts wider than the 0700 expected afterwards.
    std::filesystem::permissions(strFolder, std::filesystem::perms(0755));

    const std::string strPicture = GetChannelPicture(hDevice->GetChannelByNo(1), true);
    ASSERT_FALSE(strPicture.empty());
    EXPECT_EQ(0700, VxTest::Mode(strFolder));
    EXPECT_EQ(0700, VxTest::Mode(strFolder + "/" + std::to_string(hDevice->GetInfo()->LSH)));
    EXPECT_EQ(0600, VxTest::Mode(strPicture));
}

TEST_F(ChannelPictureTest, ChannelsWithoutACaptureGetTheirFixedAnswer)
{
    AddWorld(EncoderSetup("192.0.2.10"));
    CHandle<CDevice> hDevice = AddByAddress("pictures", "192.0.2.10");
    ASSERT_TRUE(hDevice->Login());
    std::vector<CHandle<CChannel>> vecChannels;
    hDevice->GetChannels(vecChannels);
    // The zero channel is the last in the list; the assertion below guards that order.
    const CHandle<CChannel> hZero = vecChannels.back();
    ASSERT_EQ(CChannel::TYPE_ZERO, hZero->GetInfo()->ChannelType);
    const CHandle<CChannel> hAnalog = vecChannels[2];
    // The path names a file that was never written, and the logout below rules out capturing a
    // replacement.
    hAnalog->SetPicturePath(m_strAppDir + "/ChannelPicture/gone.jpg");
    hDevice->Logout();

    const std::string strExample = m_strAppDir + "/ChannelPicture/example_pic.png";
    // The zero channel gets the example picture even with the device logged out, and the path is
    // stored like a captured one.
    EXPECT_EQ(strExample, GetChannelPicture(hZero, false));
    EXPECT_STREQ(strExample.c_str(), hZero->GetInfo()->PicturePath);

    // Offline, and the stored file is missing: no picture, and none stored.
    EXPECT_EQ("", GetChannelPicture(hAnalog, false));
    EXPECT_STREQ("", ChannelRows(hDevice->GetInfo()->LSH)[2].PicturePath);
    // The journal is not cleared in this test, so this covers every request made above.
    EXPECT_EQ(0, QuadrelSim::CountCalls("QDR_CaptureJPEGPicture"));

    // An empty handle gives an empty path, even when a refresh is asked.
    EXPECT_EQ("", GetChannelPicture(CHandle<CChannel>(), true));
}

TEST_F(ChannelPictureTest, CaptureFallsBackToSizesTheDeviceSupports)
{
    // sizes are those the simulated device accepts, ability says whether it reports them,
    // resolution is that of its main stream, and tried is the expected order of attempts.
    struct Case
    {
        const char* name;
        std::vector<int> sizes;
        bool ability;
        int resolution;
        bool captured;
        std::vector<int> tried;
    };
    // Size 0 goes first in each case. With {2, 4} accepted and reported, 0 fails and 2 follows.
    // Without the ability, resolution 19 leads to size 5, while 22 leads to none. Resolution 1
    // leads back to the size that has just failed, which is not tried again.
    const std::vector<Case> cases = {
        {"default size taken", {0, 2}, true, 19, true, {0}},
        {"size from the ability", {2, 4}, true, 19, true, {0, 2}},
        {"size from the main-stream resolution", {5}, false, 19, true, {0, 5}},
        {"resolution without a picture size", {5}, false, 22, false, {0}},
        {"resolution mapping to the size that failed", {3}, false, 1, false, {0}},
    };
    int iCase = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each case adds another device, so the last part of the address runs from 20 to 24.
        QuadrelSim::DeviceSetup setup = EncoderSetup("192.0.2." + std::to_string(20 + iCase));
        setup.pictureSizes = c.sizes;
        setup.pictureAbility = c.ability;
        setup.mainResolution = c.resolution;
        AddWorld(setup);
        CHandle<CDevice> hDevice = AddByAddress("case " + std::to_string(iCase), setup.address);
        ++iCase;
        ASSERT_TRUE(hDevice->Login());
        const CHandle<CChannel> hChannel = hDevice->GetChannelByNo(1);
        // iCase has already moved on, so the files are pic1 to pic5; a file of an earlier case
        // cannot satisfy the existence check.
        const std::string strPath = m_strAppDir + "/pic" + std::to_string(iCase) + ".jpg";
        // Cleared after the login, so that only the capture's own calls are counted.
        QuadrelSim::ClearJournal();

        int32_t iError = 0;
        EXPECT_EQ(c.captured, CaptureChannelPicture(iError, hDevice->GetUserID(), 1, hChannel->GetInfo()->LSH,
                                                    QDR_JPEGPARA{0, 0}, strPath));
        EXPECT_EQ(c.tried, CapturedSizes());
        EXPECT_EQ(c.captured, std::filesystem::exists(strPath));
        if (!c.captured)
        {
            // The error of the refused size is what the caller gets when no other size is left to
            // try.
            EXPECT_EQ(static_cast<int32_t>(QDR_ERR_NOT_SUPPORTED), iError);
        }
        hDevice->Logout();
    }
}

TEST_F(ChannelPictureTest, RemembersTheSizeThatWorkedPerChannel)
{
    QuadrelSim::DeviceSetup setup = EncoderSetup("192.0.2.10");
    // The default size 0 is refused, so the first capture has to find size 2 through the ability.
    setup.pictureSizes = {2};
    AddWorld(setup);
    CHandle<CDevice> hDevice = AddByAddress("picky", "192.0.2.10");
    ASSERT_TRUE(hDevice->Login());
    const CHandle<CChannel> hChannel = hDevice->GetChannelByNo(3);

    ASSERT_FALSE(GetChannelPicture(hChannel, true).empty());
    EXPECT_EQ((std::vector<int>{0, 2}), CapturedSizes());
    EXPECT_EQ(1, QuadrelSim::CountCalls("QDR_GetDeviceAbility"));

    // The next capture tries the remembered size right after the default, without asking again.
    QuadrelSim::ClearJournal();
    ASSERT_FALSE(GetChannelPicture(hChannel, true).empty());
    // Both captures try 0 and then 2; the missing ability query is what shows that the size was
    // remembered.
    EXPECT_EQ((std::vector<int>{0, 2}), CapturedSizes());
    EXPECT_EQ(0, QuadrelSim::CountCalls("QDR_GetDeviceAbility"));
}
