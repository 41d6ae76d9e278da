/*
 * Checks the table classes for devices, groups and streams by writing rows, reading them back and
 * comparing the fields, with quotes, multi-byte characters and texts that fill their fields.
 * Inserts put the new key into the struct passed in, and later updates, deletes and lookups use
 * that key. Further tests cover the sealed device password, the search for a name already in use
 * and the order of streams in a group. The last one runs the writes through the shared failure
 * check and then compares the device with the copy kept from before.
 */
#include "DataProcess/CDeviceDataProcess.h"
#include "DataProcess/CGroupDataProcess.h"
#include "DataProcess/CStreamDataProcess.h"
#include "TableTestSupport.h"

using namespace Vexmira;
using namespace TableTest;

namespace
{

// The select helpers start from a vector that already holds one default row. A select that
// appended without clearing would return one row too many and fail the size or key checks.
class CDeviceGroupStreamTablesTest : public CDataProcessTest
{
protected:
    // The small numbers all differ from LoginType to DVRType, so two columns swapped in a
    // statement show up in the comparison. Port takes the largest 16-bit value, 65535.
    static tagDeviceData FullDevice()
    {
        tagDeviceData row;
        Set(row.Name, kQuoted);
        Set(row.Address, FullWidthText(sizeof(row.Address)));
        Set(row.UserName, "ad\"min'");
        Set(row.UserPwd, "pa'ss \"密码\"");
        row.Port = 65535;
        Set(row.Identifier, FullWidthText(sizeof(row.Identifier)));
        Set(row.IPServerAddr, "server'");
        Set(row.MulticastAddr, FullWidthText(sizeof(row.MulticastAddr)));
        row.LoginType = 3;
        row.InputChanNum = 4;
        row.InputIpChanNum = 8;
        row.RealChanNum = 5;
        row.RealIpChanNum = 9;
        row.ZeroChanNum = 1;
        row.StarChanNo = 33;
        row.DVRType = 96;
        Set(row.IDForLoginIPServer, FullWidthText(sizeof(row.IDForLoginIPServer)));
        row.ServerPort = 7071;
        row.CompanyType = 2;
        return row;
    }

    // Uses EXPECT throughout, so one run shows every field that differs. The key is compared too,
    // so want must be a struct whose key was set by an insert.
    static void ExpectSameDevice(const tagDeviceData& got, const tagDeviceData& want)
    {
        EXPECT_EQ(got.LSH, want.LSH);
        EXPECT_EQ(Text(got.Name), Text(want.Name));
        EXPECT_EQ(Text(got.Address), Text(want.Address));
        EXPECT_EQ(Text(got.UserName), Text(want.UserName));
        EXPECT_EQ(Text(got.UserPwd), Text(want.UserPwd));
        EXPECT_EQ(got.Port, want.Port);
        EXPECT_EQ(Text(got.Identifier), Text(want.Identifier));
        EXPECT_EQ(Text(got.IPServerAddr), Text(want.IPServerAddr));
        EXPECT_EQ(Text(got.MulticastAddr), Text(want.MulticastAddr));
        // Comparing the eight numbers as one vector prints both lists on a mismatch, which makes
        // swapped columns easy to spot.
        EXPECT_EQ(std::vector<int>({got.LoginType, got.InputChanNum, got.InputIpChanNum, got.RealChanNum,
                                    got.RealIpChanNum, got.ZeroChanNum, got.StarChanNo, got.DVRType}),
                  std::vector<int>({want.LoginType, want.InputChanNum, want.InputIpChanNum, want.RealChanNum,
                                    want.RealIpChanNum, want.ZeroChanNum, want.StarChanNo, want.DVRType}));
        EXPECT_EQ(Text(got.IDForLoginIPServer), Text(want.IDForLoginIPServer));
        EXPECT_EQ(got.ServerPort, want.ServerPort);
        EXPECT_EQ(got.CompanyType, want.CompanyType);
    }

    static std::vector<tagDeviceData> Devices()
    {
        std::vector<tagDeviceData> rows(1);
        EXPECT_TRUE(CDeviceDataProcess::SelectAll(rows));
        return rows;
    }

    // Every stream gets channel 3, and what is not set here keeps the struct's default.
    static StreamInfo Stream(const std::string& name, int group, int sequence)
    {
        StreamInfo row;
        Set(row.Name, name);
        row.GroupLSH = group;
        row.ChannelLSH = 3;
        row.Sequence = sequence;
        return row;
    }

