/*
 * Covers the tables for NVRs, media servers and channel presets: rows written through their
 * classes are read back, changed and deleted, and compared with what was given. Inserts write the
 * new key into the row passed in, and later updates and deletes use that key. Besides the round
 * trip, the tests check that an NVR password is not stored as plain text, that an identifier
 * lookup can leave out one NVR, and that presets come back sorted by number. The last test makes
 * writes fail and checks that neither the tables nor the caller's rows have changed.
 */
#include "DataProcess/CNVRDataProcess.h"
#include "DataProcess/CPresetDataProcess.h"
#include "DataProcess/CSMSDataProcess.h"
#include "TableTestSupport.h"

using namespace Vexmira;
using namespace TableTest;

namespace
{

class CNVRSMSPresetTablesTest : public CDataProcessTest
{
protected:
    // The list starts with one leftover row, so a SelectAll that appends would return one row too
    // many. EXPECT is used because the ASSERT macros return without a value and cannot stand in a
    // function that returns one.
    static std::vector<tagNVRData> NVRs()
    {
        std::vector<tagNVRData> rows(1);
        EXPECT_TRUE(CNVRDataProcess::SelectAll(rows));
        return rows;
    }

    static std::vector<tagSMSData> Servers()
    {
        std::vector<tagSMSData> rows(1);
        EXPECT_TRUE(CSMSDataProcess::SelectAll(rows));
        return rows;
    }

