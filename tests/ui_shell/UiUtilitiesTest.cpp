/*
 * Checks the interface helper functions: validators for addresses, masks and names, number and
 * date formatting, size fitting, paths, regions, dropped files, fixed-length names and first-paint
 * callbacks. Most tests run a table of inputs with expected results through one function and print
 * the row that fails. The locale and codec tests change settings shared by the whole process, so
 * they put them back at their end for the tests that follow. The last test needs a real window and
 * a running event loop, because its callbacks depend on a paint.
 */
#include "Public/UiUtilities.h"
#include "Public/ClientConfigList.h"
#include "Public/StartupMarks.h"
#include "support/TimeLimitTestSupport.h"

#include <QCoreApplication>
#include <QLocale>
#include <QMimeData>
#include <QTest>
#include <QTextCodec>
#include <QUrl>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

namespace
{

struct ValidatorCase
{
    // Used only in the failure message, to tell which validator the row belongs to.
    const char* pszValidator;
    // Each lambda has a type of its own; std::function lets them share one array.
    std::function<bool(const QString&)> check;
    const char* pszText;
    bool bValid;
};

TEST(UiUtilities, AddressAndTextValidators)
{
    // Four decimal parts up to 255, with no sign or space. A last part of 0 is refused, while a
    // first part of 0 and a leading zero as in "01" pass.
    const auto v4 = [](const QString& s) { return IsValidIPv4(s); };
    // Narrower than the plain check in the first part: 0 is refused, 223 is accepted and 224,
    // where multicast begins, is refused.
    const auto host = [](const QString& s) { return IsValidHostIPv4(s); };
    const auto v6 = [](const QString& s) { return IsValidIPv6(s); };
    const auto mask = [](const QString& s) { return IsValidSubnetMask(s); };
    // The first part must lie in 224 to 239. The row with 99999999999 holds a number too large for
    // 32 bits, which must be refused and not wrap into range.
    const auto multi = [](const QString& s) { return IsValidMulticastIPv4(s); };
    const auto multi6 = [](const QString& s) { return IsValidMulticastOrIPv6(s); };
    // Exactly six pairs of hex digits in either case, separated by colons; dashes and a trailing
    // colon are refused.
    const auto mac = [](const QString& s) { return IsValidMacAddress(s); };
    // Refuses slash, backslash, both quotes, bar and question mark. Empty text passes because it
    // contains none of them.
    const auto plain = [](const QString& s) { return HasNoSpecialChar(s); };
    const ValidatorCase cases[] = {
        {"IPv4", v4, "192.168.1.0", false},
        {"IPv4", v4, "192.168.1.256", false},
        {"IPv4", v4, "192.168.01.1", true},
        {"IPv4", v4, "0.0.0.1", true},
        {"IPv4", v4, "1.2.3", false},
        {"IPv4", v4, "1..3.4", false},
        {"IPv4", v4, " 1.2.3.4", false},
        {"IPv4", v4, "+1.2.3.4", false},
        {"host", host, "0.1.2.3", false},
        {"host", host, "223.1.1.1", true},
        {"host", host, "224.1.1.1", false},
        {"IPv6", v6, "::1", true},
        {"IPv6", v6, "fe80::1%3", true},
        {"IPv6", v6, "::ffff:192.168.1.1", true},
        {"IPv6", v6, "1:2:3:4:5:6:7:8", true},
        {"IPv6", v6, "1:2", false},
        {"IPv6", v6, "1::2::3", false},
        {"IPv6", v6, "1:2:3:4:5:6:7:8:9", false},
        {"IPv6", v6, "1:2:3:4:5:6:7:", false},
        {"IPv6", v6, "1::", true},
        {"IPv6", v6, ":1::2", false},
        {"IPv6", v6, "1:2:3:4:5:6:7:10000", false},
        {"IPv6", v6, "1::0x1f", false},
        {"IPv6", v6, "1:: 2", false},
        {"IPv6", v6, "1::192.168.1.1:2", false},
        {"mask", mask, "255.255.255.0", true},
        {"mask", mask, "0.0.0.0", true},
        {"mask", mask, "255.255.255.252", true},
        {"mask", mask, "255.255.255.255", false},
        {"mask", mask, "255.255.255.254", false},
        {"mask", mask, "255.0.255.0", false},
        {"mask", mask, "255.255.255.0 ", false},
        {"mask", mask, "x255.255.255.0", false},
        {"multicast", multi, "239.255.255.250", true},
        {"multicast", multi, "240.0.0.1", false},
        {"multicast", multi, "223.1.1.1", false},
        {"multicast", multi, "224.0.0.1abc", true},
        {"multicast", multi, " 224.0.0.1", false},
        {"multicast", multi, "224.256.0.1", false},
        {"multicast", multi, "224.99999999999.0.1", false},
        {"multicast or IPv6", multi6, "ff02::1", true},
        {"multicast or IPv6", multi6, "230.1.1.1", true},
        {"multicast or IPv6", multi6, "10.1.1.1", false},
        {"MAC", mac, "00:1A:2b:3C:4d:5E", true},
        {"MAC", mac, "00:1A:2b:3C:4d", false},
        {"MAC", mac, "00-1A-2b-3C-4d-5E", false},
        {"MAC", mac, "00:1A:2b:3C:4d:5E:", false},
        {"MAC", mac, "00:1A:2b:3C:4d:5G", false},
        {"plain", plain, "Camera 1", true},
        {"plain", plain, "", true},
        {"plain", plain, "a/b", false},
        {"plain", plain, "a\\b", false},
        {"plain", plain, "it's", false},
        {"plain", plain, "a|b", false},
        {"plain", plain, "what?", false},
        {"plain", plain, "say \"hi\"", false},
    };
    for (const ValidatorCase& c : cases)
        EXPECT_EQ(c.check(QString::fromUtf8(c.pszText)), c.bValid) << c.pszValidator << ": " << c.pszText;
    EXPECT_TRUE(CheckIPv6Address("::1"));
}

TEST(UiUtilities, ByteSizesInTheDefaultLocale)
{
    // A default-constructed QLocale copies the current default, so this must be made before
    // setDefault to have something to restore.
    const QLocale previous;
    QLocale::setDefault(QLocale::c());
    // Bytes and KB are whole numbers cut off, not rounded: 1536 / 1024 = 1.5 gives "1 KB" and
    // 1048575 gives "1023 KB". MB, GB and TB carry one, two and three decimals. The largest 64-bit
    // value is just under 2^24 TB and rounds up to 16777216.000.
    const struct
    {
        uint64_t uBytes;
        const char* pszText;
    } cases[] = {
        {0, "0 bytes"},          {1023, "1023 bytes"},           {1024, "1 KB"},
        {1536, "1 KB"},          {1048575, "1023 KB"},           {1048576, "1.0 MB"},
        {1073741824, "1.00 GB"}, {1099511627776ULL, "1.000 TB"}, {UINT64_MAX, "16777216.000 TB"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatByteSize(c.uBytes), c.pszText) << c.uBytes;
    // The decimal comma shows that the default locale is looked up at the call: 1536 MB / 1024 =
    // 1.5, written "1,50".
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(FormatByteSize(1536ULL * 1024 * 1024), "1,50 GB");
    QLocale::setDefault(previous);
}

TEST(UiUtilities, FittingAndDates)
{
    // The tighter side decides: 1920x1080 in 800x600 gives 800 * 1080 / 1920 = 450 high, and
    // 1080x1920 gives 600 * 1080 / 1920 = 337.5, cut to 337. A zero or negative source side
    // returns the whole box. In the last row 60000 * 50000 exceeds a signed 32-bit integer, so the
    // product needs a wider type.
    const struct
    {
        // Source size, box size and expected result, each as width and height.
        int sw, sh, bw, bh, ow, oh;
    } fits[] = {
        {1920, 1080, 800, 600, 800, 450}, {1080, 1920, 800, 600, 337, 600},
        {0, 1080, 800, 600, 800, 600},    {1920, -1, 800, 600, 800, 600},
        {100, 100, 50, 50, 50, 50},       {60000, 60000, 50000, 40000, 40000, 40000},
    };
    for (const auto& f : fits)
    {
        // Starting from -1 makes an output that was never written fail the comparison.
        int iWidth = -1;
        int iHeight = -1;
        FitSizeKeepAspect(f.sw, f.sh, f.bw, f.bh, iWidth, iHeight);
        EXPECT_EQ(iWidth, f.ow) << f.sw << "x" << f.sh;
        EXPECT_EQ(iHeight, f.oh) << f.sw << "x" << f.sh;
    }
    // There is no year to consult, so 29 February counts as valid; the 31st is tried on 30-day
    // months as well.
    const struct
    {
        int iMonth, iDay;
        bool bValid;
    } days[] = {{2, 29, true},  {2, 30, false},  {2, 31, false}, {4, 31, false}, {6, 30, true},
                {9, 31, false}, {11, 31, false}, {12, 31, true}, {1, 31, true}};
    for (const auto& d : days)
        EXPECT_EQ(IsValidMonthDay(d.iMonth, d.iDay), d.bValid) << d.iMonth << "/" << d.iDay;
}

TEST(UiUtilities, PathsRegionsAndDrops)
{
    const QString strDir = QCoreApplication::applicationDirPath() + "/";
    EXPECT_EQ(GetAppDirPath(), strDir);
    EXPECT_EQ(GetAppPath(), strDir);
    EXPECT_EQ(ToAbsolutePath("ClientRestore.xml"), strDir + "ClientRestore.xml");
    EXPECT_EQ(ToAbsolutePath("/etc/x.xml"), "/etc/x.xml");

    // The last pixel of a 100 by 60 rectangle at the origin is (99, 59), hence the corner points
    // below. The first region rounds only its upper corners; the second loses the lower ones too.
    const QRect rect(0, 0, 100, 60);
    const QRegion top = TopRoundedRectRegion(rect, 10);
    EXPECT_FALSE(top.contains(QPoint(0, 0)));
    EXPECT_FALSE(top.contains(QPoint(99, 0)));
    EXPECT_TRUE(top.contains(QPoint(0, 59)));
    EXPECT_TRUE(top.contains(QPoint(99, 59)));
    const QRegion all = RoundedRectRegion(rect, 10);
    EXPECT_FALSE(all.contains(QPoint(0, 59)));
    EXPECT_TRUE(all.contains(QPoint(50, 30)));

    // Only the local files come back, in their original order; the web address between them is
    // dropped.
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile("/tmp/a.png"), QUrl("http://example.com/b.png"),
                  QUrl::fromLocalFile("/tmp/c.png")});
    EXPECT_EQ(GetLocalFilesFromMime(&mime), QStringList({"/tmp/a.png", "/tmp/c.png"}));
    EXPECT_TRUE(GetLocalFilesFromMime(nullptr).isEmpty());
    EXPECT_EQ(GetTopLevelWidget(nullptr), nullptr);
}

