/*
 * Runs the channel and clip record classes against the TInfo_Channel and TInfo_ClipFile tables and
 * checks what comes back. Small builders fill a record, Insert stores it and writes the new key
 * into its LSH, and the Select calls read it back for comparison. Where the stored form itself
 * matters, a test goes round the record classes with plain SQL, both to look at a column and to
 * plant text that is too long for its field. The last test makes writes fail and checks that the
 * rows stored before are still there.
 */
#include "DataProcess/CChannelDataProcess.h"
#include "DataProcess/CClipFileDataProcess.h"
#include "TableTestSupport.h"

#include <set>

using namespace Vexmira;
using namespace TableTest;

namespace
{

class CChannelClipFileTablesTest : public CDataProcessTest
{
protected:
    static tagChannelData Channel(const std::string& name, int device, int type, int number)
    {
        tagChannelData row;
        Set(row.Name, name);
        row.DeviceLSH = device;
        row.ChannelType = type;
        row.ChannelNo = number;
        return row;
    }

    // Takes the record by value, so the key that Insert writes lands in the copy. The return value
    // is the only way for the caller to learn it.
    static int AddChannel(tagChannelData row)
    {
        EXPECT_TRUE(CChannelDataProcess::Insert(row));
        return row.LSH;
    }

    // CreateTime is set to the start time, so one builder serves both searches: by period, which
    // looks at start and stop, and by creation time.
    CLIPFILE_DATA Clip(const std::string& path, int stream, int64_t start, int64_t stop)
    {
        CLIPFILE_DATA row;
        row.ChannelLSH = 3;
        row.StreamLSH = stream;
        row.FileType = 1;
        row.CreateTime = start;
        Set(row.FileName, "clip.mp4");
        Set(row.FilePath, path);
        row.FileStartTime = start;
        row.FileStopTime = stop;
        return row;
    }

    static int AddClip(CLIPFILE_DATA row)
    {
        EXPECT_TRUE(CClipFileDataProcess::Insert(row));
        return row.LSH;
    }

    // A set drops order and duplicates, so the searches are compared by which clips they find, not
    // by how the rows are sorted.
    static std::set<std::string> Paths(const std::vector<CLIPFILE_DATA>& rows)
    {
        std::set<std::string> paths;
        for (const CLIPFILE_DATA& row : rows)
            paths.insert(Text(row.FilePath));
        return paths;
    }

    // The key is compared too, so the wanted record must be the one that went through Insert and
    // had its LSH filled in.
    static void ExpectSameChannel(const tagChannelData& got, const tagChannelData& want)
    {
        EXPECT_EQ(got.LSH, want.LSH);
        EXPECT_EQ(Text(got.Name), Text(want.Name));
        EXPECT_EQ(got.DeviceLSH, want.DeviceLSH);
        EXPECT_EQ(got.ChannelType, want.ChannelType);
        EXPECT_EQ(got.ChannelNo, want.ChannelNo);
        EXPECT_EQ(Text(got.PicturePath), Text(want.PicturePath));
        EXPECT_EQ(got.NVRLSH, want.NVRLSH);
    }

