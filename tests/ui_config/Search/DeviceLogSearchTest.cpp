// The device-log search job over the simulated world, its rows and the texts of the log types.

#include "Pages/Config/Search/DeviceLogSearch.h"
#include "Pages/Config/Search/CRemoteLogTrans.h"
#include "Public/Table/CTreeViewItem.h"
#include "Public/UiUtilities.h"
#include "support/TimeLimitTestSupport.h"
#include "support/WaitTestSupport.h"

#include <quadrel/Quadrel.h>
#include <quadrel/SimControl.h>

#include <QElapsedTimer>
#include <QTest>
#include <QTextCodec>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

using Vexmira::CRemoteLogTrans;

namespace
{

// Runs device-log searches against a simulated recorder and checks what reaches the owner and how
// it is shown. SetUp adds a recorder and logs in, Conditions describes a search, and Run drives a
// DeviceLogJob to its end, gathers the batches, sorts the entries and turns them into row texts.
// The cancel tests drive the job directly, because Run expects a regular end. Other tests need no
// search and call the text, sorting and row functions with values of their own.
constexpr char ADDRESS[] = "192.0.2.10";

QString Text(const CTreeViewItem& item, int iColumn, int iRole = Qt::DisplayRole)
{
    return item.Data(iColumn, iRole).toString();
}

// What the owner saw of one search: the size of each batch and the rows' texts, oldest first.
struct Outcome
{
    // Sizes in order of arrival, so a test can see how the entries were split as well as how many
    // came.
    std::vector<size_t> batches;
    std::vector<QStringList> rows;
    // 1 when the whole search brought no entry, else 0. Run derives it from the collected entries,
    // not from a call of the handler.
    int nulls = 0;
};

// The fixture has the same name as the code under test, which is why the tests reach that code
// with a leading ::.
class DeviceLogSearch : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The world is shared by the process, so devices and settings left by an earlier test have
        // to go before a new recorder is added.
        QuadrelSim::ResetWorld();
        ASSERT_TRUE(QDR_Init());
        QuadrelSim::DeviceSetup setup;
        setup.kind = QuadrelSim::DeviceKind::Encoder;
        setup.address = ADDRESS;
        setup.deviceType = 65;
        setup.analogCount = 4;
        // The disks are the source of the S.M.A.R.T. entries; the tests below count 14 of them for
        // this recorder.
        setup.diskCount = 2;
        setup.users = {{"admin", "Secret-1"}};
        std::string error;
        m_iDevice = QuadrelSim::AddDevice(setup, &error);
        ASSERT_GT(m_iDevice, 0) << error;
        QDR_DEVICEINFO_V30 info{};
        m_iUserID = QDR_Login_V30(ADDRESS, 8000, "admin", "Secret-1", &info);
        // A login id may be 0, unlike the device id above, which must be positive.
        ASSERT_GE(m_iUserID, 0);
    }

    void TearDown() override { QuadrelSim::ResetWorld(); }

    // Another recorder of the world, searched from then on.
    void UseDevice(const char* pszAddress, int iDisks)
    {
        // Both ids are replaced together: the simulator is steered by m_iDevice and the searches
        // go through m_iUserID, so a mismatch would set up one recorder and search another. The
        // first recorder stays in the world until TearDown.
        QuadrelSim::DeviceSetup setup;
        setup.kind = QuadrelSim::DeviceKind::Encoder;
        setup.address = pszAddress;
        setup.analogCount = 4;
        setup.diskCount = iDisks;
        setup.users = {{"admin", "Secret-1"}};
        std::string error;
        m_iDevice = QuadrelSim::AddDevice(setup, &error);
        ASSERT_GT(m_iDevice, 0) << error;
        QDR_DEVICEINFO_V30 info{};
        m_iUserID = QDR_Login_V30(pszAddress, 8000, "admin", "Secret-1", &info);
        ASSERT_GE(m_iUserID, 0);
    }

    // Searches by time cover the whole log: the last 8 days.
    ::DeviceLogSearch::Conditions Conditions(int iMode, int iMajor, int iMinor) const
    {
        // The range hangs on the simulated clock, not the machine's. It counts in milliseconds,
        // hence the division.
        const std::time_t now = static_cast<std::time_t>(QuadrelSim::Now() / 1000);
        auto local = [](std::time_t t)
        {
            std::tm tm{};
            localtime_r(&t, &tm);
            // tm counts years from 1900 and months from 0, so 126 and 11 become 2026 and 12.
            return QDR_TIME{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
        };
        ::DeviceLogSearch::Conditions conditions;
        conditions.lUserID = m_iUserID;
        conditions.iMode = iMode;
        conditions.iMajor = iMajor;
        conditions.iMinor = iMinor;
        conditions.start = local(now - 8 * 86400);
        // The extra minute keeps entries stamped with the current second inside the range.
        conditions.stop = local(now + 60);
        return conditions;
    }

    // Runs a search to its end as the pages do: the batches collected, then shown oldest first.
    Outcome Run(int iMode, int iMajor, int iMinor, int iDeviceType = -1)
    {
        Outcome outcome;
        std::vector<DeviceLogEntry> vecEntries;
        DeviceLogJob job;
        DeviceLogJob::Handlers handlers;
        // The handlers write to locals of this function by reference, so Run must not return
        // before the worker has ended.
        handlers.batch = [&](std::vector<DeviceLogEntry> vecBatch)
        {
            outcome.batches.push_back(vecBatch.size());
            vecEntries.insert(vecEntries.end(), vecBatch.begin(), vecBatch.end());
        };
        bool bEnded = false;
        handlers.end = [&](PagedSearchEnd eEnd, int)
        {
            EXPECT_EQ(PagedSearchEnd::Done, eEnd);
            bEnded = true;
        };
        job.Start(::DeviceLogSearch::CallsFor(Conditions(iMode, iMajor, iMinor)), {}, std::move(handlers));
        // The wait is for the worker, not for the end handler; the check of bEnded then proves
        // that the end had been delivered by that time.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !job.IsWorkerRunning(); }, TimeLimit(20000)));
        EXPECT_TRUE(bEnded);
        EXPECT_EQ(0, QuadrelSim::OpenLogSearches(m_iDevice)); // each search closed
        outcome.nulls = vecEntries.empty() ? 1 : 0;
        ::DeviceLogSearch::SortEntries(vecEntries);
        for (size_t i = 0; i < vecEntries.size(); ++i)
        {
            // The row belongs to the caller. Its number is given after sorting, so it follows the
            // time order and not the order of arrival.
            std::unique_ptr<CTreeViewItem> pItem(
                ::DeviceLogSearch::MakeRow(vecEntries[i], static_cast<int>(i) + 1, iDeviceType, nullptr));
            QStringList lstTexts;
            for (int c = 0; c < 9; ++c)
                lstTexts << Text(*pItem, c);
            outcome.rows.push_back(lstTexts);
        }
        return outcome;
    }

    // The simulator's id of the recorder, used to set its log and to count its open searches; the
    // login id below is what a search is made with.
    int m_iDevice = -1;
    int32_t m_iUserID = -1;
};