    // Takes its row by value, so the key that Insert fills in lands in the copy and has to be
    // returned.
    static int AddStream(StreamInfo row)
    {
        EXPECT_TRUE(CStreamDataProcess::Insert(row));
        return row.LSH;
    }

    // Returns the keys in the order of the select, since the order is what the stream test is
    // about.
    static std::vector<int> StreamKeys(int group)
    {
        std::vector<StreamInfo> rows(1);
        EXPECT_TRUE(CStreamDataProcess::SelectByGroupLSH(rows, group));
        std::vector<int> keys;
        for (const StreamInfo& row : rows)
            keys.push_back(row.LSH);
        return keys;
    }
};

TEST_F(CDeviceGroupStreamTablesTest, DevicesReadBackAsWrittenWithTheirPasswordSealed)
{
    tagDeviceData row = FullDevice();
    ASSERT_TRUE(CDeviceDataProcess::Insert(row));
    EXPECT_EQ(row.LSH, 1); // the key SQLite gave the first row of the shipped empty table

    std::vector<tagDeviceData> rows = Devices();
    ASSERT_EQ(rows.size(), 1u);
    ExpectSameDevice(rows[0], row);
    // Read without the class, this shows that the quotes are stored as they are and not in an
    // escaped form that the select would turn back.
    EXPECT_EQ(Scalar("SELECT Name FROM TInfo_Device;"), kQuoted);
    const std::string stored = Scalar("SELECT UserPwd FROM TInfo_Device;");
    // Must hold for the two searches below to mean something, because a failed query also yields
    // an empty text.
    EXPECT_FALSE(stored.empty());
    EXPECT_EQ(stored.find("pa'ss"), std::string::npos);
    EXPECT_EQ(stored.find("密码"), std::string::npos);

    // The second round swaps long values for short or empty ones, so leftovers of the earlier
    // texts would be seen. It also shows that an empty password comes back empty and that -1
    // survives as DVRType.
    Set(row.Name, "O'Brien");
    Set(row.UserPwd, "");
    Set(row.MulticastAddr, "239.0.0.1");
    row.Port = 8000;
    row.DVRType = -1;
    row.CompanyType = 0;
    ASSERT_TRUE(CDeviceDataProcess::Update(row));
    rows = Devices();
    ASSERT_EQ(rows.size(), 1u);
    ExpectSameDevice(rows[0], row);

    // Stored texts longer than a field are cut on a character boundary; ports are 16-bit.
    ASSERT_TRUE(ExecuteSQL("UPDATE TInfo_Device SET Name = ?, MulticastAddr = ?, Port = 65537;",
                           {OverWidthText(sizeof(row.Name)), OverWidthText(sizeof(row.MulticastAddr))}));
    // The statement has no WHERE clause, but the table holds a single row at this point.
    rows = Devices();
    EXPECT_EQ(Text(rows[0].Name), OverWidthKept(sizeof(row.Name)));
    EXPECT_EQ(Text(rows[0].MulticastAddr), OverWidthKept(sizeof(row.MulticastAddr)));
    // 65537 is one more than 16 bits can count, so 65537 - 65536 = 1 remains.
    EXPECT_EQ(rows[0].Port, 1);

    // Stored untouched, so the row left after the delete shows the struct's defaults: port 8000,
    // first channel 1 and server port 80.
    tagDeviceData second;
    ASSERT_TRUE(CDeviceDataProcess::Insert(second));
    EXPECT_EQ(second.LSH, 2);
    // Deletes the older row, so the one that remains must be found by its key 2.
    ASSERT_TRUE(CDeviceDataProcess::Delete(row.LSH));
    rows = Devices();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].LSH, 2);
    EXPECT_EQ(rows[0].Port, 8000);
    EXPECT_EQ(rows[0].StarChanNo, 1);
    EXPECT_EQ(rows[0].ServerPort, 80);
}

