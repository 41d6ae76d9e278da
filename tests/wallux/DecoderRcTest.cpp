// The decoder resource layer over the simulated decoders: the series' rules, the card server, the
// registry and factory, the predicates and the error texts.

#include "WallFixture.h"

#include "module/DecRc/CDECRCDecoder_CardServer.h"
#include "module/DecRc/DECRCCDecoderFactory.h"
#include "module/DecRc/DECRCCDecoderMgr.h"

#include <functional>

namespace
{

using Wallux::DECRCCDecoder;
using Wallux::RcEntry;
using Wallux::tagSlotChannel;

// A card of a card decoder.
QuadrelSim::DecoderSlotSetup Card(int iKind, int iChannels, int iOutputs, int iFirstOutput)
{
    // Cards of kind 2 end up in the HD lists of the card server test below, those of kind 0 in the
    // BNC lists. A firstOutput of 1 with two outputs comes out there as displays 2 and 3.
    QuadrelSim::DecoderSlotSetup card;
    card.kind = iKind;
    card.channels = iChannels;
    card.outputs = iOutputs;
    card.firstOutput = iFirstOutput;
    return card;
}

// Drops the slot but keeps the order, so comparing the result also checks the order in which
// channels were handed out.
std::vector<int> ChannelsOf(const std::vector<tagSlotChannel>& pairs)
{
    std::vector<int> vec;
    for (const tagSlotChannel& pair : pairs)
        vec.push_back(pair.Channel);
    return vec;
}

// Each test builds its decoders through RcDecoder, which leaves the handle and world id of the
// newest one in the members. After a second call the first decoder can be reached only through the
// pointer that was returned for it.
class DecoderRc : public WallWorld
{
protected:
    // The callbacks go first, so a predicate set by one test is not in force while the base
    // fixture tears down or in the test that follows.
    void TearDown() override
    {
        Rcs().SetPreemptCallback(nullptr);
        Rcs().SetUseCallback(nullptr);
        WallWorld::TearDown();
    }

    // A decoder of the world and the library with its resource object.
    DECRCCDecoder* RcDecoder(const std::string& strAddress, int iType,
                             const std::function<void(QuadrelSim::DeviceSetup&)>& fnEdit = {},
                             int iResolution = 1)
    {
        // The order matters here: the device enters the world with its edits done, the record is
        // added, the decoder logs in, and only then is its resource object made and looked up by
        // the record's LSH.
        QuadrelSim::DeviceSetup setup = DecoderSetup(strAddress, iType, "");
        if (fnEdit)
            fnEdit(setup);
        m_iWorldId = AddWorld(setup);
        Wallux::tagDecoderData rec = Record("decoder " + strAddress, strAddress);
        // This type decides which series the factory builds.
        rec.SubSysType = static_cast<uint16_t>(iType);
        rec.DecodingResolution = iResolution;
        m_hDecoder = Add(rec);
        // TryPin comes first so that an empty handle stops the expression before it is
        // dereferenced. The checks are EXPECT because ASSERT cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(m_hDecoder.TryPin() && m_hDecoder->Login());
        Centre().AddDecoderRc(m_hDecoder);
        DECRCCDecoder* pRc = nullptr;
        EXPECT_TRUE(Rcs().FindDecoderRc(Data(m_hDecoder).LSH, pRc));
        return pRc;
    }

