// The library's decoder model over the simulated world: outputs and their texts, logins and their
// events, channels and output sets, arming, and the edits of a decoder's record.
#include "DecoderWorldFixture.h"

#include "module/ResourceData/CDecoderDataProcess.h"

#include "support/ThreadTestSupport.h"

#include <QScopeGuard>

#include <cstring>
#include <functional>
#include <memory>
#include <thread>

namespace
{

using Wallux::CDecoder;
using Wallux::CDecOutput;
using Wallux::CHandle;

class DecoderModel : public DecoderWorld
{
protected:
    // A stored VGA output row of decoder 5; its key in the record.
    static Wallux::tagDecoderOutputData StoredVgaRow(const char* pszName, int iOutputNo)
    {
        // Decoder 5 need not exist: the outputs built from this row are tested on their own.
        // Insert puts the new row's key into rec.LSH, and callers check that it is not negative
        // before they use it in a query.
        Wallux::tagDecoderOutputData rec;
        Vexmira::CopyFixedText(rec.Name, pszName);
        rec.DecoderLSH = 5;
        rec.OutputNo = iOutputNo;
        rec.OutputType = CDecOutput::TYPE_VGA;
        Wallux::CDecoderOutputDataProcess::Insert(rec);
        return rec;
    }
};

// A login answer laid over the device's own, from its first byte.
std::vector<uint8_t> LoginReply(const std::string& strSerial, uint16_t usType, uint8_t byChannels,
                                uint8_t byFirst)
{
    // The structure starts zeroed, so whatever is not set here reads as 0. The copy is limited to
    // the field's size and adds no terminator: a serial number as long as the field fills it
    // completely.
    QDR_DEVICEINFO_V30 info{};
    std::memcpy(info.serialNumber, strSerial.data(), std::min(strSerial.size(), sizeof(info.serialNumber)));
    // The one-byte type field cannot hold every type, so a larger one is given as 255 there and in
    // full in the 16-bit field: type 701 becomes 255 and 701, while type 20 becomes 20 in both.
    info.deviceTypeByte = usType <= 255 ? static_cast<uint8_t>(usType) : 255;
    info.deviceType = usType;
    info.analogChannels = byChannels;
    info.startChannel = byFirst;
    std::vector<uint8_t> vecBytes(sizeof(info));
    std::memcpy(vecBytes.data(), &info, sizeof(info));
    return vecBytes;
}

TEST_F(DecoderModel, OutputTextsFollowTheTables)
{
    // Codes and texts are looked up in both directions. The text must match exactly, case
    // included, so "720p" is as unknown as the empty string. An unknown text gives 0 and an
    // unknown code gives an empty text.
    EXPECT_EQ("1080I(1920*1080)60HZ", CDecOutput::GetResolutionName(394402876));
    EXPECT_EQ("SXGA_PLUS(1400*1050)60HZ", CDecOutput::GetResolutionName(91884860));
    EXPECT_EQ("", CDecOutput::GetResolutionName(0));
    EXPECT_EQ(83978290, CDecOutput::ResolutionCode("720P(1280*720)50HZ"));
    EXPECT_EQ(0, CDecOutput::ResolutionCode("720p(1280*720)50HZ"));
    EXPECT_EQ(0, CDecOutput::ResolutionCode(""));
    struct Case
    {
        const char* pszText;
        int iInterface;
        int iType;
        int iKind;
    };
    // The interface bit, the output type and the format index are three separate numberings: YPbPr
    // has bit 16 and index 4 but shares type 0 with BNC. An unknown text gives 0 in all three,
    // which for type and index is also BNC's value, so only the interface bit tells "unknown" from
    // "BNC".
    for (const Case& c :
         {Case{"BNC", 1, 0, 0}, Case{"VGA", 4, 1, 1}, Case{"HDMI", 8, 2, 2}, Case{"DVI", 2, 3, 3},
          Case{"YPbPr", 16, 0, 4}, Case{"vga", 0, 0, 0}, Case{"", 0, 0, 0}})
    {
        SCOPED_TRACE(c.pszText);
        EXPECT_EQ(c.iInterface, CDecOutput::GetDispFormatBit(c.pszText));
        EXPECT_EQ(c.iType, CDecOutput::GetOutputTypeByName(c.pszText));
        EXPECT_EQ(c.iKind, CDecOutput::GetDispFormatIndex(c.pszText));
        // Interface 0 belongs to no format, so there is no name to read back for the unknown
        // texts.
        if (c.iInterface != 0)
            EXPECT_EQ(c.pszText, CDecOutput::GetDispFormatName(c.iInterface));
    }
    EXPECT_EQ("DVI", CDecOutput::GetOutputTypeName(3));
    EXPECT_EQ("", CDecOutput::GetOutputTypeName(4));
    // 3 is the bits of BNC and DVI together (1 + 2). Only a single bit has a name.
    EXPECT_EQ("", CDecOutput::GetDispFormatName(3));
}

TEST_F(DecoderModel, AnOutputRenumbersWithItsTypeAndKeepsItsRow)
{
    Wallux::tagDecoderOutputData rec = StoredVgaRow("VGA03", 3);
    ASSERT_GE(rec.LSH, 0);
    Vexmira::CHandleOwner<CDecOutput> owner;
    // Among the last four arguments, 1 and 25 are the first numbers of the VGA and HDMI outputs.
    // Output 3 is thus the third VGA output, index 3 - 1 = 2. Turned into HDMI it keeps that index
    // and gets the number 25 + 2 = 27.
    CHandle<CDecOutput> hOutput = owner.Create(rec, false, 1, 9, 25, 29);
    EXPECT_EQ(2, hOutput->GetIndexInKind());
    hOutput->SetOutputType(CDecOutput::TYPE_HDMI);
    EXPECT_EQ(27, hOutput->GetOutputData()->OutputNo);
    // TYPE_HD has no renumbering of its own: the output stays 27 and only the type, stored as 4,
    // changes.
    hOutput->SetOutputType(CDecOutput::TYPE_HD);
    EXPECT_EQ(27, hOutput->GetOutputData()->OutputNo);
    EXPECT_EQ("4",
              Scalar("SELECT OutputType FROM TInfo_DecoderOutput WHERE LSH = " + std::to_string(rec.LSH)));
    EXPECT_EQ("27",
              Scalar("SELECT OutputNo FROM TInfo_DecoderOutput WHERE LSH = " + std::to_string(rec.LSH)));
    // Numbers below the first VGA number would give an index of -1 or -2 by plain subtraction; the
    // index must stop at 0 instead.
    for (int iNo : {0, -1})
    {
        rec.OutputNo = iNo;
        EXPECT_EQ(0, owner.Create(rec, false, 1, 9, 25, 29)->GetIndexInKind()) << iNo;
    }

    // Divide modes: only one the output offers; none before the abilities were read.
    hOutput->SetDivideType(4);
    // The refused 4 leaves the division at 1. Once the modes 1, 4 and 9 are known, 9 is accepted
    // and stored, and 16, which is not among them, leaves both the record and the row at 9.
    EXPECT_EQ(1, hOutput->GetDivideType());
    hOutput->SetDivideModes({1, 4, 9});
    hOutput->SetDivideType(9);
    hOutput->SetDivideType(16);
    EXPECT_EQ(9, hOutput->GetDivideType());
    EXPECT_EQ("9",
              Scalar("SELECT DivideType FROM TInfo_DecoderOutput WHERE LSH = " + std::to_string(rec.LSH)));

    EXPECT_FALSE(hOutput->SetName(""));
    // A name longer than the field is cut to 64 characters, not refused, and the row gets the same
    // cut text as the record. Only the empty name is refused.
    EXPECT_TRUE(hOutput->SetName(std::string(70, 'n')));
    EXPECT_EQ(std::string(64, 'n'), hOutput->GetOutputData()->Name);
    EXPECT_EQ(std::string(64, 'n'),
              Scalar("SELECT Name FROM TInfo_DecoderOutput WHERE LSH = " + std::to_string(rec.LSH)));
}

// The host writes the same table: each change of an output writes its own fields and leaves the rest of
// the row as stored, whatever the output's record holds of them.
TEST_F(DecoderModel, AnOutputsChangeWritesOnlyItsOwnFields)
{
    const Wallux::tagDecoderOutputData rec = StoredVgaRow("VGA01", 1);
    ASSERT_GE(rec.LSH, 0);
    Vexmira::CHandleOwner<CDecOutput> owner;
    CHandle<CDecOutput> hOutput = owner.Create(rec, false, 1, 9, 25, 29);
    // SetDivideType takes only a mode from this list, so without it the "division" case would
    // write nothing.
    hOutput->SetDivideModes({1, 4});
    const std::string strWhere = " FROM TInfo_DecoderOutput WHERE LSH = " + std::to_string(rec.LSH);
    const std::string strRow =
        "SELECT Name || '|' || OutputNo || '|' || OutputType || '|' || DivideType || '|' || "
        "BackGroundLsh || '|' || XPos || '|' || YPos || '|' || Width || '|' || Height || "
        "'|' || ScreenType || '|' || EnableWnd" +
        strWhere;
    // Plays the host: every column gets a value that differs from the output's own record. A
    // change that wrote the whole record back would bring "VGA01" or number 1 into the row and
    // fail the comparison.
    const std::string strOthers =
        "UPDATE TInfo_DecoderOutput SET Name = 'host', OutputNo = 7, OutputType = 0, "
        "DivideType = 16, BackGroundLsh = 70, XPos = 7, YPos = 7, Width = 70, Height = "
        "70, ScreenType = 7, EnableWnd = 7 WHERE LSH = " +
        std::to_string(rec.LSH) + ";";
    struct Case
    {
        const char* pszName;
        std::function<void()> change;
        const char* pszRow;
    };
    // Each expected row is the host's row with just the changed fields replaced. A change of type
    // touches two of them, since the output is renumbered with its type: number 1 as VGA becomes
    // 25 as HDMI. The place covers three fields, the size two.
    const std::vector<Case> cases = {
        {"name", [&] { hOutput->SetName("Left"); }, "Left|7|0|16|70|7|7|70|70|7|7"},
        {"type", [&] { hOutput->SetOutputType(CDecOutput::TYPE_HDMI); }, "host|25|2|16|70|7|7|70|70|7|7"},
        {"division", [&] { hOutput->SetDivideType(4); }, "host|7|0|4|70|7|7|70|70|7|7"},
        {"screen type", [&] { hOutput->SetScreenType(3); }, "host|7|0|16|70|7|7|70|70|3|7"},
        {"place", [&] { hOutput->SetBackGroundPos(2, 1, 0); }, "host|7|0|16|2|1|0|70|70|7|7"},
        {"size", [&] { hOutput->SetSize(5, 6); }, "host|7|0|16|70|7|7|5|6|7|7"},
        {"windows", [&] { hOutput->SetEnableWnd(2); }, "host|7|0|16|70|7|7|70|70|7|2"},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.pszName);
        // Run again before each change, so that no case sees what the one before it wrote.
        Exec(strOthers);
        test.change();
        EXPECT_EQ(test.pszRow, Scalar(strRow));
    }
}

