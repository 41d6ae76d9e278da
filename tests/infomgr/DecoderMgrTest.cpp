/*
 * Runs the decoder manager against a database and simulated devices: it loads rows, hands out
 * handles, deletes one decoder and clears the list. Tests seed rows, call Init on the singleton
 * manager and then compare its handles with what the tables hold. The fixture signs in the root
 * user first, because DeleteDecoder is refused to a user without the decoder right. A device must
 * stand at a row's address before that decoder can log in. Results are checked both through
 * handles and through row counts, since Clear empties the handles but keeps the rows.
 */
#include "DataProcess/CAlarmGuardDataProcess.h"
#include "DataProcess/CDecoderOutputRegionDataProcess.h"
#include "DataProcess/CDecoderOutputWndDivideDataProcess.h"
#include "DataProcess/CStreamOnWallDataProcess.h"
#include "InfoMgr/DecoderMgr/CDecoderMgr.h"
#include "InfoMgrTestFixture.h"
#include "LinkEventLog.h"
#include "RootSignIn.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

using namespace Vexmira;
using QuadrelSim::DeviceKind;

namespace
{

// The counts given here must equal the output rows seeded afterwards, or Init throws those output
// rows away. HDMI and DVI counts are fixed at 0, so only BNC and VGA outputs can be made to match.
int32_t SeedDecoder(const std::string& name, const std::string& address, int32_t bnc = 0, int32_t vga = 0)
{
    // Stays -1 unless InsertSQL fills in the key of the new row.
    int lsh = -1;
    EXPECT_TRUE(
        InsertSQL("INSERT INTO TInfo_Decoder (Name, Address, UserName, UserPwd, Port, Identifier, "
                  "IPServerAddr, LoginType, BNCOutputNum, VGAOutputNum, HDMIOutputNum, DVIOutputNum, "
                  "DecodingResolution) VALUES (?, ?, 'admin', '12345', 8000, '', '', 0, ?, ?, 0, 0, 1);",
                  {name, address, bnc, vga}, lsh));
    return lsh;
}

int32_t SeedOutput(int32_t decoderLSH, const char* name, int32_t outputNo, const std::vector<int32_t>& types)
{
    DECODER_OUTPUT_DATA row;
    std::strcpy(row.Name, name);
    row.DecoderLSH = decoderLSH;
    row.OutputNo = outputNo;
    EXPECT_TRUE(CDecoderOutputDataProcess::Insert(row));
    // The division rows refer to the output by its key, so the output has to be inserted first;
    // Insert leaves that key in row.LSH.
    EXPECT_TRUE(CDecoderOutputWndDivideDataProcess::Insert(types, row.LSH));
    return row.LSH;
}

// Every row of the decoder tables, the arming table and the on-wall table that names a decoder or
// one of its outputs.
int64_t RowsNaming(int32_t decoderLSH, const std::vector<int32_t>& outputLSHs)
{
    int64_t total = 0;
    int64_t count = 0;
    QueryInt("SELECT COUNT(*) FROM TInfo_Decoder WHERE LSH = ?;", {decoderLSH}, count);
    total += count;
    QueryInt("SELECT COUNT(*) FROM TInfo_DecoderOutput WHERE DecoderLSH = ?;", {decoderLSH}, count);
    total += count;
    QueryInt("SELECT COUNT(*) FROM TInfo_AlarmGuard WHERE DecoderLSH = ?;", {decoderLSH}, count);
    total += count;
    // These three tables carry only the output key, not the decoder key. The caller must therefore
    // collect the output keys before a delete, as they can no longer be looked up afterwards.
    for (int32_t output : outputLSHs)
    {
        for (const char* sql :
             {"SELECT COUNT(*) FROM TInfo_DecoderOutputWndDivide WHERE DecoderOutputLSH = ?;",
              "SELECT COUNT(*) FROM TInfo_DecoderOutputRegion WHERE DecoderOutputLSH = ?;",
              "SELECT COUNT(*) FROM TInfo_StreamOnWall WHERE DecoderOutputLSH = ?;"})
        {
            QueryInt(sql, {output}, count);
            total += count;
        }
    }
    return total;
}

} // namespace