TEST_F(DeviceLogSearch, TextTables)
{
    const CRemoteLogTrans trans;
    struct Case
    {
        int major;
        int minor;
        const char* majorText;
        const char* minorText;
    };
    // A minor code is looked up together with its major: 0x21 appears under 1 and 2 with different
    // expectations. Two codes may share a text, as 0x33 and 0x37 do.
    const Case cases[] = {
        {5, 1, "", ""},
        {0, 1, "", ""},
        {1, 0x0B, "Alarm", ""},
        {1, 0x21, "Alarm", ""},
        {1, 0x15, "Alarm", "IP Channel Alarm Stops"},
        {2, 0x21, "Exception", "Video Lost"},
        {2, 0x33, "Exception", "zorira dedude vadudoz"},
        {2, 0x37, "Exception", "zorira dedude vadudoz"},
        {2, 0x30, "Exception", ""},
        {2, 0x38, "Exception", ""},
        {3, 0x92, "Operation", "Morvik zhuan yong"},
        {3, 0x6E, "Operation", ""},
        {3, 0x110, "Operation", ""},
        {3, 0x136, "Operation", "Remote Operation: Operate Tag"},
        {3, 0x42, "Operation", "Turn Off"},
        {4, 0xB2, "Information", ""},
        {4, 0xB5, "Information", "Delete Expired Picture Files"},
        {4, 0xA2, "Information", "SMART Information"},
    };
    for (const Case& c : cases)
    {
        // The trace prints decimal numbers, so the case 1, 0x15 is reported as 1/21.
        SCOPED_TRACE(std::to_string(c.major) + "/" + std::to_string(c.minor));
        EXPECT_EQ(QString::fromUtf8(c.majorText), trans.GetMajorTypeText(c.major));
        EXPECT_EQ(QString::fromUtf8(c.minorText), trans.GetMinorTypeText(c.major, c.minor));
    }
    EXPECT_EQ("2013-01-02 03:04:05", trans.GetTimeText(2013, 1, 2, 3, 4, 5));
    // The fields are only padded and joined, not checked against the calendar: month 13 is shown
    // as it came.
    EXPECT_EQ("2013-13-02 03:04:05", trans.GetTimeText(2013, 13, 2, 3, 4, 5));
}