TEST_F(CDeviceGroupStreamTablesTest, NameIsUsedOnlyByAnotherDevice)
{
    tagDeviceData first;
    Set(first.Name, "O'Brien");
    ASSERT_TRUE(CDeviceDataProcess::Insert(first));
    tagDeviceData second;
    Set(second.Name, "second");
    ASSERT_TRUE(CDeviceDataProcess::Insert(second));

    // The key names the device being edited, whose own name does not count as taken; -1 matches no
    // device, so any holder counts. "O''Brien" must not match: the text is compared as given, and
    // a doubled quote is not read as an SQL escape for a single one.
    struct Case
    {
        const char* name;
        int lsh;
        bool used;
    };
    const std::vector<Case> cases = {
        {"O'Brien", first.LSH, false}, {"O'Brien", -1, true}, {"O'Brien", second.LSH, true},
        {"O''Brien", -1, false},       {"OBrien", -1, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CDeviceDataProcess::IsNameUsed(c.name, c.lsh), c.used) << c.name << " " << c.lsh;

    // A check that could not run does not let a duplicate through.
    CRecordingErrorHandler& handler = HandleErrors(true);
    // Stays in place to the end of the test body, so nothing after it can count on reading the
    // database.
    CExclusiveLock lock(NetSysPath());
    // Neither device is called "free", so true can only come from the failed read. It is returned
    // even though the handler answers that the error was dealt with.
    EXPECT_TRUE(CDeviceDataProcess::IsNameUsed("free", -1));
    EXPECT_EQ(handler.m_vEntries.size(), 1u);
}

TEST_F(CDeviceGroupStreamTablesTest, GroupsReadBackAsWritten)
{
    // The two groups take turns: one has the quoted name and an index that fills its field, the
    // other the reverse, so both columns meet both kinds of text.
    tagGroupData row;
    Set(row.Name, kQuoted);
    Set(row.GroupIndex, FullWidthText(sizeof(row.GroupIndex)));
    row.Reserved = 17;
    ASSERT_TRUE(CGroupDataProcess::Insert(row));
    tagGroupData other;
    Set(other.Name, FullWidthText(sizeof(other.Name)));
    Set(other.GroupIndex, "1'2");
    ASSERT_TRUE(CGroupDataProcess::Insert(other));

    std::vector<tagGroupData> rows;
    ASSERT_TRUE(CGroupDataProcess::SelectAll(rows));
    ASSERT_EQ(rows.size(), 2u);
    // Groups come back in the order they were inserted here.
    EXPECT_EQ(rows[0].LSH, row.LSH);
    EXPECT_EQ(Text(rows[0].Name), kQuoted);
    EXPECT_EQ(Text(rows[0].GroupIndex), Text(row.GroupIndex));
    EXPECT_EQ(rows[0].Reserved, -1); // carried, never stored
    EXPECT_EQ(Text(rows[1].Name), Text(other.Name));
    EXPECT_EQ(Text(rows[1].GroupIndex), "1'2");

    // Update writes the whole struct, so the index must still be in row for it to survive the
    // renaming.
    Set(row.Name, "renamed");
    ASSERT_TRUE(CGroupDataProcess::Update(row));
    ASSERT_TRUE(CGroupDataProcess::Delete(other.LSH));
    CGroupDataProcess::SelectAll(rows);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(Text(rows[0].Name), "renamed");
    EXPECT_EQ(Text(rows[0].GroupIndex), Text(row.GroupIndex));
}

TEST_F(CDeviceGroupStreamTablesTest, StreamsReadBackAsWrittenInDisplayOrder)
{
    // Streams with a sequence of 0 or more come first in rising order, and those with -1 follow in
    // the order of insertion. Here s12 (1) and s10 (2) lead, then s11 and s13. The stream of group
    // 2 has sequence 0 and would stand first if the group were not filtered.
    const int k10 = AddStream(Stream("s10", 1, 2));
    const int k11 = AddStream(Stream("s11", 1, -1));
    const int k12 = AddStream(Stream("s12", 1, 1));
    const int k13 = AddStream(Stream("s13", 1, -1));
    AddStream(Stream("other group", 2, 0));
    EXPECT_EQ(StreamKeys(1), std::vector<int>({k12, k10, k11, k13}));

    // Group and channel are both 3 here, so the two leading numbers in the comparison below are
    // equal.
    StreamInfo row = Stream(kQuoted, 3, 5);
    row.StreamType = 0;
    row.Protocol = 2;
    row.SMSLSH = 4;
    Set(row.StreamIndex, "index'1");
    row.IsInAlarm = true;
    ASSERT_TRUE(CStreamDataProcess::Insert(row));
    std::vector<StreamInfo> rows;
    CStreamDataProcess::SelectByGroupLSH(rows, 3);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].LSH, row.LSH);
    EXPECT_EQ(Text(rows[0].Name), kQuoted);
    EXPECT_EQ(std::vector<int>({rows[0].GroupLSH, rows[0].ChannelLSH, rows[0].StreamType, rows[0].Protocol,
                                rows[0].SMSLSH, rows[0].Sequence}),
              std::vector<int>({3, 3, 0, 2, 4, 5}));
    EXPECT_EQ(Text(rows[0].StreamIndex), "index'1");
    EXPECT_TRUE(rows[0].IsInAlarm);

    Set(row.Name, FullWidthText(sizeof(row.Name)));
    Set(row.StreamIndex, FullWidthText(sizeof(row.StreamIndex)));
    row.IsInAlarm = false;
    // A changed group moves the stream, so from here on it is listed in group 1.
    row.GroupLSH = 1;
    ASSERT_TRUE(CStreamDataProcess::Update(row));
    // The new sequence comes first and the key second. With 0 for the moved stream and 3 for s11,
    // which had -1, group 1 reads 0, 1, 2, 3: the moved stream, s12, s10, s11.
    ASSERT_TRUE(CStreamDataProcess::UpdateSequence(0, row.LSH));
    ASSERT_TRUE(CStreamDataProcess::UpdateSequence(3, k11));
    ASSERT_TRUE(CStreamDataProcess::Delete(k13));
    EXPECT_EQ(StreamKeys(1), std::vector<int>({row.LSH, k12, k10, k11}));
    CStreamDataProcess::SelectByGroupLSH(rows, 1);
    EXPECT_EQ(Text(rows[0].Name), FullWidthText(sizeof(row.Name)));
    EXPECT_EQ(Text(rows[0].StreamIndex), FullWidthText(sizeof(row.StreamIndex)));
    EXPECT_FALSE(rows[0].IsInAlarm);

    // A 140-character name comes back as its first 128.
    ASSERT_TRUE(ExecuteSQL("UPDATE TInfo_Stream SET Name = ? WHERE LSH = ?;", {std::string(140, 'n'), k10}));
    CStreamDataProcess::SelectByGroupLSH(rows, 1);
    // s10 has sequence 2 and is therefore the third entry.
    EXPECT_EQ(Text(rows[2].Name), std::string(128, 'n'));
}