    // The decoder made last: a test with two decoders that configures outputs through this handle
    // changes the second one.
    Wallux::CHandle<Wallux::CDecoder> m_hDecoder;
    int m_iWorldId = -1;
};

// A flag other than 1 gives an empty text even for a known code. 1144 lies between 1126 and 1275
// and still gets the same fallback text as 1125.
TEST(DecoderRcTexts, CodesGiveTheirTextsOnlyWithFlagOne)
{
    const struct
    {
        int Code;
        int Flag;
        const char* Text;
    } cases[] = {
        {1126, 1, "No errro"},
        {1128, 1, "No available resource!"},
        {1136, 1, "the decoder is used for trunk"},
        {1141, 1, "find free rc for bigscreen main slot failed"},
        {1143, 1, "Get Decoder Ability Failed"},
        {1144, 1, "Unknow Error"},
        {1125, 1, "Unknow Error"},
        {1126, 0, ""},
        {1128, 2, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Wallux::GetRcErrorText(c.Code, c.Flag), QString::fromLatin1(c.Text))
            << c.Code << "/" << c.Flag;
    // Both ends of the range and their outer neighbours. 1126, the value for success, counts as
    // one of the layer's codes too.
    EXPECT_TRUE(Wallux::IsRcErrorCode(1126) && Wallux::IsRcErrorCode(1275));
    EXPECT_FALSE(Wallux::IsRcErrorCode(1125) || Wallux::IsRcErrorCode(1276));
}

TEST(DecoderRcTexts, TheLastErrorIsEachThreadsOwn)
{
    // Set before the worker starts: if the value were shared, the worker would read 1130 instead
    // of the initial 1126.
    Wallux::SetLastRcError(1130);
    int iOther = 0;
    std::thread worker(
        [&iOther]
        {
            iOther = Wallux::GetLastRcError();
            Wallux::SetLastRcError(1133);
        });
    // The join makes the plain int readable here without an atomic, and ensures that the worker
    // has already stored its 1133 when this thread's value is checked.
    worker.join();
    EXPECT_EQ(iOther, 1126);
    EXPECT_EQ(Wallux::GetLastRcError(), 1130);
    // The value belongs to the thread and not to the test, so it is put back for later tests on
    // the same thread.
    Wallux::SetLastRcError(1126);
}

// A kind runs from its first number up to the next kind's, and the index is the distance from that
// first number: 24 lies below 25, so it is kind 1 with index 24 - 9 = 15.
TEST(DecoderRcTexts, DisplayChannelsAreClassifiedByTheRecordsFirstNumbers)
{
    const Wallux::tagDecoderData rec; // 1, 9, 25, 29
    const struct
    {
        int Display;
        bool Valid;
        int Kind;
        int Index;
    } cases[] = {
        {0, false, -1, 0}, {-3, false, -1, 0}, {1, true, 0, 0},  {8, true, 0, 7},  {9, true, 1, 0},
        {24, true, 1, 15}, {25, true, 2, 0},   {28, true, 2, 3}, {29, true, 3, 0}, {40, true, 3, 11},
    };
    for (const auto& c : cases)
    {
        // Both start at 7, a value no case expects, so the rejected numbers 0 and -3 also prove
        // that kind and index are written on failure, as -1 and 0.
        int iKind = 7;
        int iIndex = 7;
        EXPECT_EQ(Wallux::ClassifyDisplayChannel(c.Display, iKind, iIndex, rec), c.Valid) << c.Display;
        EXPECT_EQ(iKind, c.Kind) << c.Display;
        EXPECT_EQ(iIndex, c.Index) << c.Display;
        // False has two meanings here: the display is of kind 1, or its number is not valid at
        // all.
        EXPECT_EQ(Wallux::IsNotBncDisplay(c.Display, rec), c.Valid && c.Kind != 1) << c.Display;
    }
}

// Several types share a series: 4 gives series 20, and 131 to 133 give 102. Types such as 0, 30
// and 700 all end in 28.
TEST_F(DecoderRc, TheFactoryPicksTheSeriesBySubSystemType)
{
    const std::pair<int, int> cases[] = {{0, 28},    {30, 28},   {700, 28},  {28, 28},   {701, 28},
                                         {703, 28},  {4, 20},    {20, 20},   {29, 29},   {27, 27},
                                         {102, 102}, {131, 102}, {132, 102}, {133, 102}, {201, 201}};
    // Each case takes a fresh key, because the factory returns null for a key that is already
    // registered.
    int iLsh = 5000;
    for (const auto& [iType, iSeries] : cases)
    {
        Wallux::tagDecoderData rec;
        rec.LSH = ++iLsh;
        rec.SubSysType = static_cast<uint16_t>(iType);
        // A password that is not empty, so that the check for a leading zero byte below shows it
        // was removed from the copy.
        std::memcpy(rec.UserPwd, "secret", 6);
        DECRCCDecoder* pRc = Wallux::DECRCCDecoderFactory::CreateDecoderRc(rec);
        ASSERT_NE(pRc, nullptr) << iType;
        EXPECT_EQ(pRc->GetDecoderType(), iSeries) << iType;
        EXPECT_FALSE(pRc->IsLoggedIn());
        // -1 stands for a table that has not been read yet. It differs from 0, which a card server
        // shows after its ability could not be read.
        EXPECT_EQ(pRc->GetRc()->Table().Count, -1);
        // It logs in through the decoder object: the copy keeps no password.
        EXPECT_EQ(pRc->GetDecoderData().Record.UserPwd[0], '\0');
    }
}

TEST_F(DecoderRc, TheRegistryKeepsOneObjectPerKeyAndFindsTheFirstMatch)
{
    Wallux::tagDecoderData rec;
    rec.LSH = 71;
    rec.SubSysType = 29;
    DECRCCDecoder* pFirst = Wallux::DECRCCDecoderFactory::CreateDecoderRc(rec);
    ASSERT_NE(pFirst, nullptr);
    // A second create with key 71 returns null rather than the existing object, and the type in
    // the new record does not alter the one registered as 29.
    rec.SubSysType = 27;
    EXPECT_EQ(Wallux::DECRCCDecoderFactory::CreateDecoderRc(rec), nullptr);
    DECRCCDecoder* pFound = nullptr;
    ASSERT_TRUE(Rcs().FindDecoderRc(71, pFound));
    EXPECT_EQ(pFound, pFirst);
    EXPECT_EQ(pFound->GetDecoderType(), 29);
    EXPECT_FALSE(Rcs().RemoveDecoderRcByLsh(72));
    EXPECT_TRUE(Rcs().FindDecoderRc(71, pFound));

    // Two boards claiming one slot: the one added first answers.
    for (int iLsh : {81, 82})
    {
        // Matrix and slot together are not a unique key: both boards are accepted because their
        // LSH values differ, and only the lookup by slot has to choose between them.
        Wallux::tagDecoderData board;
        board.LSH = iLsh;
        board.SubSysType = 132;
        board.Lsh_Matrix = 6;
        board.SlotNum = 3;
        ASSERT_NE(Wallux::DECRCCDecoderFactory::CreateDecoderRc(board), nullptr);
    }
    DECRCCDecoder* pBoard = nullptr;
    ASSERT_TRUE(Rcs().FindDecoderRcBySlot(6, 3, pBoard));
    EXPECT_EQ(pBoard->GetDecoderLsh(), 81);
    EXPECT_FALSE(Rcs().FindDecoderRcBySlot(6, 4, pBoard));
    EXPECT_TRUE(Rcs().RemoveDecoderRcByLsh(81));
    // The slot is looked up afresh after the removal, and now the board that was hidden behind 81
    // answers.
    ASSERT_TRUE(Rcs().FindDecoderRcBySlot(6, 3, pBoard));
    EXPECT_EQ(pBoard->GetDecoderLsh(), 82);

    // Board 82 still names matrix 6 at this point, which does not stop a matrix object with that
    // key from being made. Duplicates are refused as they are for decoders.
    Wallux::MatrixLoginRecord login;
    login.MatrixLsh = 6;
    ASSERT_NE(Wallux::DECRCCDecoderFactory::CreateMatrixRc(login), nullptr);
    EXPECT_EQ(Wallux::DECRCCDecoderFactory::CreateMatrixRc(login), nullptr);
    EXPECT_TRUE(Rcs().RemoveMatrixRcByLsh(6));
    EXPECT_FALSE(Rcs().RemoveMatrixRcByLsh(6));
}

// Zero windows is an error with code 1128 for four of the series, while series 20 accepts it and
// reports 1126.
TEST_F(DecoderRc, NoWindowsFailWithNoResourceExceptOnSeriesA)
{
    const struct
    {
        int Type;
        bool Ok;
    } cases[] = {{29, false}, {27, false}, {28, false}, {201, false}, {20, true}};
    int iHost = 30;
    for (const auto& c : cases)
    {
        DECRCCDecoder* pRc = RcDecoder("10.2.1." + std::to_string(++iHost), c.Type,
                                       [&c](QuadrelSim::DeviceSetup& s)
                                       {
                                           if (c.Type != 201)
                                               return;
                                           s.slotBase = 1;
                                           s.decoderSlots = {Card(2, 4, 2, 1)};
                                       });
        ASSERT_NE(pRc, nullptr);
        // The list starts with a stale pair, so finding it empty afterwards shows that the call
        // clears it on success as well as on failure.
        std::vector<tagSlotChannel> pairs{{9, 9}};
        RcEntry conflict;
        // Each type needs a display it really has, or the call could fail for another reason. For
        // 201 that is 2, the first output of the card set up above.
        const int iDisplay = c.Type == 201 ? 2 : (c.Type == 20 || c.Type == 29 ? 9 : 1);
        EXPECT_EQ(pRc->AllocRcForDisplay(iDisplay, 0, pairs, conflict), c.Ok) << c.Type;
        EXPECT_EQ(Wallux::GetLastRcError(), c.Ok ? 1126 : 1128) << c.Type;
        EXPECT_TRUE(pairs.empty()) << c.Type;
    }
}

TEST_F(DecoderRc, SeriesATakesOneWindowWithoutTheDevice)
{
    DECRCCDecoder* pRc = RcDecoder("10.2.1.40", 20);
    ASSERT_NE(pRc, nullptr);
    // RcDecoder has already logged in, so the journal is emptied to leave only what the allocation
    // itself might ask of the device.
    QuadrelSim::ClearJournal();
    std::vector<tagSlotChannel> pairs;
    RcEntry conflict;
    // Success with an empty list: on this series a caller cannot take the number of pairs as the
    // sign that the allocation worked.
    EXPECT_TRUE(pRc->AllocRcForDisplay(1, 1, pairs, conflict));
    EXPECT_TRUE(pairs.empty());
    EXPECT_TRUE(QuadrelSim::Journal().empty());
    // The 1130 planted here must be gone afterwards. Two windows are refused, yet the code reads
    // 1126, so the refusal shows only in the return value.
    Wallux::SetLastRcError(1130);
    EXPECT_FALSE(pRc->AllocRcForDisplay(1, 2, pairs, conflict));
    EXPECT_EQ(Wallux::GetLastRcError(), 1126);
    EXPECT_FALSE(pRc->AllocRcForDisplay(0, 1, pairs, conflict));
    EXPECT_EQ(Wallux::GetLastRcError(), 1137);
}

// Eight channels make two groups, 1 to 4 and 5 to 8. Asking for more windows than the output may
// use still succeeds: display 2 wants eight and gets the four of its group.
TEST_F(DecoderRc, SeriesCGivesEachOutputItsGroupOfFour)
{
    DECRCCDecoder* pRc = RcDecoder("10.2.1.41", 27,
                                   [](QuadrelSim::DeviceSetup& s)
                                   {
                                       s.decodeChannels = 8;
                                       s.vgaOutputs = 2;
                                       s.bncOutputs = 4;
                                   });
    ASSERT_NE(pRc, nullptr);
    const struct
    {
        int Display;
        int Windows;
        std::vector<int> Channels;
    } cases[] = {
        {1, 8, {1, 2, 3, 4, 5, 6, 7, 8}}, // the first VGA output may use everything
        {2, 8, {5, 6, 7, 8}},             // the second only its group
        {9, 4, {1, 2, 3, 4}},             // BNC 1 and 2 share the first group
        {10, 4, {1, 2, 3, 4}},
        {11, 4, {5, 6, 7, 8}}, // BNC 3 and 4 the second
        {12, 2, {5, 6}},
    };
    for (const auto& c : cases)
    {
        // Nothing stays reserved between cases: display 10 is given channels 1 to 4 although
        // display 9 has just received them.
        std::vector<tagSlotChannel> pairs;
        RcEntry conflict;
        EXPECT_TRUE(pRc->AllocRcForDisplay(c.Display, c.Windows, pairs, conflict)) << c.Display;
        EXPECT_EQ(ChannelsOf(pairs), c.Channels) << c.Display;
    }
    std::vector<tagSlotChannel> pairs;
    RcEntry conflict;
    EXPECT_FALSE(pRc->AllocRcForDisplay(0, 1, pairs, conflict));
    EXPECT_EQ(Wallux::GetLastRcError(), 1137);
    // A DVI number past the decoder's groups: the range does not fit the table.
    EXPECT_FALSE(pRc->AllocRcForDisplay(40, 1, pairs, conflict));
    // 0 is rejected as a display number with 1137, whereas 40 gets as far as the range check and
    // fails there with 1138.
    EXPECT_EQ(Wallux::GetLastRcError(), 1138);
}

// Resolution 5 makes each window use four neighbouring channels, with groups starting at positions
// 1 and 5. Only the first channel of a group is returned, so {1, 5} stands for all eight.
TEST_F(DecoderRc, At720PAWindowTakesAGroupAndTheRangeMustHoldOne)
{
    DECRCCDecoder* pRc = RcDecoder(
        "10.2.1.42", 29, [](QuadrelSim::DeviceSetup& s) { s.decodeChannels = 8; }, 5);
    ASSERT_NE(pRc, nullptr);
    // AllocRcInRange is called directly here and works on table positions, so the table is read
    // from the device first.
    ASSERT_TRUE(pRc->RefreshRcFrmDevice());
    const struct
    {
        // First and Last are both inclusive. From 2 to 8 the group at 1 is cut off, which leaves 5
        // to 8 as the only whole one.
        int First;
        int Last;
        int Wanted;
        bool Ok;
        int Error;
        std::vector<int> Channels;
    } cases[] = {
        {1, 3, 1, false, 1138, {}},    // no group fits
        {2, 8, 4, true, 1126, {5}},    // only positions 5 to 8 are a whole group
        {1, 8, 4, true, 1126, {1, 5}}, // two groups, two windows
        {5, 9, 1, false, 1138, {}},    // past the table
        {6, 5, 1, false, 1138, {}},
    };
    for (const auto& c : cases)
    {
        std::vector<tagSlotChannel> pairs;
        RcEntry conflict;
        // Wanted is an upper limit: four windows are asked for and one or two granted, still with
        // true and 1126. Only a range without a whole group, or one that does not fit the table,
        // fails.
        EXPECT_EQ(pRc->AllocRcInRange(c.First, c.Last, 9, c.Wanted, pairs, conflict), c.Ok) << c.First;
        EXPECT_EQ(Wallux::GetLastRcError(), c.Error) << c.First;
        EXPECT_EQ(ChannelsOf(pairs), c.Channels) << c.First;
    }

    // With six channels, positions 5 and 6 are too few for a second group, so a request for two
    // windows yields one.
    DECRCCDecoder* pSix = RcDecoder(
        "10.2.1.43", 29, [](QuadrelSim::DeviceSetup& s) { s.decodeChannels = 6; }, 5);
    ASSERT_TRUE(pSix->RefreshRcFrmDevice());
    std::vector<tagSlotChannel> pairs;
    RcEntry conflict;
    EXPECT_TRUE(pSix->AllocRcInRange(1, 6, 9, 2, pairs, conflict));
    EXPECT_EQ(ChannelsOf(pairs), std::vector<int>{1});
}

TEST_F(DecoderRc, ChannelsOfTheSameOutputComeBackInOrderAndItsWindowsAreCleared)
{
    DECRCCDecoder* pRc = RcDecoder("10.2.1.44", 29, [](QuadrelSim::DeviceSetup& s) { s.decodeChannels = 4; });
    ASSERT_NE(pRc, nullptr);
    // The output shows its channels in reverse, 4 down to 1, so the ascending result below cannot
    // simply be the window order.
    ASSERT_TRUE(Wall().SetDecoderOutputConfig(m_hDecoder, 9, {{0, 4}, {0, 3}, {0, 2}, {0, 1}}, 4));
    QuadrelSim::ClearJournal();
    std::vector<tagSlotChannel> pairs;
    RcEntry conflict;
    ASSERT_TRUE(pRc->AllocRcForDisplay(9, 4, pairs, conflict));
    EXPECT_EQ(ChannelsOf(pairs), (std::vector<int>{1, 2, 3, 4}));
    // All four windows are cleared with a single write of the output's configuration, not one
    // write per window.
    EXPECT_EQ(QuadrelSim::CountCalls("QDR_MatrixSetDisplayCfg_V41"), 1);
    const QDR_MATRIX_DISPLAY_CFG_V41 cfg = Display(m_iWorldId, 9);
    for (int w = 0; w < 16; ++w)
        EXPECT_EQ(cfg.joinChannels[w], 0) << w;
}

TEST_F(DecoderRc, ARefusedWindowIsReportedAndSkipped)
{
    // Outputs 1, 2, 25 and 26 show channels 1 to 4; 5 to 8 are free.
    DECRCCDecoder* pRc = RcDecoder("10.2.1.45", 28);
    ASSERT_NE(pRc, nullptr);
    // Refuses every take-over. Channel 1 is still granted below because it is on output 1, the
    // very output being allocated for.
    Rcs().SetPreemptCallback([](int32_t, int32_t, int32_t) { return false; });
    std::vector<tagSlotChannel> pairs;
    RcEntry conflict;
    // Eight windows are wanted and five found, which still counts as success. Channels 2 to 4
    // belong to other outputs and are left out, and conflict reports one of them.
    ASSERT_TRUE(pRc->AllocRcForDisplay(1, 8, pairs, conflict));
    EXPECT_EQ(ChannelsOf(pairs), (std::vector<int>{1, 5, 6, 7, 8}));
    EXPECT_EQ(conflict.Channel, 4);
    EXPECT_EQ(conflict.Display, 26);
    EXPECT_EQ(conflict.Window, 1);

    // Nothing free and nothing that may be taken.
    DECRCCDecoder* pTwo = RcDecoder("10.2.1.46", 28,
                                    [](QuadrelSim::DeviceSetup& s)
                                    {
                                        s.decodeChannels = 2;
                                        s.hdmiOutputs = 0;
                                    });
    // Output 1 is emptied and output 2 given both channels, so the requested output owns nothing
    // and each channel would have to be taken from output 2. The handle now refers to this second
    // decoder.
    ASSERT_TRUE(Wall().SetDecoderOutputConfig(m_hDecoder, 1, {}, 1));
    ASSERT_TRUE(Wall().SetDecoderOutputConfig(m_hDecoder, 2, {{0, 1}, {0, 2}}, 4));
    pairs.clear();
    // Conflict is filled in on failure too, so the caller can name the output that holds the
    // channel.
    EXPECT_FALSE(pTwo->AllocRcForDisplay(1, 1, pairs, conflict));
    EXPECT_EQ(Wallux::GetLastRcError(), 1128);
    EXPECT_EQ(conflict.Channel, 2);
    EXPECT_EQ(conflict.Display, 2);
}

TEST_F(DecoderRc, AFreeChannelTheUsePredicateRefusesIsSkippedByRangesButNotByTheCardServer)
{
    // Refuses channel 5 alone, on whichever decoder it is asked about. From 5 to 8 with two
    // windows wanted, the range search passes over 5 and stops after 6 and 7.
    Rcs().SetUseCallback([](int32_t, int32_t iChannel) { return iChannel != 5; });
    DECRCCDecoder* pRc = RcDecoder("10.2.1.47", 28);
    std::vector<tagSlotChannel> pairs;
    RcEntry conflict;
    ASSERT_TRUE(pRc->RefreshRcFrmDevice());
    QuadrelSim::ClearJournal();
    ASSERT_TRUE(pRc->AllocRcInRange(5, 8, 1, 2, pairs, conflict));
    EXPECT_EQ(ChannelsOf(pairs), (std::vector<int>{6, 7}));
    // Every channel was free: nothing is written.
    EXPECT_EQ(QuadrelSim::CountCalls("QDR_MatrixSetDisplayCfg_V41"), 0);

    // Channels are numbered on from card to card: the first card's eight are 1 to 8 and the second
    // card's four 9 to 12. Display numbers follow each card's own first output instead, so the
    // second card has the lower ones.
    DECRCCDecoder* pCards = RcDecoder("10.2.1.48", 201,
                                      [](QuadrelSim::DeviceSetup& s)
                                      {
                                          s.slotBase = 1;
                                          s.decoderSlots = {Card(0, 8, 2, 4), Card(2, 4, 2, 1)};
                                      });
    ASSERT_NE(pCards, nullptr);
    ASSERT_TRUE(pCards->RefreshRcFrmDevice());
    // The lists are read through the card server type, and the cast also proves that type 201
    // produced such an object.
    const auto* pCardServer = dynamic_cast<const Wallux::CDECRCDecoder_CardServer*>(pCards);
    ASSERT_NE(pCardServer, nullptr);
    EXPECT_EQ(pCardServer->BncChannels(), (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(pCardServer->HdChannels(), (std::vector<int32_t>{9, 10, 11, 12}));
    EXPECT_EQ(pCardServer->BncDisplays(), (std::vector<int32_t>{5, 6}));
    EXPECT_EQ(pCardServer->HdDisplays(), (std::vector<int32_t>{2, 3}));
    pairs.clear();
    // The predicate refusing 5 is still installed, yet allocation from a list hands the channel
    // out.
    ASSERT_TRUE(pCards->AllocRcFromList({5, 6}, 5, 2, pairs, conflict));
    EXPECT_EQ(ChannelsOf(pairs), (std::vector<int>{5, 6}));
}

TEST_F(DecoderRc, ACardServerWhoseAbilityFailsHasNoResources)
{
    // The fault is in place before the decoder is made and repeats many times, so no later attempt
    // to read the cards succeeds. It is limited to the one ability command.
    QuadrelSim::Fault fault;
    fault.function = "QDR_GetDeviceAbility";
    fault.command = Wallux::CDECRCDecoder_CardServer::ABILITY_CARDS;
    fault.error = QDR_ERR_NOT_SUPPORTED;
    fault.count = 100;
    QuadrelSim::InjectFault(fault);
    DECRCCDecoder* pCards = RcDecoder("10.2.1.49", 201,
                                      [](QuadrelSim::DeviceSetup& s)
                                      {
                                          s.slotBase = 1;
                                          s.decoderSlots = {Card(2, 4, 2, 1)};
                                      });
    std::vector<tagSlotChannel> pairs;
    RcEntry conflict;
    EXPECT_FALSE(pCards->AllocRcForDisplay(2, 1, pairs, conflict));
    EXPECT_EQ(Wallux::GetLastRcError(), 1128);
    // The table was set up but is empty, unlike the -1 of a table never read.
    EXPECT_EQ(pCards->GetRc()->Table().Count, 0);
}

TEST_F(DecoderRc, HostileCardAbilitiesStayInsideTheReplyAndTheChannelByte)
{
    // Every byte 0xFF: 255 entries announced, counts and starts of 255.
    DECRCCDecoder* pCards = RcDecoder("10.2.1.50", 201,
                                      [](QuadrelSim::DeviceSetup& s)
                                      {
                                          s.decoderSlots = {Card(2, 4, 2, 1)};
                                          s.abilityBytes.assign(4032, 0xFF);
                                      });
    ASSERT_NE(pCards, nullptr);
    // The result is left unchecked on purpose: either outcome will do, as long as the lists and
    // the table keep within their limits afterwards.
    pCards->RefreshRcFrmDevice();
    const auto* pCardServer = dynamic_cast<const Wallux::CDECRCDecoder_CardServer*>(pCards);
    ASSERT_NE(pCardServer, nullptr);
    for (const auto* pVec :
         {&pCardServer->HdChannels(), &pCardServer->HdDisplays(), &pCardServer->BncChannels()})
        EXPECT_TRUE(pVec->empty()); // base 255 + first 255: no number fits a byte
    EXPECT_LE(pCards->GetRc()->Table().Count, 255);
    // Entries are walked as a whole, without regard to Count.
    for (const RcEntry& e : pCards->GetRc()->Table().Entries)
        EXPECT_EQ(e.State, RcEntry::FREE);
}

TEST_F(DecoderRc, ALoginIdChangedBehindTheObjectIsTakenAgain)
{
    DECRCCDecoder* pRc = RcDecoder("10.2.1.51", 28);
    std::vector<tagSlotChannel> pairs;
    RcEntry conflict;
    ASSERT_TRUE(pRc->AllocRcForDisplay(1, 1, pairs, conflict));
    // The resource object holds its own copy of the login id, and this is the value that goes
    // stale below.
    const int32_t iOld = pRc->GetUserID();
    // The host's patrol logs the decoder out and in again: a new login id.
    m_hDecoder->Logout();
    ASSERT_TRUE(m_hDecoder->Login());
    // Without a different id the rest of the test would prove nothing, so this is asserted first.
    ASSERT_NE(m_hDecoder->GetUserID(), iOld);
    EXPECT_TRUE(pRc->AllocRcForDisplay(1, 4, pairs, conflict)) << Wallux::GetLastRcError();
    EXPECT_EQ(pRc->GetUserID(), m_hDecoder->GetUserID());
    EXPECT_EQ(pairs.size(), 4u);
    // Logged out and not to be had: 1129.
    m_hDecoder->Logout();
    // The allocation tries to log the decoder in by itself, so the login must be made to fail
    // before 1129 can appear.
    QuadrelSim::FailNext("QDR_Login_V30", QDR_ERR_PASSWORD, 5);
    EXPECT_FALSE(pRc->AllocRcForDisplay(1, 1, pairs, conflict));
    EXPECT_EQ(Wallux::GetLastRcError(), 1129);
}

// Within an allocation whose round trips a worker made, the decoder is asked nothing on the allocating
// thread: a display the worker did not read fails as a failed read, a logged-out decoder as a failed login.
TEST_F(DecoderRc, AnAllocationFromAWorkersReadAsksTheDeviceNothingOnItsThread)
{
    DECRCCDecoder* pRc = RcDecoder("10.2.1.53", 28);
    std::vector<tagSlotChannel> pairs;
    RcEntry conflict;
    ASSERT_TRUE(pRc->AllocRcForDisplay(1, 1, pairs, conflict));
    // The logged-out round has to come last, since nothing logs the decoder in again.
    for (const bool bLoggedOut : {false, true})
    {
        SCOPED_TRACE(bLoggedOut);
        if (bLoggedOut)
            m_hDecoder->Logout();
        QuadrelSim::ClearJournal();
        {
            const Wallux::CRcDeviceStandIn standIn(Wallux::tagRcDisplayRead{});
            EXPECT_FALSE(pRc->AllocRcForDisplay(1, 1, pairs, conflict));
        }
        // The login is judged before the display: a logged-out decoder gives 1129 although the
        // display is missing as well.
        EXPECT_EQ(Wallux::GetLastRcError(), bLoggedOut ? 1129 : 1130);
        EXPECT_TRUE(QuadrelSim::Journal().empty());
    }
}

TEST_F(DecoderRc, AFailedDisplayReadOrWriteGivesItsCode)
{
    DECRCCDecoder* pRc = RcDecoder("10.2.1.52", 28);
    std::vector<tagSlotChannel> pairs;
    RcEntry conflict;
    QuadrelSim::FailNext("QDR_MatrixGetDisplayCfg_V41", QDR_ERR_CONNECT);
    EXPECT_FALSE(pRc->AllocRcForDisplay(1, 1, pairs, conflict));
    EXPECT_EQ(Wallux::GetLastRcError(), 1130);
    // Output 1 already shows channel 1, so its window must be cleared and the write is reached. An
    // allocation from free channels alone would write nothing and never meet this fault.
    QuadrelSim::FailNext("QDR_MatrixSetDisplayCfg_V41", QDR_ERR_CONNECT);
    EXPECT_FALSE(pRc->AllocRcForDisplay(1, 2, pairs, conflict));
    EXPECT_EQ(Wallux::GetLastRcError(), 1133);
    // The narrower clears of the layer.
    EXPECT_TRUE(pRc->ClearRcToDevice(2, 1));
    // Windows are counted from 1 in the call and from 0 in joinChannels, so window 1 of output 2
    // is entry 0.
    EXPECT_EQ(Display(m_iWorldId, 2).joinChannels[0], 0);
    ASSERT_TRUE(Wall().SetDecoderOutputConfig(m_hDecoder, 25, {{0, 3}, {0, 4}}, 4));
    // Without a window number the whole output is cleared: the mode drops from 4 to 0 and the
    // second window loses its channel 4.
    EXPECT_TRUE(pRc->ClearRcToDevice(25));
    EXPECT_EQ(Display(m_iWorldId, 25).windowMode, 0u);
    EXPECT_EQ(Display(m_iWorldId, 25).joinChannels[1], 0);
}

} // namespace