TEST(UiUtilities, FixedNamesStopAtTheirFieldOrTheirZero)
{
    // A name that fills its field leaves no terminating zero: the next field must not be read.
    struct
    {
        char Name[65];
        char Next[8];
    } record;
    std::memset(record.Name, 'A', sizeof(record.Name));
    // Five bytes include the terminating zero, so a read running past Name would pick up "tail"
    // and stop there, making the result visibly longer than 65.
    std::memcpy(record.Next, "tail", 5);
    EXPECT_EQ(FixedNameToQString(record.Name), QString(65, QChar('A')));
    // The array is longer than its initializer, so the rest is zero and the name ends early. With
    // no client codec set, the bytes are read as UTF-8.
    char shortName[65] = "Lobby \xC3\xBC";
    EXPECT_EQ(FixedNameToQString(shortName), QString::fromUtf8("Lobby \xC3\xBC"));
    // A bare pointer carries no array length, so this form takes it as an argument; null gives an
    // empty string.
    EXPECT_TRUE(FixedNameToQString(nullptr, 65).isEmpty());

    // The client codec decides the bytes.
    QTextCodec* pGbk = QTextCodec::codecForName("GBK");
    // Setting a null codec means going back to the default, so a missing GBK codec must stop the
    // test here.
    ASSERT_NE(pGbk, nullptr);
    ClientConfigList::SetClientCodec(pGbk);
    char gbkName[65] = "\xC9\xE3\xCF\xF1\xBB\xFA";
    EXPECT_EQ(FixedNameToQString(gbkName), QString::fromUtf8("\xE6\x91\x84\xE5\x83\x8F\xE6\x9C\xBA"));
    // Without this reset later tests in the process would decode names as GBK.
    ClientConfigList::SetClientCodec(nullptr);
}

} // namespace

// What is asked for at a window's first paint runs after the paint in the order it was asked for (the
// start-up's paint mark before the work that follows it), and at once once the window has painted.
TEST(FirstPaint, StepsRunInTheOrderAskedFor)
{
    QWidget window;
    window.resize(120, 80);
    std::vector<int> order;
    // The number is captured by value because the loop variable is gone when the callbacks run;
    // the vector is captured by reference and outlives them.
    for (int i : {1, 2, 3})
        OnFirstPaint(&window, [&order, i] { order.push_back(i); });
    // The window is still hidden, so handling events brings no paint and must release no callback.
    QCoreApplication::processEvents();
    EXPECT_TRUE(order.empty()) << "nothing before the paint";
    window.show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return order.size() == 3; }, TimeLimit(5000)));
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    // The window is not repainted on purpose here; a callback that still waited for a first paint
    // would run into the time limit.
    OnFirstPaint(&window, [&order] { order.push_back(4); });
    EXPECT_TRUE(QTest::qWaitFor([&] { return order.size() == 4; }, TimeLimit(5000)));
}
