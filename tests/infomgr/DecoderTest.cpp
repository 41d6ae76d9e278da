/*
 * Covers the login and logout of a single decoder: which outputs and channels a login builds, what
 * it stores, and what stays untouched when it fails. A test describes a simulated device, seeds a
 * decoder row with the same address, and gets the handle through Load, which rereads the table.
 * After Login or Logout it compares the objects in memory with the stored rows and counts the
 * sessions and SDK calls. Outputs and their rows outlive a logout, while channels exist only
 * during a session. A refused login must leave neither an open session nor changed rows.
 */
#include "DataProcess/CDecoderOutputWndDivideDataProcess.h"
#include "InfoMgr/DecoderMgr/CDecoderMgr.h"
#include "InfoMgrTestFixture.h"
#include "LinkEventLog.h"
#include "Public/CError.h"
#include "ResourceErrorText.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <future>
#include <string>
#include <vector>

using namespace Vexmira;
using QuadrelSim::DeviceKind;

namespace
{

// One shape for outputs from memory and from the tables, so that both can be held against the same
// expected list. In the lists below type 0 goes with BNC, 1 with VGA, 2 with HDMI, 3 with DVI and
// 4 with HD names.
struct ExpectedOutput
{
    std::string m_strName;
    int32_t m_iNo;
    int32_t m_iType;
    std::vector<int32_t> m_vecTypes;
};

// Only fills in the description, so a test can still change channels, outputs or reachability
// before AddDevice. The user and password equal the defaults of SeedDecoder, so logins succeed
// unless a test seeds another password.
QuadrelSim::DeviceSetup WorldDecoder(const std::string& address, int deviceType, const std::string& serial)
{
    QuadrelSim::DeviceSetup setup;
    setup.kind = DeviceKind::Decoder;
    setup.address = address;
    setup.deviceType = deviceType;
    setup.serial = serial;
    setup.users.push_back({"admin", "12345"});
    return setup;
}

// For errors the decoder raises itself, such as a wrong device type or a duplicate serial;
// failures reported by the SDK carry another source and go through SdkError.
uint64_t OwnError(uint32_t code)
{
    return MakeErrorCode64(ERR_MODULE_RESOURCE, ERR_SOURCE_SELF, code);
}

uint64_t SdkError(uint32_t code)
{
    return MakeErrorCode64(ERR_MODULE_RESOURCE, ERR_SOURCE_SDK, code);
}

// Reads the table afresh, so it shows what was stored and not what the decoder object holds. A key
// that is not found gives a default row.
tagDecoderData StoredDecoder(int32_t lsh)
{
    std::vector<tagDecoderData> rows;
    CDecoderDataProcess::SelectAll(rows);
    for (const tagDecoderData& row : rows)
    {
        if (row.LSH == lsh)
            return row;
    }
    return tagDecoderData();
}

// Output rows in OutputNo order, each with its stored division types.
std::vector<ExpectedOutput> StoredOutputs(int32_t decoderLSH)
{
    std::vector<DECODER_OUTPUT_DATA> rows;
    CDecoderOutputDataProcess::SelectByDecoderLSH(rows, decoderLSH);
    std::vector<ExpectedOutput> outputs;
    for (const DECODER_OUTPUT_DATA& row : rows)
    {
        ExpectedOutput output{row.Name, row.OutputNo, row.OutputType, {}};
        // The division types lie in a table of their own, keyed by the output row.
        CDecoderOutputWndDivideDataProcess::SelectByOutputLSH(output.m_vecTypes, row.LSH);
        outputs.push_back(output);
    }
    return outputs;
}

// Keeps the order of GetOutputs, so a comparison with the expected list also checks that the
// outputs are sorted by number.
std::vector<ExpectedOutput> MemoryOutputs(const CHandle<CDecoder>& decoder)
{
    std::vector<CHandle<CDecOutput>> handles;
    decoder->GetOutputs(handles);
    std::vector<ExpectedOutput> outputs;
    for (const CHandle<CDecOutput>& handle : handles)
    {
        const DECODER_OUTPUT_DATA* info = handle->GetInfo();
        outputs.push_back({info->Name, info->OutputNo, info->OutputType, handle->GetWndDivideTypes()});
    }
    return outputs;
}

// Gives an empty list when the decoder is logged out, because Logout drops the channels. Along the
// way it expects the flag to be set on each channel.
std::vector<int32_t> ChannelNumbers(const CHandle<CDecoder>& decoder)
{
    std::vector<CHandle<CDecChannel>> channels;
    decoder->GetChannels(channels);
    std::vector<int32_t> numbers;
    for (const CHandle<CDecChannel>& channel : channels)
    {
        EXPECT_TRUE(channel->GetFlag());
        numbers.push_back(channel->GetChannelNo());
    }
    return numbers;
}

} // namespace

