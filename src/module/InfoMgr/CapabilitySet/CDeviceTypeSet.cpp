/*
 * Answers questions about numeric device-type codes, most of them by searching a sorted table of
 * code ranges. Table tests go through InTable, which needs its runs in ascending order, so each
 * table is checked at compile time. Tests on the four older families go through InSet and the sets
 * that the constructor fills. The rights and item tests near the end combine the first set, the
 * channel-rights table and the codes 200, 201 and 202. They return at the first matching case, so
 * the order of their checks is part of the result.
 */
#include "CDeviceTypeSet.h"

#include <algorithm>
#include <span>

namespace Vexmira
{

namespace
{

// Inclusive runs of codes, ascending and apart.
struct CodeRange
{
    // A single code is written as a run whose two ends are equal, such as {27, 27}.
    int first;
    int last;
};

// Runs may touch but not overlap: {67, 67}, {68, 68} passes because 67 is below 68, while {95,
// 98}, {98, 99} fails because 98 would lie in both.
template <size_t N> constexpr bool IsSortedTable(const CodeRange (&ranges)[N])
{
    for (size_t i = 0; i < N; ++i)
    {
        // The i > 0 test comes before ranges[i - 1], so the first run is never compared with an
        // element before the array.
        if (ranges[i].first > ranges[i].last || (i > 0 && ranges[i - 1].last >= ranges[i].first))
            return false;
    }
    return true;
}

// Finds the last run that starts at or below the code, then checks the end of that run. For 78 in
// ADVANCED_VIDEO that run is {71, 77}, and 78 is past 77, so the answer is false.
bool InTable(std::span<const CodeRange> ranges, int iType)
{
    // Gives the first run that starts above the code. upper_bound passes the searched value first
    // and the element second, hence the mixed parameter types.
    const auto it = std::upper_bound(ranges.begin(), ranges.end(), iType,
                                     [](int iCode, const CodeRange& range) { return iCode < range.first; });
    // begin() means the code lies below every run or the table is empty. This must be tested
    // first, since std::prev may not step back from begin().
    return it != ranges.begin() && iType <= std::prev(it)->last;
}

// The gaps count: 66, 69, 70, 2003 and 2006 lie between runs and are not members.
constexpr CodeRange ADVANCED_VIDEO[] = {
    {27, 27},     {65, 65},     {67, 67},     {68, 68},     {71, 77},    {81, 88},   {90, 92},
    {95, 98},     {101, 101},   {105, 109},   {112, 112},   {113, 113},  {116, 120}, {171, 176},
    {181, 181},   {182, 182},   {185, 191},   {194, 199},   {204, 204},  {205, 205}, {2001, 2001},
    {2002, 2002}, {2004, 2004}, {2005, 2005}, {2007, 2007}, {2201, 2205}};
// Keep such a check after every table. A run added out of order would otherwise make the binary
// search miss codes without any error.
static_assert(IsSortedTable(ADVANCED_VIDEO));
// Not a subset of ADVANCED_VIDEO: 2301, the camera recorder, is listed here but not there.
constexpr CodeRange CHANNELS_PAGE[] = {{65, 65},     {76, 76},     {77, 77},    {90, 90},
                                       {95, 97},     {173, 173},   {181, 181},  {194, 199},
                                       {2005, 2005}, {2201, 2205}, {2301, 2301}};
static_assert(IsSortedTable(CHANNELS_PAGE));
constexpr CodeRange ATM[] = {{87, 87}, {88, 88}, {118, 118}, {119, 119}};
static_assert(IsSortedTable(ATM));
// HOLIDAY_SCHEDULE without 185, 190, 191 and 2004.
constexpr CodeRange RESOURCE_USER_PAGE[] = {{186, 189},   {194, 199},   {204, 204},   {2001, 2001},
                                            {2002, 2002}, {2005, 2005}, {2007, 2007}, {2201, 2205}};
static_assert(IsSortedTable(RESOURCE_USER_PAGE));
// Three tests read this table: IsHolidayScheduleType, IsBondingType and IsPlaybackDownloadType. A
// code added for one of them changes all three, so give a test its own table before letting it
// differ.
constexpr CodeRange HOLIDAY_SCHEDULE[] = {{185, 191},   {194, 199},   {204, 204},
                                          {2001, 2001}, {2002, 2002}, {2004, 2004},
                                          {2005, 2005}, {2007, 2007}, {2201, 2205}};
static_assert(IsSortedTable(HOLIDAY_SCHEDULE));
constexpr CodeRange SCHEDULE_ITEM_TYPE4[] = {{30, 30}, {31, 31}, {32, 32}, {35, 35}, {36, 36}, {38, 38},
                                             {40, 40}, {41, 41}, {42, 42}, {43, 43}, {44, 44}};
static_assert(IsSortedTable(SCHEDULE_ITEM_TYPE4));
constexpr CodeRange ALARM_LINKAGE[] = {{30, 30},     {31, 31},     {41, 41},    {120, 120},   {185, 191},
                                       {194, 199},   {204, 204},   {205, 205},  {2001, 2001}, {2002, 2002},
                                       {2004, 2004}, {2005, 2005}, {2201, 2204}};
static_assert(IsSortedTable(ALARM_LINKAGE));
// Of the run 194 to 199 that many tables hold whole, just 199 is listed here.
constexpr CodeRange FTP_CONFIG[] = {{31, 31},   {120, 120},   {185, 191},   {199, 199},   {204, 204},
                                    {205, 205}, {2001, 2001}, {2002, 2002}, {2004, 2004}, {2007, 2007}};
static_assert(IsSortedTable(FTP_CONFIG));
// Each of these codes is also in FTP_CONFIG, so a type that passes HasSecondFtpConfig passes
// HasFtpConfig too. Keep that in mind when removing a code there.
constexpr CodeRange SECOND_FTP_CONFIG[] = {{188, 188}, {189, 189}, {2004, 2004}};
static_assert(IsSortedTable(SECOND_FTP_CONFIG));
constexpr CodeRange SNMP_CONFIG[] = {{120, 120},   {186, 191},   {194, 199},   {204, 204},   {205, 205},
                                     {2001, 2001}, {2002, 2002}, {2004, 2004}, {2005, 2005}, {2201, 2205}};
static_assert(IsSortedTable(SNMP_CONFIG));
constexpr CodeRange NIC_TYPE_SELECTION[] = {{187, 187},   {188, 188},   {194, 199},
                                            {204, 204},   {2001, 2001}, {2004, 2004},
                                            {2005, 2005}, {2202, 2202}, {2204, 2204}};
static_assert(IsSortedTable(NIC_TYPE_SELECTION));
constexpr CodeRange DISK_QUOTA_CONFIG[] = {{185, 191},   {194, 199},   {204, 204},   {2001, 2001},
                                           {2002, 2002}, {2004, 2004}, {2005, 2005}, {2201, 2204}};
static_assert(IsSortedTable(DISK_QUOTA_CONFIG));
constexpr CodeRange RAID_SWITCH_CONFIG[] = {{199, 199}};
static_assert(IsSortedTable(RAID_SWITCH_CONFIG));
constexpr CodeRange REBOOT_AFTER_FORMAT[] = {{200, 200}, {2301, 2301}};
static_assert(IsSortedTable(REBOOT_AFTER_FORMAT));
// Differs from IPC_SETTINGS in one code: 2203 is left out, which is why the 2201 to 2205 run is
// split.
constexpr CodeRange SYNC_CONFIG[] = {{194, 199},   {2001, 2001}, {2005, 2005}, {2201, 2201},
                                     {2202, 2202}, {2204, 2204}, {2205, 2205}};
static_assert(IsSortedTable(SYNC_CONFIG));
// Read by both HasIpcPasswordSetting and HasIpcNetConfigSetting, so an edit moves the two
// together.
constexpr CodeRange IPC_SETTINGS[] = {{194, 199}, {2001, 2001}, {2005, 2005}, {2201, 2205}};
static_assert(IsSortedTable(IPC_SETTINGS));
// IPC_SETTINGS without 2201.
constexpr CodeRange IPC_EXTRA_SETTING[] = {{194, 199}, {2001, 2001}, {2005, 2005}, {2202, 2205}};
static_assert(IsSortedTable(IPC_EXTRA_SETTING));
constexpr CodeRange CUSTOM_PROTOCOLS[] = {{188, 188}, {189, 189}, {194, 198}, {2005, 2005}, {2201, 2204}};
static_assert(IsSortedTable(CUSTOM_PROTOCOLS));
// Several runs stop short of those in other tables: 120, 199, 2201 and 2204 are left out.
constexpr CodeRange CONFIG_FILE_IMPORT[] = {
    {65, 65},   {68, 68},   {76, 76},   {77, 77},     {90, 92},     {95, 98},     {112, 112},  {113, 113},
    {116, 119}, {186, 191}, {194, 198}, {2007, 2007}, {2202, 2202}, {2203, 2203}, {2205, 2205}};
static_assert(IsSortedTable(CONFIG_FILE_IMPORT));
constexpr CodeRange RECORD_PLAN_CONFIG[] = {{30, 30},     {31, 31},     {41, 41},     {120, 120},
                                            {185, 191},   {194, 199},   {204, 204},   {205, 205},
                                            {2001, 2001}, {2004, 2004}, {2005, 2005}, {2201, 2204}};
static_assert(IsSortedTable(RECORD_PLAN_CONFIG));
// Compared with RECORD_PLAN_CONFIG, this lacks 120 and 205 and adds 2205.
constexpr CodeRange SELECTABLE_SNAPSHOT[] = {{30, 30},     {31, 31},    {41, 41},     {185, 191},
                                             {194, 199},   {204, 204},  {2001, 2001}, {2004, 2004},
                                             {2005, 2005}, {2201, 2205}};
static_assert(IsSortedTable(SELECTABLE_SNAPSHOT));
// RECORD_PLAN_CONFIG without 30, 31, 41, 120 and 205, so a type with the extra settings also has
// the plan.
constexpr CodeRange RECORD_EXTRA_CONFIG[] = {{185, 191},   {194, 199},   {204, 204},  {2001, 2001},
                                             {2004, 2004}, {2005, 2005}, {2201, 2204}};
static_assert(IsSortedTable(RECORD_EXTRA_CONFIG));
constexpr CodeRange ADVANCED_SNAPSHOT_OPTIONS[] = {{30, 30},     {31, 31},     {185, 191},   {194, 198},
                                                   {204, 204},   {2001, 2001}, {2002, 2002}, {2004, 2004},
                                                   {2005, 2005}, {2201, 2204}};
static_assert(IsSortedTable(ADVANCED_SNAPSHOT_OPTIONS));
constexpr CodeRange CAMERA_EXT_CONFIG[] = {{185, 191}, {194, 198}, {2001, 2001}, {2002, 2002}, {2004, 2004}};
static_assert(IsSortedTable(CAMERA_EXT_CONFIG));
constexpr CodeRange FILE_SEARCH_OPTIONS[] = {{30, 30},     {31, 31},     {41, 41},     {185, 191},
                                             {194, 199},   {204, 204},   {2001, 2001}, {2002, 2002},
                                             {2004, 2004}, {2005, 2005}, {2201, 2204}};
static_assert(IsSortedTable(FILE_SEARCH_OPTIONS));
// Holds all four ATM codes besides others, so a type that passes IsAtmType passes
// HasPlaybackFilterOption as well.
constexpr CodeRange PLAYBACK_FILTER_OPTION[] = {{2, 2},     {18, 18},   {61, 61},  {66, 66}, {67, 67},
                                                {87, 87},   {88, 88},   {93, 93},  {94, 94}, {118, 118},
                                                {119, 119}, {171, 171}, {172, 172}};
static_assert(IsSortedTable(PLAYBACK_FILTER_OPTION));
constexpr CodeRange SMART_CONFIG_BUTTON[] = {{40, 40}, {43, 43}};
static_assert(IsSortedTable(SMART_CONFIG_BUTTON));
constexpr CodeRange OSD_FONT_SIZE_CHOICE[] = {{204, 204}, {205, 205}, {2007, 2007}};
static_assert(IsSortedTable(OSD_FONT_SIZE_CHOICE));
// The run {2004, 2007} takes in 2006, which no other table here contains.
constexpr CodeRange CHANNEL_RIGHTS[] = {
    {65, 65},   {68, 68},   {76, 76},   {77, 77},   {90, 92},     {95, 98},     {112, 112},   {113, 113},
    {116, 118}, {185, 191}, {194, 199}, {204, 204}, {2001, 2001}, {2002, 2002}, {2004, 2007}, {2201, 2205}};
static_assert(IsSortedTable(CHANNEL_RIGHTS));
// First of three tables for IsNfsOptionType; a match here makes the version irrelevant.
constexpr CodeRange NFS_ANY_VERSION[] = {
    {76, 76},   {77, 77},     {112, 112},   {113, 113},   {116, 120},   {185, 191},   {194, 199},  {204, 204},
    {205, 205}, {2001, 2001}, {2002, 2002}, {2004, 2004}, {2005, 2005}, {2007, 2007}, {2201, 2205}};
static_assert(IsSortedTable(NFS_ANY_VERSION));
// These codes count from minor version 2, whatever the major version is.
constexpr CodeRange NFS_MINOR_2[] = {{65, 65},   {68, 68},   {90, 92},   {95, 98},
                                     {173, 173}, {174, 174}, {181, 181}, {182, 182}};
static_assert(IsSortedTable(NFS_MINOR_2));
// These codes need both a major version of at least 3 and a minor version of at least 2.
constexpr CodeRange NFS_VERSION_3_2[] = {{71, 75}, {81, 88}};
static_assert(IsSortedTable(NFS_VERSION_3_2));

// 200 and 202 are in none of the four sets, so the rights tests must name them. 201 is also in
// m_setFirst, so any special case for it has to come before the test of that set.
constexpr int DECODER_200 = 200;
constexpr int DECODER_201 = 201;
constexpr int NVR_TYPE = 202;

// Both arguments must deduce the same T, so the listed values need the exact type of the value,
// int in the calls below.
template <typename T> bool OneOf(T value, std::initializer_list<T> values)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

} // namespace

// The families may overlap: 130 is in both the first and the fourth set. The order within the
// braces does not matter, as std::set sorts its elements and drops duplicates.
CDeviceTypeSet::CDeviceTypeSet()
    : m_setFirst{27, 28, 29, 102, 130, 131, 132, 133, 201, 309, 310, 311, 312, 313, 701, 702},
      m_setSecond{121, 142, 143, 144, 145, 146}, m_setThird{100, 103, 122, 123, 124, 126, 127,
                                                            128, 129, 135, 141, 161, 301, 302},
      m_setFourth{101, 104, 125, 130, 134, 303, 304, 305, 306, 307,
                  308, 314, 315, 316, 317, 318, 319, 320, 321, 322}
{
}

// The mask drops the upper bits, so 65563 (65536 + 27) is looked up as 27 and found in the first
// set, while a table test compares 65563 itself and finds nothing.
bool CDeviceTypeSet::InSet(const std::set<uint16_t>& set, int iType)
{
    return set.contains(static_cast<uint16_t>(iType & 0xFFFF));
}

bool CDeviceTypeSet::IsInFirstTypeSet(int iType) const
{
    return InSet(m_setFirst, iType);
}

bool CDeviceTypeSet::IsInSecondTypeSet(int iType) const
{
    return InSet(m_setSecond, iType);
}

bool CDeviceTypeSet::IsInThirdTypeSet(int iType) const
{
    return InSet(m_setThird, iType);
}

// The fourth set is read here alone; IsOrdinaryDeviceType does not consult it.
bool CDeviceTypeSet::IsLimitedCameraType(int iType) const
{
    return InSet(m_setFourth, iType);
}

bool CDeviceTypeSet::IsAdvancedVideoType(int iType) const
{
    return InTable(ADVANCED_VIDEO, iType);
}

// True for any code outside the table, unknown ones included.
bool CDeviceTypeSet::IsNotAdvancedVideoType(int iType) const
{
    return !IsAdvancedVideoType(iType);
}

bool CDeviceTypeSet::HasChannelsPage(int iType) const
{
    return InTable(CHANNELS_PAGE, iType);
}

bool CDeviceTypeSet::IsAtmType(int iType) const
{
    return InTable(ATM, iType);
}

bool CDeviceTypeSet::HasResourceUserPage(int iType) const
{
    return InTable(RESOURCE_USER_PAGE, iType);
}

bool CDeviceTypeSet::IsHolidayScheduleType(int iType) const
{
    return InTable(HOLIDAY_SCHEDULE, iType);
}

bool CDeviceTypeSet::IsBondingType(int iType) const
{
    return InTable(HOLIDAY_SCHEDULE, iType);
}

bool CDeviceTypeSet::IsPlaybackDownloadType(int iType) const
{
    return InTable(HOLIDAY_SCHEDULE, iType);
}

bool CDeviceTypeSet::UsesScheduleItemType4(int iType) const
{
    return InTable(SCHEDULE_ITEM_TYPE4, iType);
}

bool CDeviceTypeSet::IsAlarmLinkageType(int iType) const
{
    return InTable(ALARM_LINKAGE, iType);
}

bool CDeviceTypeSet::HasFtpConfig(int iType) const
{
    return InTable(FTP_CONFIG, iType);
}

bool CDeviceTypeSet::HasSecondFtpConfig(int iType) const
{
    return InTable(SECOND_FTP_CONFIG, iType);
}

bool CDeviceTypeSet::HasSnmpConfig(int iType) const
{
    return InTable(SNMP_CONFIG, iType);
}

bool CDeviceTypeSet::HasNicTypeSelection(int iType) const
{
    return InTable(NIC_TYPE_SELECTION, iType);
}

bool CDeviceTypeSet::HasDiskQuotaConfig(int iType) const
{
    return InTable(DISK_QUOTA_CONFIG, iType);
}

bool CDeviceTypeSet::HasRaidSwitchConfig(int iType) const
{
    return InTable(RAID_SWITCH_CONFIG, iType);
}

bool CDeviceTypeSet::NeedsRebootAfterFormat(int iType) const
{
    return InTable(REBOOT_AFTER_FORMAT, iType);
}

bool CDeviceTypeSet::HasSyncConfig(int iType) const
{
    return InTable(SYNC_CONFIG, iType);
}

bool CDeviceTypeSet::HasIpcPasswordSetting(int iType) const
{
    return InTable(IPC_SETTINGS, iType);
}

bool CDeviceTypeSet::HasIpcNetConfigSetting(int iType) const
{
    return InTable(IPC_SETTINGS, iType);
}

bool CDeviceTypeSet::HasIpcExtraSetting(int iType) const
{
    return InTable(IPC_EXTRA_SETTING, iType);
}

bool CDeviceTypeSet::HasCustomProtocols(int iType) const
{
    return InTable(CUSTOM_PROTOCOLS, iType);
}

bool CDeviceTypeSet::SupportsConfigFileImport(int iType) const
{
    return InTable(CONFIG_FILE_IMPORT, iType);
}

bool CDeviceTypeSet::HasRecordPlanConfig(int iType) const
{
    return InTable(RECORD_PLAN_CONFIG, iType);
}

bool CDeviceTypeSet::HasSelectableSnapshot(int iType) const
{
    return InTable(SELECTABLE_SNAPSHOT, iType);
}

bool CDeviceTypeSet::HasRecordExtraConfig(int iType) const
{
    return InTable(RECORD_EXTRA_CONFIG, iType);
}

bool CDeviceTypeSet::HasAdvancedSnapshotOptions(int iType) const
{
    return InTable(ADVANCED_SNAPSHOT_OPTIONS, iType);
}

// True for every code but these two, so a code that no table knows passes as well.
bool CDeviceTypeSet::IsNotType30Or31(int iType) const
{
    return iType != 30 && iType != 31;
}

bool CDeviceTypeSet::HasCameraExtConfig(int iType) const
{
    return InTable(CAMERA_EXT_CONFIG, iType);
}

bool CDeviceTypeSet::HasFileSearchOptions(int iType) const
{
    return InTable(FILE_SEARCH_OPTIONS, iType);
}

bool CDeviceTypeSet::HasPlaybackFilterOption(int iType) const
{
    return InTable(PLAYBACK_FILTER_OPTION, iType);
}

bool CDeviceTypeSet::HasSmartConfigButton(int iType) const
{
    return InTable(SMART_CONFIG_BUTTON, iType);
}

bool CDeviceTypeSet::IsType43(int iType) const
{
    return iType == 43;
}

bool CDeviceTypeSet::IsType204Or205(int iType) const
{
    return iType == 204 || iType == 205;
}

// Narrower than IsType204Or205: 204 passes there but not here.
bool CDeviceTypeSet::HasInterfaceTypeChoice(int iType) const
{
    return iType == 205;
}

bool CDeviceTypeSet::HasOsdFontSizeChoice(int iType) const
{
    return InTable(OSD_FONT_SIZE_CHOICE, iType);
}

bool CDeviceTypeSet::IsNotType32(int iType) const
{
    return iType != 32;
}

bool CDeviceTypeSet::IsChannelRightsType(int iType) const
{
    return InTable(CHANNEL_RIGHTS, iType);
}

// Codes of the fourth set can still pass: 101 is ordinary, while 130 is not because the first set
// holds it too.
bool CDeviceTypeSet::IsOrdinaryDeviceType(int iType) const
{
    return !IsInFirstTypeSet(iType) && !IsInSecondTypeSet(iType) && !IsInThirdTypeSet(iType) &&
           iType != NVR_TYPE;
}

// Checks the version-free table first, then the minor version, then the two tables that depend on
// it. Version 2.2 (0x02020000) is enough for 65 but not for 71, which needs 3.2 (0x03020000).
bool CDeviceTypeSet::IsNfsOptionType(uint32_t nVersion, int iType) const
{
    // The value is unsigned, so the shift brings in zeros and leaves just the top byte.
    const uint32_t nMajor = nVersion >> 24;
    const uint32_t nMinor = (nVersion >> 16) & 0xFF;
    if (InTable(NFS_ANY_VERSION, iType))
        return true;
    // Both remaining tables need at least minor version 2, so one test covers them.
    if (nMinor < 2)
        return false;
    return InTable(NFS_MINOR_2, iType) || (nMajor >= 3 && InTable(NFS_VERSION_3_2, iType));
}

// Looks only at whether the top byte is non-zero: 0x01000000 gives 3 and 0x00020000 gives 2.
int CDeviceTypeSet::VersionClass(uint32_t nVersion) const
{
    return (nVersion >> 24) != 0 ? 3 : 2;
}

// Bits count from 0, so bit 5 has the value 32: 0x21 passes and 0x1F does not.
bool CDeviceTypeSet::IsBit5Set(int iByte) const
{
    return (iByte & 0x20) != 0;
}

bool CDeviceTypeSet::IsBit0Set(int iByte) const
{
    return (iByte & 0x01) != 0;
}

// 201 is refused through the first set, the other two special codes by name. The second argument
// has no effect.
bool CDeviceTypeSet::HasLocalRights(int iType, int /*iIgnored*/) const
{
    return !IsInFirstTypeSet(iType) && iType != DECODER_200 && iType != NVR_TYPE;
}

// The lists name the rights that are refused; a right missing from the list of its type is
// offered.
bool CDeviceTypeSet::IsRemoteRightOffered(int iType, int iRight) const
{
    // Must stay ahead of the first-set test, which also matches 201. Right 0 is offered here but
    // would be refused by that longer list.
    if (iType == DECODER_201)
        return !OneOf(iRight, {1, 5, 6, 7, 9, 10, 12});
    if (iType == DECODER_200)
        return !OneOf(iRight, {1, 9});
    if (iType == NVR_TYPE)
        return !OneOf(iRight, {0, 1, 6, 7, 9, 10});
    if (IsInFirstTypeSet(iType))
        return !OneOf(iRight, {0, 1, 2, 4, 5, 7, 9, 12});
    // Other types are offered every right; the number is not checked against a range.
    return true;
}

// Tells whether a local right is split by channel for this type.
bool CDeviceTypeSet::HasLocalRightChannels(int iType, int iRight) const
{
    // The same types that HasLocalRights refuses. Without this exit, 200 with right 2 would reach
    // the last line and return true.
    if (IsInFirstTypeSet(iType) || iType == DECODER_200 || iType == NVR_TYPE)
        return false;
    if (IsChannelRightsType(iType))
        return OneOf(iRight, {0, 1, 2, 8});
    return iRight == 2;
}

// Every right that passes here is also offered by IsRemoteRightOffered for the same type; keep the
// two in step. The channel-rights types use 7 here where the local test uses 8.
bool CDeviceTypeSet::HasRemoteRightChannels(int iType, int iRight) const
{
    // Covers 201 as well, so that type can be offered a remote right yet has no channels for it.
    if (IsInFirstTypeSet(iType))
        return false;
    if (iType == NVR_TYPE)
        return iRight == 2;
    if (iType == DECODER_200)
        return OneOf(iRight, {0, 2, 7});
    if (IsChannelRightsType(iType))
        return OneOf(iRight, {0, 1, 2, 7});
    return OneOf(iRight, {2, 7});
}

// The limits are inclusive and differ by type: item 1 passes for 200 but not for 201 or 202, and
// item 4 passes for 202 but not for 200 or 201.
bool CDeviceTypeSet::IsItemAllowedForType(int iType, int iItem) const
{
    switch (iType)
    {
    case DECODER_200:
        return iItem >= 1 && iItem <= 3;
    case DECODER_201:
        return iItem >= 2 && iItem <= 3;
    case NVR_TYPE:
        return iItem >= 2 && iItem <= 4;
    default:
        // Types without a case accept any item number, negative ones included.
        return true;
    }
}

} // namespace Vexmira
