// The world's recordings through the SDK's searches: schedule, paging limits, busy and failing
// searches, events, labels, smart hits, pictures, PC-NVR files and NAS shares.

#include "SimFixture.h"
#include "support/LocalTimeTestSupport.h"

#include <quadrel/SimWorld.h>

#include <cstring>
#include <set>

using namespace QuadrelSim;

namespace
{

// Runs the SDK's searches against a simulated encoder with four channels and checks the entries
// against times worked out from the world clock. Fields and Seconds turn epoch seconds into the
// SDK's calendar fields and back in local time, so the fixture pins the time zone before the
// simulator starts. Each search follows one path: fill a condition, open a handle, fetch entries
// until the status is no longer found, then close the handle. Condition, Drain and Find do this
// for recorded files, while the other kinds of search have loops in their own tests. Most ranges
// lie in yesterday, which is complete whatever the time of the run.
QDR_TIME Fields(int64_t seconds)
{
    const time_t t = static_cast<time_t>(seconds);
    std::tm tm{};
    localtime_r(&t, &tm);
    // A tm counts years from 1900 and months from 0, while the SDK takes the calendar numbers.
    return QDR_TIME{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

// The inverse of Fields, to the second. It holds just while both run under the same time zone.
int64_t Seconds(const QDR_TIME& t)
{
    return LocalTime(t.year, t.month, t.day, t.hour, t.minute, t.second);
}

// One search entry with its times as epoch seconds, so that tests can subtract and compare them
// directly. The name is copied, since Drain fills the same SDK structure again for the next entry.
struct FoundFile
{
    std::string name;
    int64_t start = 0;
    int64_t stop = 0;
    uint32_t size = 0;
    int type = 0;
    bool locked = false;
};

// Gives each test a logged-in encoder with known channels and alarm inputs under a fixed time zone
// and a paused clock.
class QuadrelRecord : public SimFixture
{
protected:
    void SetUp() override
    {
        m_tz.Pin("VXT-1"); // an hour east of UTC, no summer time: day counts stay fixed
        SimFixture::SetUp();
        // With the clock paused, Now() gives the same value throughout a test, so an expected end
        // of "now" matches the file that is still being recorded.
        PauseClock();
        DeviceSetup encoder = Device(DeviceKind::Encoder, "192.0.2.10");
        encoder.name = "Gate";
        encoder.analogCount = 4;
        encoder.alarmInCount = 2;
        // Input 0 is linked to channel 2. The second input gets no entry here, so it has no link.
        encoder.alarmInputs = {{0, "Door", {2}}};
        m_encoderId = Add(encoder);
        m_encoder = Login("192.0.2.10");
        ASSERT_GE(m_encoder, 0);
    }

    void TearDown() override
    {
        // The base class is torn down while the zone is still pinned; the zone goes back last.
        SimFixture::TearDown();
        m_tz.Restore();
    }

    // 255 means any type, and in lockedFilter it means locked or not. The fields left at zero
    // switch the card filter off. Both times count as part of the range.
    static QDR_FILECOND_V30 Condition(int channel, int64_t from, int64_t to, int type = 255)
    {
        QDR_FILECOND_V30 c{};
        c.channel = channel;
        c.fileType = type;
        c.lockedFilter = 255;
        c.start = Fields(from);
        c.stop = Fields(to);
        return c;
    }

    // Every entry of one handle; the status that ended it goes to *end.
    static std::vector<FoundFile> Drain(int32_t handle, int32_t* end = nullptr)
    {
        std::vector<FoundFile> files;
        QDR_FINDDATA_V30 d{};
        int32_t status = 0;
        // Any status but found ends the loop, busy included. A test that sets a search delay must
        // clear it before it calls this, or the list comes back short.
        while ((status = QDR_FindNextFile_V30(handle, &d)) == QDR_FIND_FOUND)
            files.push_back({std::string(d.fileName, strnlen(d.fileName, sizeof(d.fileName))),
                             Seconds(d.start), Seconds(d.stop), d.fileSize, d.fileType, d.locked != 0});
        if (end)
            *end = status;
        // The handle is closed after a failed search too. Closing it leaves the last error as it
        // was, so callers can still read why the search failed.
        EXPECT_TRUE(QDR_FindClose_V30(handle));
        return files;
    }

    std::vector<FoundFile> Find(int channel, int64_t from, int64_t to, int type = 255)
    {
        const QDR_FILECOND_V30 c = Condition(channel, from, to, type);
        const int32_t handle = QDR_FindFile_V30(m_encoder, &c);
        EXPECT_GE(handle, 0) << QDR_GetLastError();
        // A refused search is reported as a test failure and gives an empty list, so that Drain
        // never gets an invalid handle.
        return handle < 0 ? std::vector<FoundFile>{} : Drain(handle);
    }

    CTimeZonePin m_tz;
    int m_encoderId = 0;
    int32_t m_encoder = -1;
};

} // namespace

TEST_F(QuadrelRecord, HourlyFilesCoverAWholeDayExceptTheNightlyGap)
{
    const int64_t day = WorldLocalTime(-1, 0, 0);
    // A file that ends where the range begins is listed too: ranges include both ends.
    const auto touching = Find(1, day, WorldLocalTime(0, 0, 0) - 1);
    // Yesterday's 24 files and the one from the day before that ends at midnight.
    ASSERT_EQ(touching.size(), 25u);
    EXPECT_EQ(touching[0].stop, day);
    // One second later the touching file drops out, but the file that starts at midnight still
    // overlaps the range and stays.
    const auto files = Find(1, day + 1, WorldLocalTime(0, 0, 0) - 1);
    // The gap shortens the third file without removing it: 00:00, 01:00, 02:20, 03:00 and so on to
    // 23:00 make 24.
    ASSERT_EQ(files.size(), 24u);
    for (size_t i = 0; i < files.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(files[i].name.size(), 22u);
        // Channel 01, disk 01, then value 00 and folder 00, which is how a recording on a local
        // disk is named.
        EXPECT_EQ(files[i].name.substr(0, 10), "ch01010000");
        // 65,536 bytes a second: a full hour is 235,929,600 bytes, and the 40 minutes from 02:20
        // are 157,286,400.
        EXPECT_EQ(files[i].size, (files[i].stop - files[i].start) * 65536);
        // File 1 ends at 02:00 where the gap begins, so it is the one file that does not meet its
        // successor.
        if (i + 1 < files.size() && i != 1)
        {
            EXPECT_EQ(files[i].stop, files[i + 1].start); // one run, no holes
        }
    }
    EXPECT_EQ(files[0].start, day);
    EXPECT_EQ(files[1].stop, WorldLocalTime(-1, 2, 0));   // the gap ...
    EXPECT_EQ(files[2].start, WorldLocalTime(-1, 2, 20)); // ... ends at 02:20
    EXPECT_EQ(files[23].stop, WorldLocalTime(0, 0, 0));

    // Seven days, today included: nothing before the sixth midnight back, nothing after now. Run inside
    // today's gap, the last file ends where the gap begins.
    const int64_t now = Now() / 1000;
    // The range reaches far beyond what is kept on both sides, so the first and last files show
    // where the world itself cuts off.
    const auto all = Find(1, WorldLocalTime(-30, 0, 0), now + 86400);
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(all.front().start, WorldLocalTime(-6, 0, 0));
    const bool inGap = now >= WorldLocalTime(0, 2, 0) && now < WorldLocalTime(0, 2, 20);
    EXPECT_EQ(all.back().stop, inGap ? WorldLocalTime(0, 2, 0) : now);
    // This range stops short of 02:00 and 02:20, so not even a touching file is listed.
    EXPECT_TRUE(Find(1, WorldLocalTime(-1, 2, 1), WorldLocalTime(-1, 2, 19)).empty());
}

TEST_F(QuadrelRecord, DenseScheduleListsAtMostTheLimitPerHandle)
{
    ASSERT_TRUE(SetRecordSchedule(m_encoderId, RecordSchedule::Dense));
    // From the end of a gap: 4,381 minutes hold three gaps of 20 and 4,321 files.
    const int64_t from = WorldLocalTime(-5, 2, 20), to = from + 4381 * 60 - 1;
    // The one second taken off the end keeps out the file that starts right there. At the front
    // nothing touches, because the file before 02:20 ended at 02:00. That leaves 4,381 - 3 * 20 =
    // 4,321 files.
    const QDR_FILECOND_V30 c = Condition(2, from, to);
    int32_t end = 0;
    const auto files = Drain(QDR_FindFile_V30(m_encoder, &c), &end);
    ASSERT_EQ(files.size(), 4000u);
    // A list cut off at the limit ends with the same status as a complete one. A caller that gets
    // 4,000 files must therefore search again from the end of the last one.
    EXPECT_EQ(end, QDR_FIND_END);
    // A set drops duplicates, so equal sizes below mean that no name came twice.
    std::set<std::string> names;
    for (const auto& f : files)
    {
        names.insert(f.name);
        EXPECT_EQ(f.stop - f.start, 60);
    }
    EXPECT_EQ(names.size(), files.size()); // one name per minute

    // From the last file's end the rest follows; the touching file comes first.
    const QDR_FILECOND_V30 rest = Condition(2, files.back().stop, to);
    const auto second = Drain(QDR_FindFile_V30(m_encoder, &rest));
    ASSERT_FALSE(second.empty());
    EXPECT_EQ(second.front().name, files.back().name);
    // 321 files are left after the first 4,000, and the touching one makes 322. Taking off that
    // repeat gives 4,000 + 322 - 1 = 4,321.
    EXPECT_EQ(files.size() + second.size() - 1, 4321u);
}

TEST_F(QuadrelRecord, SearchAnswersBusyForAWhileAndFailsWhereInjected)
{
    SetSearchBusy(500);
    const QDR_FILECOND_V30 c = Condition(1, WorldLocalTime(-1, 10, 0), WorldLocalTime(-1, 13, 0));
    int32_t handle = QDR_FindFile_V30(m_encoder, &c);
    ASSERT_GE(handle, 0);
    QDR_FINDDATA_V30 d{};
    // Busy is not an end: the same handle gives its first file once the delay has passed on the
    // world clock.
    EXPECT_EQ(QDR_FindNextFile_V30(handle, &d), QDR_FIND_BUSY);
    AdvanceClock(499);
    EXPECT_EQ(QDR_FindNextFile_V30(handle, &d), QDR_FIND_BUSY);
    // The delay is over at 500 ms exactly, not one step later.
    AdvanceClock(1);
    EXPECT_EQ(QDR_FindNextFile_V30(handle, &d), QDR_FIND_FOUND);
    EXPECT_TRUE(QDR_FindClose_V30(handle));

    // Drain stops at a busy answer, so the delay has to go before it is used.
    SetSearchBusy(0);
    // Two entries are still handed out and the third fetch fails, so a caller keeps a partial list
    // along with the error.
    FailSearchAfter(2, QDR_ERR_TIMEOUT);
    int32_t end = 0;
    EXPECT_EQ(Drain(QDR_FindFile_V30(m_encoder, &c), &end).size(), 2u);
    EXPECT_EQ(end, QDR_FIND_FAILED);
    EXPECT_EQ(QDR_GetLastError(), static_cast<uint32_t>(QDR_ERR_TIMEOUT));
    // Only the next search failed: 09:00 (touching), 10:00, 11:00, 12:00 and 13:00 (at the stop).
    EXPECT_EQ(Drain(QDR_FindFile_V30(m_encoder, &c), &end).size(), 5u);
    EXPECT_EQ(end, QDR_FIND_END);

    // This failure is tied to one function by name: the search still opens and the first fetch
    // fails.
    FailNext("QDR_FindNextFile_V30", QDR_ERR_CONNECT);
    handle = QDR_FindFile_V30(m_encoder, &c);
    EXPECT_EQ(QDR_FindNextFile_V30(handle, &d), QDR_FIND_FAILED);
    EXPECT_EQ(QDR_GetLastError(), static_cast<uint32_t>(QDR_ERR_CONNECT));
    // A handle whose fetch failed is still open and has to be closed like any other.
    EXPECT_TRUE(QDR_FindClose_V30(handle));
}

TEST_F(QuadrelRecord, BadSearchesAreRefusedWithAReason)
{
    const int64_t from = WorldLocalTime(-1, 10, 0);
    struct Case
    {
        const char* what;
        int32_t userId;
        QDR_FILECOND_V30 condition;
        // The condition is held by value, so a separate flag tells the loop to pass a null
        // pointer.
        bool nullCondition;
        uint32_t error;
    };
    QDR_FILECOND_V30 badType = Condition(1, from, from + 60, 14);
    QDR_FILECOND_V30 badMonth = Condition(1, from, from + 60);
    badMonth.start.month = 13;
    // Each row breaks one thing and leaves the rest valid, so the error belongs to that one fault.
    // The conditions are copied into the table, which is why the month is changed before this
    // point.
    const Case cases[] = {
        {"no condition", m_encoder, {}, true, QDR_ERR_PARAMETER},
        {"file type 14", m_encoder, badType, false, QDR_ERR_PARAMETER},
        {"month 13", m_encoder, badMonth, false, QDR_ERR_PARAMETER},
        {"start after stop", m_encoder, Condition(1, from + 60, from), false, QDR_ERR_PARAMETER},
        {"no such channel", m_encoder, Condition(9, from, from + 60), false, QDR_ERR_CHANNEL},
        {"no such login", 77, Condition(1, from, from + 60), false, QDR_ERR_USER_NOT_EXIST},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(QDR_FindFile_V30(c.userId, c.nullCondition ? nullptr : &c.condition), -1);
        EXPECT_EQ(QDR_GetLastError(), c.error);
    }
    QDR_FINDDATA_V30 d{};
    // A handle that was never opened counts as a bad parameter, and there is nothing to close.
    EXPECT_EQ(QDR_FindNextFile_V30(12345, &d), QDR_FIND_FAILED);
    EXPECT_EQ(QDR_GetLastError(), static_cast<uint32_t>(QDR_ERR_PARAMETER));
    EXPECT_FALSE(QDR_FindClose_V30(12345));

    // A handle of another kind is not taken for a file search.
    QDR_PICTURE_COND p{};
    p.size = sizeof(p);
    p.channel = 1;
    p.pictureType = 255;
    p.start = Fields(from);
    p.stop = Fields(from + 600);
    const int32_t pictures = QDR_FindPicture(m_encoder, &p);
    ASSERT_GE(pictures, 0);
    EXPECT_EQ(QDR_FindNextFile_V30(pictures, &d), QDR_FIND_FAILED);
    EXPECT_FALSE(QDR_FindClose_V30(pictures));
    // The refused file calls did not close or use up the picture search, so its own close still
    // works.
    EXPECT_TRUE(QDR_CloseFindPicture(pictures));
}

TEST_F(QuadrelRecord, FiltersOfTypeLockAndCard)
{
    // One second in from both ends keeps the 09:00 and 11:00 files from touching, which leaves one
    // hourly file on channel 1.
    const int64_t from = WorldLocalTime(-1, 10, 0) + 1, to = WorldLocalTime(-1, 11, 0) - 1;
    EXPECT_EQ(Find(1, from, to, 0).size(), 1u);
    // Type 1 is motion. These are short recordings of 20 s that exist beside the hourly file of
    // type 0.
    const auto motion = Find(1, from, to, 1);
    ASSERT_FALSE(motion.empty());
    for (const auto& f : motion)
        EXPECT_EQ(f.stop - f.start, 20);
    // The door input is linked to channel 2; input 1, unlinked, records its own channel 2 as well.
    EXPECT_TRUE(Find(3, from, to, 2).empty());
    // Type 2 is recording on an alarm input. Each of the two inputs adds one on channel 2 within
    // this hour.
    EXPECT_EQ(Find(2, from, to, 2).size(), 2u);

    QDR_FILECOND_V30 locked = Condition(1, from, to);
    // 1 asks for locked files only, and this encoder has none in the range.
    locked.lockedFilter = 1;
    EXPECT_TRUE(Drain(QDR_FindFile_V30(m_encoder, &locked)).empty());
    QDR_FILECOND_V30 card = Condition(1, from, to);
    // The card number counts once useCard is set. No recording here carries a card, so the filter
    // leaves nothing.
    card.useCard = 1;
    std::strcpy(card.cardNumber, "4711");
    EXPECT_TRUE(Drain(QDR_FindFile_V30(m_encoder, &card)).empty());
}

TEST_F(QuadrelRecord, EventSearchListsOneRecordPerInstantWithItsChannels)
{
    QDR_EVENTCOND c{};
    c.majorType = 0;
    // 0xFFFF takes in every minor type, and major type 0 selects motion.
    c.minorType = 0xFFFF;
    c.start = Fields(WorldLocalTime(-1, 10, 0));
    c.stop = Fields(WorldLocalTime(-1, 10, 30));
    c.flags[2] = 1; // channel 3
    int32_t handle = QDR_FindFileByEvent(m_encoder, &c);
    ASSERT_GE(handle, 0) << QDR_GetLastError();
    std::vector<QDR_EVENTDATA> events;
    QDR_EVENTDATA e{};
    while (QDR_FindNextEvent(handle, &e) == QDR_FIND_FOUND)
        events.push_back(e);
    EXPECT_TRUE(QDR_FindClose_V30(handle));
    ASSERT_FALSE(events.empty());
    int64_t previous = 0;
    for (const auto& ev : events)
    {
        EXPECT_EQ(Seconds(ev.stop) - Seconds(ev.start), 20);
        // 780 s are 13 minutes counted from midnight. Within this half hour the multiples are 47 *
        // 780 s = 10:11 and 48 * 780 s = 10:24.
        EXPECT_EQ((Seconds(ev.start) - WorldLocalTime(-1, 0, 0)) % 780, 0); // every 13 minutes
        // Strictly rising starts mean that motion on several channels at one instant is a single
        // record.
        EXPECT_GT(Seconds(ev.start), previous);
        previous = Seconds(ev.start);
        // The flags choose which events match, not what a record shows: the search asked for
        // channel 3, yet all four channels are marked. The fifth is zero because the encoder has
        // four.
        EXPECT_EQ(std::vector<uint8_t>(ev.channels, ev.channels + 5), (std::vector<uint8_t>{1, 1, 1, 1, 0}));
    }

    c.majorType = 1;
    // For major type 1 the flags stand for alarm inputs instead of channels, so the flag left from
    // the motion search has to be cleared.
    std::memset(c.flags, 0, sizeof(c.flags));
    c.flags[0] = 1; // the door input
    c.start = Fields(WorldLocalTime(-1, 0, 0));
    c.stop = Fields(WorldLocalTime(0, 0, 0) - 1);
    handle = QDR_FindFileByEvent(m_encoder, &c);
    ASSERT_GE(handle, 0);
    int count = 0;
    while (QDR_FindNextEvent(handle, &e) == QDR_FIND_FOUND)
    {
        ++count;
        // The channel list counts from 0, so index 1 is channel 2, the one the door input is
        // linked to.
        EXPECT_EQ(e.channels[1], 1);
        EXPECT_EQ(e.channels[0], 0);
    }
    EXPECT_TRUE(QDR_FindClose_V30(handle));
    EXPECT_EQ(count, 23); // once an hour at minute 7; 02:07 lies in the nightly gap

    c.majorType = 7;
    EXPECT_EQ(QDR_FindFileByEvent(m_encoder, &c), -1);
    EXPECT_EQ(QDR_GetLastError(), static_cast<uint32_t>(QDR_ERR_PARAMETER));
}

TEST_F(QuadrelRecord, LabelsAreFoundRenamedAndDeleted)
{
    const int64_t t = WorldLocalTime(-1, 10, 0);
    // The later label is added first, so the order of the search result shows that it sorts by
    // time and not by when a label was added.
    const std::string first = AddLabel(m_encoderId, 1, t + 60, "Gate opened");
    const std::string second = AddLabel(m_encoderId, 1, t, "Van");
    ASSERT_FALSE(first.empty());
    ASSERT_NE(first, second);
    EXPECT_TRUE(AddLabel(m_encoderId, 9, t, "x").empty()); // no such channel

    // Lists the labels of channel 1 within an hour either side of t. Each call opens and closes
    // its own search, so it sees every change made before it.
    const auto find = [&](const char* name)
    {
        QDR_LABEL_COND c{};
        c.size = sizeof(c);
        c.channel = 1;
        c.start = Fields(t - 3600);
        c.stop = Fields(t + 3600);
        // At most size - 1 bytes are copied into a zeroed array, so the name always ends in a
        // zero.
        std::strncpy(c.name, name, sizeof(c.name) - 1);
        const int32_t handle = QDR_FindRecordLabel(m_encoder, &c);
        EXPECT_GE(handle, 0);
        std::vector<QDR_LABEL_INFO> labels;
        QDR_LABEL_INFO info{};
        while (QDR_FindNextLabel(handle, &info) == QDR_FIND_FOUND)
            labels.push_back(info);
        EXPECT_TRUE(QDR_StopFindLabel(handle));
        return labels;
    };
    auto labels = find("");
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_STREQ(labels[0].name, "Van"); // by time
    EXPECT_EQ(Seconds(labels[1].time), t + 60);
    EXPECT_EQ(labels[1].id, first);
    // Part of a name is enough for a match: "Gate" finds "Gate opened".
    EXPECT_EQ(find("Gate").size(), 1u);

    QDR_LABEL_MODIFY m{};
    std::strcpy(m.id, first.c_str());
    std::strcpy(m.name, "Gate closed");
    EXPECT_TRUE(QDR_ModifyRecordLabel(m_encoder, &m));
    // Renaming leaves the time alone, so the label keeps its place at index 1.
    EXPECT_STREQ(find("")[1].name, "Gate closed");
    std::strcpy(m.id, "no-such-label");
    EXPECT_FALSE(QDR_ModifyRecordLabel(m_encoder, &m));

    // A list with one unknown identifier deletes nothing.
    QDR_LABEL_DELETE del{};
    del.size = sizeof(del);
    del.mode = 1;
    del.count = 2;
    std::strcpy(del.ids[0], second.c_str());
    std::strcpy(del.ids[1], "no-such-label");
    // The first identifier is valid, but the whole request is refused, so a caller need not work
    // out which labels went.
    EXPECT_FALSE(QDR_DelRecordLabel(m_encoder, &del));
    EXPECT_EQ(QDR_GetLastError(), static_cast<uint32_t>(QDR_ERR_PARAMETER));
    EXPECT_EQ(find("").size(), 2u);
    // Just the first count entries are read, so the unknown identifier still in slot 1 no longer
    // matters.
    del.count = 1;
    EXPECT_TRUE(QDR_DelRecordLabel(m_encoder, &del));
    labels = find("");
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0].id, first);
}