// The output's own observers: they hear it go offline as it is destroyed.
class COutputRecorder : public Vexmira::CObserver
{
public:
    explicit COutputRecorder(CDecOutput* pOutput) : m_pOutput(pOutput) { Attach(pOutput); }
    ~COutputRecorder() override { DetachAll(); }
    // Update carries no arguments, so the event has to be read from the output during the call.
    // For the end event this happens while the output is being destroyed; the pointer is not owned
    // and must not be used after that.
    void Update() override { m_vecEvents.push_back(m_pOutput->GetEventType()); }

    CDecOutput* m_pOutput;
    std::vector<int> m_vecEvents;
};

TEST_F(DecoderModel, AnOutputAnnouncesItsDecodersLoginOnceAndItsEnd)
{
    Wallux::tagDecoderOutputData rec;
    auto pOnline = std::make_unique<CDecOutput>(rec, false, 1, 9, 25, 29);
    auto pOffline = std::make_unique<CDecOutput>(rec, false, 1, 9, 25, 29);
    COutputRecorder online(pOnline.get());
    COutputRecorder offline(pOffline.get());
    // The second call finds the output online already and must raise nothing. The other output is
    // never set online, and its destruction stays silent: event 2 is raised only by an output that
    // had announced 1.
    pOnline->SetOnline();
    pOnline->SetOnline();
    EXPECT_EQ(std::vector<int>{1}, online.m_vecEvents);
    pOnline.reset();
    pOffline.reset();
    EXPECT_EQ((std::vector<int>{1, 2}), online.m_vecEvents);
    EXPECT_TRUE(offline.m_vecEvents.empty());
}

