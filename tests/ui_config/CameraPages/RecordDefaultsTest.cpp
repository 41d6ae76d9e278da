// The camera page's working records start from their defaults; the compression lists take at most
// 30 entries from the device's answer, the names at most 31 bytes.
#include "InfoMgr/CapabilitySet/CAudioVideoCompressInfoCapability.h"
#include "Pages/Config/CameraPages/StreamConfigRecords.h"

#include <gtest/gtest.h>

#include <cstring>
#include <numeric>

namespace
{

// Checks the records behind the camera page twice: as constructed, and after
// VideoCompressAbility::Fill has copied a device's answer into one. The two tests lean on each
// other: a list slot that Fill does not reach must still hold the -1 proved by the first test, so
// a reader can tell where the filled part ends.
TEST(RecordDefaults, FreshRecordsStartFromTheirDefaults)
{
    const PictureLevelParam picture;
    EXPECT_EQ(6, picture.iBrightness);
    EXPECT_EQ(6, picture.iHue);
    EXPECT_EQ(0, picture.iNoiseReduction);
    const DisplayParam display;
    EXPECT_EQ(1, display.iShowName);
    EXPECT_EQ(0, display.uNameX);
    EXPECT_EQ(576 - 128, display.uNameY) << "the name sits 128 lines above the foot of a PAL picture";
    EXPECT_EQ(0, display.uDateX);
    EXPECT_EQ(0, display.uDateY);
    EXPECT_EQ(1, display.byShowWeek);
    EXPECT_EQ(2, display.byOsdAttribute);
    EXPECT_EQ('\0', display.szName[0]);
    const PrivacyMaskParam privacy;
    EXPECT_EQ(0, privacy.iEnable);
    EXPECT_EQ(0, privacy.masks[3].uHeight);
    const VideoCompressAbility ability;
    EXPECT_EQ(-1, ability.mainEncodeTypes[0]);
    // Index 29 is the last of the 30 slots, so the default has to cover the whole array and not
    // just its first element.
    EXPECT_EQ(-1, ability.subFrameRates[29]);
    EXPECT_EQ('\0', ability.mainResolutionNames[0][0]);
}

TEST(RecordDefaults, TheCompressionListsAreCutToTheirRoom)
{
    Vexmira::CAudioVideoCompressInfoCapability answer;
    Vexmira::CVideoChannelEntryCapability entry;
    entry.ChannelNumber = 2;
    entry.MainChannel.VideoEncodeType.values.resize(45);
    // The values run from 100 to 144; slots 0 to 29 take 100 to 129, and 130 to 144 are dropped.
    std::iota(entry.MainChannel.VideoEncodeType.values.begin(),
              entry.MainChannel.VideoEncodeType.values.end(), 100);
    entry.MainChannel.VideoFrameRate.values = {25, 12};
    for (int i = 0; i < 40; ++i)
    {
        Vexmira::CCompressResolutionEntryCapability resolution;
        resolution.Index = i;
        resolution.Name = i == 0 ? std::string(80, 'R') : "CIF";
        entry.MainChannel.VideoResolutionList.push_back(resolution);
    }
    entry.MainChannel.VideoBitrate.range.Min = 32;
    entry.MainChannel.VideoBitrate.range.Max = 8192;
    answer.VideoCompressInfo.entries.push_back(entry);

    VideoCompressAbility ability;
    // Fill looks for the entry by ChannelNumber, not by position: the only entry is for channel 2,
    // so channel 1 finds nothing.
    EXPECT_FALSE(ability.Fill(answer, 1)) << "no entry for the channel";
    ASSERT_TRUE(ability.Fill(answer, 2));
    EXPECT_EQ(100, ability.mainEncodeTypes[0]);
    EXPECT_EQ(129, ability.mainEncodeTypes[29]) << "45 types, 30 kept";
    EXPECT_EQ(25, ability.mainFrameRates[0]);
    // Two rates were given, so index 2 is the first slot past them.
    EXPECT_EQ(-1, ability.mainFrameRates[2]) << "the rest stays unfilled";
    EXPECT_EQ(29, ability.mainResolutions[29]);
    EXPECT_EQ(31U, std::strlen(ability.mainResolutionNames[0].data())) << "a long name stays in its slot";
    EXPECT_EQ(8192, ability.iMainBitrateMax);
    EXPECT_EQ(-1, ability.subEncodeTypes[0]) << "no sub stream in the answer";
}

} // namespace