// The stored rows go in before the handler is registered, so only failures from the cases are
// recorded. The group comes before the stream, which needs its key.
TEST_F(CDeviceGroupStreamTablesTest, FailedWritesAreReportedAndLoseNothing)
{
    tagDeviceData device = FullDevice();
    ASSERT_TRUE(CDeviceDataProcess::Insert(device));
    tagGroupData group;
    Set(group.Name, "kept");
    ASSERT_TRUE(CGroupDataProcess::Insert(group));
    StreamInfo stream = Stream("kept", group.LSH, 0);
    ASSERT_TRUE(CStreamDataProcess::Insert(stream));
    CRecordingErrorHandler& handler = HandleErrors(true);

    tagDeviceData newDevice;
    // The changes are made on copies. The original structs keep what is in the database, and
    // device is compared with it at the end.
    tagDeviceData changedDevice = device;
    Set(changedDevice.UserPwd, "new password");
    tagGroupData newGroup;
    StreamInfo newStream = Stream("new", group.LSH, 1);
    StreamInfo changedStream = stream;
    Set(changedStream.Name, "renamed");
    // The lambdas refer to the local rows, so the list must not be used after this test body has
    // ended.
    const std::vector<WriteCase> cases = {
        {"device insert", "TInfo_Device", [&] { return CDeviceDataProcess::Insert(newDevice); }},
        {"device update", "TInfo_Device", [&] { return CDeviceDataProcess::Update(changedDevice); }},
        {"device delete", "TInfo_Device", [&] { return CDeviceDataProcess::Delete(device.LSH); }},
        {"group insert", "TInfo_Group", [&] { return CGroupDataProcess::Insert(newGroup); }},
        {"group delete", "TInfo_Group", [&] { return CGroupDataProcess::Delete(group.LSH); }},
        {"stream insert", "TInfo_Stream", [&] { return CStreamDataProcess::Insert(newStream); }},
        {"stream update", "TInfo_Stream", [&] { return CStreamDataProcess::Update(changedStream); }},
        {"stream sequence", "TInfo_Stream",
         [&] { return CStreamDataProcess::UpdateSequence(4, stream.LSH); }},
    };
    for (const WriteCase& c : cases)
        ExpectFailuresAreReportedAndLoseNothing(handler, NetSysPath(), c);
    // The inserts write the key into the struct only on success; -1 still marks a row that was
    // never stored.
    EXPECT_EQ(newDevice.LSH, -1);
    EXPECT_EQ(newGroup.LSH, -1);
    EXPECT_EQ(newStream.LSH, -1);

    // The rows read back as they were, password included.
    std::vector<tagDeviceData> rows = Devices();
    ASSERT_EQ(rows.size(), 1u);
    ExpectSameDevice(rows[0], device);
}

} // namespace
