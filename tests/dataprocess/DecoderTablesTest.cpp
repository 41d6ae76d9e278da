/*
 * Checks the four table classes for decoders, their outputs, the regions of an output and its
 * division types. Each test starts on a fresh database, writes through a class or with plain SQL,
 * reads back through the class's select and compares the fields. Where the stored form matters, as
 * with the password, Scalar reads the raw column on a connection of its own. The last test fills
 * all four tables first, because its write cases use the keys that this yields, and then hands
 * each case to the shared failure check.
 */
#include "DataProcess/CDecoderDataProcess.h"
#include "DataProcess/CDecoderOutputDataProcess.h"
#include "DataProcess/CDecoderOutputRegionDataProcess.h"
#include "DataProcess/CDecoderOutputWndDivideDataProcess.h"
#include "TableTestSupport.h"

using namespace Vexmira;
using namespace TableTest;

namespace
{

// The helpers return values, and a googletest ASSERT may only stand in a function returning void,
// so they check with EXPECT and carry on after a failure.
class CDecoderTablesTest : public CDataProcessTest
{
protected:
    // The program adds no decoder rows itself; the tests place them as an older version left them.
    static int SeedDecoder(const std::string& name, const std::string& identifier,
                           const std::string& password)
    {
        // Holds -1 until InsertSQL puts the new row's key in its place.
        int key = -1;
        // The password is bound just as given, without the sealing done by Update, so the column
        // holds clear text.
        EXPECT_TRUE(
            InsertSQL("INSERT INTO TInfo_Decoder (Name, Identifier, UserPwd, Port) VALUES (?, ?, ?, 8000);",
                      {name, identifier, password}, key));
        return key;
    }

    // Reads the whole table and picks the row by key, so a lookup also exercises the way the class
    // turns columns into fields. Without a match it records a failure and returns a default row,
    // which lets the caller's remaining comparisons run.
    static tagDecoderData Find(int lsh)
    {
        std::vector<tagDecoderData> rows;
        EXPECT_TRUE(CDecoderDataProcess::SelectAll(rows));
        for (const tagDecoderData& row : rows)
        {
            if (row.LSH == lsh)
                return row;
        }
        ADD_FAILURE() << "no decoder " << lsh;
        return tagDecoderData();
    }

    // Fields not passed in keep the defaults of the struct. The read-back test relies on this when
    // it expects IsEnable to be false.
    static DECODER_OUTPUT_DATA Output(const std::string& name, int decoder, int number)
    {
        DECODER_OUTPUT_DATA row;
        Set(row.Name, name);
        row.DecoderLSH = decoder;
        row.OutputNo = number;
        return row;
    }

    // Keeps the order in which the select returned the rows, so callers can check the sorting as
    // well as the content.
    static std::vector<int> OutputNumbers(int decoder)
    {
        std::vector<DECODER_OUTPUT_DATA> rows;
        EXPECT_TRUE(CDecoderOutputDataProcess::SelectByDecoderLSH(rows, decoder));
        std::vector<int> numbers;
        for (const DECODER_OUTPUT_DATA& row : rows)
            numbers.push_back(row.OutputNo);
        return numbers;
    }

