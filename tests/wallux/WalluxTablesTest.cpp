// The library's tables in the resource database: keys from the rows SQLite made, every value bound (a
// quote is text, not SQL), sealed passwords, reads by column position, and a missing file refused.
#include "WalluxTestSupport.h"

#include "Public/CError.h"
#include "module/ResourceData/CBigScreenInfoDataProcess.h"
#include "module/ResourceData/CDecoderDataProcess.h"
#include "module/ResourceData/CDecoderOutputDataProcess.h"
#include "module/ResourceData/CMatrixDataProcess.h"
#include "module/ResourceData/CScreenBackGroundDataProcess.h"
#include "module/ResourceData/CScreenCtrlDataProcess.h"
#include "module/ResourceData/CScreenServerDataProcess.h"

#include <cstring>
#include <functional>
#include <vector>

namespace
{

using namespace Wallux;

// Adds nothing to the base; it gives these tests a suite name of their own. SetUp copies the
// factory databases into a new folder for each test, so rows and keys never carry over. Calls go
// through the library's connections, while Scalar and Exec open their own, so what they see is
// what reached the file.
class WalluxTables : public WalluxFolderTest
{
};

// Leaves LSH at its default, since Insert fills it in. The four output counts differ (4, 2, 1, 3),
// so two of those columns swapped would show in a round trip. The name is copied without a length
// check and must fit the field.
tagDecoderData MakeDecoder(const char* pszName)
{
    tagDecoderData decoder;
    std::strcpy(decoder.Name, pszName);
    std::strcpy(decoder.Address, "192.0.2.40");
    std::strcpy(decoder.UserName, "admin");
    // Holds a single and a double quote, then a statement end and a comment mark, so splicing it
    // into SQL under either quoting would break the statement.
    std::strcpy(decoder.UserPwd, "pa'ss\"; DROP TABLE TInfo_Decoder; --");
    decoder.Port = 8000;
    decoder.ServerPort = 7071;
    std::strcpy(decoder.Identifier, "DEC-0001");
    std::strcpy(decoder.IDForLoginIPServer, "wall-1");
    std::strcpy(decoder.IPServerAddr, "192.0.2.9");
    decoder.LoginType = 2;
    decoder.BNCOutputNum = 4;
    decoder.VGAOutputNum = 2;
    decoder.HDMIOutputNum = 1;
    decoder.DVIOutputNum = 3;
    decoder.DecodingResolution = 5;
    decoder.Lsh_Matrix = 3;
    decoder.SlotNum = 2;
    decoder.SubSysType = 201;
    decoder.GuardState = 1;
    return decoder;
}

// Queries the table afresh at each call, so a test sees its latest write. Callers take rows by
// index and count on insertion order.
std::vector<tagDecoderData> Decoders()
{
    std::vector<tagDecoderData> vecDecoders;
    CDecoderDataProcess::Select(vecDecoders);
    return vecDecoders;
}

TEST_F(WalluxTables, InsertsTakeTheKeyOfTheRowAndQuotesStayText)
{
    tagDecoderData first = MakeDecoder("Wall 'A'");
    tagDecoderData second = MakeDecoder("Wall \"B\"', 0); --");
    CDecoderDataProcess::Insert(first);
    CDecoderDataProcess::Insert(second);
    // Keys start above 0, so a record still at 0 would mean Insert had not written the key back.
    ASSERT_GT(first.LSH, 0);
    EXPECT_EQ(second.LSH, first.LSH + 1);
    EXPECT_EQ(std::to_string(second.LSH), Scalar("SELECT MAX(LSH) FROM TInfo_Decoder;"));
    // A deleted key is not handed out again.
    CDecoderDataProcess::Delete(second.LSH);
    tagDecoderData third = MakeDecoder("Wall C");
    CDecoderDataProcess::Insert(third);
    // The deleted key was the highest, the case where SQLite's plain row numbering would reuse it.
    // With keys 1 and 2 and 2 deleted, reuse would give 2 again; 3 is expected.
    EXPECT_EQ(third.LSH, second.LSH + 1);

    const std::vector<tagDecoderData> vecRead = Decoders();
    // Exactly two rows also shows that the factory table starts empty, which the at(0) reads in
    // other tests depend on.
    ASSERT_EQ(2u, vecRead.size());
    EXPECT_STREQ("Wall 'A'", vecRead[0].Name);
    EXPECT_STREQ("pa'ss\"; DROP TABLE TInfo_Decoder; --", vecRead[0].UserPwd);
    EXPECT_STREQ("Wall C", vecRead[1].Name);
}

TEST_F(WalluxTables, PasswordsAreSealedInTheFile)
{
    tagDecoderData decoder = MakeDecoder("Sealed");
    CDecoderDataProcess::Insert(decoder);
    const std::string strStored = Scalar("SELECT UserPwd FROM TInfo_Decoder;");
    // rfind with position 0 matches at the start only, so this is a prefix test.
    EXPECT_EQ(0u, strStored.rfind("sbx2:", 0)) << strStored;
    EXPECT_EQ(std::string::npos, strStored.find("pa'ss"));
    // A password written before sealing still reads.
    Exec("UPDATE TInfo_Decoder SET UserPwd = 'clear-old';");
    EXPECT_STREQ("clear-old", Decoders().at(0).UserPwd);
    // One that cannot be opened reads empty, and writing the record back keeps what is stored.
    Exec("UPDATE TInfo_Decoder SET UserPwd = 'sbx2:AAAA';");
    tagDecoderData read = Decoders().at(0);
    EXPECT_STREQ("", read.UserPwd);
    std::strcpy(read.Name, "Renamed");
    // The record carries an empty password at this point. Were it written as it stands, a mere
    // rename would wipe the stored text.
    CDecoderDataProcess::Update(read);
    EXPECT_EQ("sbx2:AAAA", Scalar("SELECT UserPwd FROM TInfo_Decoder;"));
}

TEST_F(WalluxTables, DecoderRecordRoundTrip)
{
    const tagDecoderData stored = MakeDecoder("Round trip");
    // Insert writes the new key into its argument, so the copy is inserted and the original stays
    // as the reference.
    tagDecoderData decoder = stored;
    CDecoderDataProcess::Insert(decoder);
    tagDecoderData read = Decoders().at(0);
    EXPECT_EQ(decoder.LSH, read.LSH);
    // The key is the one expected difference, so it is set back before the whole records are
    // compared.
    read.LSH = stored.LSH;
    // Compares all bytes, including those after a string's end and any padding, so a mismatch may
    // lie where no field shows it.
    EXPECT_EQ(0, std::memcmp(&stored, &read, sizeof(read)));

    // Matrix and slot are written when the row is made, never by an update.
    decoder.Lsh_Matrix = 9;
    decoder.SlotNum = 7;
    decoder.GuardState = 0;
    decoder.Port = 9000;
    std::strcpy(decoder.Name, "Moved");
    CDecoderDataProcess::Update(decoder);
    read = Decoders().at(0);
    EXPECT_EQ(3, read.Lsh_Matrix);
    EXPECT_EQ(2, read.SlotNum);
    EXPECT_EQ(0, read.GuardState);
    EXPECT_EQ(9000, read.Port);
    EXPECT_STREQ("Moved", read.Name);
    // Fields without a column keep the record's defaults.
    EXPECT_EQ(9, read.BNCStartNo);
    EXPECT_EQ(1, read.AbilityExt);
    EXPECT_EQ(0, read.IsScreenServer);
}

// One stored value and its check: strStore is run as SQL past the library, then check reads the
// row back through it.
struct ReadCase
{
    const char* pszName;
    std::string strStore;
    std::function<void()> check;
};

// The cases share one decoder and one output and run in order. What a case stores stays for the
// next, so a new case must not rely on a column an earlier one changed.
TEST_F(WalluxTables, ReadsByPositionAsTheFieldsHoldThem)
{
    tagDecoderData decoder = MakeDecoder("Edge");
    CDecoderDataProcess::Insert(decoder);
    tagDecoderOutputData output;
    output.DecoderLSH = decoder.LSH;
    output.OutputNo = 1;
    CDecoderOutputDataProcess::Insert(output);
    // 80 characters against the 64 kept: the read must cut the text and still end it properly.
    const std::string strLong(80, 'n');
    // For the port, 70000 - 65536 = 4464 is what remains in 16 bits.
    const std::vector<ReadCase> cases = {
        {"port keeps its low 16 bits", "UPDATE TInfo_Decoder SET Port = 70000;",
         [] { EXPECT_EQ(4464, Decoders().at(0).Port); }},
        {"a long name is cut at 64", "UPDATE TInfo_Decoder SET Name = '" + strLong + "';",
         [&strLong] { EXPECT_EQ(strLong.substr(0, 64), Decoders().at(0).Name); }},
        {"NULL reads as empty and 0", "UPDATE TInfo_Decoder SET Identifier = NULL, LoginType = NULL;",
         []
         {
             EXPECT_STREQ("", Decoders().at(0).Identifier);
             EXPECT_EQ(0, Decoders().at(0).LoginType);
         }},
        {"IsEnable 2 reads true and is written back as 1", "UPDATE TInfo_DecoderOutput SET IsEnable = 2;",
         [this, &decoder]
         {
             std::vector<tagDecoderOutputData> vecOutputs;
             CDecoderOutputDataProcess::SelectByDecoderLSH(vecOutputs, decoder.LSH);
             // An ASSERT leaves only the lambda, so the loop goes on to any later case.
             ASSERT_EQ(1u, vecOutputs.size());
             EXPECT_TRUE(vecOutputs[0].IsEnable);
             CDecoderOutputDataProcess::Update(vecOutputs[0]);
             EXPECT_EQ("1", Scalar("SELECT IsEnable FROM TInfo_DecoderOutput;"));
         }},
    };
    for (const ReadCase& test : cases)
    {
        SCOPED_TRACE(test.pszName);
        Exec(test.strStore);
        test.check();
    }
}

TEST_F(WalluxTables, OutputsComeByNumberAndANewOneHasNoBackground)
{
    // Inserted out of order, so reading them back as 1, 2, 3 cannot come from insertion order.
    for (int iNo : {3, 1, 2})
    {
        tagDecoderOutputData output;
        output.DecoderLSH = 5;
        output.OutputNo = iNo;
        // Set on purpose although Insert is expected to store -1; a background is given only by
        // the later Update.
        output.BackGroundLsh = 44;
        output.ScreenType = 3;
        CDecoderOutputDataProcess::Insert(output);
        EXPECT_GT(output.LSH, 0);
    }
    std::vector<tagDecoderOutputData> vecOutputs;
    CDecoderOutputDataProcess::SelectByDecoderLSH(vecOutputs, 5);
    ASSERT_EQ(3u, vecOutputs.size());
    EXPECT_EQ(1, vecOutputs[0].OutputNo);
    EXPECT_EQ(3, vecOutputs[2].OutputNo);
    EXPECT_EQ(-1, vecOutputs[0].BackGroundLsh);
    vecOutputs[0].BackGroundLsh = 44;
    CDecoderOutputDataProcess::Update(vecOutputs[0]);
    // The other two outputs still hold -1, so one row matches. The vector had three entries
    // before, which shows that a select replaces its contents.
    CDecoderOutputDataProcess::SelectByBackGround(vecOutputs, 44, 3);
    ASSERT_EQ(1u, vecOutputs.size());
    EXPECT_EQ(1, vecOutputs[0].OutputNo);
    CDecoderOutputDataProcess::DeleteByDecoderLSH(5);
    CDecoderOutputDataProcess::SelectByDecoderLSH(vecOutputs, 5);
    EXPECT_TRUE(vecOutputs.empty());
}

TEST_F(WalluxTables, AMissingFileIsAnErrorOfKind3AndIsNotCreated)
{
    const std::string strFile = m_strFolder + "ResourceSys.db";
    // Moved before the test's first query: on Linux an already open file stays usable after a
    // rename, and the error would not appear.
    std::filesystem::rename(strFile, m_strFolder + "kept.db");
    // Starts with one record, to show that a failed select leaves the vector empty rather than
    // holding old rows.
    std::vector<tagDecoderData> vecDecoders(1);
    try
    {
        CDecoderDataProcess::Select(vecDecoders);
        ADD_FAILURE() << "no error";
    }
    catch (const Vexmira::CError& error)
    {
        EXPECT_EQ(3, error.GetErrorCodeLevel1());
        EXPECT_NE(std::string::npos, std::string(error.GetErrorMessage()).find("ResourceSys.db"));
    }
    EXPECT_TRUE(vecDecoders.empty());
    // SQLite can create a missing file on opening, and an empty database would then hide the loss.
    EXPECT_FALSE(std::filesystem::exists(strFile));
    // The next request tries again.
    std::filesystem::rename(m_strFolder + "kept.db", strFile);
    EXPECT_NO_THROW(CDecoderDataProcess::Select(vecDecoders));
}

TEST_F(WalluxTables, AMissingTableIsAnErrorOfKind3)
{
    Exec("DROP TABLE TInfo_BigScreenInfo;");
    std::vector<tagBigScreenInfoData> vecScreens;
    try
    {
        CBigScreenInfoDataProcess::SelectByDevice(0, 1, vecScreens);
        ADD_FAILURE() << "no error";
    }
    catch (const Vexmira::CError& error)
    {
        EXPECT_EQ(3, error.GetErrorCodeLevel1());
    }
}

TEST_F(WalluxTables, Matrices)
{
    tagMatrixData matrix;
    // A leftover key that the failed lookup must clear: the whole record is compared with zeros
    // below.
    matrix.Lsh = 77;
    EXPECT_FALSE(CMatrixDataProcess::SelectByLSH(matrix, 12));
    const tagMatrixData zero{};
    EXPECT_EQ(0, std::memcmp(&zero, &matrix, sizeof(matrix)));
    std::vector<tagMatrixData> vecMatrices(2);
    // No rows still counts as success here, whereas SelectByLSH returns false when its one row is
    // missing.
    EXPECT_TRUE(CMatrixDataProcess::SelectByDomain(vecMatrices, 0));
    EXPECT_TRUE(vecMatrices.empty());

    // The port 65536 is one past 16 bits and reads as 0. The second row belongs to domain 1 and
    // must stay out of the result for domain 0.
    Exec("INSERT INTO TMatrix (Lsh_Dom, MatrixName, UserPwd, DeviceIP, Port) VALUES (0, 'M''1', 'old', "
         "'192.0.2.50', 65536), (1, 'Other', '', '192.0.2.51', 8000);");
    ASSERT_TRUE(CMatrixDataProcess::SelectByDomain(vecMatrices, 0));
    ASSERT_EQ(1u, vecMatrices.size());
    EXPECT_STREQ("M'1", vecMatrices[0].MatrixName);
    EXPECT_STREQ("old", vecMatrices[0].UserPwd);
    EXPECT_EQ(0, vecMatrices[0].Port);
    ASSERT_TRUE(CMatrixDataProcess::SelectByLSH(matrix, vecMatrices[0].Lsh));
    EXPECT_STREQ("192.0.2.50", matrix.DeviceIP);
}

TEST_F(WalluxTables, BigScreensAreReplacedAndGoWithTheirBackground)
{
    tagBigScreenInfoData screen;
    std::strcpy(screen.BigScreenName, "Join '1'");
    screen.MatrixLsh = 0;
    screen.DecLsh = 4;
    screen.BigScreenID = 1;
    screen.BackGroundLsh = 8;
    CBigScreenInfoDataProcess::Insert(screen);
    const int32_t iFirst = screen.LSH;
    // Named by matrix, decoder and screen number, not by key.
    CBigScreenInfoDataProcess::Delete(0, 4, 1);
    // The record still holds its old key; Insert must ignore that and write back a new, higher
    // one.
    CBigScreenInfoDataProcess::Insert(screen);
    EXPECT_GT(screen.LSH, iFirst);
    std::vector<tagBigScreenInfoData> vecScreens;
    CBigScreenInfoDataProcess::SelectByDevice(0, 4, vecScreens);
    ASSERT_EQ(1u, vecScreens.size());
    EXPECT_STREQ("Join '1'", vecScreens[0].BigScreenName);
    EXPECT_EQ(screen.LSH, vecScreens[0].LSH);

    // Keeps background 8 but belongs to a matrix instead of a decoder, so DeleteByBackGround must
    // remove rows of both kinds of device.
    tagBigScreenInfoData matrixScreen = screen;
    matrixScreen.MatrixLsh = 6;
    matrixScreen.DecLsh = 0;
    CBigScreenInfoDataProcess::Insert(matrixScreen);
    CBigScreenInfoDataProcess::DeleteByBackGround(8);
    EXPECT_EQ("0", Scalar("SELECT COUNT(*) FROM TInfo_BigScreenInfo;"));
}

TEST_F(WalluxTables, BackgroundsScreenControlsAndServers)
{
    tagScreenBackGroundData background;
    std::strcpy(background.BackgroundName, "Hall's wall");
    background.RowNum = 2;
    background.ColumnNum = 3;
    CScreenBackGroundDataProcess::Insert(background);
    ASSERT_GT(background.LSH, 0);
    background.RowNum = 4;
    CScreenBackGroundDataProcess::Update(background);
    std::vector<tagScreenBackGroundData> vecBackGrounds;
    CScreenBackGroundDataProcess::Select(vecBackGrounds);
    ASSERT_EQ(1u, vecBackGrounds.size());
    EXPECT_STREQ("Hall's wall", vecBackGrounds[0].BackgroundName);
    EXPECT_EQ(4, vecBackGrounds[0].RowNum);

    // The control is stored by SQL with the background's real key, as the select below finds it by
    // that key.
    Exec("INSERT INTO TInfo_ScreenCtrl (Name, ServerLSH, CtrlNo, BackLsh, XPos, YPos) VALUES ('c', 2, 5, " +
         std::to_string(background.LSH) + ", 10, 20);");
    std::vector<tagScreenCtrlData> vecControls;
    CScreenCtrlDataProcess::SelectByBackGround(vecControls, background.LSH);
    ASSERT_EQ(1u, vecControls.size());
    EXPECT_EQ(5, vecControls[0].CtrlNo);
    EXPECT_EQ(20, vecControls[0].YPos);
    // With zeros the control no longer belongs to the background, so the next select comes back
    // empty.
    CScreenCtrlDataProcess::UpdatePosition(vecControls[0].LSH, 0, 0, 0);
    CScreenCtrlDataProcess::SelectByBackGround(vecControls, background.LSH);
    EXPECT_TRUE(vecControls.empty());
    CScreenBackGroundDataProcess::Delete(background.LSH);
    CScreenBackGroundDataProcess::Select(vecBackGrounds);
    EXPECT_TRUE(vecBackGrounds.empty());

    Exec("INSERT INTO TInfo_ScreenServer (Name) VALUES ('s');");
    // The row was made by SQL, so its key has to be asked for. The count of 0 afterwards relies on
    // the factory table having no servers.
    CScreenServerDataProcess::Delete(std::stoi(Scalar("SELECT MAX(LSH) FROM TInfo_ScreenServer;")));
    EXPECT_EQ("0", Scalar("SELECT COUNT(*) FROM TInfo_ScreenServer;"));
}

} // namespace