// Outputs of two decoders are built on the GUI and the login threads at once.
TEST_F(DecoderModel, TheResolutionTableIsBuiltOnceWhileTwoThreadsBuildOutputs)
{
    // Each thread has its own owner and its own outputs, so the resolution table behind
    // GetResolutionName is all that the two share. The name is looked up right after every
    // construction, when a table still being filled by the other thread would give a wrong or
    // empty text.
    const auto build = []
    {
        Vexmira::CHandleOwner<CDecOutput> owner;
        for (int i = 0; i < 50; ++i)
        {
            CHandle<CDecOutput> hOutput = owner.Create(Wallux::tagDecoderOutputData(), false, 1, 9, 25, 29);
            EXPECT_EQ("XGA(1024*768)60HZ", CDecOutput::GetResolutionName(67207228));
        }
    };
    std::thread other(build);
    build();
    other.join();
}

TEST_F(DecoderModel, KindAndResolutionIndexFollowTypeAndCounts)
{
    struct Case
    {
        uint16_t usType;
        int iBnc;
        int iKind;
    };
    // For type 27 the BNC count decides: 1, 4 and 8 give kinds 2, 3 and 4, and another count gives
    // 0. Type 29 has a kind only with one BNC output. For 706 the count has no say: with 3 BNC
    // outputs it is still kind 5.
    for (const Case& c : {Case{27, 1, 2}, Case{27, 4, 3}, Case{27, 8, 4}, Case{27, 2, 0}, Case{28, 0, 5},
                          Case{701, 0, 5}, Case{706, 3, 5}, Case{201, 0, 6}, Case{29, 1, 1}, Case{29, 2, 0},
                          Case{102, 0, 8}, Case{131, 0, 8}, Case{132, 0, 8}, Case{133, 0, 8}, Case{20, 4, 0}})
    {
        Wallux::tagDecoderData rec;
        rec.SubSysType = c.usType;
        rec.BNCOutputNum = c.iBnc;
        EXPECT_EQ(c.iKind, CDecoder(rec).GetDecoderKind()) << c.usType << "/" << c.iBnc;
    }
    // Settings 4, 5 and 8 are the ones with an index of their own; others fall back to 0, whether
    // below them, like 1, or between them, like 6.
    for (const auto& [iSetting, iIndex] : {std::pair{4, 1}, {5, 2}, {8, 3}, {1, 0}, {6, 0}})
    {
        Wallux::tagDecoderData rec;
        rec.DecodingResolution = iSetting;
        EXPECT_EQ(iIndex, CDecoder(rec).GetDecodeResolutionIndex()) << iSetting;
    }
}

// A decoder without a capability takes its counts from the login: channels from its first channel,
// BNC outputs numbered from 9.
TEST_F(DecoderModel, LoginAndLogoutRaiseTheirEventsAndBringChannelsAndOutputs)
{
    QuadrelSim::DeviceSetup setup = DecoderSetup("192.0.2.50", 20, "DEC20-0001");
    setup.decodeChannels = 4;
    setup.startChannel = 1;
    AddWorld(setup);
    CHandle<CDecoder> hDecoder = Add(Record("card", "192.0.2.50"));
    ASSERT_FALSE(hDecoder.IsEmpty());
    EXPECT_TRUE(hDecoder->IsLoginPending());
    // Attached after Add, so the lists below hold only what logins and logouts raise. The recorder
    // keeps collecting, which is why the events of the logout appear behind the 1 of the login.
    CEventRecorder<CDecoder> events(hDecoder);

    ASSERT_TRUE(hDecoder->Login());
    EXPECT_FALSE(hDecoder->IsLoginPending());
    EXPECT_EQ(std::vector<int>{1}, events.Events());
    EXPECT_EQ((std::vector<int>{1, 2, 3, 4}), Channels(hDecoder));
    EXPECT_EQ((std::vector<std::string>{"BNC01:9", "BNC02:10", "BNC03:11", "BNC04:12"}), Outputs(hDecoder));
    EXPECT_TRUE(hDecoder->GetOutputAt(3)->IsOnline());
    EXPECT_TRUE(hDecoder->GetOutputAt(4).IsEmpty());
    EXPECT_EQ("DEC20-0001", std::string(Data(hDecoder).Identifier));
    EXPECT_EQ(20, Data(hDecoder).SubSysType);
    EXPECT_EQ("4", Scalar("SELECT BNCOutputNum FROM TInfo_Decoder"));
    // The row key of the first output tells later whether the outputs were kept or rebuilt. Their
    // names and numbers cannot tell, as they are the same in both cases.
    const int32_t iFirstOutput = hDecoder->GetOutputAt(0)->GetOutputData()->LSH;

    // Logged in: nothing happens.
    ASSERT_TRUE(hDecoder->Login());
    EXPECT_EQ(std::vector<int>{1}, events.Events());

    // Logout raises 2 and 3 and takes the channels away, but the outputs stay in place and only go
    // offline. The first channel number reads 0 until the next login.
    hDecoder->Logout();
    EXPECT_EQ((std::vector<int>{1, 2, 3}), events.Events());
    EXPECT_TRUE(Channels(hDecoder).empty());
    EXPECT_EQ(0, hDecoder->GetFirstChannelNo());
    EXPECT_FALSE(hDecoder->GetOutputAt(0)->IsOnline());

    // The same serial number and counts again: the outputs stay as they were.
    ASSERT_TRUE(hDecoder->Login());
    EXPECT_EQ(iFirstOutput, hDecoder->GetOutputAt(0)->GetOutputData()->LSH);
    EXPECT_EQ(1, hDecoder->GetFirstChannelNo());

    // Another device answers at the address: its serial number rebuilds channels and outputs.
    hDecoder->Logout();
    // The old device has to leave the world first, so that the new one alone answers at the same
    // address and port. Rebuilding must also delete the four old output rows: the table ends with
    // exactly the two new ones, under new keys.
    QuadrelSim::RemoveDevice(QuadrelSim::FindDevice("192.0.2.50", 8000));
    setup.serial = "DEC20-0002";
    setup.decodeChannels = 2;
    setup.startChannel = 5;
    AddWorld(setup);
    ASSERT_TRUE(hDecoder->Login());
    EXPECT_EQ("DEC20-0002", std::string(Data(hDecoder).Identifier));
    EXPECT_EQ((std::vector<int>{5, 6}), Channels(hDecoder));
    EXPECT_EQ((std::vector<std::string>{"BNC01:9", "BNC02:10"}), Outputs(hDecoder));
    EXPECT_NE(iFirstOutput, hDecoder->GetOutputAt(0)->GetOutputData()->LSH);
    EXPECT_EQ("2", Scalar("SELECT COUNT(*) FROM TInfo_DecoderOutput"));
}