TEST_F(QuadrelRecord, SmartSearchKeepsMotionThatMeetsAreaAndLevel)
{
    auto condition = std::make_unique<QDR_SMART_COND>();
    condition->channel = 1;
    condition->start = Fields(WorldLocalTime(-1, 8, 0));
    condition->stop = Fields(WorldLocalTime(-1, 12, 0));
    // Counts the hits at one level. It writes the level into the shared condition, so the channel,
    // times and area set outside carry over from call to call.
    const auto hits = [&](int level)
    {
        condition->level = static_cast<uint8_t>(level);
        const int32_t handle = QDR_SmartSearch(m_encoder, condition.get());
        EXPECT_GE(handle, 0) << QDR_GetLastError();
        int n = 0;
        QDR_SMART_RESULT r{};
        while (QDR_SearchNextInfo(handle, &r) == QDR_FIND_FOUND)
        {
            EXPECT_EQ(Seconds(r.stop) - Seconds(r.start), 20);
            ++n;
        }
        EXPECT_TRUE(QDR_StopSearch(handle));
        return n;
    };
    EXPECT_EQ(hits(3), 0); // nothing selected
    std::memset(condition->area, 1, sizeof(condition->area));
    // With the whole area selected, level 3 keeps all motion. The count must therefore equal a
    // file search for motion over the same four hours.
    const int all = hits(3);
    EXPECT_EQ(all, static_cast<int>(Find(1, WorldLocalTime(-1, 8, 0), WorldLocalTime(-1, 12, 0), 1).size()));
    // A lower level keeps less of the same motion, but level 1 still finds some.
    EXPECT_GT(all, hits(2));
    EXPECT_GT(hits(2), hits(1));
    EXPECT_GT(hits(1), 0);
    // Levels above 3 are refused when the search is opened. The call is made directly because the
    // helper expects a valid handle.
    condition->level = 4;
    EXPECT_EQ(QDR_SmartSearch(m_encoder, condition.get()), -1);
}