class DecoderMgrTest : public CInfoMgrFixture
{
protected:
    void SetUp() override
    {
        CInfoMgrFixture::SetUp();
        // A fatal assertion only leaves the function it stands in, so the wrapper is needed to
        // stop SetUp when the sign-in fails.
        ASSERT_NO_FATAL_FAILURE(m_root.SignIn());
        m_pMgr = CSingleton<CDecoderMgr>::GetInstance();
    }

    CRootSignIn m_root;
    // The port 8000 is the one SeedDecoder stores, and the address must be the seeded one, or
    // Login finds no device. Tests that add two devices give them different serials, because a
    // serial held by another row is refused.
    static void AddWorldDecoder(const std::string& address, const std::string& serial)
    {
        ASSERT_GT(CInfoMgrFixture::AddWorldDevice(DeviceKind::Decoder, address, 8000, 27, serial), 0);
    }

    // Outputs of a logged-in decoder with a region, an on-wall camera and its arming row, as the wall
    // pages and the arming guards would have stored them.
    static std::vector<int32_t> DecorateRows(const CHandle<CDecoder>& decoder)
    {
        // Needs a decoder that already has outputs; with none, only the arming row is written and
        // the returned list is empty.
        std::vector<CHandle<CDecOutput>> outputs;
        decoder->GetOutputs(outputs);
        std::vector<int32_t> keys;
        for (const CHandle<CDecOutput>& output : outputs)
        {
            const int32_t key = output->GetInfo()->LSH;
            keys.push_back(key);
            DECODER_OUTPUT_REGION_DATA region;
            region.DecoderOutputLSH = key;
            region.RegionNo = 0;
            EXPECT_TRUE(CDecoderOutputRegionDataProcess::Insert(region));
            tagStreamOnWallData onWall;
            onWall.DecoderOutputLSH = key;
            onWall.RegionNo = 0;
            EXPECT_TRUE(CStreamOnWallDataProcess::Insert(onWall));
        }
        // The arming row hangs on the decoder itself, so there is one per decoder and not one per
        // output.
        ALARM_GUARD_DATA guard;
        guard.DecoderLSH = decoder->GetInfo()->LSH;
        EXPECT_TRUE(CAlarmGuardDataProcess::Insert(guard));
        return keys;
    }

    CDecoderMgr* m_pMgr = nullptr;
};

TEST_F(DecoderMgrTest, AnEmptyTableGivesAnEmptyList)
{
    m_pMgr->Init();
    EXPECT_EQ(0, m_pMgr->GetDecoderCount());
    EXPECT_TRUE(m_pMgr->GetDecoderAt(0).IsEmpty());
    // Starts with three empty handles to prove that GetAllDecoders replaces the old content
    // instead of appending to it.
    std::vector<CHandle<CDecoder>> all(3);
    m_pMgr->GetAllDecoders(all);
    EXPECT_TRUE(all.empty());
}