// Pointwise hands over a pair, the actual element first and the expected one second, and itself
// fails when the lengths differ. The division types are compared in order. The listener prints the
// actual element.
MATCHER(SameOutput, "")
{
    const ExpectedOutput& a = std::get<0>(arg);
    const ExpectedOutput& b = std::get<1>(arg);
    *result_listener << a.m_strName << "(" << a.m_iNo << ", type " << a.m_iType << ")";
    return a.m_strName == b.m_strName && a.m_iNo == b.m_iNo && a.m_iType == b.m_iType &&
           a.m_vecTypes == b.m_vecTypes;
}

class DecoderTest : public CInfoMgrFixture
{
protected:
    void SetUp() override
    {
        CInfoMgrFixture::SetUp();
        m_pMgr = CSingleton<CDecoderMgr>::GetInstance();
    }
    // A decoder row as another part of the system would have stored it.
    static int32_t SeedDecoder(const std::string& name, const std::string& address, int32_t loginType = 0,
                               const std::string& password = "12345", const std::string& ipServer = "")
    {
        // The values are bound in the order of the question marks, so the password and IP server
        // come before the login type, unlike in the parameter list. All output counts are 0, so a
        // freshly seeded decoder loads without outputs.
        int lsh = -1;
        EXPECT_TRUE(
            InsertSQL("INSERT INTO TInfo_Decoder (Name, Address, UserName, UserPwd, Port, Identifier, "
                      "IPServerAddr, LoginType, BNCOutputNum, VGAOutputNum, HDMIOutputNum, "
                      "DVIOutputNum, DecodingResolution) VALUES (?, ?, 'admin', ?, 8000, '', ?, ?, 0, "
                      "0, 0, 0, 1);",
                      {name, address, password, ipServer, loginType}, lsh));
        return lsh;
    }

    // Loads the seeded rows and hands out the decoder of the row.
    CHandle<CDecoder> Load(int32_t lsh)
    {
        // Clear comes first so that Init sees rows seeded or changed by SQL since the last load.
        // It also empties the handles from earlier Load calls, so a test must finish with one
        // decoder before it loads the next.
        m_pMgr->Clear();
        m_pMgr->Init();
        std::vector<CHandle<CDecoder>> decoders;
        m_pMgr->GetAllDecoders(decoders);
        for (const CHandle<CDecoder>& decoder : decoders)
        {
            if (decoder->GetInfo()->LSH == lsh)
                return decoder;
        }
        // Does not end the test by itself; the caller goes on with an empty handle, which throws
        // when it is used.
        ADD_FAILURE() << "no decoder " << lsh;
        return CHandle<CDecoder>();
    }

    CDecoderMgr* m_pMgr = nullptr;
};