// A login the device holds does not hold the decoder: its record reads and a logout go on meanwhile, and
// the logout wins over the login still out, whose late session is closed.
TEST_F(DecoderModel, AHeldLoginHoldsNoReadAndALogoutMeanwhileWins)
{
    AddWorld(DecoderSetup("192.0.2.52", 20, "DEC20-0003"));
    CHandle<CDecoder> hDecoder = Add(Record("held", "192.0.2.52"));
    // A delay of -1 holds the login call until ReleaseHangs, so the test can act while the login
    // is still out without depending on timing.
    QuadrelSim::Fault hang;
    hang.function = "QDR_Login_V30";
    hang.delayMs = -1;
    QuadrelSim::InjectFault(hang);
    QuadrelSim::ClearJournal();
    // Starts as true, so that the false expected at the end can only come from Login itself.
    bool bLoggedIn = true;
    std::thread login([&hDecoder, &bLoggedIn] { bLoggedIn = hDecoder->Login(); });
    // A failed ASSERT leaves the test at once, and destroying a thread that is still joinable
    // would end the whole process. The guard releases the held call before it joins, since the
    // join would otherwise wait for ever. On the normal path the thread is joined already and the
    // check skips it.
    const auto join = qScopeGuard(
        [&login]
        {
            QuadrelSim::ReleaseHangs();
            if (login.joinable())
                login.join();
        });
    // Logging out before the login has reached the device would test another order of events, so
    // the test waits until the call is really held.
    ASSERT_TRUE(PollUntil([] { return QuadrelSim::HangingCalls() == 1; }, std::chrono::seconds(20),
                          std::chrono::milliseconds(1)));
    EXPECT_EQ("held", std::string(Data(hDecoder).Name));
    EXPECT_FALSE(hDecoder->IsLoggedIn());
    hDecoder->Logout();
    // The call is still held after Logout has returned, which shows that the logout did not wait
    // for the login.
    EXPECT_EQ(QuadrelSim::HangingCalls(), 1);

    QuadrelSim::ReleaseHangs();
    login.join();
    EXPECT_FALSE(bLoggedIn);
    EXPECT_FALSE(hDecoder->IsLoggedIn());
    // The single logout call belongs to the late session: when Logout was called there was no
    // session yet. Without it the device would keep a session that nobody owns.
    EXPECT_EQ(QuadrelSim::CountCalls("QDR_Logout_V30"), 1);
    // The next login is the decoder's own again.
    EXPECT_TRUE(hDecoder->Login());
    EXPECT_TRUE(hDecoder->IsLoggedIn());
}

TEST_F(DecoderModel, AFailedLoginRaisesSevenAndKeepsTheSdkError)
{
    AddWorld(DecoderSetup("192.0.2.51", 27, "DEC27-0001"));
    CHandle<CDecoder> hDecoder = Add(Record("wrong", "192.0.2.51", "not-the-password"));
    CEventRecorder<CDecoder> events(hDecoder);
    EXPECT_FALSE(hDecoder->Login());
    EXPECT_EQ(std::vector<int>{7}, events.Events());
    EXPECT_FALSE(hDecoder->IsLoginPending());
    // The SDK's own error is kept with 1 as the second part of the code. The logins that fail
    // before a device is asked, for an unknown login type or an unresolved host name, have 0
    // there.
    EXPECT_EQ(Vexmira::MakeErrorCode64(2, 1, QDR_ERR_PASSWORD), hDecoder->GetErrorCode());
}

// A damaged row or a newer program's record must not end the patrol's pass on the host's thread.
TEST_F(DecoderModel, AnUnknownLoginTypeFailsTheLoginWithItsOwnError)
{
    // Unlike a refused password, this failure raises no event 7 and makes no SDK call: the type is
    // checked before anything is sent.
    Wallux::tagDecoderData rec = Record("odd", "192.0.2.52");
    rec.LoginType = 7;
    CHandle<CDecoder> hDecoder = Add(rec);
    CEventRecorder<CDecoder> events(hDecoder);
    bool bLoggedIn = true;
    EXPECT_NO_THROW(bLoggedIn = hDecoder->Login());
    EXPECT_FALSE(bLoggedIn);
    EXPECT_EQ(Vexmira::MakeErrorCode64(2, 0, 0x3010D), hDecoder->GetErrorCode());
    EXPECT_TRUE(events.Events().empty());
    EXPECT_EQ(0, QuadrelSim::CountCalls("QDR_Login_V30"));
}

TEST_F(DecoderModel, TheDeviceTypeDecidesWhetherItIsADecoder)
{
    // 255 with "64" as the serial number's fourth and fifth characters is a splice decoder.
    QuadrelSim::DeviceSetup splice = DecoderSetup("192.0.2.53", 255, "DS-64A-0001");
    AddWorld(splice);
    CHandle<CDecoder> hSplice = Add(Record("splice", "192.0.2.53"));
    ASSERT_TRUE(hSplice->Login());
    // The device reports 255, but the record gets 701, and it is 701 that gives the decoder kind
    // 5.
    EXPECT_EQ(701, Data(hSplice).SubSysType);
    EXPECT_EQ(5, hSplice->GetDecoderKind());

    // The same type with other characters is no decoder: logged out again, the record as it was.
    AddWorld(DecoderSetup("192.0.2.54", 255, "DS-12A-0001"));
    CHandle<CDecoder> hOther = Add(Record("other", "192.0.2.54"));
    CEventRecorder<CDecoder> events(hOther);
    EXPECT_FALSE(hOther->Login());
    EXPECT_FALSE(hOther->IsLoggedIn());
    EXPECT_EQ(0, Data(hOther).SubSysType);
    EXPECT_EQ("", std::string(Data(hOther).Identifier));
    EXPECT_TRUE(events.Events().empty());
    // The one session left is the splice decoder's. The other device did accept the login, so its
    // session has to be closed once its type turns out to be no decoder's.
    EXPECT_EQ(1, QuadrelSim::SessionCount());
}

