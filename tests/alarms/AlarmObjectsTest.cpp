// The alarm objects: their classes, type names, pools and release.

#include "Alarm/Core/AlarmInfoClasses.h"
#include "Public/ModuleText.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ctime>
#include <vector>

using namespace Vexmira;

// A class's pool takes blocks of 32, then twice as many each time: once the blocks it holds are full,
// the next live object takes a new block, and objects released and built again reuse their chunks
// without a new block. Earlier runs in the process may have grown the pool already.
TEST(AlarmObjects, PoolsGrowInDoublingBlocksAndReuseChunks)
{
    const size_t uOtherPool = CRaidExceptedAlarmInfo::NextBlockSize();
    const size_t uNext = CMaskAlarmAlarmInfo::NextBlockSize();
    ASSERT_EQ(0u, uNext % 32);
    const size_t uHeld = uNext - 32; // the chunks of the blocks taken so far: 32 + 64 + ...
    std::vector<AlarmInfoPtr> vecLive;
    const auto Build = [&vecLive](size_t uCount)
    {
        for (size_t i = 0; i < uCount; ++i)
            vecLive.push_back(MakeAlarmInfo<CMaskAlarmAlarmInfo>(0, 1, static_cast<int32_t>(i), "cam"));
    };
    Build(uHeld + uNext);
    EXPECT_EQ(2 * uNext, CMaskAlarmAlarmInfo::NextBlockSize());
    Build(1);
    EXPECT_EQ(4 * uNext, CMaskAlarmAlarmInfo::NextBlockSize());
    vecLive.clear();
    Build(uHeld + 3 * uNext);
    EXPECT_EQ(4 * uNext, CMaskAlarmAlarmInfo::NextBlockSize());
    // Another class has a pool of its own.
    EXPECT_EQ(uOtherPool, CRaidExceptedAlarmInfo::NextBlockSize());
}

TEST(AlarmObjects, FieldsByFamily)
{
    const int64_t before = std::time(nullptr);
    const AlarmInfoPtr pSensor = MakeAlarmInfo<CSemaphoreAlarmInfo>(2, 17, -1, "DVR  A3");
    EXPECT_EQ(0, pSensor->GetType());
    EXPECT_EQ(2, pSensor->GetSourceType());
    EXPECT_EQ(17, pSensor->GetDeviceLSH());
    EXPECT_EQ(-1, pSensor->GetChannelLSH());
    EXPECT_GE(pSensor->GetTime(), before);
    EXPECT_LE(pSensor->GetTime(), std::time(nullptr));
    EXPECT_EQ("DVR  A3", pSensor->GetSourceText());

    // The sender-wide alarms have no channel.
    for (const AlarmInfoPtr& pAlarm :
         {MakeAlarmInfo<CHDDFullAlarmInfo>(0, 1, "x"), MakeAlarmInfo<CHDDNotFormattedAlarmInfo>(0, 1, "x"),
          MakeAlarmInfo<CHDDReadAndWriteFailedAlarmInfo>(0, 1, "x"),
          MakeAlarmInfo<CVideoStandardNotMatchAlarmInfo>(0, 1, "x"),
          MakeAlarmInfo<CIllegalAccessAlarmInfo>(0, 1, "x"),
          MakeAlarmInfo<CRaidExceptedAlarmInfo>(0, 1, "x")})
        EXPECT_EQ(-1, pAlarm->GetChannelLSH()) << pAlarm->GetType();

    const AlarmInfoPtr pVCA = MakeAlarmInfo<CVCAIntrusionAlarmInfo>(0, 3, 9, "DVR C9", 1234, 55);
    EXPECT_EQ(904, pVCA->GetType());
    EXPECT_EQ(1234, pVCA->GetTime());
    CAlarmInfo* pCopy = pVCA->Clone();
    ASSERT_NE(nullptr, pCopy);
    EXPECT_EQ(904, pCopy->GetType());
    EXPECT_EQ(9, pCopy->GetChannelLSH());
    EXPECT_EQ(55, static_cast<CVCAAlarmInfoBase*>(pCopy)->GetPictureLSH());
    EXPECT_EQ("DVR C9", pCopy->GetSourceText());
    EXPECT_TRUE(ReleaseAlarmInfo(pCopy));
    EXPECT_FALSE(ReleaseAlarmInfo(nullptr));
}

TEST(AlarmObjects, RuleAlarmTypesAre901To909)
{
    for (const auto& [type, expected] :
         {std::pair{900, false}, {901, true}, {905, true}, {909, true}, {910, false}, {3, false}})
        EXPECT_EQ(expected, IsVCAAlarmType(type)) << type;
}

// Each class names itself from its entry of the text table, which the application replaces with the
// translation at start-up; the pointer stays the same.
TEST(AlarmObjects, TypeNamesFollowTheTextTable)
{
    const AlarmInfoPtr pDisk = MakeAlarmInfo<CHDDFullAlarmInfo>(0, 1, "x");
    const AlarmInfoPtr pCrowd = MakeAlarmInfo<CVCAHighDensityAlarmInfo>(0, 1, 2, "x", 0, -1);
    const AlarmInfoPtr pPir = MakeAlarmInfo<CAUXPirAlarmInfo>(0, 1, 2, "x");
    const AlarmInfoPtr pResolution = MakeAlarmInfo<CResolutionNotMatchAlarmInfo>(0, 1, 2, "x");
    struct Case
    {
        const CAlarmInfo* alarm;
        const char* start;
        const char* translated;
    };
    const Case cases[] = {{pDisk.get(), "HDD full alarm", "Festplatte voll"},
                          {pCrowd.get(), "People gathering alarm", "Menschenansammlung"},
                          {pPir.get(), "Pir alarm", "PIR-Alarm"},
                          {pResolution.get(), "Input/Recording resolution mismatch alarm", "Aufloesung"}};
    for (const Case& c : cases)
    {
        EXPECT_STREQ(c.start, c.alarm->GetTypeName());
        const char* pszBefore = c.alarm->GetTypeName();
        SetTextEntry(const_cast<char*>(pszBefore), ALARM_TEXT_LEN, c.translated);
        EXPECT_EQ(pszBefore, c.alarm->GetTypeName());
        EXPECT_STREQ(c.translated, c.alarm->GetTypeName());
        // The table is the process's: the next test reads it as it was.
        SetTextEntry(const_cast<char*>(pszBefore), ALARM_TEXT_LEN, c.start);
    }
}