    // Must stay above m_t0: members are initialised in the order they are declared, and the local
    // time below has to be worked out in this zone. In the POSIX notation the sign is reversed, so
    // CST-8 lies eight hours east of UTC.
    CPinnedTimeZone m_zone{"CST-8"};
    const int64_t m_t0 = LocalTime(2013, 7, 1, 10, 0, 0);
};

TEST_F(CChannelClipFileTablesTest, ChannelsReadBackAsWrittenAndUpdated)
{
    tagChannelData row = Channel(kQuoted, 7, 1, 33);
    Set(row.PicturePath, FullWidthText(sizeof(row.PicturePath)));
    row.NVRLSH = 2;
    ASSERT_TRUE(CChannelDataProcess::Insert(row));
    EXPECT_GT(row.LSH, 0);

    // Starts with three blank rows to show that the select replaces what the vector held. If it
    // appended, the size would be 4 instead of 1.
    std::vector<tagChannelData> rows(3);
    ASSERT_TRUE(CChannelDataProcess::SelectByDeviceLSH(rows, 7));
    ASSERT_EQ(rows.size(), 1u);
    ExpectSameChannel(rows[0], row);
    // Reads the column with plain SQL. A quoting mistake made on writing and undone on reading
    // would pass the comparison above, but not this one.
    EXPECT_EQ(Scalar("SELECT Name FROM TInfo_Channel;"), kQuoted);

    Set(row.Name, FullWidthText(sizeof(row.Name)));
    Set(row.PicturePath, "it's/here.jpg");
    row.ChannelType = 2;
    row.ChannelNo = 1;
    ASSERT_TRUE(CChannelDataProcess::Update(row));
    CChannelDataProcess::SelectByDeviceLSH(rows, 7);
    ASSERT_EQ(rows.size(), 1u);
    ExpectSameChannel(rows[0], row);

    // A longer stored name is cut before the character that would not fit.
    ASSERT_TRUE(ExecuteSQL("UPDATE TInfo_Channel SET Name = ?;", {OverWidthText(sizeof(row.Name))}));
    CChannelDataProcess::SelectByDeviceLSH(rows, 7);
    EXPECT_EQ(Text(rows[0].Name), OverWidthKept(sizeof(row.Name)));
}

TEST_F(CChannelClipFileTablesTest, CountsByTypeAndDeletesByKeyAndByDevice)
{
    // The nines show that all three counters are written even when the device has no channels.
    int analog = 9, ip = 9, zero = 9;
    ASSERT_TRUE(CChannelDataProcess::CountByType(analog, ip, zero, 7));
    EXPECT_EQ(std::vector<int>({analog, ip, zero}), std::vector<int>({0, 0, 0}));

    const int first = AddChannel(Channel("a1", 7, 0, 1));
    AddChannel(Channel("a2", 7, 0, 2));
    AddChannel(Channel("ip", 7, 1, 33));
    AddChannel(Channel("zero", 7, 2, 1));
    // Type 3 belongs to none of the three counters.
    AddChannel(Channel("made up", 7, 3, 1));
    AddChannel(Channel("other", 8, 0, 1));

    ASSERT_TRUE(CChannelDataProcess::CountByType(analog, ip, zero, 7));
    // Of the six rows, two have type 0, one type 1 and one type 2. The row of type 3 and the one
    // of device 8 are left out.
    EXPECT_EQ(std::vector<int>({analog, ip, zero}), std::vector<int>({2, 1, 1}));

    ASSERT_TRUE(CChannelDataProcess::Delete(first));
    CChannelDataProcess::CountByType(analog, ip, zero, 7);
    EXPECT_EQ(analog, 1);

    ASSERT_TRUE(CChannelDataProcess::DeleteByDeviceLSH(7));
    std::vector<tagChannelData> rows;
    CChannelDataProcess::SelectByDeviceLSH(rows, 7);
    EXPECT_TRUE(rows.empty());
    CChannelDataProcess::SelectByDeviceLSH(rows, 8);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(Text(rows[0].Name), "other");
}

TEST_F(CChannelClipFileTablesTest, ClipsReadBackAsWritten)
{
    CLIPFILE_DATA row = Clip(FullWidthText(sizeof(CLIPFILE_DATA::FilePath)), 4, m_t0, m_t0 + 59);
    Set(row.FileName, kQuoted);
    Set(row.Picture, FullWidthText(sizeof(row.Picture)));
    // The value is 5368709123. Cut to 32 bits it would come back as 1073741827, so the comparison
    // below fails if the size is narrowed on the way.
    row.FileSize = 5LL * 1024 * 1024 * 1024 + 3; // above 4 GiB
    ASSERT_TRUE(CClipFileDataProcess::Insert(row));
    ASSERT_GT(row.LSH, 0);

    CLIPFILE_DATA got;
    ASSERT_TRUE(CClipFileDataProcess::SelectByLSH(got, row.LSH));
    EXPECT_EQ(got.LSH, row.LSH);
    EXPECT_EQ(got.ChannelLSH, 3);
    EXPECT_EQ(got.StreamLSH, 4);
    EXPECT_EQ(got.FileType, 1);
    EXPECT_EQ(got.CreateTime, m_t0);
    EXPECT_EQ(Text(got.FileName), kQuoted);
    EXPECT_EQ(Text(got.Picture), Text(row.Picture));
    EXPECT_EQ(Text(got.FilePath), Text(row.FilePath));
    EXPECT_EQ(got.FileStartTime, m_t0);
    EXPECT_EQ(got.FileStopTime, m_t0 + 59);
    EXPECT_EQ(got.FileSize, row.FileSize);
    EXPECT_EQ(Scalar("SELECT FileName FROM TInfo_ClipFile;"), kQuoted);

    // The size comes first and the key second. Both are numbers, so swapping them would still
    // compile.
    ASSERT_TRUE(CClipFileDataProcess::UpdateFileSize(7, row.LSH));
    CClipFileDataProcess::SelectByLSH(got, row.LSH);
    EXPECT_EQ(got.FileSize, 7);

    ASSERT_TRUE(ExecuteSQL("UPDATE TInfo_ClipFile SET Picture = ?;", {OverWidthText(sizeof(row.Picture))}));
    CClipFileDataProcess::SelectByLSH(got, row.LSH);
    EXPECT_EQ(Text(got.Picture), OverWidthKept(sizeof(row.Picture)));

    // No such row: false and a record with its defaults.
    EXPECT_FALSE(CClipFileDataProcess::SelectByLSH(got, row.LSH + 100));
    // The record still held the clip read before, so these defaults show that a miss resets it and
    // leaves no old values behind.
    EXPECT_EQ(got.LSH, -1);
    EXPECT_EQ(got.StreamLSH, -1);
    EXPECT_EQ(got.FileSize, 0);
    EXPECT_EQ(Text(got.FilePath), "");
}

TEST_F(CChannelClipFileTablesTest, ClipSearchesByPeriod)
{
    const int64_t begin = m_t0;
    const int64_t end = m_t0 + 3600;
    AddClip(Clip("starts before", 4, begin - 600, begin + 60));
    AddClip(Clip("spans", 4, begin - 600, end + 600));
    AddClip(Clip("inside", 4, begin + 60, end - 60));
    AddClip(Clip("touches the end", 4, end, end + 60));
    // The period search takes clips that overlap the period. This one stops at begin - 1 and is
    // left out, while the one starting exactly at end is found, so the end counts as inside.
    AddClip(Clip("ends a second early", 4, begin - 600, begin - 1));
    AddClip(Clip("other camera", 5, begin + 60, end - 60));
    AddClip(Clip("unbound camera", -1, begin + 60, end - 60));

    std::vector<CLIPFILE_DATA> rows(1);
    ASSERT_TRUE(CClipFileDataProcess::SelectByStream(rows, begin, end, 4));
    EXPECT_EQ(Paths(rows), (std::set<std::string>{"starts before", "spans", "inside", "touches the end"}));

    struct Case
    {
        const char* name;
        std::vector<int> streams;
        std::set<std::string> expected;
    };
    // Here the creation time decides. For cameras 4 and 5, "starts before" and "spans" were
    // created 600 seconds before begin and drop out, although the period search found them. A clip
    // with stream -1 does exist, yet asking for -1 must not find it.
    const std::vector<Case> cases = {
        {"empty list", {}, {}},
        {"one camera", {5}, {"other camera"}},
        {"two cameras", {4, 5}, {"inside", "touches the end", "other camera"}},
        {"-1 names no camera", {-1}, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The blank row would add an empty path to the set if the search failed to clear it, which
        // matters most for the cases that expect nothing.
        rows.assign(1, CLIPFILE_DATA());
        ASSERT_TRUE(CClipFileDataProcess::SelectByCreateTime(rows, begin, end, c.streams));
        EXPECT_EQ(Paths(rows), c.expected);
    }
}

TEST_F(CChannelClipFileTablesTest, ClipsAreDeletedByKeyAndByPath)
{
    // The first two paths differ only in the apostrophe, so deleting by path must match the text
    // exactly and take just one of them.
    const int first = AddClip(Clip("/video/it's a clip.mp4", 4, m_t0, m_t0 + 1));
    AddClip(Clip("/video/its a clip.mp4", 4, m_t0, m_t0 + 1));
    const int third = AddClip(Clip("/video/third.mp4", 4, m_t0, m_t0 + 1));

    ASSERT_TRUE(CClipFileDataProcess::DeleteByPath("/video/it's a clip.mp4"));
    ASSERT_TRUE(CClipFileDataProcess::Delete(third));
    CLIPFILE_DATA got;
    EXPECT_FALSE(CClipFileDataProcess::SelectByLSH(got, first));
    EXPECT_FALSE(CClipFileDataProcess::SelectByLSH(got, third));
    std::vector<CLIPFILE_DATA> rows;
    // A period of a single second, with begin equal to end, still finds a clip that covers it.
    CClipFileDataProcess::SelectByStream(rows, m_t0, m_t0, 4);
    EXPECT_EQ(Paths(rows), (std::set<std::string>{"/video/its a clip.mp4"}));
}

TEST_F(CChannelClipFileTablesTest, FailedWritesAreReportedAndLoseNothing)
{
    tagChannelData channel = Channel("kept", 7, 0, 1);
    ASSERT_TRUE(CChannelDataProcess::Insert(channel));
    CLIPFILE_DATA clip = Clip("/video/kept.mp4", 4, m_t0, m_t0 + 1);
    ASSERT_TRUE(CClipFileDataProcess::Insert(clip));
    // Switched on after the two rows to keep are stored. From here on a failing write returns
    // false instead of throwing.
    CRecordingErrorHandler& handler = HandleErrors(true);

    tagChannelData newChannel = Channel("new", 7, 0, 2);
    tagChannelData renamed = channel;
    Set(renamed.Name, "renamed");
    CLIPFILE_DATA newClip = Clip("/video/new.mp4", 4, m_t0, m_t0 + 1);
    // The lambdas hold the records by reference, so a key written by a failing insert would show
    // in newChannel or newClip afterwards. The update and the deletes aim at the kept rows, which
    // would reveal a change that slipped through.
    const std::vector<WriteCase> cases = {
        {"channel insert", "TInfo_Channel", [&] { return CChannelDataProcess::Insert(newChannel); }},
        {"channel update", "TInfo_Channel", [&] { return CChannelDataProcess::Update(renamed); }},
        {"channel delete", "TInfo_Channel", [&] { return CChannelDataProcess::DeleteByDeviceLSH(7); }},
        {"clip insert", "TInfo_ClipFile", [&] { return CClipFileDataProcess::Insert(newClip); }},
        {"clip size", "TInfo_ClipFile", [&] { return CClipFileDataProcess::UpdateFileSize(9, clip.LSH); }},
        {"clip delete", "TInfo_ClipFile",
         [&] { return CClipFileDataProcess::DeleteByPath("/video/kept.mp4"); }},
    };
    for (const WriteCase& c : cases)
        ExpectFailuresAreReportedAndLoseNothing(handler, NetSysPath(), c);
    // Still the default of -1: a failed insert must not hand out a key.
    EXPECT_EQ(newChannel.LSH, -1);
    EXPECT_EQ(newClip.LSH, -1);
}

} // namespace
