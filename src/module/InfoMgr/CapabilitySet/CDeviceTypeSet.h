/*
 * Declares the shared object that turns a device-type code, at times with a version, right or item
 * number, into capability answers. The tests declared first do the work in the source file. The
 * long inline block after them forwards to those tests under other names, so a change to one test
 * reaches each alias built on it. IsCameraRecorder and IsVersionFeatureType are settled here,
 * without the tables or the sets. The four sets are the only state, and the public methods are
 * const or static.
 */
#pragma once

#include "Public/CNoncopyable.h"
#include "Public/CSingleton.h"

#include <cstdint>
#include <initializer_list>
#include <set>
#include <utility>

namespace Vexmira
{

// The one table of device-type families every screen asks. Reached through
// CSingleton<CDeviceTypeSet>::GetInstance(); filled once and read-only afterwards, so the tests need no
// lock. Set lookups use the low 16 bits of the code, list tests the whole value.
class CDeviceTypeSet : private CNoncopyable
{
    // The constructor is private, so this friendship is what lets the singleton create the object.
    friend class CSingleton<CDeviceTypeSet>;

public:
    // The camera recorder: its own stream, schedule, motion, storage and user forms.
    static constexpr int CAMERA_RECORDER_TYPE = 2301;
    // Static and constexpr, so it can be used without the instance and in constant expressions.
    static constexpr bool IsCameraRecorder(int iType) { return iType == CAMERA_RECORDER_TYPE; }

    bool IsInFirstTypeSet(int iType) const;
    bool IsInSecondTypeSet(int iType) const;
    bool IsInThirdTypeSet(int iType) const;
    // Cameras whose clock the client does not set.
    bool IsLimitedCameraType(int iType) const;

    bool IsAdvancedVideoType(int iType) const;
    bool IsNotAdvancedVideoType(int iType) const;
    bool HasChannelsPage(int iType) const;
    bool IsAtmType(int iType) const;
    bool HasResourceUserPage(int iType) const;
    bool IsHolidayScheduleType(int iType) const;
    // Reads the same table as IsHolidayScheduleType and IsPlaybackDownloadType, so the three agree
    // for every code.
    bool IsBondingType(int iType) const;
    bool IsPlaybackDownloadType(int iType) const;
    bool UsesScheduleItemType4(int iType) const;
    bool IsAlarmLinkageType(int iType) const;
    bool HasFtpConfig(int iType) const;
    bool HasSecondFtpConfig(int iType) const;
    bool HasSnmpConfig(int iType) const;
    bool HasNicTypeSelection(int iType) const;
    bool HasDiskQuotaConfig(int iType) const;
    bool HasRaidSwitchConfig(int iType) const;
    bool NeedsRebootAfterFormat(int iType) const;
    bool HasSyncConfig(int iType) const;
    bool HasIpcPasswordSetting(int iType) const;
    // Agrees with IsIpcPasswordSetting's counterpart HasIpcPasswordSetting for every code, as both
    // read one table.
    bool HasIpcNetConfigSetting(int iType) const;
    bool HasIpcExtraSetting(int iType) const;
    bool HasCustomProtocols(int iType) const;
    bool SupportsConfigFileImport(int iType) const;
    bool HasRecordPlanConfig(int iType) const;
    bool HasSelectableSnapshot(int iType) const;
    bool HasRecordExtraConfig(int iType) const;
    bool HasAdvancedSnapshotOptions(int iType) const;
    bool IsNotType30Or31(int iType) const;
    bool HasCameraExtConfig(int iType) const;
    bool HasFileSearchOptions(int iType) const;
    bool HasPlaybackFilterOption(int iType) const;
    bool HasSmartConfigButton(int iType) const;
    bool IsType43(int iType) const;
    bool IsType204Or205(int iType) const;
    bool HasInterfaceTypeChoice(int iType) const;
    bool HasOsdFontSizeChoice(int iType) const;
    bool IsNotType32(int iType) const;
    bool IsChannelRightsType(int iType) const;
    // Neither a decoder of the first three sets nor an NVR (202).
    bool IsOrdinaryDeviceType(int iType) const;

