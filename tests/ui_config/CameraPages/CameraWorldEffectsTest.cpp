// The simulated camera follows what is written to it: its captured pictures take the channel's
// brightness and saturation, and the files it records after a compression write are sized by the
// written bitrate.
#include "CameraWorldFixture.h"

namespace
{

class CameraWorldEffectsTest : public CCameraWorldFixture
{
};

TEST_F(CameraWorldEffectsTest, CapturesFollowTheChannelsPictureLevels)
{
    ASSERT_TRUE(QDR_SetVideoEffect(m_iUserID, 1, 3, 6, 6, 6));
    const QImage dark = Capture("dark.jpg");
    ASSERT_TRUE(QDR_SetVideoEffect(m_iUserID, 1, 8, 6, 6, 6));
    const QImage bright = Capture("bright.jpg");
    EXPECT_GT(MeanLuminance(bright), MeanLuminance(dark) + 40);
    ASSERT_TRUE(QDR_SetVideoEffect(m_iUserID, 1, 6, 6, 2, 6));
    const QImage grey = Capture("grey.jpg");
    ASSERT_TRUE(QDR_SetVideoEffect(m_iUserID, 1, 6, 6, 6, 6));
    const QImage plain = Capture("plain.jpg");
    EXPECT_LT(MeanSpread(grey), MeanSpread(plain) / 2);
    // Another channel keeps its own levels.
    uint32_t b = 0, c = 0, s = 0, h = 0;
    ASSERT_TRUE(QDR_GetVideoEffect(m_iUserID, 2, &b, &c, &s, &h));
    EXPECT_EQ(b, 6u);
}

TEST_F(CameraWorldEffectsTest, FilesAfterABitrateWriteAreSizedByIt)
{
    QuadrelSim::PauseClock();
    Vexmira::CChannelConfigApp channels;
    Vexmira::tagCfgBlock<116> block;
    ASSERT_EQ(0, channels.GetCompressCfg(m_iUserID, 1, &block));
    const uint32_t n2048 = 23; // the preset code of 2048 kbit/s
    std::memcpy(block.data() + 8, &n2048, sizeof n2048);
    const int64_t iWritten = QuadrelSim::Now() / 1000;
    ASSERT_EQ(0, channels.SetCompressCfg(m_iUserID, 1, &block));
    QuadrelSim::AdvanceClock(4 * 3600 * 1000);
    const std::vector<File> vecFiles = Files(iWritten - 3 * 3600, QuadrelSim::Now() / 1000);
    ASSERT_FALSE(vecFiles.empty());
    bool bWholeHour = false;
    for (const File& f : vecFiles)
    {
        SCOPED_TRACE(f.start);
        const uint64_t nRate = f.start >= iWritten ? 2048u * 1024u / 8u : 65536u;
        EXPECT_EQ(f.size, (f.stop - f.start) * nRate);
        if (f.start >= iWritten && f.stop - f.start == 3600)
        {
            EXPECT_EQ(f.size, 900u * 1024u * 1024u);
            bWholeHour = true;
        }
    }
    EXPECT_TRUE(bWholeHour);
    QuadrelSim::ResumeClock();
}

} // namespace