TEST_F(DecoderTest, FirstLoginStoresTheSerialAndBuildsNamedNumberedOutputs)
{
    // Every kind of output gets its own division list, so a mix-up between kinds would show in the
    // comparison.
    QuadrelSim::DeviceSetup setup = WorldDecoder("192.0.2.40", 27, "DEC-27-A");
    setup.decodeChannels = 4;
    setup.startChannel = 3;
    setup.vgaOutputs = 2;
    setup.bncOutputs = 4;
    setup.hdmiOutputs = 1;
    setup.dviOutputs = 1;
    setup.vgaDivisions = {1, 4, 9};
    setup.bncDivisions = {1, 4};
    setup.hdmiDivisions = {1, 4, 9, 16};
    setup.dviDivisions = {1};
    ASSERT_GT(QuadrelSim::AddDevice(setup), 0);
    const int32_t lsh = SeedDecoder("Wall A", "192.0.2.40");
    CHandle<CDecoder> decoder = Load(lsh);
    CLinkEventLog<CDecoder> events(decoder);

    ASSERT_TRUE(decoder->Login());
    EXPECT_TRUE(decoder->IsLoggedIn());
    EXPECT_GE(decoder->GetUserID(), 0);
    EXPECT_EQ(std::vector<int>{CDecoder::EVENT_LOGIN}, events.m_vecEvents);

    // Each kind has its own number range: VGA from 1, BNC from 9, HDMI from 25 and DVI from 29.
    // The second BNC output is therefore number 10 although only two VGA outputs exist, and the
    // numbers 3 to 8 stay free.
    const std::vector<ExpectedOutput> expected = {
        {"VGA01", 1, 1, {1, 4, 9}},       {"VGA02", 2, 1, {1, 4, 9}}, {"BNC01", 9, 0, {1, 4}},
        {"BNC02", 10, 0, {1, 4}},         {"BNC03", 11, 0, {1, 4}},   {"BNC04", 12, 0, {1, 4}},
        {"HDMI01", 25, 2, {1, 4, 9, 16}}, {"DVI01", 29, 3, {1}},
    };
    EXPECT_THAT(MemoryOutputs(decoder), ::testing::Pointwise(SameOutput(), expected));
    EXPECT_THAT(StoredOutputs(lsh), ::testing::Pointwise(SameOutput(), expected));
    std::vector<CHandle<CDecOutput>> outputs;
    decoder->GetOutputs(outputs);
    for (const CHandle<CDecOutput>& output : outputs)
    {
        EXPECT_TRUE(output->IsOnline());
        EXPECT_EQ(lsh, output->GetInfo()->DecoderLSH);
    }
    // 2 VGA + 4 BNC + 1 HDMI + 1 DVI. Four channels starting at 3 give the channel numbers 3 to 6.
    EXPECT_EQ(8, decoder->GetOutputCount());
    EXPECT_EQ((std::vector<int32_t>{3, 4, 5, 6}), ChannelNumbers(decoder));

    const tagDecoderData stored = StoredDecoder(lsh);
    EXPECT_STREQ("DEC-27-A", stored.Identifier);
    EXPECT_STREQ("DEC-27-A", decoder->GetInfo()->Identifier);
    // These counts must agree with the output rows, because the next Init discards the outputs of
    // a decoder whose counts do not match.
    EXPECT_EQ(4, stored.BNCOutputNum);
    EXPECT_EQ(2, stored.VGAOutputNum);
    EXPECT_EQ(1, stored.HDMIOutputNum);
    EXPECT_EQ(1, stored.DVIOutputNum);
    EXPECT_STREQ("12345", stored.UserPwd);

    // already logged in: no second SDK login
    EXPECT_TRUE(decoder->Login());
    EXPECT_EQ(1, QuadrelSim::CountCalls("QDR_Login_V30"));
}