TEST_F(QuadrelRecord, PicturesEveryFiveMinutesComeAsJpeg)
{
    QDR_PICTURE_COND c{};
    c.size = sizeof(c);
    c.channel = 2;
    c.pictureType = 255;
    c.start = Fields(WorldLocalTime(-1, 10, 0));
    c.stop = Fields(WorldLocalTime(-1, 10, 30));
    const int32_t handle = QDR_FindPicture(m_encoder, &c);
    ASSERT_GE(handle, 0);
    std::vector<QDR_PICTURE_INFO> pictures;
    QDR_PICTURE_INFO info{};
    while (QDR_FindNextPicture(handle, &info) == QDR_FIND_FOUND)
        pictures.push_back(info);
    EXPECT_TRUE(QDR_CloseFindPicture(handle));
    // From 10:00 to 10:30 in steps of 300 s there are six intervals and so seven pictures.
    ASSERT_EQ(pictures.size(), 7u); // both ends included
    EXPECT_EQ(Seconds(pictures[1].time) - Seconds(pictures[0].time), 300);

    // The listed size is an upper bound for the picture, which may come out smaller.
    std::vector<char> buffer(pictures[0].fileSize);
    uint32_t returned = 0;
    ASSERT_TRUE(QDR_GetPicture_V30(m_encoder, pictures[0].fileName, buffer.data(),
                                   static_cast<uint32_t>(buffer.size()), &returned))
        << QDR_GetLastError();
    ASSERT_GT(returned, 2u);
    EXPECT_LE(returned, pictures[0].fileSize);
    // FF D8 is the marker that opens a JPEG stream.
    EXPECT_EQ(std::memcmp(buffer.data(), "\xFF\xD8", 2), 0);

    // The next call writes to returned again, so the true length is kept for the comparison.
    const uint32_t needed = returned;
    EXPECT_FALSE(QDR_GetPicture_V30(m_encoder, pictures[0].fileName, buffer.data(), 100, &returned));
    EXPECT_EQ(QDR_GetLastError(), static_cast<uint32_t>(QDR_ERR_BUFFER_TOO_SMALL));
    // A buffer that is too small still gets the needed length back, so a caller can allocate that
    // much and ask again.
    EXPECT_EQ(returned, needed);
    for (const char* name : {"pic02_19990101000000.jpg", "../../etc/passwd", ""})
    {
        SCOPED_TRACE(name);
        EXPECT_FALSE(QDR_GetPicture_V30(m_encoder, name, buffer.data(), 65536, &returned));
    }
}