    // LSH keeps its default until Insert fills it in.
    static tagPresetData Preset(const std::string& name, int channel, int number)
    {
        tagPresetData row;
        Set(row.Name, name);
        row.ChannelLSH = channel;
        row.PresetNo = number;
        return row;
    }
};

TEST_F(CNVRSMSPresetTablesTest, NVRsReadBackAsWrittenWithTheirPasswordSealed)
{
    // Quotes in some fields and full-width texts in others show that values reach the table
    // unharmed by quoting and that the longest text fits without being cut.
    tagNVRData row;
    Set(row.Name, kQuoted);
    Set(row.Address, FullWidthText(sizeof(row.Address)));
    Set(row.UserName, "admin'");
    Set(row.UserPwd, FullWidthText(sizeof(row.UserPwd)));
    row.Port = 8001;
    Set(row.Identifier, FullWidthText(sizeof(row.Identifier)));
    Set(row.IPServerAddr, "server\"");
    row.LoginType = 2;
    Set(row.IDForLoginIPServer, "id'for");
    ASSERT_TRUE(CNVRDataProcess::Insert(row));
    // Insert has put the key into row; expectSame, Update and Delete below depend on it.
    ASSERT_GT(row.LSH, 0);

    auto expectSame = [](const tagNVRData& got, const tagNVRData& want)
    {
        EXPECT_EQ(got.LSH, want.LSH);
        EXPECT_EQ(Text(got.Name), Text(want.Name));
        EXPECT_EQ(Text(got.Address), Text(want.Address));
        EXPECT_EQ(Text(got.UserName), Text(want.UserName));
        EXPECT_EQ(Text(got.UserPwd), Text(want.UserPwd));
        EXPECT_EQ(got.Port, want.Port);
        EXPECT_EQ(Text(got.Identifier), Text(want.Identifier));
        EXPECT_EQ(Text(got.IPServerAddr), Text(want.IPServerAddr));
        EXPECT_EQ(got.LoginType, want.LoginType);
        EXPECT_EQ(Text(got.IDForLoginIPServer), Text(want.IDForLoginIPServer));
    };
    std::vector<tagNVRData> rows = NVRs();
    ASSERT_EQ(rows.size(), 1u);
    expectSame(rows[0], row);
    EXPECT_EQ(Scalar("SELECT Name FROM TInfo_NVR;"), kQuoted);
    // Reads the column directly, since SelectAll returns the password opened again. The check for
    // an empty text comes first because an empty one would pass both searches below without
    // proving anything.
    const std::string stored = Scalar("SELECT UserPwd FROM TInfo_NVR;");
    EXPECT_FALSE(stored.empty());
    EXPECT_EQ(stored.find(Text(row.UserPwd)), std::string::npos);
    EXPECT_EQ(stored.find("南"), std::string::npos);

    Set(row.Name, "renamed");
    Set(row.UserPwd, "pa'ss");
    // Going back from 2 to 0 shows that Update also writes a zero instead of leaving the old value
    // in place.
    row.LoginType = 0;
    ASSERT_TRUE(CNVRDataProcess::Update(row));
    rows = NVRs();
    ASSERT_EQ(rows.size(), 1u);
    expectSame(rows[0], row);

    // Written by SQL, past the table class, so that the column holds more than the field can take.
    // This way the shortening is shown to happen on reading.
    ASSERT_TRUE(ExecuteSQL("UPDATE TInfo_NVR SET IDForLoginIPServer = ?;", {OverWidthText(257)}));
    EXPECT_EQ(Text(NVRs()[0].IDForLoginIPServer), OverWidthKept(257));

    ASSERT_TRUE(CNVRDataProcess::Delete(row.LSH));
    EXPECT_TRUE(NVRs().empty());
}

TEST_F(CNVRSMSPresetTablesTest, SerialNumberIsUsedOnlyByAnotherNVR)
{
    tagNVRData first;
    Set(first.Identifier, "SN'0001");
    ASSERT_TRUE(CNVRDataProcess::Insert(first));
    tagNVRData second;
    Set(second.Identifier, "SN0002");
    ASSERT_TRUE(CNVRDataProcess::Insert(second));

    struct Case
    {
        const char* identifier;
        int lsh;
        bool used;
    };
    // An NVR that keeps its own number is no conflict, so first.LSH gives false while second.LSH
    // gives true. -1 leaves out no row, so whoever holds the number counts. "SN''0001" is a
    // different text with two quotes and must not match the single one.
    const std::vector<Case> cases = {
        {"SN'0001", first.LSH, false}, {"SN'0001", second.LSH, true}, {"SN'0001", -1, true},
        {"SN''0001", -1, false},       {"SN0003", -1, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CNVRDataProcess::IsIdentifierUsed(c.identifier, c.lsh), c.used)
            << c.identifier << " " << c.lsh;
}

TEST_F(CNVRSMSPresetTablesTest, ServersReadBackAsWritten)
{
    tagSMSData row;
    // The port is never set before the insert, so the 554 read back below is the struct's default,
    // stored like a given value.
    EXPECT_EQ(row.Port, 554);
    Set(row.Name, kQuoted);
    Set(row.Address, FullWidthText(sizeof(row.Address)));
    row.Protocol = 1;
    ASSERT_TRUE(CSMSDataProcess::Insert(row));
    tagSMSData second;
    Set(second.Name, "second");
    ASSERT_TRUE(CSMSDataProcess::Insert(second));

    std::vector<tagSMSData> rows = Servers();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].LSH, row.LSH);
    EXPECT_EQ(Text(rows[0].Name), kQuoted);
    EXPECT_EQ(Text(rows[0].Address), Text(row.Address));
    EXPECT_EQ(rows[0].Port, 554);
    EXPECT_EQ(rows[0].Protocol, 1);

    Set(row.Address, "it's");
    row.Port = 10554;
    ASSERT_TRUE(CSMSDataProcess::Update(row));
    ASSERT_TRUE(CSMSDataProcess::Delete(second.LSH));
    rows = Servers();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(Text(rows[0].Address), "it's");
    EXPECT_EQ(rows[0].Port, 10554);
}