TEST_F(DecoderTest, LogoutAndASecondLoginKeepTheOutputsAndTheirRows)
{
    ASSERT_GT(QuadrelSim::AddDevice(WorldDecoder("192.0.2.40", 27, "DEC-27-A")), 0);
    const int32_t lsh = SeedDecoder("Wall A", "192.0.2.40");
    CHandle<CDecoder> decoder = Load(lsh);
    CLinkEventLog<CDecoder> events(decoder);
    ASSERT_TRUE(decoder->Login());
    std::vector<CHandle<CDecOutput>> first;
    decoder->GetOutputs(first);
    ASSERT_EQ(5u, first.size());
    std::vector<CHandle<CDecChannel>> channels;
    decoder->GetChannels(channels);
    ASSERT_FALSE(channels.empty());
    // Attached after the first login, so the log starts with the logout and not with the first
    // time online.
    CLinkEventLog<CDecOutput> outputEvents(first.front());
    std::vector<DECODER_OUTPUT_DATA> rowsBefore;
    CDecoderOutputDataProcess::SelectByDecoderLSH(rowsBefore, lsh);

    decoder->Logout();
    EXPECT_FALSE(decoder->IsLoggedIn());
    EXPECT_EQ(-1, decoder->GetUserID());
    EXPECT_EQ(0, QuadrelSim::SessionCount());
    // Logout destroys the channels, so their handles turn empty, while the outputs stay alive and
    // merely go offline.
    EXPECT_TRUE(channels.front().IsEmpty());
    EXPECT_TRUE(ChannelNumbers(decoder).empty());
    for (const CHandle<CDecOutput>& output : first)
        EXPECT_FALSE(output->IsOnline());

    ASSERT_TRUE(decoder->Login());
    std::vector<CHandle<CDecOutput>> second;
    decoder->GetOutputs(second);
    // Compares handles, so the second login has to reuse the same output objects and not build
    // equal ones.
    EXPECT_TRUE(first == second);
    std::vector<DECODER_OUTPUT_DATA> rowsAfter;
    CDecoderOutputDataProcess::SelectByDecoderLSH(rowsAfter, lsh);
    // Equal keys show that the rows were kept; deleting and inserting them again would have given
    // new ones.
    ASSERT_EQ(rowsBefore.size(), rowsAfter.size());
    for (size_t i = 0; i < rowsBefore.size(); ++i)
        EXPECT_EQ(rowsBefore[i].LSH, rowsAfter[i].LSH);
    EXPECT_EQ((std::vector<int>{CDecOutput::EVENT_OFFLINE, CDecOutput::EVENT_ONLINE}),
              outputEvents.m_vecEvents);

    // Setting an online output online again says nothing.
    second.front()->SetOnline();
    EXPECT_EQ(2u, outputEvents.m_vecEvents.size());

    decoder->Logout();
    decoder->Logout();
    // The first login gives 1, its logout 2 and 3, and the second round the same again. The last
    // Logout finds no session and still gives 2, but not 3, so 3 marks a session that really
    // ended.
    EXPECT_EQ((std::vector<int>{1, 2, 3, 1, 2, 3, 2}), events.m_vecEvents);
}

TEST_F(DecoderTest, DecodersWithoutTheDecoderAbilityBuildTheirOutputsOtherwise)
{
    // A slot decoder: BNC outputs from its kind-0 entry, HD outputs from its kind-2 entry.
    QuadrelSim::DeviceSetup slot = WorldDecoder("192.0.2.41", 201, "DEC-SLOT");
    slot.slotBase = 0;
    // The first entry makes BNC01 to BNC04 with the numbers 1 to 4, the second HD01 and HD02 with
    // 5 and 6. The numbering follows the entries here and not the fixed ranges of the other
    // decoders. Together they have six channels, counted from slotBase 0.
    slot.decoderSlots = {{0, 4, 4, 1, {1, 4}}, {2, 2, 2, 5, {1, 4, 9}}};
    ASSERT_GT(QuadrelSim::AddDevice(slot), 0);
    // An older decoder answers neither ability: one BNC output per channel.
    QuadrelSim::DeviceSetup plain = WorldDecoder("192.0.2.42", 20, "DEC-20");
    // Three channels starting at 1 make three BNC outputs. They take the numbers from 9 on, as in
    // the fixed ranges, and offer only the undivided picture.
    plain.decodeChannels = 3;
    plain.startChannel = 1;
    ASSERT_GT(QuadrelSim::AddDevice(plain), 0);

    struct Case
    {
        const char* m_pAddress;
        std::vector<ExpectedOutput> m_vecOutputs;
        std::vector<int32_t> m_vecChannels;
        int32_t m_iBNC;
        int32_t m_iVGA;
    };
    const Case cases[] = {
        {"192.0.2.41",
         {{"BNC01", 1, 0, {1, 4}},
          {"BNC02", 2, 0, {1, 4}},
          {"BNC03", 3, 0, {1, 4}},
          {"BNC04", 4, 0, {1, 4}},
          {"HD01", 5, 4, {1, 4, 9}},
          {"HD02", 6, 4, {1, 4, 9}}},
         {0, 1, 2, 3, 4, 5},
         4,
         2},
        {"192.0.2.42", {{"BNC01", 9, 0, {1}}, {"BNC02", 10, 0, {1}}, {"BNC03", 11, 0, {1}}}, {1, 2, 3}, 3, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.m_pAddress);
        const int32_t lsh = SeedDecoder(c.m_pAddress, c.m_pAddress);
        CHandle<CDecoder> decoder = Load(lsh);
        ASSERT_TRUE(decoder->Login());
        EXPECT_THAT(MemoryOutputs(decoder), ::testing::Pointwise(SameOutput(), c.m_vecOutputs));
        EXPECT_THAT(StoredOutputs(lsh), ::testing::Pointwise(SameOutput(), c.m_vecOutputs));
        EXPECT_EQ(c.m_vecChannels, ChannelNumbers(decoder));
        const tagDecoderData stored = StoredDecoder(lsh);
        EXPECT_EQ(c.m_iBNC, stored.BNCOutputNum);
        // HD outputs are counted in the VGA column: the slot decoder stores 2 here and 0 for HDMI,
        // although its HD outputs have a type of their own.
        EXPECT_EQ(c.m_iVGA, stored.VGAOutputNum);
        EXPECT_EQ(0, stored.HDMIOutputNum);
        EXPECT_EQ(0, stored.DVIOutputNum);
    }
}