TEST_F(DeviceLogSearch, RowsShowTheEntryCutToItsFields)
{
    QTextCodec* pGbk = QTextCodec::codecForName("GBK");
    // Without this codec in the Qt build the GBK name below could not be decoded, so the test
    // stops here.
    ASSERT_NE(nullptr, pGbk);
    DeviceLogEntry entry;
    const int32_t aTime[6] = {2026, 12, 1, 8, 9, 10};
    std::copy(std::begin(aTime), std::end(aTime), entry.aTime);
    entry.iMajor = 3;
    entry.iMinor = 0x70;
    std::memcpy(entry.szRemoteUser, "ABCDEFGHIJKLMNOP", 16); // 16 bytes, no terminator
    std::memcpy(entry.szLocalUser, "\xC4\xE3\xBA\xC3", 4);   // not UTF-8: the language codec
    std::strcpy(entry.szHost, "192.0.2.1");
    // The escape ends at 01 because l is not a hex digit. The newline and the control character
    // must each turn into one blank.
    entry.strInfo = "first line\nsecond\x01line";

    struct Case
    {
        int channel;
        const char* text;
    };
    // The number is padded to at least two digits, so 7 gives 07 while 123 keeps its three.
    for (const Case& c : {Case{0, ""}, Case{7, "Camera 07"}, Case{123, "Camera 123"}})
    {
        entry.iChannel = c.channel;
        std::unique_ptr<CTreeViewItem> pRow(::DeviceLogSearch::MakeRow(entry, 51, 65, pGbk));
        EXPECT_EQ(QString::fromUtf8(c.text), Text(*pRow, 7));
        EXPECT_EQ("51", Text(*pRow, 0));
        EXPECT_EQ("2026-12-01 08:09:10", Text(*pRow, 1));
        EXPECT_EQ("Operation", Text(*pRow, 2));
        EXPECT_EQ("Remote Login", Text(*pRow, 3));
        EXPECT_EQ("ABCDEFGHIJKLMNOP", Text(*pRow, 4));
        EXPECT_EQ(QString::fromUtf8("你好"), Text(*pRow, 5));
        EXPECT_EQ("192.0.2.1", Text(*pRow, 6));
        EXPECT_EQ("first line second line", Text(*pRow, 8));
        EXPECT_EQ("first line second line", Text(*pRow, 8, Qt::ToolTipRole));
    }
    // For device type 2301 the description is withheld from the cell and the tool tip, though the
    // entry still carries it.
    std::unique_ptr<CTreeViewItem> pHidden(::DeviceLogSearch::MakeRow(entry, 1, 2301, pGbk));
    EXPECT_TRUE(Text(*pHidden, 8).isEmpty());
    EXPECT_TRUE(Text(*pHidden, 8, Qt::ToolTipRole).isEmpty());

    // UTF-8 names stay UTF-8; a name cut inside a character keeps the rest readable.
    EXPECT_EQ(QString::fromUtf8("Grüße"), DeviceTextToQString("Grüße", 16, pGbk));
    // The size limits how much is read: 3 of these six bytes give abc, although no zero follows
    // them.
    EXPECT_EQ("abc", DeviceTextToQString("abcdef", 3, pGbk));
}