TEST_F(DecoderMgrTest, LoadsSeededRowsAndResetsOutputsThatDoNotMatchTheirCounts)
{
    // Two BNC outputs are announced and two rows follow, so this decoder keeps its outputs through
    // Init.
    const int32_t first = SeedDecoder("First", "192.0.2.40", 2);
    // inserted out of order: they come back by output number
    SeedOutput(first, "BNC02", 10, {1});
    SeedOutput(first, "BNC01", 9, {1, 4, 9});
    // three rows, but the counts say one output
    const int32_t second = SeedDecoder("Second", "192.0.2.41", 0, 1);
    std::vector<int32_t> stale;
    for (int32_t no : {1, 2, 3})
        stale.push_back(SeedOutput(second, "VGA", no, {1, 4}));
    const int32_t third = SeedDecoder("Third", "192.0.2.42");
    // Values other than the seeded defaults show that Init really reads these columns. 65535 is
    // the largest port number, which a signed 16-bit field would turn negative.
    ASSERT_TRUE(
        ExecuteSQL("UPDATE TInfo_Decoder SET Port = 65535, LoginType = 2, IPServerAddr = '192.0.2.99', "
                   "DecodingResolution = 7 WHERE LSH = ?;",
                   {third}));

    m_pMgr->Init();
    ASSERT_EQ(3, m_pMgr->GetDecoderCount());
    // Valid indexes are 0 to 2, so -1 and 3 lie just outside on either side and must give an empty
    // handle, not a failure.
    for (int32_t index : {-1, 3})
        EXPECT_TRUE(m_pMgr->GetDecoderAt(index).IsEmpty()) << index;
    std::vector<CHandle<CDecoder>> all;
    m_pMgr->GetAllDecoders(all);
    ASSERT_EQ(3u, all.size());
    const int32_t expected[] = {first, second, third};
    for (int32_t i = 0; i < 3; ++i)
    {
        EXPECT_TRUE(all[i] == m_pMgr->GetDecoderAt(i));
        EXPECT_EQ(expected[i], all[i]->GetInfo()->LSH);
        EXPECT_FALSE(all[i]->IsLoggedIn());
    }
    EXPECT_STREQ("12345", all[0]->GetInfo()->UserPwd);
    EXPECT_EQ(65535, all[2]->GetInfo()->Port);
    EXPECT_EQ(2, all[2]->GetInfo()->LoginType);
    EXPECT_STREQ("192.0.2.99", all[2]->GetInfo()->IPServerAddr);
    EXPECT_EQ(7, all[2]->GetInfo()->DecodingResolution);

    std::vector<CHandle<CDecOutput>> outputs;
    all[0]->GetOutputs(outputs);
    ASSERT_EQ(2u, outputs.size());
    EXPECT_STREQ("BNC01", outputs[0]->GetInfo()->Name);
    EXPECT_EQ((std::vector<int32_t>{1, 4, 9}), outputs[0]->GetWndDivideTypes());
    EXPECT_EQ(10, outputs[1]->GetInfo()->OutputNo);
    EXPECT_FALSE(outputs[0]->IsOnline());

    // the mismatching rows are gone with their division rows, and the counts are 0
    EXPECT_EQ(0, all[1]->GetOutputCount());
    // Before Init this was 1 decoder row, 3 output rows and 3 * 2 division rows, 10 in all. Only
    // the decoder row itself is left.
    EXPECT_EQ(1, RowsNaming(second, stale));
    EXPECT_EQ(0, QueryValue("SELECT VGAOutputNum FROM TInfo_Decoder WHERE LSH = ?;", {second}));

    // the next login builds them anew
    AddWorldDecoder("192.0.2.41", "DEC-SECOND");
    // The device was added after Init, which shows that loading contacts no device; only Login
    // does.
    ASSERT_TRUE(all[1]->Login());
    EXPECT_EQ(5, all[1]->GetOutputCount());
    EXPECT_EQ(5, QueryValue("SELECT COUNT(*) FROM TInfo_DecoderOutput WHERE DecoderLSH = ?;", {second}));
}