TEST_F(DecoderTest, HostileAnswersMakeNoMoreOutputsThanTheAnswersHaveRoomFor)
{
    // Six slot entries of BNC outputs, each claiming 255 outputs.
    std::vector<uint8_t> slotEntries(8 + 6 * 160, 0);
    slotEntries[4] = 6;
    for (size_t e = 0; e < 6; ++e)
    {
        slotEntries[8 + e * 160] = 0;       // kind: BNC
        slotEntries[8 + e * 160 + 2] = 255; // outputs
        // Gives 1, 9, 17 and so on up to 41. The step of eight keeps the numbers of the entries
        // apart, since the 48 outputs expected below are eight for each of the six entries.
        slotEntries[8 + e * 160 + 4] = static_cast<uint8_t>(1 + 8 * e);
    }
    // An older decoder answers neither ability: its login reply counts 255 channels.
    std::vector<uint8_t> olderLogin(53, 0);
    olderLogin[51] = 20;
    olderLogin[52] = 255;
    struct Case
    {
        const char* m_pName;
        int m_iType;
        std::vector<uint8_t> m_vecBytes;
        bool m_bLoginReply; // the bytes lie over the login reply, else over the ability answer
        int32_t m_iBNC;
        int32_t m_iVGA;
        int32_t m_iHDMI;
        int32_t m_iDVI;
    };
    // The expected counts are the room in the number ranges, whatever the device claims: 8 VGA at
    // 1 to 8, 16 BNC at 9 to 24, 4 HDMI at 25 to 28 and 4 DVI from 29. The older decoder with 255
    // channels stops at the same 16 BNC outputs.
    const Case cases[] = {
        // VGA, HDMI and DVI at their division arrays, BNC at the numbers between VGA and HDMI.
        {"decoder ability of all 0xFF", 27, std::vector<uint8_t>(276, 0xFF), false, 16, 8, 4, 4},
        {"slot entries of unknown kind", 201, std::vector<uint8_t>(1032, 0xFF), false, 0, 0, 0, 0},
        {"slot entries of 255 outputs", 201, slotEntries, false, 48, 0, 0, 0},
        {"older decoder of 255 channels", 20, olderLogin, true, 16, 0, 0, 0},
    };
    int iAddress = 70;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.m_pName);
        const std::string address = "192.0.2." + std::to_string(iAddress++);
        // The case name makes the serial unique; a serial already stored for an earlier case would
        // make the login fail as a duplicate.
        QuadrelSim::DeviceSetup setup = WorldDecoder(address, c.m_iType, std::string("DEC-") + c.m_pName);
        (c.m_bLoginReply ? setup.loginReplyBytes : setup.abilityBytes) = c.m_vecBytes;
        ASSERT_GT(QuadrelSim::AddDevice(setup), 0);
        const int32_t lsh = SeedDecoder(c.m_pName, address);
        CHandle<CDecoder> decoder = Load(lsh);
        ASSERT_TRUE(decoder->Login());
        const tagDecoderData stored = StoredDecoder(lsh);
        EXPECT_EQ(c.m_iBNC, stored.BNCOutputNum);
        EXPECT_EQ(c.m_iVGA, stored.VGAOutputNum);
        EXPECT_EQ(c.m_iHDMI, stored.HDMIOutputNum);
        EXPECT_EQ(c.m_iDVI, stored.DVIOutputNum);
        // Counts, memory and table must agree, so a limit applied in only one of the three places
        // is noticed.
        const size_t outputs = static_cast<size_t>(c.m_iBNC + c.m_iVGA + c.m_iHDMI + c.m_iDVI);
        EXPECT_EQ(outputs, MemoryOutputs(decoder).size());
        EXPECT_EQ(outputs, StoredOutputs(lsh).size());
        decoder->Logout();
    }
}