TEST_F(DeviceLogSearch, OldestFirstStableUnderEveryZone)
{
    // Two entries of one second keep their order; a clock change does not reorder the fields.
    auto make = [](int hour, int minute, const char* info)
    {
        DeviceLogEntry e;
        // On this day clocks in Berlin go back from 3:00 to 2:00, so 2:30 happens twice there.
        // Sorting through a converted time could place such entries differently from one zone to
        // another.
        const int32_t aTime[6] = {2026, 10, 25, hour, minute, 0};
        std::copy(std::begin(aTime), std::end(aTime), e.aTime);
        e.strInfo = info;
        return e;
    };
    const char* zones[] = {"UTC", "Europe/Berlin"};
    const char* old = std::getenv("TZ");
    // The value is copied because setenv may invalidate the pointer from getenv. Afterwards old
    // only tells whether the variable was set at all.
    const std::string saved = old ? old : "";
    for (const char* zone : zones)
    {
        SCOPED_TRACE(zone);
        ::setenv("TZ", zone, 1);
        ::tzset();
        // The latest entry comes first, so the sort has to move something, while the three entries
        // of 2:30 already stand in the order they must keep.
        std::vector<DeviceLogEntry> entries = {make(3, 0, "after the change"), make(2, 30, "ambiguous a"),
                                               make(1, 59, "before"), make(2, 30, "ambiguous b"),
                                               make(2, 30, "ambiguous c")};
        ::DeviceLogSearch::SortEntries(entries);
        std::vector<std::string> order;
        for (const auto& e : entries)
            order.push_back(e.strInfo);
        EXPECT_EQ((std::vector<std::string>{"before", "ambiguous a", "ambiguous b", "ambiguous c",
                                            "after the change"}),
                  order);
    }
    // The zone belongs to the whole process, and Conditions converts times with it in other tests,
    // so it is put back, or removed if it was not set.
    if (old)
        ::setenv("TZ", saved.c_str(), 1);
    else
        ::unsetenv("TZ");
    ::tzset();
}

TEST_F(DeviceLogSearch, BatchesOfFifty)
{
    UseDevice("192.0.2.11", 0); // no disks: no S.M.A.R.T. entries
    struct Case
    {
        int entries;
        std::vector<size_t> batches;
        int nulls;
    };
    // 50 entries fill one batch exactly and no empty batch follows; the 51st entry opens a second
    // batch of 1.
    const Case cases[] = {
        {0, {}, 1},
        {50, {50}, 0},
        {51, {50, 1}, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.entries);
        QuadrelSim::SetLogVolume(m_iDevice, c.entries);
        const Outcome outcome = Run(0, 0, 0);
        EXPECT_EQ(c.batches, outcome.batches);
        EXPECT_EQ(c.nulls, outcome.nulls);
        // Fatal, because the check of the last row below needs a row to look at.
        ASSERT_EQ(static_cast<size_t>(c.entries), outcome.rows.size());
        if (c.entries == 51)
        {
            EXPECT_EQ("51", outcome.rows.back().at(0));
        }
    }
}

TEST_F(DeviceLogSearch, SelectionRuleReadsTheRightSearches)
{
    QuadrelSim::SetLogVolume(m_iDevice, 40);
    struct Case
    {
        int mode;
        int major;
        int minor;
        bool normal;
        bool smart;
    };
    // Major 4 with minor 0xA2 reads S.M.A.R.T. entries alone in modes 1 and 3. Mode 1 with 0xA2
    // but major 0 still runs both searches, and majors 2 and 3 leave the S.M.A.R.T. search out.
    const Case cases[] = {
        {0, 0, 0, true, true},     {2, 0, 0, true, true},    {1, 0, 0, true, true},
        {1, 4, 0, true, true},     {1, 0, 0xA2, true, true}, {1, 4, 0xA2, false, true},
        {3, 4, 0xA2, false, true}, {1, 2, 0, true, false},   {1, 3, 0x70, true, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.mode) + " " + std::to_string(c.major) + " " + std::to_string(c.minor));
        EXPECT_EQ(!c.normal, ::DeviceLogSearch::IsSmartOnlySearch(c.mode, c.major, c.minor));
        EXPECT_EQ(c.smart, ::DeviceLogSearch::IncludesSmartSearch(c.mode, c.major, c.minor));
        const Outcome outcome = Run(c.mode, c.major, c.minor);
        int smart = 0;
        // Column 3 holds the minor type's text, which is how the S.M.A.R.T. rows are told from the
        // ordinary ones.
        for (const QStringList& row : outcome.rows)
            smart += row.at(3) == "SMART Information" ? 1 : 0;
        EXPECT_EQ(c.smart ? 14 : 0, smart);
        const int ordinary = static_cast<int>(outcome.rows.size()) - smart;
        // With minor 0xA2 and major 0 the ordinary search does run, but the number of its rows is
        // left open, so that case is not checked.
        if (!c.normal)
            EXPECT_EQ(0, ordinary);
        else if (c.minor != 0xA2)
            EXPECT_GT(ordinary, 0);
    }
}