// The login answer's serial number fills all 48 bytes when it is long, with no terminator after it.
TEST_F(DecoderModel, ALongSerialNumberIsReadWithinItsFortyEightBytes)
{
    const std::string strSerial(48, 'S');
    QuadrelSim::DeviceSetup setup = DecoderSetup("192.0.2.55", 20, "DEC20-LONG");
    setup.decodeChannels = 2;
    setup.loginReplyBytes = LoginReply(strSerial, 20, 2, 1);
    // The bytes after the serial number are not part of it.
    setup.loginReplyBytes[48] = 'X';
    setup.loginReplyBytes[49] = 'Y';
    AddWorld(setup);
    CHandle<CDecoder> hDecoder = Add(Record("long", "192.0.2.55"));
    ASSERT_TRUE(hDecoder->Login());
    EXPECT_EQ(strSerial, std::string(Data(hDecoder).Identifier));
    EXPECT_FALSE(Mgr().FindDecoderBySN(strSerial).IsEmpty());
    EXPECT_TRUE(Mgr().FindDecoderBySN(strSerial + "XY").IsEmpty());
}

TEST_F(DecoderModel, AnIPServerKnowsTheDecoderBySerialNumberOrByName)
{
    QuadrelSim::DeviceSetup server;
    server.kind = QuadrelSim::DeviceKind::IPServer;
    server.address = "192.0.2.90";
    server.port = 7071;
    AddWorld(server);
    QuadrelSim::DeviceSetup setup = DecoderSetup("192.0.2.56", 20, "DEC20-IPS");
    setup.decodeChannels = 1;
    setup.registrations = {{"192.0.2.90", 7071, "lobby-wall"}};
    AddWorld(setup);
    // The same identity field may hold the serial number or the registered name. The journal is
    // cleared in each round, so the lookups are counted for one identity at a time.
    for (const char* pszIdentity : {"DEC20-IPS", "lobby-wall"})
    {
        SCOPED_TRACE(pszIdentity);
        Wallux::tagDecoderData rec = Record(std::string("by ") + pszIdentity, "");
        rec.LoginType = CDecoder::LOGIN_BY_IP_SERVER;
        Vexmira::CopyFixedText(rec.IPServerAddr, "192.0.2.90");
        Vexmira::CopyFixedText(rec.IDForLoginIPServer, pszIdentity);
        // A stale address that the login must replace with the one the IP server gives for the
        // device.
        Vexmira::CopyFixedText(rec.Address, std::string("old ") + pszIdentity);
        QuadrelSim::ClearJournal();
        CHandle<CDecoder> hDecoder = Add(rec);
        ASSERT_FALSE(hDecoder.IsEmpty());
        ASSERT_TRUE(hDecoder->Login());
        EXPECT_EQ("192.0.2.56", std::string(Data(hDecoder).Address));
        const int iLookups = QuadrelSim::CountCalls("QDR_GetDVRIPByResolveSvr_EX");
        // The serial number is found with one lookup, while the name needs two: the identity is
        // tried as a serial number first and as a name only after that has failed.
        EXPECT_EQ(std::string(pszIdentity) == "DEC20-IPS" ? 1 : 2, iLookups);
        Mgr().RemoveDecoder(hDecoder, true);
    }
}

TEST_F(DecoderModel, AHostNameLogsInAtItsAddressAndOneThatDoesNotResolveFailsWithoutAnEvent)
{
    QuadrelSim::DeviceSetup setup = DecoderSetup("192.0.2.58", 20, "DEC20-HOST");
    setup.decodeChannels = 1;
    setup.hostName = "lobby-wall.example";
    AddWorld(setup);
    Wallux::tagDecoderData rec = Record("named", "lobby-wall.example");
    rec.LoginType = CDecoder::LOGIN_BY_HOST_NAME;
    CHandle<CDecoder> hNamed = Add(rec);
    ASSERT_TRUE(hNamed->Login());
    // The record keeps the host name and not the address found for it, unlike a login through an
    // IP server, which overwrites the address.
    EXPECT_EQ("lobby-wall.example", std::string(Data(hNamed).Address));

    Vexmira::CopyFixedText(rec.Name, "unnamed");
    Vexmira::CopyFixedText(rec.Address, "no-such-decoder.invalid");
    CHandle<CDecoder> hDecoder = Add(rec);
    CEventRecorder<CDecoder> events(hDecoder);
    EXPECT_FALSE(hDecoder->Login());
    EXPECT_EQ(Vexmira::MakeErrorCode64(2, 0, 0x30102), hDecoder->GetErrorCode());
    EXPECT_TRUE(events.Events().empty());
    // The decoder goes on waiting, so an unresolved name can be tried again. A refused password,
    // in contrast, ends the waiting.
    EXPECT_TRUE(hDecoder->IsLoginPending());
}

