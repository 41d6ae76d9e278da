// The remote play window's record checks, its seek arithmetic and its stopped look.
#include "PlayWnd/CRemotePlayWnd.h"

#include <QPushButton>

#include <gtest/gtest.h>

#include <cstring>

namespace
{

QDR_FINDDATA_V30 Record(QDR_TIME start, QDR_TIME stop)
{
    QDR_FINDDATA_V30 data{};
    std::strncpy(data.fileName, "ch01_00000000012", sizeof(data.fileName) - 1);
    data.start = start;
    data.stop = stop;
    data.fileSize = 1 << 20;
    return data;
}

} // namespace

TEST(RemotePlayWnd, RecordsWithoutRealForwardTimesAreRefused)
{
    CRemotePlayWnd wnd;
    const QDR_TIME start{2026, 1, 15, 10, 0, 0};
    ASSERT_TRUE(wnd.SetPlayFile(Record(start, {2026, 1, 15, 10, 10, 0})));
    EXPECT_EQ(wnd.Length(), 600u);
    struct
    {
        const char* what;
        QDR_TIME start, stop;
    } const bad[] = {
        {"month 13", {2026, 13, 1, 10, 0, 0}, {2026, 13, 1, 11, 0, 0}},
        {"day 45", start, {2026, 1, 45, 10, 0, 0}},
        {"hour 24", start, {2026, 1, 15, 24, 0, 0}},
        {"second 60", start, {2026, 1, 15, 10, 0, 60}},
        {"stop equals start", start, start},
        {"stop before start", start, {2026, 1, 15, 9, 59, 59}},
        {"before 1970", {1960, 5, 1, 0, 0, 0}, {1960, 5, 1, 1, 0, 0}},
        {"all zero", {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : bad)
    {
        EXPECT_FALSE(wnd.SetPlayFile(Record(c.start, c.stop))) << c.what;
        EXPECT_EQ(wnd.Length(), 600u) << c.what << ": the previous file stays";
    }
}

TEST(RemotePlayWnd, SliderValuesMapIntoTheFile)
{
    struct
    {
        int64_t i64Start;
        uint32_t uLength;
        int iValue;
        int64_t i64Target;
    } const cases[] = {
        {1000, 600, 0, 1000},
        {1000, 600, 50, 1300},
        {1000, 600, 99, 1594},
        {1000, 600, 150, 1594},
        {1000, 600, -3, 1000},
        // A long file: the product does not wrap in 32 bits.
        {1000, 4000000000u, 99, 1000 + 3960000000LL},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(CRemotePlayWnd::SeekTarget(c.i64Start, c.uLength, c.iValue), c.i64Target)
            << c.uLength << " at " << c.iValue;
    }
}

TEST(RemotePlayWnd, StartsStoppedWithoutSnapshotButton)
{
    CRemotePlayWnd wnd;
    wnd.show();
    EXPECT_FALSE(wnd.findChild<QPushButton*>("m_pBtnSnapshot")->isVisible());
    EXPECT_TRUE(wnd.findChild<QPushButton*>("m_pBtnPlay")->isVisible());
    EXPECT_FALSE(wnd.findChild<QPushButton*>("m_pBtnStop")->isEnabled());
    EXPECT_EQ(wnd.size(), QSize(360, 408));
    wnd.On4CifBtnClicked();
    EXPECT_EQ(wnd.size(), QSize(712, 696));
    wnd.close();
    EXPECT_EQ(wnd.size(), QSize(360, 408));
}