TEST_F(DecoderMgrTest, DeleteDecoderEmptiesItsHandlesAndDropsTheRowsThatNameOnlyIt)
{
    AddWorldDecoder("192.0.2.40", "DEC-A");
    AddWorldDecoder("192.0.2.41", "DEC-B");
    const int32_t lshA = SeedDecoder("A", "192.0.2.40");
    const int32_t lshB = SeedDecoder("B", "192.0.2.41");
    m_pMgr->Init();
    CHandle<CDecoder> a = m_pMgr->GetDecoderAt(0);
    CHandle<CDecoder> b = m_pMgr->GetDecoderAt(1);
    // Attached before the login, so that the log starts with the login event.
    CLinkEventLog<CDecoder> events(a);
    ASSERT_TRUE(a->Login());
    ASSERT_TRUE(b->Login());
    // Must follow the logins, because the seeded rows have no outputs until a login builds them.
    const std::vector<int32_t> outputsA = DecorateRows(a);
    const std::vector<int32_t> outputsB = DecorateRows(b);
    // Taken while both decoders exist, as the baseline for B. With five outputs it is 1 decoder, 5
    // output, 1 arming, 5 region and 5 on-wall rows, 17 in all, plus the division rows.
    const int64_t rowsB = RowsNaming(lshB, outputsB);
    std::vector<CHandle<CDecOutput>> outputHandles;
    a->GetOutputs(outputHandles);

    // handles the manager does not hold change nothing
    m_pMgr->DeleteDecoder(CHandle<CDecoder>());
    // Built from the same object as a, yet it is not a handle from the manager's list. The count
    // of 2 below shows that the manager compares handles and not the objects behind them.
    CHandle<CDecoder> stranger(a.Pin(), true);
    m_pMgr->DeleteDecoder(stranger);
    EXPECT_EQ(2, m_pMgr->GetDecoderCount());

    CHandle<CDecoder> copy = a;
    m_pMgr->DeleteDecoder(a);
    // Every copy of the handle turns empty with the delete, so a holder elsewhere can test
    // IsEmpty; using the handle without that test throws CHandleException.
    EXPECT_TRUE(a.IsEmpty());
    EXPECT_TRUE(copy.IsEmpty());
    EXPECT_THROW((void)copy->GetInfo(), CHandleException);
    for (const CHandle<CDecOutput>& output : outputHandles)
        EXPECT_TRUE(output.IsEmpty());
    // After the login the log gets only -1, and neither of the events that a plain Logout raises.
    EXPECT_EQ((std::vector<int>{CDecoder::EVENT_LOGIN, -1}), events.m_vecEvents);
    // The session left is B's, so deleting A also ended A's login on the device.
    EXPECT_EQ(1, QuadrelSim::SessionCount());
    EXPECT_EQ(1, m_pMgr->GetDecoderCount());
    EXPECT_TRUE(b == m_pMgr->GetDecoderAt(0));

    EXPECT_EQ(0, RowsNaming(lshA, outputsA));
    EXPECT_EQ(rowsB, RowsNaming(lshB, outputsB));

    // the same handle again is no longer in the list
    m_pMgr->DeleteDecoder(copy);
    EXPECT_EQ(1, m_pMgr->GetDecoderCount());

    // a restart knows only B
    m_pMgr->Clear();
    m_pMgr->Init();
    ASSERT_EQ(1, m_pMgr->GetDecoderCount());
    EXPECT_EQ(lshB, m_pMgr->GetDecoderAt(0)->GetInfo()->LSH);
}

TEST_F(DecoderMgrTest, ClearEmptiesEveryHandleLogsOutAndKeepsTheRows)
{
    AddWorldDecoder("192.0.2.40", "DEC-A");
    const int32_t lshA = SeedDecoder("A", "192.0.2.40");
    SeedDecoder("B", "192.0.2.41");
    m_pMgr->Init();
    CHandle<CDecoder> a = m_pMgr->GetDecoderAt(0);
    CHandle<CDecoder> b = m_pMgr->GetDecoderAt(1);
    ASSERT_TRUE(a->Login());
    std::vector<CHandle<CDecOutput>> outputs;
    a->GetOutputs(outputs);
    // Must be fatal, since front() on an empty vector below would be undefined.
    ASSERT_FALSE(outputs.empty());

    m_pMgr->Clear();
    EXPECT_EQ(0, m_pMgr->GetDecoderCount());
    EXPECT_TRUE(a.IsEmpty());
    EXPECT_TRUE(b.IsEmpty());
    EXPECT_THROW((void)a->IsLoggedIn(), CHandleException);
    EXPECT_TRUE(outputs.front().IsEmpty());
    EXPECT_EQ(0, QuadrelSim::SessionCount());
    EXPECT_EQ(2, QueryValue("SELECT COUNT(*) FROM TInfo_Decoder;"));
    // The output rows built by A's login survive Clear, which is what separates it from
    // DeleteDecoder.
    EXPECT_EQ(static_cast<int64_t>(outputs.size()),
              QueryValue("SELECT COUNT(*) FROM TInfo_DecoderOutput WHERE DecoderLSH = ?;", {lshA}));
}

