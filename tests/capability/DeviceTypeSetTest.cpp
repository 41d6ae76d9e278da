/*
 * Compares the device type predicates of CDeviceTypeSet with lists of codes kept here. The main
 * path is a table that pairs a method pointer with its code runs, walked over the whole 16-bit
 * range; further tests cover values beyond 16 bits, version-dependent answers, rights and items
 * per type, and names that must agree with each other. The tests share one const instance from
 * Types() and leave no state behind, so their order does not matter. A deliberate change to a
 * family in the class needs the same change in the runs here.
 */
#include "InfoMgr/CapabilitySet/CDeviceTypeSet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

using Vexmira::CDeviceTypeSet;
using Vexmira::CSingleton;

namespace
{

// The families' codes written out again, independently of the table under test.
struct Run
{
    // Both ends belong to the run, so a single code is written with first equal to last, as in
    // {102, 102}.
    int first;
    int last;
};
using Runs = std::vector<Run>;

// Plain scan over the runs, which therefore need no order and may overlap; an empty list holds no
// code.
bool In(const Runs& runs, int iCode)
{
    for (const Run& run : runs)
    {
        if (iCode >= run.first && iCode <= run.last)
            return true;
    }
    return false;
}

using Test = bool (CDeviceTypeSet::*)(int) const;

// One row of the table: the name goes into the failure message, the pointer picks the method to
// call, and the runs give the expected answer.
struct Family
{
    const char* pName;
    // Fits const methods that take one int and return bool. A predicate with a second argument,
    // such as IsNfsOptionType, cannot become a row and needs a test of its own.
    Test test;
    Runs codes;
    bool bComplement = false; // true for every code outside the runs
};

// FIRST, SECOND and THIRD share no code and together decide which devices are not ordinary. FOURTH
// stands apart from that rule, and its 130 also lies in the 130-133 run of FIRST.
const Runs FIRST = {{27, 29}, {102, 102}, {130, 133}, {201, 201}, {309, 313}, {701, 702}};
const Runs SECOND = {{121, 121}, {142, 146}};
const Runs THIRD = {{100, 100}, {103, 103}, {122, 124}, {126, 129},
                    {135, 135}, {141, 141}, {161, 161}, {301, 302}};
const Runs FOURTH = {{101, 101}, {104, 104}, {125, 125}, {130, 130}, {134, 134}, {303, 308}, {314, 322}};
// Serves two rows, IsAdvancedVideoType and its opposite IsNotAdvancedVideoType, so a code added
// here moves both expectations at once.
const Runs ADVANCED = {{27, 27},   {65, 65},     {67, 68},     {71, 77},     {81, 88},
                       {90, 92},   {95, 98},     {101, 101},   {105, 109},   {112, 113},
                       {116, 120}, {171, 176},   {181, 182},   {185, 191},   {194, 199},
                       {204, 205}, {2001, 2002}, {2004, 2005}, {2007, 2007}, {2201, 2205}};
// Shared by the holiday, bonding and playback download rows. A code that should change for one of
// them needs a separate list for that row.
const Runs HOLIDAY = {{185, 191},   {194, 199},   {204, 204},  {2001, 2002},
                      {2004, 2005}, {2007, 2007}, {2201, 2205}};
// Close to the list of HasIpcExtraSetting but not the same: 2201 is in here, while that row starts
// at 2202.
const Runs IPC = {{194, 199}, {2001, 2001}, {2005, 2005}, {2201, 2205}};
// The run 2004-2007 takes in 2006, which ADVANCED and HOLIDAY both leave out by listing 2004-2005
// and 2007 separately.
const Runs CHANNEL_RIGHTS = {{65, 65},     {68, 68},     {76, 77},    {90, 92},   {95, 98},
                             {112, 113},   {116, 118},   {185, 191},  {194, 199}, {204, 204},
                             {2001, 2002}, {2004, 2007}, {2201, 2205}};

// The table is built on the first call and then kept, with its own copies of the shared runs.
// Several methods have equal lists under different names, such as IsATMType and IsAtmType; each
// still has its row, so that a change to just one of them is noticed. A row without a fourth value
// is not a complement.
const std::vector<Family>& Families()
{
    static const std::vector<Family> families = {
        {"IsInFirstTypeSet", &CDeviceTypeSet::IsInFirstTypeSet, FIRST},
        // The configuration dialogs' names of landed families.
        {"IsFirstSetType", &CDeviceTypeSet::IsFirstSetType, FIRST},
        {"IsATMType", &CDeviceTypeSet::IsATMType, {{87, 88}, {118, 119}}},
        {"IsChannelPageType",
         &CDeviceTypeSet::IsChannelPageType,
         {{65, 65},
          {76, 77},
          {90, 90},
          {95, 97},
          {173, 173},
          {181, 181},
          {194, 199},
          {2005, 2005},
          {2201, 2205},
          {2301, 2301}}},
        {"IsAutoRebootOnImportType",
         &CDeviceTypeSet::IsAutoRebootOnImportType,
         {{65, 65},
          {68, 68},
          {76, 77},
          {90, 92},
          {95, 98},
          {112, 113},
          {116, 119},
          {186, 191},
          {194, 198},
          {2007, 2007},
          {2202, 2203},
          {2205, 2205}}},
        {"IsVideoEffectModeType",
         &CDeviceTypeSet::IsVideoEffectModeType,
         {{185, 191}, {194, 198}, {2001, 2002}, {2004, 2004}}},
        {"IsRebootAfterFormatType", &CDeviceTypeSet::IsRebootAfterFormatType, {{200, 200}, {2301, 2301}}},
        {"IsIPCPasswordType", &CDeviceTypeSet::IsIPCPasswordType, IPC},
        {"SupportsRecordSchedule", &CDeviceTypeSet::SupportsRecordSchedule, {{32, 32}}, true},
        {"IsCaptureResolutionType", &CDeviceTypeSet::IsCaptureResolutionType, {{30, 31}}, true},
        {"IsInSecondTypeSet", &CDeviceTypeSet::IsInSecondTypeSet, SECOND},
        {"IsInThirdTypeSet", &CDeviceTypeSet::IsInThirdTypeSet, THIRD},
        {"IsLimitedCameraType", &CDeviceTypeSet::IsLimitedCameraType, FOURTH},
        {"IsAdvancedVideoType", &CDeviceTypeSet::IsAdvancedVideoType, ADVANCED},
        {"IsNotAdvancedVideoType", &CDeviceTypeSet::IsNotAdvancedVideoType, ADVANCED, true},
        {"HasChannelsPage",
         &CDeviceTypeSet::HasChannelsPage,
         {{65, 65},
          {76, 77},
          {90, 90},
          {95, 97},
          {173, 173},
          {181, 181},
          {194, 199},
          {2005, 2005},
          {2201, 2205},
          {2301, 2301}}},
        {"IsAtmType", &CDeviceTypeSet::IsAtmType, {{87, 88}, {118, 119}}},
        {"HasResourceUserPage",
         &CDeviceTypeSet::HasResourceUserPage,
         {{186, 189}, {194, 199}, {204, 204}, {2001, 2002}, {2005, 2005}, {2007, 2007}, {2201, 2205}}},
        {"IsHolidayScheduleType", &CDeviceTypeSet::IsHolidayScheduleType, HOLIDAY},
        {"IsBondingType", &CDeviceTypeSet::IsBondingType, HOLIDAY},
        {"IsPlaybackDownloadType", &CDeviceTypeSet::IsPlaybackDownloadType, HOLIDAY},
        {"UsesScheduleItemType4",
         &CDeviceTypeSet::UsesScheduleItemType4,
         {{30, 32}, {35, 36}, {38, 38}, {40, 44}}},
        {"IsAlarmLinkageType",
         &CDeviceTypeSet::IsAlarmLinkageType,
         {{30, 31},
          {41, 41},
          {120, 120},
          {185, 191},
          {194, 199},
          {204, 205},
          {2001, 2002},
          {2004, 2005},
          {2201, 2204}}},
        {"HasFtpConfig",
         &CDeviceTypeSet::HasFtpConfig,
         {{31, 31},
          {120, 120},
          {185, 191},
          {199, 199},
          {204, 205},
          {2001, 2002},
          {2004, 2004},
          {2007, 2007}}},
        {"HasSecondFtpConfig", &CDeviceTypeSet::HasSecondFtpConfig, {{188, 189}, {2004, 2004}}},
        {"HasSnmpConfig",
         &CDeviceTypeSet::HasSnmpConfig,
         {{120, 120}, {186, 191}, {194, 199}, {204, 205}, {2001, 2002}, {2004, 2005}, {2201, 2205}}},
        {"HasNicTypeSelection",
         &CDeviceTypeSet::HasNicTypeSelection,
         {{187, 188}, {194, 199}, {204, 204}, {2001, 2001}, {2004, 2005}, {2202, 2202}, {2204, 2204}}},
        {"HasDiskQuotaConfig",
         &CDeviceTypeSet::HasDiskQuotaConfig,
         {{185, 191}, {194, 199}, {204, 204}, {2001, 2002}, {2004, 2005}, {2201, 2204}}},
        {"HasRaidSwitchConfig", &CDeviceTypeSet::HasRaidSwitchConfig, {{199, 199}}},
        {"NeedsRebootAfterFormat", &CDeviceTypeSet::NeedsRebootAfterFormat, {{200, 200}, {2301, 2301}}},
        {"HasSyncConfig",
         &CDeviceTypeSet::HasSyncConfig,
         {{194, 199}, {2001, 2001}, {2005, 2005}, {2201, 2202}, {2204, 2205}}},
        {"HasIpcPasswordSetting", &CDeviceTypeSet::HasIpcPasswordSetting, IPC},
        {"HasIpcNetConfigSetting", &CDeviceTypeSet::HasIpcNetConfigSetting, IPC},
        {"HasIpcExtraSetting",
         &CDeviceTypeSet::HasIpcExtraSetting,
         {{194, 199}, {2001, 2001}, {2005, 2005}, {2202, 2205}}},
        {"HasCustomProtocols",
         &CDeviceTypeSet::HasCustomProtocols,
         {{188, 189}, {194, 198}, {2005, 2005}, {2201, 2204}}},
        {"SupportsConfigFileImport",
         &CDeviceTypeSet::SupportsConfigFileImport,
         {{65, 65},
          {68, 68},
          {76, 77},
          {90, 92},
          {95, 98},
          {112, 113},
          {116, 119},
          {186, 191},
          {194, 198},
          {2007, 2007},
          {2202, 2203},
          {2205, 2205}}},
        {"HasRecordPlanConfig",
         &CDeviceTypeSet::HasRecordPlanConfig,
         {{30, 31},
          {41, 41},
          {120, 120},
          {185, 191},
          {194, 199},
          {204, 205},
          {2001, 2001},
          {2004, 2005},
          {2201, 2204}}},
        {"HasSelectableSnapshot",
         &CDeviceTypeSet::HasSelectableSnapshot,
         {{30, 31}, {41, 41}, {185, 191}, {194, 199}, {204, 204}, {2001, 2001}, {2004, 2005}, {2201, 2205}}},
        {"HasRecordExtraConfig",
         &CDeviceTypeSet::HasRecordExtraConfig,
         {{185, 191}, {194, 199}, {204, 204}, {2001, 2001}, {2004, 2005}, {2201, 2204}}},
        {"HasAdvancedSnapshotOptions",
         &CDeviceTypeSet::HasAdvancedSnapshotOptions,
         {{30, 31}, {185, 191}, {194, 198}, {204, 204}, {2001, 2002}, {2004, 2005}, {2201, 2204}}},
        {"IsNotType30Or31", &CDeviceTypeSet::IsNotType30Or31, {{30, 31}}, true},
        {"HasCameraExtConfig",
         &CDeviceTypeSet::HasCameraExtConfig,
         {{185, 191}, {194, 198}, {2001, 2002}, {2004, 2004}}},
        {"HasFileSearchOptions",
         &CDeviceTypeSet::HasFileSearchOptions,
         {{30, 31}, {41, 41}, {185, 191}, {194, 199}, {204, 204}, {2001, 2002}, {2004, 2005}, {2201, 2204}}},
        {"HasPlaybackFilterOption",
         &CDeviceTypeSet::HasPlaybackFilterOption,
         {{2, 2}, {18, 18}, {61, 61}, {66, 67}, {87, 88}, {93, 94}, {118, 119}, {171, 172}}},
        {"HasSmartConfigButton", &CDeviceTypeSet::HasSmartConfigButton, {{40, 40}, {43, 43}}},
        {"IsType43", &CDeviceTypeSet::IsType43, {{43, 43}}},
        {"IsType204Or205", &CDeviceTypeSet::IsType204Or205, {{204, 205}}},
        {"HasInterfaceTypeChoice", &CDeviceTypeSet::HasInterfaceTypeChoice, {{205, 205}}},
        {"HasOsdFontSizeChoice", &CDeviceTypeSet::HasOsdFontSizeChoice, {{204, 205}, {2007, 2007}}},
        {"IsNotType32", &CDeviceTypeSet::IsNotType32, {{32, 32}}, true},
        {"IsChannelRightsType", &CDeviceTypeSet::IsChannelRightsType, CHANNEL_RIGHTS},
    };
    return families;
}

// Hands out the shared instance as a pointer to const, so the tests can ask but not change it. The
// singleton keeps ownership; callers must not delete the pointer.
const CDeviceTypeSet* Types()
{
    return CSingleton<CDeviceTypeSet>::GetInstance();
}

// Asks about each code from 0 to 65535 and not just the listed ones, so a code too many in the
// class is found as surely as a missing one.
TEST(DeviceTypeSetTest, EveryFamilyHoldsExactlyItsCodes)
{
    const CDeviceTypeSet* pTypes = Types();
    for (const Family& family : Families())
    {
        // Stops a family after five wrong codes. A shifted run or a forgotten complement flag
        // could otherwise report thousands of failures and bury the other families.
        int iWrong = 0;
        for (int iCode = 0; iCode <= 65535 && iWrong < 5; ++iCode)
        {
            // The inequality flips the answer for complement rows. For SupportsRecordSchedule,
            // code 32 is in the runs, so true != true expects false; code 33 is not, so false !=
            // true expects true.
            const bool bExpected = In(family.codes, iCode) != family.bComplement;
            // The inner parentheses are required, because a call binds tighter than ->* does.
            if ((pTypes->*family.test)(iCode) != bExpected)
            {
                // Records the failure and goes on, which lets the loop count wrong codes and reach
                // the remaining families.
                ADD_FAILURE() << family.pName << "(" << iCode << ") should be " << bExpected;
                ++iWrong;
            }
        }
    }
}

// The predicates do not treat large and negative values alike: some cut the type down to 16 bits
// first, others compare it as it is. Changing how one of them looks up its codes can break this
// even when the full 16-bit walk still passes.
TEST(DeviceTypeSetTest, SetLookupsUseTheLowSixteenBitsAndListTestsTheWholeValue)
{
    const CDeviceTypeSet* pTypes = Types();
    // 65536 + 27 has 27 in its low 16 bits, and 27 is in FIRST.
    EXPECT_TRUE(pTypes->IsInFirstTypeSet(65536 + 27));
    EXPECT_TRUE(pTypes->IsLimitedCameraType(0x70000 + 130));
    // The low 16 bits of -1 are 65535, which is not in SECOND, so the answer is false even after
    // the cut.
    EXPECT_FALSE(pTypes->IsInSecondTypeSet(-1));
    // 27 itself is an advanced type, but 65563 is not: this predicate sees the whole value. The
    // same holds for the bonding codes below, where 196 lies in the run 194-199 and a lost high
    // bit or a lost sign would turn the answer to true.
    EXPECT_FALSE(pTypes->IsAdvancedVideoType(65536 + 27));
    // A code above 16 bits must not wrap onto a family member.
    for (int iType : {65536 + 196, -1, -196})
        EXPECT_FALSE(pTypes->IsBondingType(iType)) << iType;
}

// A device is ordinary when it is in none of the first three families and is not 202. FOURTH plays
// no part: 125 is in it and still ordinary, while 130 is refused because FIRST holds it too.
TEST(DeviceTypeSetTest, OrdinaryDevicesAndTheLoginRefusal)
{
    const CDeviceTypeSet* pTypes = Types();
    for (int iCode = 0; iCode <= 65535; ++iCode)
    {
        // 202 is in none of the three lists, so it has to be excluded by name.
        const bool bExpected = !In(FIRST, iCode) && !In(SECOND, iCode) && !In(THIRD, iCode) && iCode != 202;
        ASSERT_EQ(bExpected, pTypes->IsOrdinaryDeviceType(iCode)) << iCode;
    }
    // The decoder codes of the TV-wall library are ordinary devices here; these are refused at login.
    for (int iType : {4, 20, 703, 704, 706, 125, 65, 200})
        EXPECT_TRUE(pTypes->IsOrdinaryDeviceType(iType)) << iType;
    // 130 and 201 come from FIRST, 121 from SECOND, 100 and 103 from THIRD, and 202 is the single
    // extra code.
    for (int iType : {100, 103, 121, 202, 130, 201})
        EXPECT_FALSE(pTypes->IsOrdinaryDeviceType(iType)) << iType;
}

TEST(DeviceTypeSetTest, EdgeCases)
{
    const CDeviceTypeSet* pTypes = Types();
    // 130 is the one code that FIRST and FOURTH have in common, so the families must not be
    // treated as exclusive.
    EXPECT_TRUE(pTypes->IsInFirstTypeSet(130) && pTypes->IsLimitedCameraType(130));
    // 201 and 27 are both in FIRST yet differ on right 2, so the offer depends on the type itself
    // and not on its family.
    EXPECT_TRUE(pTypes->IsRemoteRightOffered(201, 2));
    EXPECT_FALSE(pTypes->IsRemoteRightOffered(27, 2));
    // The NFS answer takes the version first and the type second. Type 71 passes at major 3, minor
    // 2, but not at 0x04000000, whose minor is 0: a higher major does not make up for it. Type 65
    // already passes at major 2, minor 2, where 71 does not. 2205 passes even at version 0, and 66
    // fails even at the highest version.
    EXPECT_TRUE(pTypes->IsNfsOptionType(0x03020000, 71));
    EXPECT_FALSE(pTypes->IsNfsOptionType(0x04000000, 71));
    EXPECT_TRUE(pTypes->IsNfsOptionType(0x02020000, 65));
    EXPECT_FALSE(pTypes->IsNfsOptionType(0x02020000, 71));
    EXPECT_TRUE(pTypes->IsNfsOptionType(0, 2205));
    EXPECT_FALSE(pTypes->IsNfsOptionType(0xFFFFFFFF, 66));
    // These two versions are neighbours, one apart, and pin the step from class 2 to class 3 to
    // the point where the top byte becomes 1.
    EXPECT_EQ(3, pTypes->VersionClass(0x01000000));
    EXPECT_EQ(2, pTypes->VersionClass(0x00FFFFFF));
    EXPECT_FALSE(pTypes->IsOrdinaryDeviceType(121) || pTypes->IsOrdinaryDeviceType(100) ||
                 pTypes->IsOrdinaryDeviceType(202));
    EXPECT_TRUE(pTypes->IsOrdinaryDeviceType(125) && pTypes->IsOrdinaryDeviceType(65));
    // 0xDF has the low eight bits set except bit 5, and 0xFE those except bit 0, so testing a
    // wrong bit fails on one side or the other.
    EXPECT_TRUE(pTypes->IsBit5Set(0x20) && !pTypes->IsBit5Set(0xDF));
    EXPECT_TRUE(pTypes->IsBit0Set(0x01) && !pTypes->IsBit0Set(0xFE));
}

// The feature depends on version and type together. The cases sit on both sides of each limit: 66
// is in no list and turns true between 0x02FF0000 and 0x03000000, and 71 between minor 1 and minor
// 2.
TEST(DeviceTypeSetTest, VersionFeatureTypesByVersionAndType)
{
    const CDeviceTypeSet* pTypes = Types();
    struct Case
    {
        uint32_t nVersion;
        int iType;
        bool bFeature;
    };
    const Case cases[] = {
        // Major 3 on: every type, also one no list names.
        {0x03000000, 66, true},
        {0xFF000000, 0, true},
        {0x02FF0000, 66, false},
        // Minor 2 on for the older families, both lists; minor 1 or a minor in the low bits is not enough.
        {0x00020000, 71, true},
        {0x00020000, 75, true},
        {0x00020000, 88, true},
        {0x00020000, 65, true},
        {0x00020000, 92, true},
        {0x00020000, 182, true},
        {0x00010000, 71, false},
        {0x00010000, 65, false},
        {0x0001FFFF, 98, false},
        {0x00020000, 70, false},
        {0x00020000, 89, false},
        {0x00020000, 93, false},
        {0x00020000, 175, false},
        // The newer families at any version; 2201 is in both lists.
        {0, 112, true},
        {0, 116, true},
        {0, 120, true},
        {0, 185, true},
        {0, 194, true},
        {0, 205, true},
        {0, 2005, true},
        {0, 2201, true},
        {0, 76, true},
        {0, 199, true},
        {0, 2007, true},
        {0, 2205, true},
        {0, 114, false},
        {0, 192, false},
        {0, 2003, false},
        {0, 2006, false},
        {0, 2206, false},
        // Unlike the NFS table: 71 is not in the newer families, 2205 is at any version.
        {0x04000000, 71, true},
        {0, 71, false},
        // The whole type value is compared: no low 16 bits.
        {0, 0x10000 + 112, false},
    };
    for (const Case& c : cases)
    {
        // The stream stays in hex once switched, so it is set back to decimal before the type is
        // printed.
        EXPECT_EQ(c.bFeature, pTypes->IsVersionFeatureType(c.nVersion, c.iType))
            << std::hex << c.nVersion << std::dec << " type " << c.iType;
    }
}

// Walks rights 0-23 and items 0-9 for six types and compares every answer with the row, so both
// what is listed and what is left out gets checked.
TEST(DeviceTypeSetTest, RightsAndItemsPerType)
{
    const CDeviceTypeSet* pTypes = Types();
    struct Case
    {
        int iType;
        // Holds the refused rights, while the other vectors hold what a type does have. An empty
        // list here means that all 24 are offered; an empty list in the others means none.
        std::vector<int> vecRemoteRefused; // rights 0-23
        std::vector<int> vecLocalChannels;
        std::vector<int> vecRemoteChannels;
        std::vector<int> vecItems; // items 0-9
        bool bLocalRights;
    };
    // In these rows a right with remote channels is never among the refused ones. Type 200, for
    // example, refuses 1 and 9 and has channels for 0, 2 and 7.
    const Case cases[] = {
        {201, {1, 5, 6, 7, 9, 10, 12}, {}, {}, {2, 3}, false},
        {200, {1, 9}, {}, {0, 2, 7}, {1, 2, 3}, false},
        {202, {0, 1, 6, 7, 9, 10}, {}, {2}, {2, 3, 4}, false},
        {27, {0, 1, 2, 4, 5, 7, 9, 12}, {}, {}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, false},
        {65, {}, {0, 1, 2, 8}, {0, 1, 2, 7}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, true},
        {31, {}, {2}, {2, 7}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, true},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.iType);
        EXPECT_EQ(test.bLocalRights, pTypes->HasLocalRights(test.iType, 5));
        for (int iRight = 0; iRight < 24; ++iRight)
        {
            const auto has = [iRight](const std::vector<int>& vec)
            { return std::find(vec.begin(), vec.end(), iRight) != vec.end(); };
            // Negated because the list names refusals: for type 201, right 5 is listed and must
            // not be offered, while right 2 is not listed and must be.
            EXPECT_EQ(!has(test.vecRemoteRefused), pTypes->IsRemoteRightOffered(test.iType, iRight))
                << iRight;
            EXPECT_EQ(has(test.vecLocalChannels), pTypes->HasLocalRightChannels(test.iType, iRight))
                << iRight;
            EXPECT_EQ(has(test.vecRemoteChannels), pTypes->HasRemoteRightChannels(test.iType, iRight))
                << iRight;
        }
        for (int iItem = 0; iItem < 10; ++iItem)
        {
            const bool bAllowed =
                std::find(test.vecItems.begin(), test.vecItems.end(), iItem) != test.vecItems.end();
            EXPECT_EQ(bAllowed, pTypes->IsItemAllowedForType(test.iType, iItem)) << iItem;
        }
    }
}

