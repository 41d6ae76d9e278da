// The library's decoder manager: loading, adding and removing with their rows, lookups, the patrol's
// pass, the protocol list and the trial login.
#include "DecoderWorldFixture.h"

#include "module/DecRc/DECRCCDecoderMgr.h"

namespace
{

using Wallux::CDecoder;
using Wallux::CDecoderMgr;
using Wallux::CHandle;

class DecoderManager : public DecoderWorld
{
protected:
    // Type 20 with two decode channels is the device the login tests of this class share; the
    // tests vary just the address and the serial number, so a decoder's record meets its device by
    // address alone.
    QuadrelSim::DeviceSetup Card(const std::string& strAddress, const std::string& strSerial)
    {
        QuadrelSim::DeviceSetup setup = DecoderSetup(strAddress, 20, strSerial);
        setup.decodeChannels = 2;
        return setup;
    }
};

TEST_F(DecoderManager, LoadKeepsSpliceDecodersPendingAndMakesTheirResources)
{
    // Both rows are written by SQL before Load runs, so everything checked below comes from the
    // tables. The splice row is inserted first and is expected at index 0, the plain one at index
    // 1. Index 2 is one past the end and must give an empty handle, not fail.
    Exec("INSERT INTO TInfo_Decoder (Name, Address, UserPwd, Port, Identifier, SubSysType, GuardState, "
         "BNCOutputNum) VALUES ('splice', '192.0.2.70', 'x', 8000, 'SN-701', 701, 0, 1), ('plain', "
         "'192.0.2.71', "
         "'x', 8000, 'SN-27', 27, 1, 0);");
    // The insert above leaves LSH to the database, so the output row picks up its decoder's key by
    // a SELECT on the name. Output number 9 has to come back as stored, and the output must be
    // offline, since loading logs nobody in.
    Exec("INSERT INTO TInfo_DecoderOutput (Name, DecoderLSH, OutputNo, OutputType) SELECT 'BNC01', LSH, 9, 0 "
         "FROM TInfo_Decoder WHERE Name = 'splice';");
    Mgr().Load();
    ASSERT_EQ(2, Mgr().GetDecoderCount());
    CHandle<CDecoder> hSplice = Mgr().GetDecoderAt(0);
    EXPECT_TRUE(hSplice->IsLoginPending());
    EXPECT_FALSE(Mgr().GetDecoderAt(1)->IsLoginPending());
    EXPECT_TRUE(Mgr().GetDecoderAt(2).IsEmpty());
    EXPECT_EQ((std::vector<std::string>{"BNC01:9"}), Outputs(hSplice));
    EXPECT_FALSE(hSplice->GetOutputAt(0)->IsOnline());
    Wallux::DECRCCDecoder* pRc = nullptr;
    EXPECT_TRUE(Wallux::DECRCCDecoderMgr::GetInstance().FindDecoderRc(Data(hSplice).LSH, pRc));
    EXPECT_EQ(701, pRc->Record().SubSysType);
    EXPECT_EQ(28, pRc->GetDecoderType()); // a splice decoder may use every channel on every output

    // Four different keys must lead to the same decoder. The address counts only together with its
    // port, so 8001 misses the decoder on 8000, and names are compared with case, so "Splice"
    // misses "splice". User ID 0 must find nothing while no decoder is logged in: a decoder
    // without a session may not pass for the owner of session 0.
    EXPECT_EQ(hSplice, Mgr().FindDecoderBySN("SN-701"));
    EXPECT_EQ(hSplice, Mgr().FindDecoderByName("splice"));
    EXPECT_EQ(hSplice, Mgr().FindDecoderByLsh(Data(hSplice).LSH));
    EXPECT_EQ(hSplice, Mgr().FindDecoderByAddress("192.0.2.70", 8000));
    EXPECT_TRUE(Mgr().FindDecoderByAddress("192.0.2.70", 8001).IsEmpty());
    EXPECT_TRUE(Mgr().FindDecoderByName("Splice").IsEmpty());
    EXPECT_TRUE(Mgr().FindDecoderByUserID(0).IsEmpty());
    std::vector<CHandle<CDecoder>> vecStandalone;
    Mgr().GetStandaloneDecoders(vecStandalone);
    EXPECT_EQ(2u, vecStandalone.size());

    // Loading again replaces every decoder: the old handles turn empty.
    Mgr().Load();
    EXPECT_TRUE(hSplice.IsEmpty());
    EXPECT_EQ(2, Mgr().GetDecoderCount());
    // The manager of these resources is reached through GetInstance and so outlives the test;
    // without this call its entries would still be there for whichever test runs next in the
    // process.
    Wallux::DECRCCDecoderMgr::GetInstance().RemoveAll();
}

TEST_F(DecoderManager, AddingRefusesATakenNameOrAddressAndPort)
{
    ASSERT_FALSE(Add(Record("lobby", "192.0.2.72")).IsEmpty());
    // Exactly as long as the name field keeps. The 65 characters of strLong + "x" further down are
    // cut to the same 64 and therefore collide, although the two full strings differ.
    const std::string strLong(64, 'w');
    ASSERT_FALSE(Add(Record(strLong, "192.0.2.73")).IsEmpty());
    EXPECT_TRUE(Add(Record("lobby", "192.0.2.74")).IsEmpty());
    // Compared over the 64 characters the field keeps.
    EXPECT_TRUE(Add(Record(strLong + "x", "192.0.2.75")).IsEmpty());
    EXPECT_TRUE(Add(Record("hall", "192.0.2.72")).IsEmpty());
    // The record refused on the line before, changed only in its port. That it is now accepted
    // shows that address and port are compared as a pair.
    Wallux::tagDecoderData rec = Record("hall", "192.0.2.72");
    rec.Port = 8001;
    EXPECT_FALSE(Add(rec).IsEmpty());
    // Three of the six attempts so far were accepted: "lobby", the long name and "hall" on port
    // 8001. A refused decoder must leave no row behind.
    EXPECT_EQ("3", Scalar("SELECT COUNT(*) FROM TInfo_Decoder"));
    // A new decoder waits for the patrol.
    EXPECT_TRUE(Mgr().FindDecoderByName("hall")->IsLoginPending());
    EXPECT_FALSE(Mgr().FindDecoderByName("hall")->IsLoggedIn());

    // An empty address finds nothing, even beside a decoder without one.
    Wallux::tagDecoderData blank = Record("blank", "");
    EXPECT_FALSE(Add(blank).IsEmpty());
    EXPECT_TRUE(Mgr().FindDecoderByAddress("", 8000).IsEmpty());

    // The Make calls fill a record without adding a decoder. A refused call leaves the record's
    // name empty, as the first one shows. The two IP server calls differ only in the name, so it
    // is the taken "lobby" that gets the first of them refused. LoginType tells afterwards which
    // way was chosen: 1 for a host name, 2 for an IP server.
    Wallux::tagDecoderData made;
    EXPECT_FALSE(Mgr().MakeAddressInfo("n", "", 8000, kUser, kPassword, made, 0));
    EXPECT_STREQ("", made.Name);
    EXPECT_TRUE(Mgr().MakeHostNameInfo("n", "wall.example", 8010, kUser, kPassword, made, 0));
    EXPECT_EQ(1, made.LoginType);
    EXPECT_EQ(8010, made.Port);
    EXPECT_FALSE(Mgr().MakeIPServerInfo("lobby", 7071, kUser, kPassword, "192.0.2.90", "SN-X", "id", made));
    EXPECT_TRUE(Mgr().MakeIPServerInfo("new", 7071, kUser, kPassword, "192.0.2.90", "SN-X", "id", made));
    EXPECT_EQ(2, made.LoginType);
}

TEST_F(DecoderManager, RemovingTellsTheObserversAndDeletesTheRow)
{
    CHandle<CDecoder> hDecoder = Add(Record("going", "192.0.2.76"));
    // The screen server is added with false as the second argument and gets no row in
    // TInfo_Decoder, which is why that table counts 0 below while this decoder is still in the
    // manager. Its row in TInfo_ScreenServer is therefore written by hand, under the key the
    // record holds after AddDecoder.
    Wallux::tagDecoderData server = Record("server", "192.0.2.77");
    server.IsScreenServer = 1;
    server.LSH = 42;
    CHandle<CDecoder> hServer = Mgr().AddDecoder(server, false);
    Exec("INSERT INTO TInfo_ScreenServer (LSH) VALUES (" + std::to_string(server.LSH) + ");");
    CEventRecorder<CDecoder> events(hDecoder);
    // A second handle to the same decoder: removal through one handle has to empty the copies too,
    // or a holder of a copy would go on using a destroyed decoder.
    CHandle<CDecoder> hCopy = hDecoder;
    Mgr().RemoveDecoder(hDecoder, true);
    // The going decoder, then its handle turning empty.
    EXPECT_EQ((std::vector<int>{6, -1}), events.Events());
    EXPECT_TRUE(hCopy.IsEmpty());
    EXPECT_EQ("0", Scalar("SELECT COUNT(*) FROM TInfo_Decoder"));
    // One decoder is left, so index 5 is out of range and must change nothing; index 0 then takes
    // the screen server together with its own row.
    Mgr().RemoveDecoderAt(5, true);
    Mgr().RemoveDecoderAt(0, true);
    EXPECT_TRUE(hServer.IsEmpty());
    EXPECT_EQ("0", Scalar("SELECT COUNT(*) FROM TInfo_ScreenServer"));
    EXPECT_EQ(0, Mgr().GetDecoderCount());
}

TEST_F(DecoderManager, APatrolPassLogsInAndArmsWithoutStoringTheGuard)
{
    // GuardState 1 in the record is what makes the pass arm the decoder after logging it in.
    // Patrol(false) comes first to show that such a pass leaves a waiting decoder logged out.
    AddWorld(Card("192.0.2.78", "SN-PATROL"));
    Wallux::tagDecoderData rec = Record("guarded", "192.0.2.78");
    rec.GuardState = 1;
    CHandle<CDecoder> hDecoder = Add(rec);
    Mgr().Patrol(false);
    EXPECT_FALSE(hDecoder->IsLoggedIn());
    Mgr().Patrol(true);
    ASSERT_TRUE(hDecoder->IsLoggedIn());
    EXPECT_TRUE(hDecoder->IsArmed());
    EXPECT_TRUE(QuadrelSim::IsAlarmChannelOpen(hDecoder->GetUserID()));
    // The 5 is a marker written behind the manager's back. If the next pass stored the guard
    // state, it would overwrite the marker. The call counts of 1 show that this pass also neither
    // logs in nor arms a second time.
    Exec("UPDATE TInfo_Decoder SET GuardState = 5;");
    Mgr().Patrol(true);
    EXPECT_EQ(1, QuadrelSim::CountCalls("QDR_SetupAlarmChan_V30"));
    EXPECT_EQ(1, QuadrelSim::CountCalls("QDR_Login_V30"));
    EXPECT_EQ("5", Scalar("SELECT GuardState FROM TInfo_Decoder"));
}

TEST_F(DecoderManager, OneDecoderWithAnUnknownLoginTypeDoesNotEndThePass)
{
    // The decoder with the unknown type is added before the good one, so that a pass in this order
    // reaches the good one only by getting past the failure.
    Wallux::tagDecoderData odd = Record("odd", "192.0.2.79");
    odd.LoginType = 9;
    Add(odd);
    AddWorld(Card("192.0.2.80", "SN-AFTER"));
    CHandle<CDecoder> hAfter = Add(Record("after", "192.0.2.80"));
    EXPECT_NO_THROW(Mgr().Patrol(true));
    EXPECT_TRUE(hAfter->IsLoggedIn());
}

// A decoder not logged in cannot say which protocols it speaks; those after it still can.
TEST_F(DecoderManager, TheProtocolListHasTheFixedMakersAndAsksEveryLoggedInDecoder)
{
    std::map<int32_t, std::string> types;
    EXPECT_TRUE(Mgr().GetFactoryType(types));
    EXPECT_EQ(
        (std::map<int32_t, std::string>{
            {14, "DAHUA"}, {34, "SUNELL"}, {36, "LAUNCH"}, {37, "YAAN"}, {41, "HBGK"}, {43, "HIGHEASY"}}),
        types);
    // Changes an entry of the first answer, so that the second call, which gets the same map,
    // shows whether it overwrites what is already there. It must not: number 14 still reads "kept"
    // at the end.
    types[14] = "kept";
    Add(Record("offline", "192.0.2.81"));
    AddWorld(Card("192.0.2.82", "SN-PROTO"));
    CHandle<CDecoder> hOnline = Add(Record("online", "192.0.2.82"));
    ASSERT_TRUE(hOnline->Login());
    // Whether this device model answers decides the result; a protocol numbered 0 is never listed.
    const bool bAnswered = Mgr().GetFactoryType(types);
    EXPECT_EQ(bAnswered, types.count(1) == 1);
    EXPECT_EQ(0u, types.count(0));
    EXPECT_EQ("kept", types[14]);
    // Two decoders are in the manager, yet the SDK was asked once: the offline one is skipped
    // without a call and without ending the collection.
    EXPECT_EQ(1, QuadrelSim::CountCalls("QDR_GetIPCProtoList"));
}

// A decoder that refuses the question ends the collection: the decoders after it are not asked.
TEST_F(DecoderManager, ARefusedProtocolListEndsTheCollectionAtOnce)
{
    AddWorld(Card("192.0.2.85", "SN-REFUSE"));
    AddWorld(Card("192.0.2.86", "SN-LATER"));
    CHandle<CDecoder> hFirst = Add(Record("refusing", "192.0.2.85"));
    CHandle<CDecoder> hLater = Add(Record("later", "192.0.2.86"));
    ASSERT_TRUE(hFirst->Login());
    ASSERT_TRUE(hLater->Login());
    // Only the next call fails, so the later decoder would answer if it were asked. The call count
    // of 1 and the missing protocol 1 show that it was not.
    QuadrelSim::FailNext("QDR_GetIPCProtoList", 23);
    std::map<int32_t, std::string> types;
    EXPECT_FALSE(Mgr().GetFactoryType(types));
    EXPECT_EQ(1, QuadrelSim::CountCalls("QDR_GetIPCProtoList"));
    // The fixed makers were gathered before the refusal and stay.
    EXPECT_EQ("DAHUA", types[14]);
    EXPECT_EQ(0u, types.count(1));
}

TEST_F(DecoderManager, ATrialLoginTellsADecoderFromOtherDevicesAndJournalsNoPassword)
{
    AddWorld(Card("192.0.2.83", "SN-TRIAL"));
    QuadrelSim::DeviceSetup encoder;
    encoder.kind = QuadrelSim::DeviceKind::Encoder;
    encoder.address = "192.0.2.84";
    encoder.users = {{kUser, kPassword}};
    AddWorld(encoder);
    // Starts at a value that is none of the expected results, so that CHECK_OK must come from the
    // call. A successful trial also fills in the serial number and closes its session again, hence
    // the session count of 0.
    int32_t iKind = -1;
    Wallux::tagDecoderData rec = Record("trial", "192.0.2.83");
    EXPECT_TRUE(Mgr().CheckDecoderLegal(rec, iKind));
    EXPECT_EQ(CDecoderMgr::CHECK_OK, iKind);
    EXPECT_STREQ("SN-TRIAL", rec.Identifier);
    EXPECT_EQ(0, QuadrelSim::SessionCount());

    rec = Record("trial", "192.0.2.84");
    EXPECT_FALSE(Mgr().CheckDecoderLegal(rec, iKind));
    EXPECT_EQ(CDecoderMgr::CHECK_NOT_DECODER, iKind);
    rec = Record("trial", "192.0.2.83", "wrong-one");
    EXPECT_FALSE(Mgr().CheckDecoderLegal(rec, iKind));
    EXPECT_EQ(CDecoderMgr::CHECK_NO_LOGIN, iKind);
    // A host name that does not resolve returns false while the kind stays CHECK_OK. A caller
    // therefore has to look at the return value first; the kind alone does not tell success.
    rec = Record("trial", "nowhere.invalid");
    rec.LoginType = CDecoder::LOGIN_BY_HOST_NAME;
    EXPECT_FALSE(Mgr().CheckDecoderLegal(rec, iKind));
    EXPECT_EQ(CDecoderMgr::CHECK_OK, iKind);
    EXPECT_EQ(0, QuadrelSim::SessionCount());
    // Goes through the arguments of every journaled call for both the right and the wrong
    // password, so a failed login may not leave its password there either.
    for (const QuadrelSim::JournalEntry& entry : QuadrelSim::Journal())
    {
        EXPECT_EQ(std::string::npos, entry.arguments.find(kPassword)) << entry.function;
        EXPECT_EQ(std::string::npos, entry.arguments.find("wrong-one")) << entry.function;
    }
}

TEST_F(DecoderManager, RowsOfANewDecoderAreNumberedAsItsDevice)
{
    // Each kind is numbered from its own first number: VGA from 1, BNC from 9, HDMI from 25. Two
    // VGA outputs thus become 1 and 2, and the single BNC and HDMI outputs 9 and 25.
    // CreateDecoderRows also puts the new decoder's key into the record, which the later calls
    // need.
    Wallux::tagDecoderData rec = Record("rows", "192.0.2.85");
    rec.VGAOutputNum = 2;
    rec.BNCOutputNum = 1;
    rec.HDMIOutputNum = 1;
    ASSERT_TRUE(Mgr().CreateDecoderRows(rec));
    ASSERT_GE(rec.LSH, 0);
    EXPECT_EQ("VGA01:1:1,VGA02:2:1,BNC01:9:0,HDMI01:25:2",
              Scalar("SELECT group_concat(Name || ':' || OutputNo || ':' || OutputType) FROM (SELECT * FROM "
                     "TInfo_DecoderOutput ORDER BY LSH)"));
    // The rows exist already, so the decoder is added with false and has to take its outputs from
    // them, in the order of their keys.
    CHandle<CDecoder> hDecoder = Mgr().AddDecoder(rec, false);
    EXPECT_EQ((std::vector<std::string>{"VGA01:1", "VGA02:2", "BNC01:9", "HDMI01:25"}), Outputs(hDecoder));
    ASSERT_TRUE(Mgr().DeleteDecoderRows(rec.LSH));
    EXPECT_EQ("0", Scalar("SELECT COUNT(*) FROM TInfo_DecoderOutput"));
}

} // namespace
