/*
 * Checks the larger capability records against named case texts. Each test hands a text from
 * CapabilityCase to a record's constructor, which fills nested groups and entry vectors, then
 * compares fields and valid flags. Two rules explain many of the results: lookups move only
 * forward, so an element standing before one already found is lost, and valid depends on certain
 * fields only, so a record can hold data and still be invalid. Vector sizes are asserted, or at(0)
 * is used, before an entry is read, so a missing entry ends the test instead of being read out of
 * bounds.
 */
#include "CapabilityTestSupport.h"

#include "InfoMgr/CapabilitySet/CAlarmCapability.h"
#include "InfoMgr/CapabilitySet/CAudioVideoCompressInfoCapability.h"
#include "InfoMgr/CapabilitySet/CBasicCapability.h"
#include "InfoMgr/CapabilitySet/CCameraParamCapability.h"
#include "InfoMgr/CapabilitySet/CCurrentCompressInfoCapability.h"
#include "InfoMgr/CapabilitySet/CDynChannelCapability.h"
#include "InfoMgr/CapabilitySet/CJpegCaptureCapability.h"
#include "InfoMgr/CapabilitySet/CRaidParamCapability.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using namespace Vexmira;
using VxTest::CapabilityCase;

namespace
{

using Options = std::vector<std::string>;
using Numbers = std::vector<int32_t>;

TEST(AlarmCapability, EntriesFollowTheirCases)
{
    // An invalid entry keeps its place in the vector and does not make the whole record invalid.
    // Code that walks channelEntries must therefore check valid on each entry.
    const CAlarmCapability two(CapabilityCase("alarm-two-entries-first-id-zero"));
    ASSERT_EQ(2u, two.channelEntries.size());
    EXPECT_TRUE(two.valid);
    EXPECT_FALSE(two.channelEntries[0].valid);
    EXPECT_TRUE(two.channelEntries[1].valid);
    EXPECT_EQ((Options{"true", "false"}), two.channelEntries[1].PIRAlarm.enabled.options);
    EXPECT_EQ((Options{"center", "monitor"}), two.channelEntries[1].PIRAlarm.alarmHandleType.options);

    // "channelID" is looked up first; the "PIRAlarm" before it is then behind the walk.
    const CAlarmCapability pirFirst(CapabilityCase("alarm-pir-before-channel-id"));
    ASSERT_EQ(1u, pirFirst.channelEntries.size());
    EXPECT_EQ(5u, pirFirst.channelEntries[0].channelID);
    EXPECT_EQ(CPirAlarmCapability(), pirFirst.channelEntries[0].PIRAlarm);

    // The bounds 1 to 8 are read and the ID range is valid, yet neither the wireless group nor its
    // entry becomes valid through it alone.
    const CAlarmCapability rangeOnly(CapabilityCase("alarm-wireless-id-range-only"));
    ASSERT_EQ(1u, rangeOnly.channelEntries.size());
    const CWirelessAlarmCapability& wireless = rangeOnly.channelEntries[0].wirelessAlarm;
    EXPECT_TRUE(wireless.wirelessAlarmID.valid);
    EXPECT_EQ(1u, wireless.wirelessAlarmID.Min);
    EXPECT_EQ(8u, wireless.wirelessAlarmID.Max);
    EXPECT_FALSE(wireless.valid);
    EXPECT_FALSE(rangeOnly.channelEntries[0].valid);

    // Zero and negative bounds both end as the default, invalid range, as with AssignBounds(0, 0).
    // A plain CValueRange read from text differs: there, bounds of 0 stay valid.
    for (const char* pCase : {"alarm-wireless-id-zero-bounds", "alarm-wireless-id-negative-bounds"})
    {
        SCOPED_TRACE(pCase);
        const CAlarmCapability zero(CapabilityCase(pCase));
        ASSERT_EQ(1u, zero.channelEntries.size());
        EXPECT_EQ(CValueRange(), zero.channelEntries[0].wirelessAlarm.wirelessAlarmID);
    }

    // The group is valid although its enabled list is not, so enabled.valid needs its own check
    // before the options are used.
    const CAlarmCapability noOpt(CapabilityCase("alarm-enabled-without-opt"));
    ASSERT_EQ(1u, noOpt.channelEntries.size());
    EXPECT_FALSE(noOpt.channelEntries[0].CallHelpAlarm.enabled.valid);
    EXPECT_TRUE(noOpt.channelEntries[0].CallHelpAlarm.valid);

    // Without the root the entries are read at the top level; the empty one adds nothing.
    const CAlarmCapability noRoot(CapabilityCase("alarm-entries-without-root"));
    ASSERT_EQ(2u, noRoot.channelEntries.size());
    EXPECT_EQ(3u, noRoot.channelEntries[1].channelID);
}

TEST(CompressCapability, AudioPartsFollowTheirCases)
{
    // A single channel still arrives as a list with one entry, so callers can loop over entries in
    // the same way for one channel or many.
    const CAudioVideoCompressInfoCapability single(CapabilityCase("avc-audio-single-channel"));
    EXPECT_TRUE(single.valid);
    ASSERT_EQ(1u, single.AudioCompressInfo.Audio.entries.size());
    EXPECT_EQ(1u, single.AudioCompressInfo.Audio.entries[0].ChannelNumber);
    EXPECT_EQ((Numbers{1, 2}), single.AudioCompressInfo.Audio.entries[0].MainAudioEncodeType.values);

    // One audio text fills both Audio and VoiceTalk, but each takes its own encode types: 2 for
    // the one, 1 and 3 for the other.
    const CAudioCompressInfoCapability both =
        CAudioVideoCompressInfoCapability(CapabilityCase("avc-audio-info-without-parts")).AudioCompressInfo;
    ASSERT_EQ(1u, both.Audio.entries.size());
    ASSERT_EQ(1u, both.VoiceTalk.entries.size());
    EXPECT_EQ((Numbers{2}), both.Audio.entries[0].MainAudioEncodeType.values);
    EXPECT_EQ((Numbers{1, 3}), both.VoiceTalk.entries[0].VoiceTalkEncodeType.values);
    EXPECT_EQ(1u, both.VoiceTalk.entries[0].ChannelNumber);

    const CAudioChannelListCapability numberOnly =
        CAudioVideoCompressInfoCapability(CapabilityCase("avc-audio-entry-number-only"))
            .AudioCompressInfo.Audio;
    ASSERT_EQ(1u, numberOnly.entries.size());
    EXPECT_EQ(2u, numberOnly.entries[0].ChannelNumber);

    // Both the encode type and the volume must be found here, so looking up one of them may not
    // carry the walk past the other for good.
    const CAudioVideoCompressInfoCapability late(CapabilityCase("avc-audio-encode-type-after-volume"));
    ASSERT_EQ(1u, late.AudioCompressInfo.Audio.entries.size());
    EXPECT_EQ((Numbers{0, 1}), late.AudioCompressInfo.Audio.entries[0].AudioEncodeType.values);
    EXPECT_EQ(100u, late.AudioCompressInfo.Audio.entries[0].AudioInVolume.Max);

    // The first pass misses "AudioInType" behind "MainAudioEncodeType"; the second finds it.
    const CAudioVideoCompressInfoCapability second(CapabilityCase("avc-audio-second-pass"));
    ASSERT_EQ(1u, second.AudioCompressInfo.Audio.entries.size());
    const CAudioChannelEntryCapability& entry = second.AudioCompressInfo.Audio.entries[0];
    EXPECT_EQ((Numbers{1}), entry.AudioEncodeType.values);
    EXPECT_EQ((Numbers{0, 1}), entry.AudioInType.values);
    // This value was found in the first pass; the second pass must fill the gap without clearing
    // it.
    EXPECT_EQ((Numbers{2}), entry.MainAudioEncodeType.values);
}

TEST(CompressCapability, VideoPartsFollowTheirCases)
{
    // The video info is valid although its only entry is not, so a valid list does not promise a
    // usable entry.
    const CVideoCompressInfoCapability numberOnly =
        CAudioVideoCompressInfoCapability(CapabilityCase("avc-video-entry-number-only")).VideoCompressInfo;
    EXPECT_TRUE(numberOnly.valid);
    ASSERT_EQ(1u, numberOnly.entries.size());
    EXPECT_FALSE(numberOnly.entries[0].valid);

    // EFrame is 0 and the main channel is still valid; a test for a non-zero value would wrongly
    // reject it.
    const CAudioVideoCompressInfoCapability eframe(CapabilityCase("avc-stream-eframe-zero"));
    ASSERT_EQ(1u, eframe.VideoCompressInfo.entries.size());
    EXPECT_TRUE(eframe.VideoCompressInfo.entries[0].MainChannel.valid);
    EXPECT_EQ(0u, eframe.VideoCompressInfo.entries[0].MainChannel.EFrame);

    // An index alone makes a sub stream valid, whereas a number alone leaves a video channel entry
    // invalid.
    const CAudioVideoCompressInfoCapability sub(CapabilityCase("avc-sub-stream-index-only"));
    ASSERT_EQ(1u, sub.VideoCompressInfo.entries.size());
    const std::vector<CSubChannelStreamCapability>& subs = sub.VideoCompressInfo.entries[0].SubChannelList;
    ASSERT_EQ(1u, subs.size());
    EXPECT_TRUE(subs[0].valid);
    EXPECT_EQ(2u, subs[0].index);
    EXPECT_FALSE(subs[0].VideoEncodeType.valid || subs[0].VideoFrameRate.valid || subs[0].VideoBitrate.valid);

    // at(0) throws if the entry is missing, so the test fails there instead of reading an empty
    // vector. The entry is copied, as the record it comes from is a temporary.
    const CVideoChannelEntryCapability cabac =
        CAudioVideoCompressInfoCapability(CapabilityCase("avc-cabac-true-word"))
            .VideoCompressInfo.entries.at(0);
    // The word "true" does not count as a set flag, in line with ToFlag, which accepts only the
    // number 1. A set flag in the event channel is also not enough to make the entry valid.
    EXPECT_FALSE(cabac.MainChannel.VideoCabac);
    EXPECT_TRUE(cabac.EventChannel.VideoCabac);
    EXPECT_FALSE(cabac.valid);

    const std::vector<CCompressResolutionEntryCapability> resolutions =
        CAudioVideoCompressInfoCapability(CapabilityCase("avc-resolution-without-index"))
            .VideoCompressInfo.entries.at(0)
            .MainChannel.VideoResolutionList;
    // The empty entry is skipped; an invalid one is kept.
    ASSERT_EQ(2u, resolutions.size());
    // Without an index in the text, Index is -1 while name, size, frame rates and bitrate are
    // still filled.
    EXPECT_EQ(-1, resolutions[0].Index);
    EXPECT_EQ("4CIF", resolutions[0].Name);
    EXPECT_EQ("704*576", resolutions[0].Resolution);
    EXPECT_EQ((Numbers{1, 25}), resolutions[0].VideoFrameRate);
    EXPECT_EQ(4096u, resolutions[0].VideoBitrate.range.Max);
    EXPECT_FALSE(resolutions[1].valid);
    // Index is signed, so a negative number in the text is kept as it stands.
    EXPECT_EQ(-3, resolutions[1].Index);
}

TEST(CompressCapability, CurrentInfoFollowsItsCases)
{
    // The channel number is filled in but does not count towards valid. Code that tests valid
    // first will not use the 4 read here.
    const CCurrentCompressInfoCapability numberOnly(CapabilityCase("current-number-only"));
    EXPECT_FALSE(numberOnly.valid);
    EXPECT_EQ(4u, numberOnly.ChannelNumber);

    const CCurrentCompressInfoCapability pieces(CapabilityCase("current-encode-type-pieces"));
    EXPECT_TRUE(pieces.valid);
    EXPECT_EQ((Numbers{1, 2}), pieces.VideoEncodeType);

    // Sub entries with nothing usable are left out altogether, unlike the alarm entries, which
    // stay in their vector as invalid ones.
    const CCurrentCompressInfoCapability dropped(CapabilityCase("current-sub-entries-dropped"));
    EXPECT_FALSE(dropped.valid);
    EXPECT_TRUE(dropped.SubChannelList.empty());

    // A bitrate in one resolution of one sub stream is enough to make the whole record valid, so
    // validity is passed up through both levels of lists.
    const CCurrentCompressInfoCapability bitrate(CapabilityCase("current-resolution-bitrate-only"));
    EXPECT_TRUE(bitrate.valid);
    ASSERT_EQ(1u, bitrate.SubChannelList.size());
    ASSERT_EQ(1u, bitrate.SubChannelList[0].VideoResolutionList.size());
    EXPECT_EQ(16u, bitrate.SubChannelList[0].VideoResolutionList[0].Index);

    // The frame rate is looked up first, so a bitrate standing before it is already behind the
    // walk and stays invalid.
    const CCurrentCompressInfoCapability order(CapabilityCase("current-bitrate-before-frame-rate"));
    EXPECT_TRUE(order.VideoFrameRate.valid);
    EXPECT_FALSE(order.VideoBitrate.valid);
}

TEST(BasicCapability, FieldsFollowTheirCases)
{
    const CHardwareCapability flags = CBasicCapability(CapabilityCase("basic-flag-texts")).HardwareCapability;
    EXPECT_TRUE(flags.valid);
    EXPECT_TRUE(flags.SDSupport);
    EXPECT_FALSE(flags.WiFiSupport || flags.POESupport || flags.IRSupport);

    // RAIDType alone makes the hardware part valid, even with the value -1. Comparing with a
    // record that has only these two fields set shows that nothing else was filled.
    const CBasicCapability raid(CapabilityCase("basic-hardware-raid-only"));
    EXPECT_TRUE(raid.valid);
    CHardwareCapability expected;
    expected.valid = true;
    expected.RAIDType = -1;
    EXPECT_EQ(expected, raid.HardwareCapability);

    // Hardware is looked up before software, so a software element that comes first in the text is
    // lost while the hardware values are still read.
    const CBasicCapability softwareFirst(CapabilityCase("basic-software-before-hardware"));
    EXPECT_FALSE(softwareFirst.SoftwareCapability.valid);
    EXPECT_EQ(4u, softwareFirst.HardwareCapability.VideoInNum);

    // RS232 is looked up first. The RS485 count before it is passed over and stays 0, which cannot
    // be told from a device reporting none.
    const CHardwareCapability rs =
        CBasicCapability(CapabilityCase("basic-rs485-before-rs232")).HardwareCapability;
    EXPECT_EQ(0u, rs.RS485Num);
    EXPECT_EQ(1u, rs.RS232Num);

    const CSoftwareCapability ddns =
        CBasicCapability(CapabilityCase("basic-ddns-host-types")).SoftwareCapability;
    EXPECT_TRUE(ddns.valid);
    EXPECT_EQ((Numbers{1, 2, 3}), ddns.DDNSHostType);
    // An empty host type yields no numbers and does not make the record valid, though a filled one
    // does.
    EXPECT_FALSE(CBasicCapability(CapabilityCase("basic-empty-ddns-host-type")).valid);

    const CBasicCapability vout(CapabilityCase("basic-local-vout-without-opt"));
    EXPECT_FALSE(vout.SoftwareCapability.LocalVout.valid);
    EXPECT_FALSE(vout.SoftwareCapability.valid);

    // NeedReboot is valid because its element is present, even with its flags at 0, and that makes
    // the software part valid too. Validity here means the device answered, not that a reboot is
    // needed.
    const CSoftwareCapability reboot =
        CBasicCapability(CapabilityCase("basic-need-reboot-all-zero")).SoftwareCapability;
    EXPECT_TRUE(reboot.NeedReboot.valid);
    EXPECT_FALSE(reboot.NeedReboot.NetMultiCastIPChange);
    EXPECT_TRUE(reboot.valid);

    // "IPCPlug" is looked up before "LocalVout" though it is declared after it.
    const CSoftwareCapability order =
        CBasicCapability(CapabilityCase("basic-software-order")).SoftwareCapability;
    EXPECT_TRUE(order.UploadFTP && order.IPCPlug && order.DrawFrameRecord);
    EXPECT_EQ((Options{"VGA", "HDMI"}), order.LocalVout.mainVoutType.options);
    EXPECT_TRUE(order.NeedReboot.LocalMainVoutTypeChange);
}

TEST(CameraParamCapability, EntriesFollowTheirCases)
{
    // An entry that gives no number is taken as channel 1, so its other values are not lost.
    const CCameraParamCapability noNumber(CapabilityCase("camera-entry-without-number"));
    ASSERT_EQ(1u, noNumber.channels.size());
    EXPECT_EQ(1u, noNumber.channels[0].ChannelNumber);
    EXPECT_EQ(100u, noNumber.channels[0].BrightnessLevel.Max);
    EXPECT_FALSE(noNumber.IsEmpty());

    // In a list, an entry with only a number is kept as an invalid one and the record is valid.
    // The single-channel form below drops the same content and leaves the record empty.
    const CCameraParamCapability listNumberOnly(CapabilityCase("camera-list-number-only"));
    EXPECT_TRUE(listNumberOnly.valid);
    ASSERT_EQ(1u, listNumberOnly.channels.size());
    EXPECT_FALSE(listNumberOnly.channels[0].valid);
    EXPECT_EQ(3u, listNumberOnly.channels[0].ChannelNumber);

    const CCameraParamCapability singleNumberOnly(CapabilityCase("camera-single-number-only"));
    EXPECT_TRUE(singleNumberOnly.IsEmpty());
    EXPECT_TRUE(singleNumberOnly.channels.empty());

    const CCameraParamCapability single(CapabilityCase("camera-single-channel"));
    ASSERT_EQ(1u, single.channels.size());
    EXPECT_EQ(2u, single.channels[0].ChannelNumber);
    EXPECT_EQ((Numbers{0, 1}), single.channels[0].IrisMode.values);

    // Empty entries add nothing at all: the result equals a record that never read a text.
    EXPECT_EQ(CCameraParamCapability(), CCameraParamCapability(CapabilityCase("camera-empty-entries")));

    const CChannelParamCapability support =
        CCameraParamCapability(CapabilityCase("camera-support-flags")).channels.at(0);
    EXPECT_TRUE(support.HighSensitivitySupport);
    EXPECT_FALSE(support.InitializeLensSupport || support.CameraResetSupport || support.CameraRestoreSupport);
    // Stepping out of a support element keeps the walk going after it.
    EXPECT_EQ((Numbers{0, 1, 2}), support.Mirror.values);
    // With the support flags off the entry still exists, otherwise at(0) would throw, but it is
    // not valid.
    EXPECT_FALSE(CCameraParamCapability(CapabilityCase("camera-support-flags-off")).channels.at(0).valid);

    // The value of OnepushFocus decides, not its presence: switched off it leaves the entry
    // invalid, switched on it is enough to make it valid.
    const CChannelParamCapability off =
        CCameraParamCapability(CapabilityCase("camera-onepush-focus-off")).channels.at(0);
    EXPECT_FALSE(off.OnepushFocus || off.valid);
    const CChannelParamCapability on =
        CCameraParamCapability(CapabilityCase("camera-onepush-focus-on")).channels.at(0);
    EXPECT_TRUE(on.OnepushFocus && on.valid);

    // Brightness is looked up before contrast, so a contrast level standing first in the text is
    // lost.
    const CChannelParamCapability order =
        CCameraParamCapability(CapabilityCase("camera-contrast-before-brightness")).channels.at(0);
    EXPECT_FALSE(order.ContrastLevel.valid);
    EXPECT_TRUE(order.BrightnessLevel.valid);

    // Parse appends without clearing; "DigitalZoom" is a list in the entry and a range in "ZoomPara".
    CCameraParamCapability twice(CapabilityCase("camera-two-entries"));
    // Reading the same two entries again gives 2 + 2 = 4, and index 3 is channel 2 from the second
    // reading. Code that wants a fresh result must parse into a new object.
    twice.Parse(CapabilityCase("camera-two-entries"));
    ASSERT_EQ(4u, twice.channels.size());
    EXPECT_EQ(2u, twice.channels[3].ChannelNumber);
    EXPECT_EQ((Numbers{0, 1}), twice.channels[3].DigitalZoom.values);
    EXPECT_EQ(16u, twice.channels[3].ZoomPara.DigitalZoom.range.Max);
}

TEST(CameraParamCapability, GroupsFollowTheirCases)
{
    // These cases hold the content of one channel entry, so CChannelParamCapability is built from
    // them directly, without the list around it.
    const CWhiteBalanceCapability blue =
        CChannelParamCapability(CapabilityCase("group-white-balance-blue-gain-only")).WhiteBalance;
    EXPECT_TRUE(blue.valid);
    EXPECT_TRUE(blue.WhiteBalanceModeBGain.valid);
    EXPECT_FALSE(blue.WhiteBalanceMode.valid || blue.WhiteBalanceModeRGain.valid);
    const CWhiteBalanceCapability redAfterBlue =
        CChannelParamCapability(CapabilityCase("group-white-balance-red-after-blue")).WhiteBalance;
    // The red gain is looked up first and found; the blue gain before it is then behind the walk.
    EXPECT_TRUE(redAfterBlue.WhiteBalanceModeRGain.valid);
    EXPECT_FALSE(redAfterBlue.WhiteBalanceModeBGain.valid);

    // Either field alone makes the low light group valid, and the group in turn makes the channel
    // entry valid.
    for (const char* pCase : {"group-low-light-limit-enabled-only", "group-low-light-limit-level-only"})
    {
        SCOPED_TRACE(pCase);
        const CChannelParamCapability entry(CapabilityCase(pCase));
        EXPECT_TRUE(entry.LowLightLimit.valid);
        EXPECT_TRUE(entry.valid);
    }

    // The same level may come as bounds or as a list of values, and only the side that matches the
    // text becomes valid. Callers must check both before choosing one.
    const CWDRCapability range = CChannelParamCapability(CapabilityCase("group-wdr-level1-range")).WDR;
    EXPECT_TRUE(range.WDRLevel1.range.valid);
    EXPECT_FALSE(range.WDRLevel1.list.valid);
    const CWDRCapability list = CChannelParamCapability(CapabilityCase("group-wdr-level1-list")).WDR;
    EXPECT_FALSE(list.WDRLevel1.range.valid);
    EXPECT_EQ((Numbers{1, 2}), list.WDRLevel1.list.values);
    EXPECT_EQ(2u, list.WDRLevel1.list.Default.value);

    // The time range sits two levels below the filter, and both the schedule and the filter around
    // it become valid.
    const CDayNightFilterCapability dayNight =
        CChannelParamCapability(CapabilityCase("group-day-night-switch-schedule")).DayNightFilter;
    EXPECT_TRUE(dayNight.valid);
    EXPECT_TRUE(dayNight.SwitchSchedule.valid);
    EXPECT_EQ(120u, dayNight.SwitchSchedule.DayNightFilterTime.range.Max);

    const CDehazeCapability dehaze = CChannelParamCapability(CapabilityCase("group-dehaze-enable")).Dehaze;
    EXPECT_TRUE(dehaze.valid);
    EXPECT_EQ((Numbers{0, 1}), dehaze.DehazeEnable);
    EXPECT_FALSE(CChannelParamCapability(CapabilityCase("group-dehaze-empty")).Dehaze.valid);
}

TEST(RaidParamCapability, FieldsFollowTheirCases)
{
    // The counts and the smallest size are read, but they do not make the record valid. They are
    // signed, so -2 is kept, unlike the bounds of a CValueRange, where a negative number gives 0.
    const CRaidParamCapability counts(CapabilityCase("raid-counts-only"));
    EXPECT_FALSE(counts.valid);
    EXPECT_EQ(8, counts.MaxPdCount);
    EXPECT_EQ(4, counts.MaxArrayCount);
    EXPECT_EQ(16, counts.MaxVdCount);
    EXPECT_EQ(-2, counts.MinVdSize);

    EXPECT_EQ(0, CRaidParamCapability(CapabilityCase("raid-bare-count")).MaxPdCount);

    // The RAID type is looked up before the mode, so a mode standing first is lost.
    const CRaidParamCapability order(CapabilityCase("raid-mode-before-type"));
    EXPECT_TRUE(order.RaidType.valid);
    EXPECT_FALSE(order.RaidMode.valid);

    const CRaidParamCapability migrate(CapabilityCase("raid-migrate-two-levels"));
    EXPECT_TRUE(migrate.valid);
    EXPECT_TRUE(migrate.MigrateArrayType.valid);
    EXPECT_EQ((Numbers{6}), migrate.MigrateArrayType.RAID5.values);
    EXPECT_EQ((Numbers{1, 2}), migrate.MigrateArrayType.JBOD.values);
    // The copy has its valid flag and the two filled levels set back to their defaults. If it then
    // equals a default record, no other level was filled, without naming each one.
    CMigrateArrayTypeCapability others = migrate.MigrateArrayType;
    others.valid = false;
    others.RAID5 = others.JBOD = CValueList();
    EXPECT_EQ(CMigrateArrayTypeCapability(), others);

    // Text without the root element must give exactly the record that the same text gives inside
    // RAID. The two values checked after that show the results are not merely both empty.
    const CRaidParamCapability noRoot(CapabilityCase("raid-without-root"));
    EXPECT_EQ(CRaidParamCapability("<RAID>" + CapabilityCase("raid-without-root") + "</RAID>"), noRoot);
    EXPECT_EQ(8, noRoot.MaxPdCount);
    EXPECT_EQ((Numbers{0, 3}), noRoot.VdInitType.values);
}

TEST(DynChannelCapability, FieldsFollowTheirCases)
{
    const CDynChannelCapability empty;
    // The default channel number is the largest unsigned value, so an unset channel cannot be
    // mistaken for channel 0.
    EXPECT_EQ(0xFFFFFFFFu, empty.channelNO);
    EXPECT_FALSE(empty.chanNICConfig.NICSelect);

    // The valid flag separates a NICSelect given as 0 from one not given at all; in both cases
    // NICSelect itself is false.
    const CDynChannelCapability zero(CapabilityCase("dyn-nic-select-zero"));
    EXPECT_TRUE(zero.chanNICConfig.valid);
    EXPECT_FALSE(zero.chanNICConfig.NICSelect);
    EXPECT_EQ(33u, zero.channelNO);

    const CDynChannelCapability two(CapabilityCase("dyn-nic-select-two"));
    EXPECT_TRUE(two.valid);
    // A value of 2 counts as selected here, whereas ToFlag would accept only 1. Reading this field
    // through ToFlag would break the case.
    EXPECT_TRUE(two.chanNICConfig.NICSelect);
    EXPECT_EQ((Options{"LAN1", "LAN2"}), two.chanNICConfig.NICType.options);

    const CDynChannelCapability noOpt(CapabilityCase("dyn-nic-type-without-opt"));
    EXPECT_FALSE(noOpt.chanNICConfig.valid);
    EXPECT_FALSE(noOpt.valid);

    // The channel number is looked up first, so a NIC group standing before it is lost while the
    // number 2 is still read.
    const CDynChannelCapability order(CapabilityCase("dyn-nic-before-channel"));
    EXPECT_EQ(2u, order.channelNO);
    EXPECT_FALSE(order.chanNICConfig.valid);
}

TEST(JpegCaptureCapability, FieldsFollowTheirCases)
{
    // A channel number alone makes this record valid, unlike the current compress info, where it
    // does not.
    const CJpegCaptureCapability channel(CapabilityCase("jpeg-channel-only"));
    EXPECT_TRUE(channel.valid);
    EXPECT_EQ(1u, channel.channelNO);
    EXPECT_TRUE(channel.ManualCapture.resolutions.empty());

    // An empty resolution entry stays in the list as a default one, so the real entry is at
    // position 1. The compress resolutions skip such an entry instead.
    const CManualCaptureCapability manual =
        CJpegCaptureCapability(CapabilityCase("jpeg-empty-resolution-entry")).ManualCapture;
    ASSERT_EQ(2u, manual.resolutions.size());
    EXPECT_EQ(CResolutionEntryCapability(), manual.resolutions[0]);
    EXPECT_EQ("4CIF", manual.resolutions[1].resolutionName);
    EXPECT_EQ(2, manual.resolutions[1].index);

    for (const char* pCase : {"jpeg-interval-zero", "jpeg-interval-negative-bounds"})
    {
        SCOPED_TRACE(pCase);
        const CValueRangeOrList interval =
            CJpegCaptureCapability(CapabilityCase(pCase)).SchedCapture.TimingCap.interval;
        EXPECT_EQ(CValueRange(), interval.range);
        EXPECT_FALSE(interval.list.valid);
    }

    // A Max alone gives a valid interval starting at 0, while a Min alone does not make a
    // CValueRangeOrList range valid.
    const CValueRange maxOnly = CJpegCaptureCapability(CapabilityCase("jpeg-interval-max-only"))
                                    .SchedCapture.TimingCap.interval.range;
    EXPECT_TRUE(maxOnly.valid);
    EXPECT_EQ(0u, maxOnly.Min);
    EXPECT_EQ(60u, maxOnly.Max);

    const CValueList opt = CJpegCaptureCapability(CapabilityCase("jpeg-interval-opt-pieces"))
                               .SchedCapture.EventCap.interval.list;
    EXPECT_EQ((Numbers{1, 2, 5}), opt.values);

    // Both ranges are filled, up to 60 and up to 300, yet neither the timing part nor the schedule
    // around it is valid. Code that stops at an invalid schedule never sees them.
    const CSchedCaptureCapability ranges =
        CJpegCaptureCapability(CapabilityCase("jpeg-timing-ranges-only")).SchedCapture;
    EXPECT_EQ(60u, ranges.TimingCap.interval.range.Max);
    EXPECT_EQ(300u, ranges.TimingCap.RecorderDuration.Max);
    EXPECT_FALSE(ranges.TimingCap.valid);
    EXPECT_FALSE(ranges.valid);

    // The resolution entries are read before the interval unit, so a unit standing ahead of them
    // is lost and stays empty.
    const CTimingCaptureCapability unit =
        CJpegCaptureCapability(CapabilityCase("jpeg-unit-before-entries")).SchedCapture.TimingCap;
    EXPECT_EQ(1u, unit.resolutions.size());
    EXPECT_TRUE(unit.intervalUnit.empty());

    // A slot count of 0 still makes the time slot valid, and that alone makes the timing part
    // valid.
    const CTimingCaptureCapability slot =
        CJpegCaptureCapability(CapabilityCase("jpeg-time-slot-zero")).SchedCapture.TimingCap;
    EXPECT_TRUE(slot.TimeSlot.valid);
    EXPECT_EQ(0u, slot.TimeSlot.slotNum);
    EXPECT_TRUE(slot.valid);
}

} // namespace