TEST_F(DecoderTest, DevicesThatAreNoDecoderAreLoggedOutAgain)
{
    struct Case
    {
        DeviceKind m_kind;
        int m_iType;
        const char* m_pAddress;
    };
    const Case cases[] = {
        {DeviceKind::Encoder, -1, "192.0.2.50"},
        {DeviceKind::NVR, -1, "192.0.2.51"},
        // answers the decoder ability, but its type is none of the decoders'
        {DeviceKind::Decoder, 30, "192.0.2.52"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.m_pAddress);
        ASSERT_GT(AddWorldDevice(c.m_kind, c.m_pAddress, 8000, c.m_iType), 0);
        const int32_t lsh = SeedDecoder(c.m_pAddress, c.m_pAddress);
        CHandle<CDecoder> decoder = Load(lsh);
        // The call counter runs on over all cases, so only the difference to this value belongs to
        // the login below.
        const int logoutsBefore = QuadrelSim::CountCalls("QDR_Logout_V30");
        CLinkEventLog<CDecoder> events(decoder);

        EXPECT_FALSE(decoder->Login());
        EXPECT_EQ(OwnError(CDecoder::ERR_NOT_DECODER), decoder->GetErrorCode());
        EXPECT_FALSE(decoder->IsLoggedIn());
        EXPECT_EQ(0, QuadrelSim::SessionCount());
        // The SDK login itself succeeds here, and only then does the decoder reject the device.
        // Exactly one logout must follow, or the session would stay open on the device.
        EXPECT_EQ(logoutsBefore + 1, QuadrelSim::CountCalls("QDR_Logout_V30"));
        // Listeners hear nothing of the short session, neither a login nor a logout.
        EXPECT_TRUE(events.m_vecEvents.empty());
        EXPECT_EQ(0, decoder->GetOutputCount());
        EXPECT_TRUE(ChannelNumbers(decoder).empty());
        EXPECT_STREQ("", StoredDecoder(lsh).Identifier);
        EXPECT_TRUE(StoredOutputs(lsh).empty());
    }
}