TEST_F(DecoderMgrTest, ListIsReadWhileAnotherThreadDeletes)
{
    for (int i = 0; i < 20; ++i)
        SeedDecoder("D" + std::to_string(i), "192.0.2." + std::to_string(i + 1));
    m_pMgr->Init();

    // The reader only copies handles: objects removed meanwhile are not dereferenced.
    std::atomic<bool> stop{false};
    std::thread reader(
        [this, &stop]
        {
            std::vector<CHandle<CDecoder>> copy;
            while (!stop)
            {
                m_pMgr->GetAllDecoders(copy);
                // The list may shrink between reading the count and fetching by index.
                // GetDecoderAt then gets an index past the end and answers with an empty handle.
                for (int32_t i = 0; i < m_pMgr->GetDecoderCount(); ++i)
                    (void)m_pMgr->GetDecoderAt(i).IsEmpty();
            }
        });
    // This thread is the only one that deletes, so count / 2 stays a valid index: 10 for 20
    // decoders, 0 for the last one. Taking from the middle moves the entries behind it while the
    // reader walks the list.
    while (m_pMgr->GetDecoderCount() > 0)
        m_pMgr->DeleteDecoder(m_pMgr->GetDecoderAt(m_pMgr->GetDecoderCount() / 2));
    // The flag must be set before join, or the reader would never leave its loop.
    stop = true;
    reader.join();
    EXPECT_EQ(0, QueryValue("SELECT COUNT(*) FROM TInfo_Decoder;"));
}

// Only a holder of the decoder-management right deletes a decoder: an administrator (whose level
// cannot hold it), an operator and nobody signed in are refused, and the decoder and its row stay.
TEST_F(DecoderMgrTest, DeleteDecoderNeedsTheDecoderRight)
{
    const int32_t lsh = SeedDecoder("A", "192.0.2.40");
    m_pMgr->Init();
    const CHandle<CDecoder> decoder = m_pMgr->GetDecoderAt(0);
    CUserMgr& users = *CSingleton<CUserMgr>::GetInstance();
    // Both accounts are added while the root user from SetUp is still signed in; the loop below
    // then replaces that sign-in.
    ASSERT_NE(nullptr, users.AddUser("admin", "pw", 1));
    ASSERT_NE(nullptr, users.AddUser("oper", "pw", 2));
    const struct
    {
        const char* who;
        std::function<void()> signIn;
    } signers[] = {
        {"administrator", [&] { ASSERT_TRUE(users.Login("admin", "pw")); }},
        {"operator", [&] { ASSERT_TRUE(users.Login("oper", "pw")); }},
        {"nobody", [&] { users.Clear(); }},
    };
    for (const auto& signer : signers)
    {
        SCOPED_TRACE(signer.who);
        ASSERT_NO_FATAL_FAILURE(signer.signIn());
        // Clears the error of the previous pass, so the code checked below must come from this
        // refusal.
        m_pMgr->SetErrorCode(0, 0, 0);
        m_pMgr->DeleteDecoder(decoder);
        EXPECT_EQ(MakeErrorCode64(ERR_MODULE_RESOURCE, ERR_SOURCE_SELF, 0x80105), m_pMgr->GetErrorCode());
        EXPECT_FALSE(decoder.IsEmpty());
        EXPECT_EQ(1, m_pMgr->GetDecoderCount());
        int64_t rows = -1;
        ASSERT_TRUE(QueryInt("SELECT COUNT(*) FROM TInfo_Decoder WHERE LSH = ?;", {lsh}, rows));
        EXPECT_EQ(1, rows);
    }
}