// Compares pairs of methods with each other instead of with a list. Equal answers alone would not
// show that they are right; the other tests check IsOrdinaryDeviceType, IsType43,
// HasPlaybackFilterOption and IsHolidayScheduleType against codes, and the second name of each
// pair is tied to them here.
TEST(DeviceTypeSetTest, AliasesAnswerAsTheirTests)
{
    const CDeviceTypeSet* pTypes = Types();
    for (int iCode = 0; iCode <= 65535; ++iCode)
    {
        ASSERT_EQ(pTypes->IsOrdinaryDeviceType(iCode), pTypes->IsEncoderType(iCode)) << iCode;
        ASSERT_EQ(pTypes->IsType43(iCode), pTypes->IsIntelligentType(iCode)) << iCode;
        ASSERT_EQ(pTypes->HasPlaybackFilterOption(iCode), pTypes->IsCardSearchType(iCode)) << iCode;
        ASSERT_EQ(pTypes->IsHolidayScheduleType(iCode), pTypes->IsBondingType(iCode)) << iCode;
        ASSERT_EQ(pTypes->IsHolidayScheduleType(iCode), pTypes->IsPlaybackDownloadType(iCode)) << iCode;
    }
    // Two fixed answers besides the comparison: 196 lies in the HOLIDAY run 194-199, and 65 is in
    // none of its runs.
    EXPECT_TRUE(pTypes->IsBondingType(196));
    EXPECT_FALSE(pTypes->IsBondingType(65));
}

} // namespace