    // Version: major in the top byte, minor in the next one.
    bool IsNfsOptionType(uint32_t nVersion, int iType) const;
    // Returns 3 when the major version is non-zero, otherwise 2; no other value occurs.
    int VersionClass(uint32_t nVersion) const;
    bool IsBit5Set(int iByte) const;
    bool IsBit0Set(int iByte) const;
    // The default lets callers pass the type alone; the second value never changes the answer.
    bool HasLocalRights(int iType, int iIgnored = 0) const;
    bool IsRemoteRightOffered(int iType, int iRight) const;
    // Meaningful per right number: most types answer true for right 2 alone, channel-rights types
    // for 0, 1, 2 and 8.
    bool HasLocalRightChannels(int iType, int iRight) const;
    bool HasRemoteRightChannels(int iType, int iRight) const;
    bool IsItemAllowedForType(int iType, int iItem) const;

    // The names other screens know these tests by.
    bool IsEncoderType(int iType) const { return IsOrdinaryDeviceType(iType); }
    bool IsIntelligentType(int iType) const { return IsType43(iType); }
    bool IsCardSearchType(int iType) const { return HasPlaybackFilterOption(iType); }
    // The names of the device configuration dialog and the camera settings.
    bool IsATMType(int iType) const { return IsAtmType(iType); }
    // Import support and the automatic reboot share one table, so a type cannot be given one
    // without the other while this forwards.
    bool IsAutoRebootOnImportType(int iType) const { return SupportsConfigFileImport(iType); }
    bool IsCameraRefreshType(int iType) const { return HasIpcExtraSetting(iType); }
    bool IsChannelPageType(int iType) const { return HasChannelsPage(iType); }
    bool IsCustomProtocolType(int iType) const { return HasCustomProtocols(iType); }
    bool IsDiskQuotaType(int iType) const { return HasDiskQuotaConfig(iType); }
    bool IsFtpExtType(int iType) const { return HasSecondFtpConfig(iType); }
    bool IsFtpType(int iType) const { return HasFtpConfig(iType); }
    bool IsIPCNetCfgType(int iType) const { return HasIpcNetConfigSetting(iType); }
    bool IsIPCPasswordType(int iType) const { return HasIpcPasswordSetting(iType); }
    bool IsNetWorkModeType(int iType) const { return HasNicTypeSelection(iType); }
    bool IsPictureSearchType(int iType) const { return HasFileSearchOptions(iType); }
    // Same answer as IsPictureSearchType, since both forward to HasFileSearchOptions.
    bool IsRemotePictureType(int iType) const { return HasFileSearchOptions(iType); }
    bool IsRebootAfterFormatType(int iType) const { return NeedsRebootAfterFormat(iType); }
    bool IsResourceUsageType(int iType) const { return HasResourceUserPage(iType); }
    bool IsSnmpType(int iType) const { return HasSnmpConfig(iType); }
    bool IsSyncIPCType(int iType) const { return HasSyncConfig(iType); }
    bool IsType199(int iType) const { return HasRaidSwitchConfig(iType); }
    // This and the next three tests are false for code 32 alone, so an unknown code counts as
    // supporting all four features.
    bool SupportsMotionDetection(int iType) const { return IsNotType32(iType); }
    bool SupportsTamperingDetection(int iType) const { return IsNotType32(iType); }
    bool SupportsRecordSchedule(int iType) const { return IsNotType32(iType); }
    bool SupportsPrivacyZone(int iType) const { return IsNotType32(iType); }
    bool SupportsSmartDevice(int iType) const { return HasSmartConfigButton(iType); }
    bool SupportsOsdFontSize(int iType) const { return HasOsdFontSizeChoice(iType); }
    bool IsAccessCameraDevice(int iType) const { return IsType204Or205(iType); }
    bool IsInterfaceSelectDevice(int iType) const { return HasInterfaceTypeChoice(iType); }
    bool IsVideoEffectModeType(int iType) const { return HasCameraExtConfig(iType); }
    bool IsSnapshotSwitchType(int iType) const { return HasSelectableSnapshot(iType); }
    bool IsCaptureCfgType(int iType) const { return HasRecordPlanConfig(iType); }
    bool IsSnapshotScheduleType(int iType) const { return HasRecordExtraConfig(iType); }
    bool IsTimingCaptureType(int iType) const { return HasAdvancedSnapshotOptions(iType); }
    // False for 30 and 31 alone; any other code passes.
    bool IsCaptureResolutionType(int iType) const { return IsNotType30Or31(iType); }
    bool IsFirstSetType(int iType) const { return IsInFirstTypeSet(iType); }
    bool IsChannelRightType(int iType) const { return IsChannelRightsType(iType); }
    int GetVersionFormat(uint32_t nVersion) const { return VersionClass(nVersion); }
    bool HasRaidSupportBit(int iByte) const { return IsBit5Set(iByte); }
    bool TestSupportBit0(int iByte) const { return IsBit0Set(iByte); }
    // The index is handed on but ignored, so the answer is the same for every right of a type.
    bool IsLocalRightShown(int iType, int iIndex) const { return HasLocalRights(iType, iIndex); }
    // Here the index does matter: it is the right number checked against the refused list of the
    // type.
    bool IsRemoteRightShown(int iType, int iIndex) const { return IsRemoteRightOffered(iType, iIndex); }
    // Firmware that has the newer network-disk and device features: any type from major version 3,
    // some older families from minor version 2, the newer families at any version. Not the NFS table:
    // the type lists differ.
    bool IsVersionFeatureType(uint32_t nVersion, int iType) const
    {
        // Checks the inclusive pairs one after another, so unlike the source file's tables these
        // lists need no sorting.
        const auto InRanges = [iType](std::initializer_list<std::pair<int, int>> ranges)
        {
            for (const auto& [iFirst, iLast] : ranges)
            {
                if (iType >= iFirst && iType <= iLast)
                    return true;
            }
            return false;
        };
        const uint32_t nMajor = nVersion >> 24;
        const uint32_t nMinor = (nVersion >> 16) & 0xFF;
        // From here on the major version is below 3. Above this limit even an unknown code is
        // accepted.
        if (nMajor >= 3)
            return true;
        // Version 2.2 (0x02020000) is enough for 71 here, while IsNfsOptionType asks major version
        // 3 of the same code.
        if (nMinor >= 2 && InRanges({{65, 65},
                                     {68, 68},
                                     {71, 75},
                                     {81, 88},
                                     {90, 92},
                                     {95, 98},
                                     {173, 174},
                                     {181, 182},
                                     {2201, 2201}}))
            return true;
        // Covers the same codes as NFS_ANY_VERSION in the source file but is a separate copy: an
        // edit here does not reach IsNfsOptionType.
        return InRanges({{76, 77},
                         {112, 113},
                         {116, 120},
                         {185, 191},
                         {194, 199},
                         {204, 205},
                         {2001, 2002},
                         {2004, 2005},
                         {2007, 2007},
                         {2201, 2205}});
    }

private:
    CDeviceTypeSet();

    // Static because the set comes in as an argument, which lets one lookup serve all four
    // families.
    static bool InSet(const std::set<uint16_t>& set, int iType);

    // Contains 201, and the rights tests use it to restrict types. The 16-bit element matches the
    // mask in InSet.
    std::set<uint16_t> m_setFirst;
    std::set<uint16_t> m_setSecond;
    std::set<uint16_t> m_setThird;
    // Shares 130 with m_setFirst, so membership here does not rule out the first family.
    std::set<uint16_t> m_setFourth;
};

} // namespace Vexmira