TEST_F(DecoderTest, FailedLoginsKeepTheSdkErrorAndTheStoredRows)
{
    ASSERT_GT(QuadrelSim::AddDevice(WorldDecoder("192.0.2.40", 27, "DEC-A")), 0);
    QuadrelSim::DeviceSetup away = WorldDecoder("192.0.2.43", 27, "DEC-B");
    away.reachable = false;
    ASSERT_GT(QuadrelSim::AddDevice(away), 0);
    // Set before the logins because two of the three cases end in a connect error.
    ASSERT_TRUE(QDR_SetConnectTime(10, 0));

    struct Case
    {
        const char* m_pAddress;
        const char* m_pPassword;
        uint32_t m_uError;
    };
    const Case cases[] = {
        {"192.0.2.40", "wrong", QDR_ERR_PASSWORD},
        {"192.0.2.43", "12345", QDR_ERR_CONNECT},
        {"192.0.2.44", "12345", QDR_ERR_CONNECT}, // nothing there at all
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.m_pAddress);
        // outputs a former login built, stored as such
        const int32_t lsh = SeedDecoder(c.m_pAddress, c.m_pAddress, 0, c.m_pPassword);
        // The count of 1 has to match the single output row inserted below, otherwise Init would
        // drop that row and there would be nothing left to protect.
        ASSERT_TRUE(ExecuteSQL("UPDATE TInfo_Decoder SET Identifier = 'OLD', BNCOutputNum = 1 WHERE LSH = ?;",
                               {lsh}));
        DECODER_OUTPUT_DATA row;
        std::strcpy(row.Name, "BNC01");
        row.DecoderLSH = lsh;
        // The first number of the BNC range, so the row looks like one a real login has built.
        row.OutputNo = 9;
        ASSERT_TRUE(CDecoderOutputDataProcess::Insert(row));
        ASSERT_TRUE(CDecoderOutputWndDivideDataProcess::Insert({1, 4}, row.LSH));
        CHandle<CDecoder> decoder = Load(lsh);
        // Makes sure that the load kept the output; without this the checks after the failed login
        // could not tell who removed it.
        ASSERT_EQ(1, decoder->GetOutputCount());

        EXPECT_FALSE(decoder->Login());
        // The SDK's own code is passed on, so a wrong password stays distinguishable from an
        // unreachable device.
        EXPECT_EQ(SdkError(c.m_uError), decoder->GetErrorCode());
        EXPECT_FALSE(decoder->IsLoggedIn());
        EXPECT_EQ(0, QuadrelSim::SessionCount());
        EXPECT_EQ(1, decoder->GetOutputCount());
        const tagDecoderData stored = StoredDecoder(lsh);
        EXPECT_STREQ("OLD", stored.Identifier);
        EXPECT_EQ(1, stored.BNCOutputNum);
        EXPECT_STREQ(c.m_pPassword, stored.UserPwd);
        const std::vector<ExpectedOutput> expected = {{"BNC01", 9, 0, {1, 4}}};
        EXPECT_THAT(StoredOutputs(lsh), ::testing::Pointwise(SameOutput(), expected));
    }
}

TEST_F(DecoderTest, ASerialNumberHeldByAnotherRowIsRefused)
{
    ASSERT_GT(QuadrelSim::AddDevice(WorldDecoder("192.0.2.40", 27, "DEC-SHARED")), 0);
    // No device is needed at this address: the conflict comes from the stored row alone, even if
    // its decoder has never been logged in.
    const int32_t holder = SeedDecoder("Holder", "192.0.2.99");
    ASSERT_TRUE(ExecuteSQL("UPDATE TInfo_Decoder SET Identifier = 'DEC-SHARED' WHERE LSH = ?;", {holder}));
    const int32_t lsh = SeedDecoder("Newcomer", "192.0.2.40");
    CHandle<CDecoder> decoder = Load(lsh);

    EXPECT_FALSE(decoder->Login());
    EXPECT_EQ(OwnError(CDecoder::ERR_EXISTS), decoder->GetErrorCode());
    // The serial is known only after the SDK login, so the refusal has to close a session that was
    // already open.
    EXPECT_EQ(0, QuadrelSim::SessionCount());
    // The serial must not stay in memory either, or the object would differ from its row.
    EXPECT_STREQ("", decoder->GetInfo()->Identifier);
    EXPECT_STREQ("", StoredDecoder(lsh).Identifier);
    EXPECT_TRUE(StoredOutputs(lsh).empty());

    // its own serial number on its own row is no conflict
    ASSERT_TRUE(ExecuteSQL("DELETE FROM TInfo_Decoder WHERE LSH = ?;", {holder}));
    ASSERT_TRUE(ExecuteSQL("UPDATE TInfo_Decoder SET Identifier = 'DEC-SHARED' WHERE LSH = ?;", {lsh}));
    // The rows were changed by SQL behind the manager's back, so they have to be loaded again. The
    // login then finds the serial in the table, but on its own row.
    decoder = Load(lsh);
    EXPECT_TRUE(decoder->Login());
}