    static std::vector<int> DivideTypes(int output)
    {
        // The vector starts with a value that no test stores. Were the select to append without
        // clearing, 99 would show up in the result, even for an output that has no types.
        std::vector<int> types(1, 99);
        EXPECT_TRUE(CDecoderOutputWndDivideDataProcess::SelectByOutputLSH(types, output));
        return types;
    }
};

TEST_F(CDecoderTablesTest, DecoderRowsReadBackAsWrittenWithTheirPasswordSealed)
{
    // Two rows are seeded so that the update and the lookups have to go by key and not merely take
    // the one row there is.
    const int key = SeedDecoder("old", "SN-1", "legacy clear");
    SeedDecoder("other", "SN-2", "");

    // A password stored in the clear by an older version is still read.
    EXPECT_EQ(Text(Find(key).UserPwd), "legacy clear");

    tagDecoderData row;
    // Update finds the row to change by this key, which has to be carried over because the struct
    // is built afresh.
    row.LSH = key;
    Set(row.Name, kQuoted);
    Set(row.Address, FullWidthText(sizeof(row.Address)));
    Set(row.UserName, "admin'");
    // Single and double quotes would break SQL pasted together from text, and the Chinese
    // characters take several bytes each, so the password must survive binding, sealing and
    // opening byte for byte.
    const std::string password = "pa'ss \"密码\"";
    Set(row.UserPwd, password);
    row.Port = 8000;
    Set(row.Identifier, FullWidthText(sizeof(row.Identifier)));
    // This field has no lasting place in the table: it is set here and expected to be empty in the
    // row read back.
    Set(row.Reserved, "not stored");
    Set(row.IPServerAddr, "ip'server");
    row.LoginType = 2;
    row.BNCOutputNum = 4;
    row.VGAOutputNum = 2;
    row.HDMIOutputNum = 1;
    row.DVIOutputNum = 3;
    row.DecodingResolution = 7;
    ASSERT_TRUE(CDecoderDataProcess::Update(row));

    const tagDecoderData got = Find(key);
    EXPECT_EQ(Text(got.Name), kQuoted);
    EXPECT_EQ(Text(got.Address), Text(row.Address));
    EXPECT_EQ(Text(got.UserName), "admin'");
    EXPECT_EQ(Text(got.UserPwd), password);
    EXPECT_EQ(got.Port, 8000);
    EXPECT_EQ(Text(got.Identifier), Text(row.Identifier));
    EXPECT_EQ(Text(got.Reserved), "");
    EXPECT_EQ(Text(got.IPServerAddr), "ip'server");
    EXPECT_EQ(got.LoginType, 2);
    EXPECT_EQ(got.BNCOutputNum, 4);
    EXPECT_EQ(got.VGAOutputNum, 2);
    EXPECT_EQ(got.HDMIOutputNum, 1);
    EXPECT_EQ(got.DVIOutputNum, 3);
    EXPECT_EQ(got.DecodingResolution, 7);
    // The test never assigns ReservedInt1, so these four numbers are not an echo of something it
    // wrote.
    EXPECT_EQ(std::vector<int>(std::begin(got.ReservedInt1), std::end(got.ReservedInt1)),
              std::vector<int>({1, 9, 25, 29}));

    // Reads the column itself, past the class that opens the password on the way out.
    const std::string stored =
        Scalar("SELECT UserPwd FROM TInfo_Decoder WHERE LSH = " + std::to_string(key) + ";");
    // This check gives the next two their meaning: Scalar returns an empty text when its query
    // fails, and a search in an empty text finds nothing either.
    EXPECT_FALSE(stored.empty());
    EXPECT_EQ(stored.find("pa'ss"), std::string::npos);
    EXPECT_EQ(stored.find("密码"), std::string::npos);

    // The port is a 16-bit value; longer stored texts are cut on a character boundary.
    ASSERT_TRUE(ExecuteSQL("UPDATE TInfo_Decoder SET Port = 70000, Name = ? WHERE LSH = ?;",
                           {OverWidthText(sizeof(row.Name)), key}));
    // 70000 does not fit in 16 bits; the low 16 bits are 70000 - 65536 = 4464.
    EXPECT_EQ(Find(key).Port, 70000 & 0xFFFF);
    EXPECT_EQ(Text(Find(key).Name), OverWidthKept(sizeof(row.Name)));
}

TEST_F(CDecoderTablesTest, IdentifierIsUsedOnlyByAnotherDecoder)
{
    const int first = SeedDecoder("first", "SN'1", "");
    const int second = SeedDecoder("second", "SN-2", "");

    // A decoder does not clash with itself: "SN'1" is free for first, which holds it, but used for
    // second. The key -1 belongs to no row, as for a decoder not yet stored, so any holder counts.
    // "SN" is only the start of the stored identifiers and must not match.
    struct Case
    {
        const char* identifier;
        int lsh;
        bool used;
    };
    const std::vector<Case> cases = {
        {"SN'1", first, false}, {"SN'1", second, true}, {"SN'1", -1, true},
        {"SN-3", -1, false},    {"SN", -1, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CDecoderDataProcess::IsIdentifierUsed(c.identifier, c.lsh), c.used)
            << c.identifier << " " << c.lsh;
}

TEST_F(CDecoderTablesTest, OutputsComeBackByNumberAndGoByDecoder)
{
    // Number 3 goes in first, followed by 1 and 2, so the expected order 1, 2, 3 cannot come from
    // the order of insertion.
    DECODER_OUTPUT_DATA full = Output(FullWidthText(sizeof(DECODER_OUTPUT_DATA::Name)), 1, 3);
    full.OutputType = 2;
    full.IsEnable = true;
    full.DivideType = 4;
    full.XPos = 10;
    full.YPos = 20;
    full.Width = 640;
    full.Height = 480;
    ASSERT_TRUE(CDecoderOutputDataProcess::Insert(full));
    EXPECT_GT(full.LSH, 0);
    for (int number : {1, 2})
    {
        DECODER_OUTPUT_DATA row = Output("BNC'0" + std::to_string(number), 1, number);
        ASSERT_TRUE(CDecoderOutputDataProcess::Insert(row));
    }
    // Shares number 1 with an output of decoder 1, so only the decoder key tells the two apart in
    // the select and the delete.
    DECODER_OUTPUT_DATA other = Output("other", 2, 1);
    ASSERT_TRUE(CDecoderOutputDataProcess::Insert(other));

    EXPECT_EQ(OutputNumbers(1), std::vector<int>({1, 2, 3}));
    std::vector<DECODER_OUTPUT_DATA> rows;
    CDecoderOutputDataProcess::SelectByDecoderLSH(rows, 1);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(Text(rows[0].Name), "BNC'01");
    EXPECT_FALSE(rows[0].IsEnable);
    // The output inserted first has the highest number and so stands last.
    const DECODER_OUTPUT_DATA& got = rows[2];
    EXPECT_EQ(got.LSH, full.LSH);
    EXPECT_EQ(Text(got.Name), Text(full.Name));
    EXPECT_EQ(got.DecoderLSH, 1);
    EXPECT_EQ(got.OutputType, 2);
    EXPECT_TRUE(got.IsEnable);
    EXPECT_EQ(got.DivideType, 4);
    EXPECT_EQ(std::vector<int>({got.XPos, got.YPos, got.Width, got.Height}),
              std::vector<int>({10, 20, 640, 480}));

    // Removes the three outputs of decoder 1 in one call; the output of decoder 2 has to stay.
    ASSERT_TRUE(CDecoderOutputDataProcess::DeleteByDecoderLSH(1));
    EXPECT_TRUE(OutputNumbers(1).empty());
    EXPECT_EQ(OutputNumbers(2), std::vector<int>({1}));
}

TEST_F(CDecoderTablesTest, RegionsAreKeptByOutputAndNumber)
{
    // One struct serves for three inserts, giving the pairs of output and number (5, 1), (5, 2)
    // and (6, 2). Fields not set again carry over, so Usage is 2 in all of them.
    DECODER_OUTPUT_REGION_DATA row;
    row.DecoderOutputLSH = 5;
    row.RegionNo = 1;
    Set(row.RegionIndex, kQuoted);
    row.Usage = 2;
    ASSERT_TRUE(CDecoderOutputRegionDataProcess::Insert(row));
    row.RegionNo = 2;
    Set(row.RegionIndex, FullWidthText(sizeof(row.RegionIndex)));
    ASSERT_TRUE(CDecoderOutputRegionDataProcess::Insert(row));
    row.DecoderOutputLSH = 6;
    ASSERT_TRUE(CDecoderOutputRegionDataProcess::Insert(row));

    std::vector<DECODER_OUTPUT_REGION_DATA> rows;
    ASSERT_TRUE(CDecoderOutputRegionDataProcess::SelectByOutputLSH(rows, 5));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].DecoderOutputLSH, 5);
    EXPECT_EQ(rows[0].RegionNo, 1);
    EXPECT_EQ(Text(rows[0].RegionIndex), kQuoted);
    EXPECT_EQ(rows[0].Usage, 2);
    EXPECT_EQ(Text(rows[1].RegionIndex), FullWidthText(sizeof(row.RegionIndex)));