TEST_F(DecoderModel, ArmingKeepsTheChannelOfItsLoginAndLogoutClosesIt)
{
    QuadrelSim::DeviceSetup setup = DecoderSetup("192.0.2.57", 20, "DEC20-ARM");
    setup.decodeChannels = 1;
    AddWorld(setup);
    CHandle<CDecoder> hDecoder = Add(Record("armed", "192.0.2.57"));
    ASSERT_TRUE(hDecoder->Login());
    // The second argument decides about storing. With false the alarm channel opens, but both the
    // record and the row keep guard state 0. Arming an armed decoder does nothing, hence the
    // single setup call.
    hDecoder->SetGuard(true, false);
    EXPECT_TRUE(hDecoder->IsArmed());
    EXPECT_TRUE(QuadrelSim::IsAlarmChannelOpen(hDecoder->GetUserID()));
    EXPECT_EQ(0, Data(hDecoder).GuardState);
    EXPECT_EQ("0", Scalar("SELECT GuardState FROM TInfo_Decoder"));
    hDecoder->SetGuard(true, false);
    EXPECT_EQ(1, QuadrelSim::CountCalls("QDR_SetupAlarmChan_V30"));

    hDecoder->Logout();
    EXPECT_FALSE(hDecoder->IsArmed());
    EXPECT_EQ(0, QuadrelSim::AlarmChannelCount());

    // The logout closed the channel, and it does not come back with the login alone: arming has to
    // be asked for again in the new session. With true the row follows both changes, to 1 and back
    // to 0.
    ASSERT_TRUE(hDecoder->Login());
    hDecoder->SetGuard(true, true);
    EXPECT_EQ("1", Scalar("SELECT GuardState FROM TInfo_Decoder"));
    hDecoder->SetGuard(false, true);
    EXPECT_FALSE(hDecoder->IsArmed());
    EXPECT_EQ("0", Scalar("SELECT GuardState FROM TInfo_Decoder"));
    EXPECT_EQ(0, QuadrelSim::AlarmChannelCount());
}

TEST_F(DecoderModel, EditsRefuseEmptyFieldsAndOtherDecodersNamesAndAddresses)
{
    CHandle<CDecoder> hFirst = Add(Record("first", "192.0.2.60"));
    CHandle<CDecoder> hSecond = Add(Record("second", "192.0.2.61"));
    CEventRecorder<CDecoder> events(hSecond);
    // Three refusals for three reasons: a name the first decoder has, an address and port it has,
    // and an empty password. None of them may raise an event, since nothing was changed.
    EXPECT_FALSE(hSecond->ModifyByAddress("first", "192.0.2.61", 8000, kUser, kPassword, true));
    EXPECT_FALSE(hSecond->ModifyByAddress("third", "192.0.2.60", 8000, kUser, kPassword, true));
    EXPECT_FALSE(hSecond->ModifyByAddress("third", "192.0.2.61", 8000, kUser, "", true));
    EXPECT_TRUE(events.Events().empty());
    // The same address on another port, and its own name, are its own.
    EXPECT_TRUE(hSecond->ModifyByAddress("second", "192.0.2.60", 8001, kUser, "new-pw", true));
    EXPECT_EQ(std::vector<int>{8}, events.Events());
    EXPECT_EQ("192.0.2.60", Scalar("SELECT Address FROM TInfo_Decoder WHERE Name = 'second'"));
    // The password is sealed at rest.
    EXPECT_EQ(std::string::npos,
              Scalar("SELECT UserPwd FROM TInfo_Decoder WHERE Name = 'second'").find("new-pw"));
    // Setting 5 stands at index 2, so the index shows that the edit has reached the record.
    EXPECT_TRUE(hSecond->SetDecodingResolution(5));
    EXPECT_EQ(2, hSecond->GetDecodeResolutionIndex());

    // By IP server: a new serial number takes the outputs away until the next login.
    EXPECT_FALSE(hSecond->ModifyByIPServer("first", 7071, kUser, kPassword, "192.0.2.90", "SN-2", "wall"));
    EXPECT_TRUE(hSecond->ModifyByIPServer("second", 7072, kUser, kPassword, "192.0.2.90", "SN-2", "wall"));
    EXPECT_EQ(2, Data(hSecond).LoginType);
    EXPECT_EQ("wall", std::string(Data(hSecond).IDForLoginIPServer));
    EXPECT_EQ("", std::string(Data(hSecond).Identifier));
}

TEST_F(DecoderModel, ChangingOutputNineFromBncToVgaMovesTheCounts)
{
    QuadrelSim::DeviceSetup setup = DecoderSetup("192.0.2.62", 4, "DEC4-0001");
    setup.decodeChannels = 4;
    AddWorld(setup);
    CHandle<CDecoder> hDecoder = Add(Record("four", "192.0.2.62"));
    ASSERT_TRUE(hDecoder->Login());
    ASSERT_EQ(4, hDecoder->GetOutputCount(CDecOutput::TYPE_BNC));
    EXPECT_TRUE(hDecoder->SupportVideoFormat(9));
    EXPECT_TRUE(hDecoder->SupportResolution(9));
    EXPECT_FALSE(hDecoder->HasNoBncOutput());
    // The first BNC output becomes the first VGA output and gets number 1 in place of 9, as the
    // lookups at the end show. It keeps its name "BNC01". Numbers learned before such a change are
    // no longer valid.
    EXPECT_TRUE(hDecoder->ChangeOutputType(9, CDecOutput::TYPE_VGA));
    EXPECT_FALSE(hDecoder->ChangeOutputType(1, CDecOutput::TYPE_VGA));
    EXPECT_FALSE(hDecoder->ChangeOutputType(99, CDecOutput::TYPE_VGA));
    EXPECT_EQ(3, hDecoder->GetOutputCount(CDecOutput::TYPE_BNC));
    EXPECT_EQ(1, hDecoder->GetOutputCount(CDecOutput::TYPE_VGA));
    EXPECT_EQ(0, hDecoder->GetOutputCount(CDecOutput::TYPE_HD));
    // The counts in the decoder's row move together with the output, one from BNC to VGA, so the
    // total stays at four.
    EXPECT_EQ("3|1", Scalar("SELECT BNCOutputNum || '|' || VGAOutputNum FROM TInfo_Decoder"));
    CHandle<CDecOutput> hOutput;
    ASSERT_TRUE(hDecoder->GetOutputByNo(1, hOutput));
    EXPECT_EQ("BNC01", std::string(hOutput->GetOutputData()->Name));
    EXPECT_FALSE(hDecoder->GetOutputByNo(9, hOutput));
}

} // namespace