TEST_F(DecoderTest, LoginByHostNameAndThroughAnIPServer)
{
    // whichever family the resolver puts first, a decoder answers there
    ASSERT_GT(QuadrelSim::AddDevice(WorldDecoder("127.0.0.1", 27, "DEC-LOCAL")), 0);
    // The IPv6 loopback address written out in full. Both devices carry the same serial, so the
    // check below holds whichever address localhost resolves to.
    ASSERT_GT(QuadrelSim::AddDevice(WorldDecoder("0000:0000:0000:0000:0000:0000:0000:0001", 27, "DEC-LOCAL")),
              0);
    QuadrelSim::DeviceSetup server;
    server.kind = DeviceKind::IPServer;
    server.address = "192.0.2.99";
    server.port = 7071;
    ASSERT_GT(QuadrelSim::AddDevice(server), 0);
    QuadrelSim::DeviceSetup registered = WorldDecoder("192.0.2.45", 27, "DEC-REMOTE");
    // Address and port must be those of the server added above. The name is the one the decoder
    // row carries, as the IP server is asked for the decoder by its name.
    registered.registrations.push_back({"192.0.2.99", 7071, "lobby-wall"});
    ASSERT_GT(QuadrelSim::AddDevice(registered), 0);

    const int32_t local = SeedDecoder("local", "localhost", CDecoder::LOGIN_BY_HOST_NAME);
    const int32_t remote = SeedDecoder("lobby-wall", "", CDecoder::LOGIN_BY_IP_SERVER, "12345", "192.0.2.99");
    const int32_t unknown = SeedDecoder("nobody", "", CDecoder::LOGIN_BY_IP_SERVER, "12345", "192.0.2.99");
    // a 64-character label is no valid DNS name: the resolver refuses it without asking any server
    const int32_t unresolved = SeedDecoder("unresolved", std::string(64, 'a'), CDecoder::LOGIN_BY_HOST_NAME);

    CHandle<CDecoder> byHost = Load(local);
    ASSERT_TRUE(byHost->Login());
    // The host name stays in the row's data and is not replaced by the resolved address, unlike
    // with an IP server below.
    EXPECT_STREQ("localhost", byHost->GetInfo()->Address);
    EXPECT_STREQ("DEC-LOCAL", byHost->GetInfo()->Identifier);

    CHandle<CDecoder> byServer = Load(remote);
    ASSERT_TRUE(byServer->Login());
    // The row had an empty address; the one the IP server reported is now both in memory and in
    // the table.
    EXPECT_STREQ("192.0.2.45", byServer->GetInfo()->Address);
    EXPECT_STREQ("192.0.2.45", StoredDecoder(remote).Address);

    CHandle<CDecoder> notRegistered = Load(unknown);
    // Taken after the two successful logins; the check at the end shows that neither failure below
    // got as far as an SDK login, as both stop while looking for the address.
    const int loginsBefore = QuadrelSim::CountCalls("QDR_Login_V30");
    EXPECT_FALSE(notRegistered->Login());
    EXPECT_EQ(SdkError(QDR_ERR_NOT_REGISTERED), notRegistered->GetErrorCode());
    EXPECT_STREQ("", notRegistered->GetInfo()->Address);

    CHandle<CDecoder> noAddress = Load(unresolved);
    EXPECT_FALSE(noAddress->Login());
    EXPECT_EQ(OwnError(CDecoder::ERR_DNS), noAddress->GetErrorCode());
    EXPECT_EQ(loginsBefore, QuadrelSim::CountCalls("QDR_Login_V30"));
}

TEST_F(DecoderTest, AnUnknownLoginTypeThrowsAndReleasesTheDecoder)
{
    const int32_t lsh = SeedDecoder("odd", "192.0.2.40", 5);
    CHandle<CDecoder> decoder = Load(lsh);
    try
    {
        decoder->Login();
        // Reached only when Login returns normally; the failure is recorded and the test goes on.
        ADD_FAILURE() << "no CError";
    }
    catch (const CError& error)
    {
        EXPECT_EQ(CError::UnknownEnumValue, error.GetErrorCodeLevel1());
    }
    // The login type is judged before any contact with a device, so not even an attempt is
    // counted.
    EXPECT_EQ(0, QuadrelSim::CountCalls("QDR_Login_V30"));
    // another thread gets the decoder's mutex at once
    auto loggedIn = std::async(std::launch::async, [decoder] { return decoder->IsLoggedIn(); });
    // The wait is limited, so a mutex still held shows up as a failed assertion; get() alone would
    // wait without end.
    ASSERT_EQ(std::future_status::ready, loggedIn.wait_for(std::chrono::seconds(5)));
    EXPECT_FALSE(loggedIn.get());
}