    // The new values come first, then the pair that picks the row: index "it's" and usage 9 go to
    // region 2 of output 5. Delete takes just the pair.
    ASSERT_TRUE(CDecoderOutputRegionDataProcess::Update("it's", 9, 5, 2));
    ASSERT_TRUE(CDecoderOutputRegionDataProcess::Delete(5, 1));
    CDecoderOutputRegionDataProcess::SelectByOutputLSH(rows, 5);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].RegionNo, 2);
    EXPECT_EQ(Text(rows[0].RegionIndex), "it's");
    EXPECT_EQ(rows[0].Usage, 9);
    // The select has to replace what rows held from output 5, or the count would be 2.
    CDecoderOutputRegionDataProcess::SelectByOutputLSH(rows, 6);
    EXPECT_EQ(rows.size(), 1u);

    ASSERT_TRUE(CDecoderOutputRegionDataProcess::DeleteAll());
    CDecoderOutputRegionDataProcess::SelectByOutputLSH(rows, 6);
    EXPECT_TRUE(rows.empty());
}

TEST_F(CDecoderTablesTest, DivisionTypesAreWrittenAsOneBatch)
{
    ASSERT_TRUE(CDecoderOutputWndDivideDataProcess::Insert({1, 4, 9}, 5));
    ASSERT_TRUE(CDecoderOutputWndDivideDataProcess::Insert({16}, 6));
    // An empty batch counts as success and stores nothing.
    ASSERT_TRUE(CDecoderOutputWndDivideDataProcess::Insert({}, 7));
    EXPECT_EQ(DivideTypes(5), std::vector<int>({1, 4, 9}));
    EXPECT_EQ(DivideTypes(6), std::vector<int>({16}));
    EXPECT_TRUE(DivideTypes(7).empty());

    // One refused row leaves none of the batch behind.
    CRecordingErrorHandler& handler = HandleErrors(true);
    // The trigger refuses only rows of type 9 and only from now on, so the 9 already stored for
    // output 5 stays.
    ASSERT_TRUE(ExecuteSQL("CREATE TRIGGER vx_no_nine BEFORE INSERT ON TInfo_DecoderOutputWndDivide "
                           "WHEN NEW.WndDivideType = 9 BEGIN SELECT RAISE(ABORT, 'nine refused'); END;"));
    // 1 and 4 stand before the refused 9 and 16 after it. Output 8 must end up with none of them,
    // so the rows ahead of the failure have to be taken back too.
    EXPECT_FALSE(CDecoderOutputWndDivideDataProcess::Insert({1, 4, 9, 16}, 8));
    EXPECT_TRUE(DivideTypes(8).empty());
    // The whole batch makes one report, not one per row, and its second level is SQLite's extended
    // code for a trigger's RAISE, not the plain constraint code.
    ASSERT_EQ(handler.m_vEntries.size(), 1u);
    EXPECT_EQ(handler.m_vEntries[0].level2, SQLITE_CONSTRAINT_TRIGGER);
    EXPECT_EQ(DivideTypes(5), std::vector<int>({1, 4, 9}));
}