TEST_F(CNVRSMSPresetTablesTest, PresetsOfAChannelComeBackByNumber)
{
    // Inserted as 5, 1, 3 so that neither insertion order nor its reverse gives the expected 1, 3,
    // 5.
    for (int number : {5, 1, 3})
    {
        tagPresetData row = Preset("p'" + std::to_string(number), 7, number);
        ASSERT_TRUE(CPresetDataProcess::Insert(row));
        EXPECT_GT(row.LSH, 0);
    }
    // Number 2 on channel 8 would land between 1 and 3 if the channel filter failed.
    tagPresetData other = Preset("other", 8, 2);
    ASSERT_TRUE(CPresetDataProcess::Insert(other));

    std::vector<tagPresetData> rows(1);
    ASSERT_TRUE(CPresetDataProcess::SelectByChannel(rows, 7));
    ASSERT_EQ(rows.size(), 3u);
    std::vector<int> numbers;
    for (const tagPresetData& row : rows)
        numbers.push_back(row.PresetNo);
    EXPECT_EQ(numbers, std::vector<int>({1, 3, 5}));
    EXPECT_EQ(Text(rows[0].Name), "p'1");
    EXPECT_EQ(rows[0].ChannelLSH, 7);

    // rows[1] is preset number 3. The update changes its name and not its number, so it is
    // expected at the same index after the next search.
    tagPresetData named = rows[1];
    Set(named.Name, FullWidthText(sizeof(named.Name)));
    ASSERT_TRUE(CPresetDataProcess::Update(named));
    CPresetDataProcess::SelectByChannel(rows, 7);
    EXPECT_EQ(rows[1].LSH, named.LSH);
    EXPECT_EQ(Text(rows[1].Name), FullWidthText(sizeof(named.Name)));
    CPresetDataProcess::SelectByChannel(rows, 8);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(Text(rows[0].Name), "other");
}

TEST_F(CNVRSMSPresetTablesTest, FailedWritesAreReportedAndLoseNothing)
{
    tagNVRData nvr;
    Set(nvr.Name, "kept");
    Set(nvr.UserPwd, "secret");
    ASSERT_TRUE(CNVRDataProcess::Insert(nvr));
    tagSMSData server;
    ASSERT_TRUE(CSMSDataProcess::Insert(server));
    tagPresetData preset = Preset("kept", 7, 1);
    ASSERT_TRUE(CPresetDataProcess::Insert(preset));
    CRecordingErrorHandler& handler = HandleErrors(true);

    tagNVRData newNVR;
    // The changed copies keep the key of the stored row, so each update is aimed at a row that
    // exists and would show if it went through.
    tagNVRData changedNVR = nvr;
    Set(changedNVR.UserPwd, "changed");
    tagSMSData newServer;
    tagSMSData changedServer = server;
    changedServer.Port = 1;
    tagPresetData newPreset = Preset("new", 7, 2);
    tagPresetData changedPreset = preset;
    Set(changedPreset.Name, "renamed");
    // The lambdas hold references, so the rows must live until the loop is done, and what a failed
    // insert does to its row can be checked afterwards.
    const std::vector<WriteCase> cases = {
        {"NVR insert", "TInfo_NVR", [&] { return CNVRDataProcess::Insert(newNVR); }},
        {"NVR update", "TInfo_NVR", [&] { return CNVRDataProcess::Update(changedNVR); }},
        {"NVR delete", "TInfo_NVR", [&] { return CNVRDataProcess::Delete(nvr.LSH); }},
        {"server insert", "TInfo_SMS", [&] { return CSMSDataProcess::Insert(newServer); }},
        {"server update", "TInfo_SMS", [&] { return CSMSDataProcess::Update(changedServer); }},
        {"preset insert", "TInfo_Preset", [&] { return CPresetDataProcess::Insert(newPreset); }},
        {"preset update", "TInfo_Preset", [&] { return CPresetDataProcess::Update(changedPreset); }},
    };
    for (const WriteCase& c : cases)
        ExpectFailuresAreReportedAndLoseNothing(handler, NetSysPath(), c);
    // A failed insert must leave the key at -1; otherwise the caller would take the row for a
    // stored one.
    EXPECT_EQ(newNVR.LSH, -1);
    EXPECT_EQ(newServer.LSH, -1);
    EXPECT_EQ(newPreset.LSH, -1);
    ASSERT_EQ(NVRs().size(), 1u);
    // The failed update carried "changed"; the old password still opens to its first value.
    EXPECT_EQ(Text(NVRs()[0].UserPwd), "secret");
}

} // namespace