TEST_F(QuadrelRecord, PcNvrKeepsTheFilesOfItsSourceDevices)
{
    DeviceSetup nvr = Device(DeviceKind::NVR, "192.0.2.30");
    nvr.ipCount = 2;
    // The NVR records channel 3 of the encoder, which it knows by address and port.
    nvr.ipSources = {{"192.0.2.10", 8000, 3, true, ""}};
    Add(nvr);
    const int32_t login = Login("192.0.2.30");
    ASSERT_GE(login, 0);
    DeviceSetup encoder;
    // The world's entry is read back for the encoder's serial number, which the searches below
    // need.
    ASSERT_TRUE(GetDevice(m_encoderId, &encoder));

    QDR_FILECOND_PCNVR c{};
    c.size = sizeof(c);
    // The condition names the source device, while the login used for the search is the NVR's.
    std::strcpy(c.address, "192.0.2.10");
    c.port = 8000;
    c.channel = 3;
    c.fileType = 255;
    c.lockedFilter = 255;
    // One second in from each end leaves the files from 10:00 and from 11:00, with no touching
    // neighbours.
    c.start = Fields(WorldLocalTime(-1, 10, 0) + 1);
    c.stop = Fields(WorldLocalTime(-1, 12, 0) - 1);
    // Counts the files of one search on the NVR. Each one must be of type 0, although the
    // condition asks for any type.
    const auto count = [&](const QDR_FILECOND_PCNVR& condition)
    {
        const int32_t handle = QDR_FindFile_PCNVR(login, &condition);
        EXPECT_GE(handle, 0) << QDR_GetLastError();
        int n = 0;
        QDR_FINDDATA_PCNVR d{};
        while (QDR_FindNextFile_PCNVR(handle, &d) == QDR_FIND_FOUND)
        {
            EXPECT_EQ(d.fileType, 0);
            ++n;
        }
        EXPECT_TRUE(QDR_FindClose_PCNVR(handle));
        return n;
    };
    EXPECT_EQ(count(c), 2);
    // The serial number narrows the search further: the right one keeps both files, another leaves
    // none even though address, port and channel match.
    std::strcpy(c.serialNumber, encoder.serial.c_str());
    EXPECT_EQ(count(c), 2);
    std::strcpy(c.serialNumber, "another-serial");
    EXPECT_EQ(count(c), 0);
    // This takes the serial number out of the condition, so the zero below is due to the channel
    // alone.
    c.serialNumber[0] = 0;
    c.channel = 1; // not kept by this NVR
    EXPECT_EQ(count(c), 0);
    // A structure size the SDK does not expect is refused when the search is opened, before any
    // lookup.
    c.size = 96;
    EXPECT_EQ(QDR_FindFile_PCNVR(login, &c), -1);
    EXPECT_EQ(QDR_GetLastError(), static_cast<uint32_t>(QDR_ERR_PARAMETER));
}