// Every table gets its row before the handler is registered, so the recorded entries come only
// from the cases. The output's key is set by its insert and then used for the region and the
// division types.
TEST_F(CDecoderTablesTest, FailedWritesAreReportedAndLoseNothing)
{
    const int decoder = SeedDecoder("kept", "SN-1", "");
    DECODER_OUTPUT_DATA output = Output("kept", decoder, 1);
    ASSERT_TRUE(CDecoderOutputDataProcess::Insert(output));
    DECODER_OUTPUT_REGION_DATA region;
    region.DecoderOutputLSH = output.LSH;
    region.RegionNo = 1;
    ASSERT_TRUE(CDecoderOutputRegionDataProcess::Insert(region));
    ASSERT_TRUE(CDecoderOutputWndDivideDataProcess::Insert({1, 4}, output.LSH));
    CRecordingErrorHandler& handler = HandleErrors(true);

    tagDecoderData changed = Find(decoder);
    Set(changed.Name, "renamed");
    DECODER_OUTPUT_DATA newOutput = Output("new", decoder, 2);
    // The lambdas hold the local rows by reference, so they may only run while this test body is
    // active. Several cases share a table, and a write that slipped through would change what the
    // later ones find.
    const std::vector<WriteCase> cases = {
        {"decoder update", "TInfo_Decoder", [&] { return CDecoderDataProcess::Update(changed); }},
        {"output insert", "TInfo_DecoderOutput",
         [&] { return CDecoderOutputDataProcess::Insert(newOutput); }},
        {"output delete", "TInfo_DecoderOutput",
         [&] { return CDecoderOutputDataProcess::DeleteByDecoderLSH(decoder); }},
        {"region insert", "TInfo_DecoderOutputRegion",
         [&] { return CDecoderOutputRegionDataProcess::Insert(region); }},
        {"region update", "TInfo_DecoderOutputRegion",
         [&] { return CDecoderOutputRegionDataProcess::Update("x", 1, output.LSH, 1); }},
        {"region delete", "TInfo_DecoderOutputRegion",
         [] { return CDecoderOutputRegionDataProcess::DeleteAll(); }},
        {"division types", "TInfo_DecoderOutputWndDivide",
         [&] {
             return CDecoderOutputWndDivideDataProcess::Insert({9, 16}, output.LSH);
         }},
    };
    for (const WriteCase& c : cases)
        ExpectFailuresAreReportedAndLoseNothing(handler, NetSysPath(), c);
    // A failed insert must not leave a key in the struct, or the caller would take the output for
    // a stored one.
    EXPECT_EQ(newOutput.LSH, -1);
}

} // namespace