TEST_F(DeviceLogSearch, SmartEntriesMergeIntoTheTimeOrder)
{
    const Outcome outcome = Run(0, 0, 0);
    // More than the 14 S.M.A.R.T. rows must be there, otherwise no ordinary entries would be left
    // to merge with.
    ASSERT_GT(outcome.rows.size(), 14u);
    // The times can be compared as texts because they run from year to second with padded fields.
    // Equal times are allowed.
    for (size_t i = 1; i < outcome.rows.size(); ++i)
        EXPECT_LE(outcome.rows[i - 1].at(1), outcome.rows[i].at(1)) << i;
    for (size_t i = 0; i < outcome.rows.size(); ++i)
        EXPECT_EQ(QString::number(i + 1), outcome.rows[i].at(0));
}

// A cancel while the device keeps answering "busy": the call returns at once, nothing is delivered, and
// the worker stops at its next step and closes both searches itself.
TEST_F(DeviceLogSearch, ACancelWhileTheDeviceSearchesEndsAtOnce)
{
    // So many busy answers outlast the test, so the search cannot finish before the cancel.
    QuadrelSim::SetLogSearchBusy(m_iDevice, 1 << 30);
    DeviceLogJob job;
    int iBatches = 0;
    int iEnds = 0;
    DeviceLogJob::Handlers handlers;
    handlers.batch = [&](std::vector<DeviceLogEntry>) { ++iBatches; };
    handlers.end = [&](PagedSearchEnd, int) { ++iEnds; };
    job.Start(::DeviceLogSearch::CallsFor(Conditions(0, 0, 0)), {}, std::move(handlers));
    // Cancelling before a search is open would not show that the worker closes what it opened.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QuadrelSim::OpenLogSearches(m_iDevice) > 0; }, TimeLimit(5000)));
    QElapsedTimer timer;
    timer.start();
    job.Cancel();
    EXPECT_LT(timer.elapsed(), TimeLimit(50));
    // One 5 ms pause and the call in flight; the bound leaves room for a loaded machine.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !job.IsWorkerRunning(); }, TimeLimit(1000)));
    // Anything the worker queued before it stopped is delivered now, so the zero counts below mean
    // it was dropped, not merely late.
    DeliverQueuedEvents();
    EXPECT_EQ(0, iBatches);
    EXPECT_EQ(0, iEnds);
    EXPECT_EQ(0, QuadrelSim::OpenLogSearches(m_iDevice));
}

// A cancel after the first batch: no later batch reaches the owner, and the device's searches close.
TEST_F(DeviceLogSearch, NoBatchArrivesAfterACancel)
{
    // Enough for more than two batches of 50, so there is something left to hold back after the
    // first.
    QuadrelSim::SetLogVolume(m_iDevice, 120);
    DeviceLogJob job;
    int iBatches = 0;
    DeviceLogJob::Handlers handlers;
    handlers.batch = [&](std::vector<DeviceLogEntry>)
    {
        // Cancelling inside the handler leaves no gap between the first batch and the cancel in
        // which another could be delivered.
        if (++iBatches == 1)
            job.Cancel();
    };
    job.Start(::DeviceLogSearch::CallsFor(Conditions(0, 0, 0)), {}, std::move(handlers));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !job.IsWorkerRunning(); }, TimeLimit(10000)));
    DeliverQueuedEvents();
    EXPECT_EQ(1, iBatches);
    EXPECT_EQ(0, QuadrelSim::OpenLogSearches(m_iDevice));
}

} // namespace