TEST_F(QuadrelRecord, ExplicitRecordingsReplaceTheScheduleAndNameTheirNasDisk)
{
    // Channel 1 gets one local recording and one on a NAS disk, while channel 2 gets none. The
    // four network disks are numbered from 0 in the order they stand here.
    const std::string xml = R"(<QuadrelSim>
  <Device kind="nvr" address="192.0.2.30" ip="2" recordSchedule="none">
    <User name="admin" password="Secret-1"/>
    <IPChannel address="192.0.2.10" channel="1"/>
  </Device>
  <Device kind="encoder" address="192.0.2.10" analog="2">
    <User name="admin" password="Secret-1"/>
    <NetDisk address="192.0.2.50" directory="/nas/rec"/>
    <NetDisk address="192.0.2.50" directory="/nas/more"/>
    <NetDisk address="192.0.2.51" directory="/store" type="IP SAN"/>
    <NetDisk address="192.0.2.52" directory="/vault/a"/>
    <Recording channel="1" day="-1" start="10:00" end="11:00"/>
    <Recording channel="1" day="-1" start="11:00" end="11:30" nasDisk="9" nasValue="1" dataDir="5"/>
  </Device>
</QuadrelSim>)";
    std::string error;
    ASSERT_TRUE(LoadWorldXml(xml, &error)) << error;
    // The login from SetUp belongs to the world built there, so the encoder of the loaded world
    // needs a new one.
    m_encoder = Login("192.0.2.10");
    ASSERT_GE(m_encoder, 0);
    const auto files = Find(1, WorldLocalTime(-6, 0, 0), Now() / 1000);
    // Almost a week is searched and just the two listed recordings appear, so the hourly schedule
    // no longer applies to channel 1.
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0].start, WorldLocalTime(-1, 10, 0));
    EXPECT_EQ(files[0].stop, WorldLocalTime(-1, 11, 0));
    EXPECT_EQ(files[1].name.substr(0, 10), "ch01090105"); // disk 09, value 01, folder 05
    EXPECT_EQ(Find(2, WorldLocalTime(-1, 10, 0) + 1, WorldLocalTime(-1, 11, 0) - 1).size(),
              1u); // still hourly

    // NAS 3 = (9 - 8) * 2 + 1 is the fourth disk.
    EXPECT_TRUE(NasShareExists("192.0.2.52", "vault_a/datadir5"));
    EXPECT_FALSE(NasShareExists("192.0.2.52", "vault_a/datadir"));
    EXPECT_FALSE(NasShareExists("192.0.2.52", "../vault_a/datadir5"));
    EXPECT_FALSE(NasShareExists("192.0.2.99", "vault_a/datadir5"));
    NasRecording rec;
    // The file name from the SDK's search is the key on the share as well, and both sides must
    // give the same times and channel.
    ASSERT_TRUE(FindNasRecording("192.0.2.52", "vault_a/datadir5", files[1].name, &rec));
    EXPECT_EQ(rec.start, files[1].start);
    EXPECT_EQ(rec.end, files[1].stop);
    EXPECT_EQ(rec.channel, 1);
    EXPECT_EQ(rec.name, files[1].name);
    EXPECT_FALSE(FindNasRecording("192.0.2.50", "nas_rec/datadir5", files[1].name, &rec)); // NAS 0
    EXPECT_FALSE(FindNasRecording("192.0.2.52", "vault_a/datadir5", files[0].name, &rec)); // local file

    // The local recording ends at 11:00 and would touch this range, but it is not on the share, so
    // one entry is left.
    const auto onShare = NasRecordings("192.0.2.52", "vault_a/datadir5", 1, WorldLocalTime(-1, 11, 0),
                                       WorldLocalTime(-1, 12, 0));
    ASSERT_EQ(onShare.size(), 1u);
    EXPECT_EQ(onShare[0].name, files[1].name);
    EXPECT_TRUE(NasRecordings("192.0.2.52", "vault_a/datadir5", 2, 0, Now() / 1000).empty());
    EXPECT_TRUE(NasRecordings("192.0.2.52", "vault_a/datadir6", 1, 0, Now() / 1000).empty());

    QDR_NETDISK_CFG disks{};
    // The entries come in the order of the NetDisk elements, so index 3 is the disk that the NAS
    // number above points to.
    ASSERT_TRUE(QDR_GetDVRConfig(m_encoder, QDR_GET_NETDISK_CFG, 0, &disks, sizeof(disks), nullptr));
    EXPECT_STREQ(disks.entries[3].address, "192.0.2.52");
    EXPECT_STREQ(disks.entries[3].directory, "/vault/a");
    EXPECT_EQ(disks.entries[3].type, QDR_NETDISK_NAS);
    EXPECT_STREQ(disks.entries[2].directory, "/store");
    EXPECT_EQ(disks.entries[2].type, QDR_NETDISK_IPSAN);
    EXPECT_FALSE(NasShareExists("192.0.2.51", "store/datadir5")); // IP SAN: no share to read
    EXPECT_EQ(disks.entries[4].directory[0], 0);                  // unused

    // The NVR has no schedule: nothing on its channel.
    const int32_t nvr = Login("192.0.2.30");
    // The NVR's first IP channel is addressed as 33 in a file search, not as 1.
    const QDR_FILECOND_V30 c = Condition(33, WorldLocalTime(-6, 0, 0), Now() / 1000);
    // The search opens and ends normally; having no files is not an error.
    EXPECT_TRUE(Drain(QDR_FindFile_V30(nvr, &c)).empty());
}