namespace
{

using Wallux::tagOutputResolution;

// The capability of other decoders: counts and first numbers of each kind, resolutions, divide modes.
TEST_F(DecoderModel, AVersion41CapabilityNumbersTheOutputsAndGivesThemTheirModes)
{
    // The first numbers differ on purpose from those of a decoder without a capability: HDMI
    // starts at 3 instead of 25, and channels at 2. Three channels from 2 are 2, 3 and 4, so
    // numbers that were assumed instead of read would show.
    QuadrelSim::DeviceSetup setup = DecoderSetup("192.0.2.63", 27, "DEC27-V41");
    setup.decodeChannels = 3;
    setup.startChannel = 2;
    setup.vgaOutputs = 2;
    setup.vgaFirst = 1;
    setup.hdmiOutputs = 1;
    setup.hdmiFirst = 3;
    setup.bncOutputs = 0;
    setup.dviOutputs = 0;
    setup.vgaDivisions = {1, 4, 9};
    setup.hdmiDivisions = {};
    setup.vgaResolutions = {67207228, 125967420};
    setup.hdmiResolutions = {394402876};
    setup.bigScreens = 2;
    setup.abilityExt = 3;
    AddWorld(setup);
    CHandle<CDecoder> hDecoder = Add(Record("v41", "192.0.2.63"));
    CEventRecorder<CDecoder> events(hDecoder);
    ASSERT_TRUE(hDecoder->Login());
    // A new serial number: the set is built anew (8), then the login (1).
    EXPECT_EQ((std::vector<int>{8, 1}), events.Events());
    EXPECT_EQ((std::vector<std::string>{"VGA01:1", "VGA02:2", "HDMI01:3"}), Outputs(hDecoder));
    EXPECT_EQ((std::vector<int>{2, 3, 4}), Channels(hDecoder));
    const Wallux::tagDecoderData rec = Data(hDecoder);
    EXPECT_EQ(1, rec.VGAStartNo);
    EXPECT_EQ(3, rec.HDMIStartNo);
    EXPECT_EQ(2, rec.BigScreenNum);
    EXPECT_EQ(3, rec.AbilityExt);
    EXPECT_EQ("0|2|1|0",
              Scalar("SELECT BNCOutputNum || '|' || VGAOutputNum || '|' || HDMIOutputNum || '|' || "
                     "DVIOutputNum FROM TInfo_Decoder"));

    CHandle<CDecOutput> hVga = hDecoder->GetOutputAt(1);
    CHandle<CDecOutput> hHdmi = hDecoder->GetOutputAt(2);
    EXPECT_EQ((std::vector<int>{1, 4, 9}), hVga->GetDivideModes());
    // Each kind of output gets only the resolutions reported for that kind; asking the HDMI output
    // for the VGA ones gives an empty list.
    EXPECT_EQ((std::vector<int>{67207228, 125967420}), hVga->GetResolutions(1, CDecOutput::TYPE_VGA));
    EXPECT_EQ(std::vector<int>{394402876}, hHdmi->GetResolutions(1, CDecOutput::TYPE_HDMI));
    EXPECT_TRUE(hHdmi->GetResolutions(1, CDecOutput::TYPE_VGA).empty());
    EXPECT_TRUE(hVga->IsOnline());

    // The same device again: nothing is rebuilt, no 8, the lists are read again.
    hVga->SetDivideModes({});
    const int32_t iVgaRow = hVga->GetOutputData()->LSH;
    hDecoder->Logout();
    events.Forget();
    ASSERT_TRUE(hDecoder->Login());
    EXPECT_EQ(std::vector<int>{1}, events.Events());
    EXPECT_EQ(iVgaRow, hDecoder->GetOutputAt(1)->GetOutputData()->LSH);
    EXPECT_EQ((std::vector<int>{1, 4, 9}), hDecoder->GetOutputAt(1)->GetDivideModes());

    // A display entry whose modes are all 0 gives the single mode 1; an output without an entry keeps
    // its list.
    std::vector<uint8_t> vecAbility(CDecoder::ABILITY_V41_SIZE, 0);
    vecAbility[5] = 1;
    vecAbility[13] = 1;
    vecAbility[540] = CDecOutput::TYPE_VGA;
    vecAbility[541] = 1;
    // The call takes a bare pointer without a length, so the buffer has to have the full
    // ABILITY_V41_SIZE bytes. Its single entry concerns the first VGA output, which drops from
    // three modes to the mode 1; the second keeps its three.
    hDecoder->ApplyDivideModes(vecAbility.data());
    EXPECT_EQ(std::vector<int>{1}, hDecoder->GetOutputAt(0)->GetDivideModes());
    EXPECT_EQ((std::vector<int>{1, 4, 9}), hDecoder->GetOutputAt(1)->GetDivideModes());
}

TEST_F(DecoderModel, ACardDecoderTakesItsGroupsFromTheCardCapability)
{
    // The device numbers its outputs from 1 across both groups, while the program numbers them
    // from 9: first outputs 1 and 3 become 9 and 11. The channels of the groups add up, 4 + 2 = 6,
    // and start at the slot base 8.
    QuadrelSim::DeviceSetup setup = DecoderSetup("192.0.2.64", 201, "DEC201-CARD");
    setup.slotBase = 8;
    QuadrelSim::DecoderSlotSetup bnc;
    bnc.kind = 0;
    bnc.channels = 4;
    bnc.outputs = 2;
    bnc.firstOutput = 1;
    bnc.divisions = {1, 4};
    bnc.interfaces = 1;
    QuadrelSim::DecoderSlotSetup hd;
    hd.kind = 2;
    hd.channels = 2;
    hd.outputs = 2;
    hd.firstOutput = 3;
    hd.divisions = {1, 4, 9, 16};
    hd.interfaces = 4 | 8;
    hd.resolutions = {125967420, 83978300};
    setup.decoderSlots = {bnc, hd};
    AddWorld(setup);
    CHandle<CDecoder> hDecoder = Add(Record("card", "192.0.2.64"));
    ASSERT_TRUE(hDecoder->Login());
    EXPECT_EQ((std::vector<std::string>{"BNC01:9", "BNC02:10", "HD01:11", "HD02:12"}), Outputs(hDecoder));
    EXPECT_EQ(6u, Channels(hDecoder).size());
    EXPECT_EQ(8, hDecoder->GetFirstChannelNo());
    const Wallux::tagDecoderData rec = Data(hDecoder);
    EXPECT_EQ(2, rec.BNCOutputNum);
    // The two HD outputs are counted as VGA outputs in the record, although the type of the
    // outputs themselves is TYPE_HD.
    EXPECT_EQ(2, rec.VGAOutputNum);
    EXPECT_EQ(0, rec.BigScreenNum);
    EXPECT_EQ(0, rec.AbilityExt);
    EXPECT_EQ(6, hDecoder->GetDecoderKind());

    CHandle<CDecOutput> hBnc = hDecoder->GetOutputAt(0);
    CHandle<CDecOutput> hHd = hDecoder->GetOutputAt(3);
    EXPECT_EQ(CDecOutput::TYPE_HD, hHd->GetOutputData()->OutputType);
    EXPECT_EQ((std::vector<int>{1, 4}), hBnc->GetDivideModes());
    // A BNC output offers no choice of format even though its group reports an interface. For the
    // HD group the reported 4 | 8 is split into the single formats 4 and 8, and each resolution is
    // listed again for the interface asked for.
    EXPECT_TRUE(hBnc->GetDispFormats().empty());
    EXPECT_EQ((std::vector<int>{1, 4, 9, 16}), hHd->GetDivideModes());
    EXPECT_EQ((std::vector<int>{4, 8}), hHd->GetDispFormats());
    EXPECT_EQ((std::vector<int>{125967420, 83978300}), hHd->GetResolutions(0, 8));
    EXPECT_EQ((std::vector<tagOutputResolution>{{0, 4, 125967420}, {0, 4, 83978300}}),
              hHd->GetResolutionsOfInterface(4));
}

// Counts a device reports are not trusted past the room of their records.
TEST_F(DecoderModel, ReportedCountsAreKeptToTheRoomOfTheirRecords)
{
    QuadrelSim::DeviceSetup setup = DecoderSetup("192.0.2.65", 27, "DEC27-HOSTILE");
    // A hand-made capability of just 410 bytes that claims 255 outputs for each of the four kinds,
    // 1020 in all. The counts in the record, the outputs built and the rows written must agree on
    // the limit of 64 for all kinds together, while 255 channels still fit.
    std::vector<uint8_t> vecBytes(410, 0);
    const uint32_t uSize = CDecoder::ABILITY_V41_SIZE;
    std::memcpy(vecBytes.data(), &uSize, sizeof(uSize));
    for (const auto& [offset, value] : {std::pair<size_t, uint8_t>{5, 255},
                                        {6, 1},
                                        {12, 255},
                                        {13, 1},
                                        {144, 255},
                                        {145, 9},
                                        {276, 255},
                                        {277, 25},
                                        {408, 255},
                                        {409, 29}})
        vecBytes[offset] = value;
    setup.abilityBytes = vecBytes;
    AddWorld(setup);
    CHandle<CDecoder> hDecoder = Add(Record("many", "192.0.2.65"));
    ASSERT_TRUE(hDecoder->Login());
    const Wallux::tagDecoderData rec = Data(hDecoder);
    EXPECT_EQ(64, rec.VGAOutputNum + rec.BNCOutputNum + rec.HDMIOutputNum + rec.DVIOutputNum);
    EXPECT_EQ(64u, Outputs(hDecoder).size());
    EXPECT_EQ("64", Scalar("SELECT COUNT(*) FROM TInfo_DecoderOutput"));
    EXPECT_EQ(255u, Channels(hDecoder).size());

    // Six card entries of 255 outputs each, and a count of 255 entries.
    QuadrelSim::DeviceSetup card = DecoderSetup("192.0.2.66", 201, "DEC201-HOSTILE");
    std::vector<uint8_t> vecCard(CDecoder::ABILITY_CARD_SIZE, 0);
    const uint32_t uCardSize = CDecoder::ABILITY_CARD_SIZE;
    std::memcpy(vecCard.data(), &uCardSize, sizeof(uCardSize));
    vecCard[4] = 255;
    // Fills all six entries the structure has room for, each 660 bytes long, behind the first 8
    // bytes. The reading has to stop after the sixth in spite of the claimed 255: the six channels
    // at the end come from one per entry. The 6 * 255 = 1530 outputs are again cut to 64.
    for (size_t i = 0; i < 6; ++i)
    {
        uint8_t* pEntry = vecCard.data() + 8 + 660 * i;
        pEntry[1] = 1;
        pEntry[2] = 255;
        pEntry[4] = static_cast<uint8_t>(1 + 11 * i);
    }
    card.abilityBytes = vecCard;
    AddWorld(card);
    CHandle<CDecoder> hCard = Add(Record("cards", "192.0.2.66"));
    ASSERT_TRUE(hCard->Login());
    EXPECT_EQ(64, Data(hCard).BNCOutputNum);
    EXPECT_EQ(64u, Outputs(hCard).size());
    EXPECT_EQ(6u, Channels(hCard).size());
}

TEST_F(DecoderModel, AMatrixTypeDecoderConfiguresOnlyItsOutputsThatAreNotBnc)
{
    // One output each of VGA, BNC and HDMI lets one decoder show all the answers. The default
    // first numbers 1, 9 and 25 identify them in the checks below.
    QuadrelSim::DeviceSetup setup = DecoderSetup("192.0.2.67", 131, "DEC131-0001");
    setup.decodeChannels = 4;
    setup.vgaOutputs = 1;
    setup.bncOutputs = 1;
    setup.hdmiOutputs = 1;
    setup.dviOutputs = 0;
    AddWorld(setup);
    CHandle<CDecoder> hDecoder = Add(Record("matrix", "192.0.2.67"));
    ASSERT_TRUE(hDecoder->Login());
    ASSERT_EQ(8, hDecoder->GetDecoderKind());
    EXPECT_EQ((std::vector<std::string>{"VGA01:1", "BNC01:9", "HDMI01:25"}), Outputs(hDecoder));
    // Output 9 is BNC, which a decoder of kind 8 cannot configure; for the type 4 decoder the same
    // two questions about a BNC output 9 are answered with true. Number 77 belongs to no output
    // and gives false.
    EXPECT_FALSE(hDecoder->SupportVideoFormat(9));
    EXPECT_FALSE(hDecoder->SupportResolution(9));
    EXPECT_TRUE(hDecoder->SupportResolution(1));
    EXPECT_FALSE(hDecoder->SupportResolution(77));
    EXPECT_FALSE(hDecoder->HasNoBncOutput());
    // The HDMI output can be switched to DVI and back, the VGA output cannot.
    EXPECT_TRUE(hDecoder->IsDviHdmiSwitchable(25));
    EXPECT_FALSE(hDecoder->IsDviHdmiSwitchable(1));
}

} // namespace
