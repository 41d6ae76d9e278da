// The big-screen managers of decoders and matrices: their two lists, the refresh from the device that
// keeps complete join configurations and clears incomplete ones, and the match with the saved rows.

#include "WallFixture.h"

#include "module/ScreenMgr/CBigScreenMgr_Decoder.h"
#include "module/ScreenMgr/CBigScreenMgr_Matrix.h"

namespace
{

using Wallux::tagBigScreenInfoData;
using Wallux::tagJoinScreenData;

// The four bytes of a join configuration that decide whether a refresh keeps, clears or skips it.
struct tagJoinCase
{
    uint8_t Enable;
    uint8_t Rows;
    uint8_t Columns;
    uint8_t MainSlot;
};

// Everything outside the four bytes stays zero, apart from the size, which the structure carries
// itself.
QDR_JOIN_CFG JoinOf(const tagJoinCase& c)
{
    QDR_JOIN_CFG join{};
    join.size = sizeof(join);
    join.enable = c.Enable;
    join.rowColumn[0] = c.Rows;
    join.rowColumn[1] = c.Columns;
    join.mainSlot = c.MainSlot;
    return join;
}

// Keeps the order of the list, so a comparison checks the order of the entries as well as their
// numbers.
std::vector<int> NumbersOf(const std::vector<tagJoinScreenData>& vec)
{
    std::vector<int> out;
    for (const tagJoinScreenData& j : vec)
        out.push_back(j.ScreenNo);
    return out;
}

// Gives the channel of each configuration store in the journal, in order. It does not look at the
// command, so a store of another kind would show up too. The 8 skips the length of "channel="; a
// call without that text counts as -1.
std::vector<int> JoinStoreChannels()
{
    std::vector<int> out;
    for (const auto& e : QuadrelSim::Journal())
    {
        if (e.function != "QDR_SetDVRConfig")
            continue;
        const size_t at = e.arguments.find("channel=");
        out.push_back(at == std::string::npos ? -1 : std::atoi(e.arguments.c_str() + at + 8));
    }
    return out;
}

// Adds nothing to the base fixture; it gives the tests their suite name.
class BigScreenMgr : public WallWorld
{
};

TEST_F(BigScreenMgr, TheListsKeepOneEntryPerNumber)
{
    Wallux::CBigScreenMgr_Decoder mgr;
    ASSERT_TRUE(mgr.Init(4242));
    EXPECT_EQ(mgr.GetOwner(), 4242);
    tagBigScreenInfoData rec;
    rec.BigScreenID = 2;
    Vexmira::CopyFixedText(rec.BigScreenName, "lobby");
    EXPECT_TRUE(mgr.AddBigScreen(rec));
    tagBigScreenInfoData other = rec;
    Vexmira::CopyFixedText(other.BigScreenName, "hall");
    other.XPos = 3;
    // The number alone decides: a second row for screen 2 is refused although its name and place
    // differ, and the first row is left as it was.
    EXPECT_FALSE(mgr.AddBigScreen(other));
    tagBigScreenInfoData found;
    ASSERT_TRUE(mgr.FindBigScreen(2, found));
    EXPECT_STREQ(found.BigScreenName, "lobby");
    EXPECT_TRUE(mgr.UpdateBigScreen(other)); // the whole row, name included
    ASSERT_TRUE(mgr.FindBigScreen(2, found));
    EXPECT_STREQ(found.BigScreenName, "hall");
    EXPECT_EQ(found.XPos, 3);
    other.BigScreenID = 5;
    // An update does not add: number 5 is unknown, so it fails and the row is not there
    // afterwards.
    EXPECT_FALSE(mgr.UpdateBigScreen(other));
    EXPECT_FALSE(mgr.FindBigScreen(5, found));
    EXPECT_FALSE(mgr.RemoveBigScreen(5));

    tagJoinScreenData join;
    join.ScreenNo = 1;
    EXPECT_TRUE(mgr.AddJoinScreen(join));
    EXPECT_FALSE(mgr.AddJoinScreen(join));
    EXPECT_TRUE(mgr.SetJoinScreenInUse(9, true)); // none with that number: nothing changes
    EXPECT_TRUE(mgr.SetBigScreenUsed(1, true));
    tagJoinScreenData kept;
    ASSERT_TRUE(mgr.FindBigScreenInfo(1, kept));
    EXPECT_TRUE(kept.InUse);
    join.MainValue = 7;
    // The update replaces the whole entry. This copy was made before the screen was marked in use,
    // so the mark is lost together with the old main value.
    EXPECT_TRUE(mgr.UpdateJoinScreen(join));
    std::vector<tagJoinScreenData> vecAll;
    ASSERT_TRUE(mgr.GetAllBigScreens(vecAll));
    ASSERT_EQ(vecAll.size(), 1u);
    EXPECT_EQ(vecAll[0].MainValue, 7);
    EXPECT_FALSE(vecAll[0].InUse);
    EXPECT_TRUE(mgr.RemoveJoinScreen(1));
    EXPECT_FALSE(mgr.RemoveJoinScreen(1));
    EXPECT_TRUE(mgr.RemoveBigScreen(2));
}

TEST_F(BigScreenMgr, ADecoderKeepsCompleteJoinsAndClearsIncompleteOnes)
{
    int iWorld = -1;
    const auto hOther = WallDecoder("10.5.1.2", 28);
    // A decoder of this type has no big screens to refresh, which shows as a failed refresh and an
    // empty list.
    EXPECT_FALSE(hOther->GetBigScreenMgr()->RefreshFromDevice());
    EXPECT_TRUE(JoinScreens(hOther).empty());

    QuadrelSim::DeviceSetup setup = DecoderSetup("10.5.1.1", 701, "");
    // Six screens, one for each case below; the number must be set before the device is added and
    // logged in to.
    setup.bigScreens = 6;
    iWorld = AddWorld(setup);
    Wallux::tagDecoderData rec = Record("splice", "10.5.1.1");
    rec.SubSysType = 701;
    const auto hSplice = Add(rec);
    ASSERT_TRUE(hSplice->Login());
    ASSERT_EQ(Data(hSplice).BigScreenNum, 6);
    const int iLsh = Data(hSplice).LSH;
    // The place in the table is the screen number. Of the six, the refresh keeps 0 and 4, clears 2
    // and 3, and skips 1 and 5.
    const tagJoinCase cases[] = {
        {1, 2, 2, 3},   // complete
        {0, 2, 2, 3},   // no join: skipped
        {1, 0, 2, 3},   // no rows: cleared
        {1, 2, 2, 0},   // no main value: cleared on a decoder
        {1, 2, 2, 255}, // complete on a decoder
        {255, 2, 2, 3}, // no join: skipped
    };
    for (size_t i = 0; i < std::size(cases); ++i)
    {
        QDR_JOIN_CFG join = JoinOf(cases[i]);
        ASSERT_TRUE(BigScreens().ModifyDecoderScreenInfo(iLsh, static_cast<int>(i), &join));
    }
    tagBigScreenInfoData saved;
    saved.DecLsh = iLsh;
    saved.BigScreenID = 0;
    ASSERT_TRUE(hSplice->GetBigScreenMgr()->AddBigScreen(saved));
    // The six stores above would otherwise be counted among the channels the refresh writes to.
    QuadrelSim::ClearJournal();
    ASSERT_TRUE(hSplice->GetBigScreenMgr()->RefreshFromDevice());
    EXPECT_EQ(NumbersOf(JoinScreens(hSplice)), (std::vector<int>{0, 4}));
    EXPECT_EQ(JoinScreens(hSplice)[0].MainValue, 3);
    EXPECT_EQ(JoinScreens(hSplice)[0].DecoderLsh, iLsh);
    // The refresh alone does not mark a screen in use. That takes MatchSavedScreens, which finds
    // the saved row for screen 0 further down.
    EXPECT_FALSE(JoinScreens(hSplice)[0].InUse);
    // Screens 2 and 3 (channels 3 and 4) were cleared, nothing else was written.
    EXPECT_EQ(JoinStoreChannels(), (std::vector<int>{3, 4}));
    QDR_JOIN_CFG cleared{};
    ASSERT_TRUE(BigScreens().GetJoinScreenInfo(iLsh, 2, &cleared));
    EXPECT_EQ(cleared.enable, 0);
    ASSERT_TRUE(BigScreens().GetJoinScreenInfo(iLsh, 1, &cleared));
    EXPECT_EQ(cleared.rowColumn[0], 2); // skipped, left as it was
    ASSERT_TRUE(hSplice->GetBigScreenMgr()->MatchSavedScreens());
    EXPECT_TRUE(JoinScreens(hSplice)[0].InUse);
}

TEST_F(BigScreenMgr, AMatrixTakesItsMainOutputFromItsBoardsWhenTheJoinNamesNone)
{
    const tagWallMatrix matrix = WallMatrix(41, "10.5.2", 5);
    const int32_t iLogin = matrix.Matrix->GetUserID();
    const tagJoinCase cases[] = {
        {1, 2, 2, 0},   // main slot 0: complete on a matrix
        {1, 2, 2, 255}, // main slot 255: cleared
        {255, 2, 2, 2}, // no join: skipped
        {1, 1, 2, 2},   // complete; main output from slot 2's board
    };
    for (size_t i = 0; i < std::size(cases); ++i)
    {
        QDR_JOIN_CFG join = JoinOf(cases[i]);
        // A matrix keeps a join on the channel equal to its screen number, without the + 1 used
        // for the decoder above. The clear of screen 1 is therefore expected on channel 1.
        ASSERT_TRUE(QDR_SetDVRConfig(iLogin, QDR_SET_JOIN_CFG, static_cast<int32_t>(i), &join, sizeof(join)));
    }
    QuadrelSim::ClearJournal();
    ASSERT_TRUE(matrix.Matrix->GetBigScreenMgr()->RefreshFromDevice());
    const auto vecJoins = JoinScreens(matrix.Matrix);
    EXPECT_EQ(NumbersOf(vecJoins), (std::vector<int>{0, 3}));
    ASSERT_EQ(vecJoins.size(), 2u);
    EXPECT_EQ(vecJoins[0].MatrixLsh, 41);
    // Main slot 0 does not make the join incomplete on a matrix, and its main value is given as 1.
    EXPECT_EQ(vecJoins[0].MainValue, 1);
    // The join names no main output, so it is taken from the board in slot 2, whose first output
    // is 9.
    EXPECT_EQ(vecJoins[1].MainOutput, 9);
    EXPECT_EQ(JoinStoreChannels(), std::vector<int>{1});

    // Logged out, the matrix cannot be asked: an empty list.
    matrix.Matrix->Logout();
    EXPECT_FALSE(matrix.Matrix->GetBigScreenMgr()->RefreshFromDevice());
    EXPECT_TRUE(JoinScreens(matrix.Matrix).empty());
}

TEST_F(BigScreenMgr, SavedRowsLoadForTheirOwnerOnly)
{
    // The values are matrix, decoder and screen. Number 61 is used once as a matrix and twice as a
    // decoder, so a manager must look at the right column, and the row of decoder 62 must not
    // appear in either list.
    for (const auto& [iMatrix, iDecoder, iScreen] :
         {std::tuple{0, 61, 1}, {0, 61, 2}, {61, 0, 3}, {0, 62, 4}})
    {
        tagBigScreenInfoData rec;
        rec.MatrixLsh = iMatrix;
        rec.DecLsh = iDecoder;
        rec.BigScreenID = iScreen;
        Wallux::CBigScreenInfoDataProcess::Insert(rec);
    }
    Wallux::CBigScreenMgr_Decoder decoder;
    decoder.Init(61);
    std::vector<tagBigScreenInfoData> vec;
    decoder.GetBigScreens(vec);
    ASSERT_EQ(vec.size(), 2u);
    EXPECT_EQ(vec[1].BigScreenID, 2);
    Wallux::CBigScreenMgr_Matrix matrix;
    matrix.Init(61);
    // The list still holds the decoder's two rows; a size of 1 shows that it is replaced and not
    // added to.
    matrix.GetBigScreens(vec);
    ASSERT_EQ(vec.size(), 1u);
    EXPECT_EQ(vec[0].BigScreenID, 3);
    // No matrix 61 in the manager: nothing to ask.
    EXPECT_FALSE(matrix.RefreshFromDevice());
}

} // namespace