TEST_F(QuadrelRecord, MalformedRecordingsInTheWorldFileAreNamed)
{
    // One faulty element and a part of the message it must cause.
    struct Case
    {
        const char* recording;
        const char* problem;
    };
    // Each row has one fault that leads to its message. 25:00 to 26:00 is in order, so the hour
    // itself is what fails, and the long address has 17 characters where 15 are allowed.
    const Case cases[] = {
        {R"(<Recording start="10:00"/>)", "missing attribute 'end'"},
        {R"(<Recording start="11:00" end="10:00"/>)", "'end' must come after 'start'"},
        {R"(<Recording start="25:00" end="26:00"/>)", "'start' must be"},
        {R"(<Recording start="10:00" end="11:00" nasDisk="12"/>)", "'nasDisk' must be a number from 8 to 11"},
        {R"(<Recording start="10:00" end="11:00" source="192.0.2.9"/>)", "'source' must be address:port"},
        {R"(<NetDisk address="192.0.2.50"/>)", "missing attribute 'directory'"},
        {R"(<NetDisk address="192.0.2.50" directory=""/>)", "'directory' must be 1 to 128 bytes"},
        {R"(<NetDisk address="192.0.2.500000000" directory="/a"/>)", "'address' must be at most 15"},
        {R"(<NetDisk address="192.0.2.50" directory="/a" type="2"/>)", "'type' must be NAS or IP SAN"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.recording);
        const std::string xml =
            std::string("<QuadrelSim><Device kind=\"encoder\" address=\"192.0.2.10\">\n") + c.recording +
            "</Device></QuadrelSim>";
        std::string error;
        EXPECT_FALSE(LoadWorldXml(xml, &error));
        EXPECT_NE(error.find("line 2"), std::string::npos) << error;
        EXPECT_NE(error.find(c.problem), std::string::npos) << error;
    }
    std::string error;
    // This fault is an attribute of the device itself, which the loop's fixed Device element
    // cannot carry.
    EXPECT_FALSE(LoadWorldXml(
        R"(<QuadrelSim><Device kind="encoder" address="192.0.2.10" recordSchedule="often"/></QuadrelSim>)",
        &error));
    EXPECT_NE(error.find("recordSchedule"), std::string::npos) << error;
}
