// The matrix resource object over a simulated matrix whose boards are decoders of their own: resources
// lent across boards, trunk and big-screen boards, the main board of a big screen, the board list.

#include "WallFixture.h"

#include "module/DecRc/DECRCCDecoderMgr.h"

namespace
{

using Wallux::DECRCCDecoder;
using Wallux::DECRCCMatrix;
using Wallux::MONITORINFO_ID;
using Wallux::RcEntry;
using Wallux::tagSlotChannel;

// Keeps the order of the allocation and its repeats, so an expected list checks which boards lend
// and in what order: {3,1}, {3,2}, {5,1} gives 3, 3, 5.
std::vector<int> SlotsOfPairs(const std::vector<tagSlotChannel>& pairs)
{
    std::vector<int> vec;
    for (const tagSlotChannel& pair : pairs)
        vec.push_back(pair.Slot);
    return vec;
}

std::vector<std::pair<int, int>> PairsOf(const std::vector<tagSlotChannel>& pairs)
{
    std::vector<std::pair<int, int>> vec;
    for (const tagSlotChannel& pair : pairs)
        vec.emplace_back(pair.Slot, pair.Channel);
    return vec;
}

class MatrixRc : public WallWorld
{
protected:
    // The preempt callback sits in the registry that the tests share. A test that stops at a
    // failed ASSERT leaves its callback installed, so it is dropped here before the world goes.
    void TearDown() override
    {
        Rcs().SetPreemptCallback(nullptr);
        WallWorld::TearDown();
    }

    // Slots count from 1 and Boards from 0: slot 3 reads Boards[2]. The object is looked up afresh
    // at each call, so a test may remove it and make it again in between.
    static DECRCCDecoder* BoardRc(const tagWallMatrix& matrix, int iSlot)
    {
        DECRCCDecoder* pRc = nullptr;
        EXPECT_TRUE(Rcs().FindDecoderRc(Data(matrix.Boards[static_cast<size_t>(iSlot - 1)]).LSH, pRc));
        return pRc;
    }

    // The key is the first argument given to WallMatrix. A failed lookup is an EXPECT, since
    // ASSERT cannot be used in a function that returns a value.
    static DECRCCMatrix* MatrixOf(int iKey)
    {
        DECRCCMatrix* pRc = nullptr;
        EXPECT_TRUE(Rcs().FindMatrixRc(iKey, pRc));
        return pRc;
    }
};

TEST_F(MatrixRc, TheBoardsRegisterInSlotOrderFromTheMatrixAbility)
{
    const tagWallMatrix matrix = WallMatrix(21, "10.3.1", 5);
    DECRCCMatrix* pMatrix = MatrixOf(21);
    ASSERT_NE(pMatrix, nullptr);
    EXPECT_TRUE(pMatrix->IsLoggedIn());
    EXPECT_EQ(pMatrix->GetUserID(), matrix.Matrix->GetUserID());
    EXPECT_EQ(pMatrix->GetBoardList()->GetBoardCount(), 5);
    // Five boards of four resources each; the counts in the later tests rest on this 5 * 4 = 20.
    EXPECT_EQ(pMatrix->GetBoardList()->GetTotalRc(), 20);
    std::vector<int> vecSlots;
    for (const auto& pTable : pMatrix->GetBoardList()->Boards())
        vecSlots.push_back(pTable->Table().Slot);
    EXPECT_EQ(vecSlots, (std::vector<int>{1, 2, 3, 4, 5}));
    // A table registered again is refused and the total stays.
    EXPECT_FALSE(pMatrix->GetBoardList()->AddBoardRc(BoardRc(matrix, 2)->ShareRc()));
    EXPECT_EQ(pMatrix->GetBoardList()->GetTotalRc(), 20);
    EXPECT_EQ(pMatrix->GetMatrixData().UserPwd[0], '\0');
}

// Three windows give three pairs, each naming channel 1 of another board, although a board has
// four channels. The asking board 3 serves first, then the search runs from the last slot forward:
// 5, then 4.
TEST_F(MatrixRc, AtOneThousandEightyAWindowTakesAGroupFromTheBoardThenFromTheLastBoards)
{
    const tagWallMatrix matrix = WallMatrix(22, "10.3.2", 5, {}, 8);
    DECRCCDecoder* pBoard3 = BoardRc(matrix, 3);
    std::vector<tagSlotChannel> pairs;
    RcEntry conflict;
    ASSERT_TRUE(pBoard3->AllocRcForDisplay(1, 3, pairs, conflict)) << Wallux::GetLastRcError();
    EXPECT_EQ(PairsOf(pairs), (std::vector<std::pair<int, int>>{{3, 1}, {5, 1}, {4, 1}}));
}

// Board 3 has four resources. Display 1 may borrow, so six windows take 3, 3, 3, 3 and then two
// from slot 5, while display 9 is refused at six. 21 windows exceed the 20 of the whole matrix.
TEST_F(MatrixRc, OneResourceAWindowBorrowsFromTheBackButABncOutputKeepsToItsBoard)
{
    const tagWallMatrix matrix = WallMatrix(23, "10.3.3", 5);
    DECRCCDecoder* pBoard3 = BoardRc(matrix, 3);
    const struct
    {
        int Display;
        int Windows;
        bool Ok;
        int Error;
        std::vector<int> Slots;
    } cases[] = {
        {1, -1, true, 1126, {}},                // nothing asked: nothing read
        {1, 6, true, 1126, {3, 3, 3, 3, 5, 5}}, // four of its own, two from the last board
        {9, 4, true, 1126, {3, 3, 3, 3}},
        {9, 6, false, 1128, {}},  // a BNC output takes at most its own board's four
        {1, 21, false, 1128, {}}, // more than the matrix has
    };
    for (const auto& c : cases)
    {
        std::vector<tagSlotChannel> pairs;
        RcEntry conflict;
        // Emptied for each case, so that the check for no device call at -1 windows sees this
        // allocation alone.
        QuadrelSim::ClearJournal();
        // A known error is set first: a success must leave 1126 standing, and a refusal must
        // replace it with 1128. Without this, the code of the case before could pass for this
        // one's.
        Wallux::SetLastRcError(1126);
        EXPECT_EQ(pBoard3->AllocRcForDisplay(c.Display, c.Windows, pairs, conflict), c.Ok) << c.Windows;
        EXPECT_EQ(Wallux::GetLastRcError(), c.Error) << c.Windows;
        if (c.Ok)
            EXPECT_EQ(SlotsOfPairs(pairs), c.Slots) << c.Windows;
        if (c.Windows < 0)
            EXPECT_TRUE(QuadrelSim::Journal().empty());
    }
}

// decoderSlots counts from 0, so index 4 makes slot 5 the trunk board. Asked for its own output it
// answers 1136; as a lender it is passed over, and board 3 borrows its two missing resources from
// slot 4.
TEST_F(MatrixRc, ATrunkBoardRefusesItsOutputsAndLendsNothing)
{
    const tagWallMatrix matrix =
        WallMatrix(24, "10.3.4", 5, [](QuadrelSim::DeviceSetup& s) { s.decoderSlots[4].trunk = true; });
    std::vector<tagSlotChannel> pairs;
    RcEntry conflict;
    EXPECT_FALSE(BoardRc(matrix, 5)->AllocRcForDisplay(1, 1, pairs, conflict));
    EXPECT_EQ(Wallux::GetLastRcError(), 1136);
    ASSERT_TRUE(BoardRc(matrix, 3)->AllocRcForDisplay(1, 6, pairs, conflict));
    EXPECT_EQ(SlotsOfPairs(pairs), (std::vector<int>{3, 3, 3, 3, 4, 4}));
    // The matrix changes its boards' roles at run time: each allocation reads them again.
    ASSERT_TRUE(QuadrelSim::SetBoardFlags(matrix.WorldId, 5, false));
    // Together with the line before, this swaps the roles of slots 4 and 5, so the same request
    // must now borrow from 5.
    ASSERT_TRUE(QuadrelSim::SetBoardFlags(matrix.WorldId, 4, true));
    // Board 3 gets its own four again although the allocation before returned them too: allocating
    // picks resources but does not hold them. The vector is reused, and the six expected entries
    // show that old ones are replaced.
    ASSERT_TRUE(BoardRc(matrix, 3)->AllocRcForDisplay(1, 6, pairs, conflict));
    EXPECT_EQ(SlotsOfPairs(pairs), (std::vector<int>{3, 3, 3, 3, 5, 5}));
    // Slot 6 does not exist in a matrix of five, and a board's world is no matrix, so neither
    // takes a flag.
    EXPECT_FALSE(QuadrelSim::SetBoardFlags(matrix.WorldId, 6, true));
    EXPECT_FALSE(QuadrelSim::SetBoardFlags(matrix.BoardWorldIds[0], 1, true));
}

// Both joined monitors are bound to outputs of board 1, yet the main board comes from the back,
// slot 5. From then on its outputs answer 1140, a code apart from the 1136 of a trunk board.
TEST_F(MatrixRc, TheMainBoardOfAJoinedScreenRefusesItsOutputs)
{
    const tagWallMatrix matrix = WallMatrix(25, "10.3.5", 5);
    const auto& hBoard = matrix.Boards[0];
    const MONITORINFO_ID a = BoundMonitor(hBoard, 1, 0, 0);
    const MONITORINFO_ID b = BoundMonitor(hBoard, 9, 0, 1);
    int iSlot = 0;
    int iValue = 0;
    int iDisplay = 0;
    ASSERT_TRUE(Centre().JoinMatrixBigScreen(25, 0, {1, 2}, {a, b}, &iSlot, &iValue, &iDisplay));
    EXPECT_EQ(iSlot, 5);
    std::vector<tagSlotChannel> pairs;
    RcEntry conflict;
    EXPECT_FALSE(BoardRc(matrix, 5)->AllocRcForDisplay(1, 1, pairs, conflict));
    EXPECT_EQ(Wallux::GetLastRcError(), 1140);
    // The next big screen finds its main board further forward.
    tagSlotChannel main;
    // Slot 5 already serves the first screen, so the search from the back stops at 4.
    ASSERT_TRUE(MatrixOf(25)->GetFreeRcForBigScreen(main));
    EXPECT_EQ(main.Slot, 4);
}

TEST_F(MatrixRc, FourBoardsAreTooFewForABigScreensMainBoard)
{
    WallMatrix(26, "10.3.6", 4);
    // Neither value is a slot of this matrix: finding 7 afterwards shows that the refused call
    // wrote nothing.
    tagSlotChannel main{7, 7};
    // Set to another code than the expected 1126, which proves that the refusal itself writes the
    // error.
    Wallux::SetLastRcError(1130);
    EXPECT_FALSE(MatrixOf(26)->GetFreeRcForBigScreen(main));
    EXPECT_EQ(Wallux::GetLastRcError(), 1126);
    EXPECT_EQ(main.Slot, 7);
}

// With the user's object gone, its window cannot be cleared, so the allocation steps past channel
// 1 and takes {2,2}. It still returns true: the last error 1135 and the conflict entry tell the
// caller what was passed over.
TEST_F(MatrixRc, AResourceShownByABoardWithoutObjectIsReportedNotTaken)
{
    const tagWallMatrix matrix = WallMatrix(27, "10.3.7", 5);
    // Board 1 shows board 2's first resource; then board 1's object goes.
    ASSERT_TRUE(Wall().SetDecoderOutputConfig(matrix.Boards[0], 1, {{2, 1}}, 1));
    ASSERT_TRUE(Rcs().RemoveDecoderRcByLsh(Data(matrix.Boards[0]).LSH));
    std::vector<tagSlotChannel> pairs;
    RcEntry conflict;
    ASSERT_TRUE(BoardRc(matrix, 2)->AllocRcForDisplay(1, 1, pairs, conflict));
    EXPECT_EQ(Wallux::GetLastRcError(), 1135);
    EXPECT_EQ(PairsOf(pairs), (std::vector<std::pair<int, int>>{{2, 2}}));
    EXPECT_EQ(conflict.Channel, 1);
    EXPECT_EQ(conflict.UserSlot, 1);
    // Board 1's window still shows it: it was not cleared.
    EXPECT_EQ(Display(matrix.BoardWorldIds[0], 1).joinSlots[0], 2);
    // Four windows cannot be had from board 2 alone: the resource held elsewhere is missing.
    EXPECT_FALSE(BoardRc(matrix, 2)->AllocRcForDisplay(9, 4, pairs, conflict));
    // Board 2 has four resources and board 1 shows one, which leaves three for four windows.
    // Display 9 may not borrow the fourth, hence 1134.
    EXPECT_EQ(Wallux::GetLastRcError(), 1134);
}

TEST_F(MatrixRc, TakingAResourceFromAnotherBoardClearsThatBoardsWindow)
{
    const tagWallMatrix matrix = WallMatrix(28, "10.3.8", 5);
    ASSERT_TRUE(Wall().SetDecoderOutputConfig(matrix.Boards[0], 1, {{2, 1}}, 1));
    std::vector<tagSlotChannel> pairs;
    RcEntry conflict;
    // Answering false refuses the preemption: channel 1 stays with board 1, is reported as the
    // conflict, and channel 2 is handed out.
    Rcs().SetPreemptCallback([](int32_t, int32_t, int32_t) { return false; });
    ASSERT_TRUE(BoardRc(matrix, 2)->AllocRcForDisplay(1, 1, pairs, conflict));
    EXPECT_EQ(PairsOf(pairs), (std::vector<std::pair<int, int>>{{2, 2}}));
    EXPECT_EQ(conflict.Channel, 1);
    // With no callback installed nobody objects, so the same request now takes channel 1 and board
    // 1's window loses its source.
    Rcs().SetPreemptCallback(nullptr);
    ASSERT_TRUE(BoardRc(matrix, 2)->AllocRcForDisplay(1, 1, pairs, conflict));
    EXPECT_EQ(PairsOf(pairs), (std::vector<std::pair<int, int>>{{2, 1}}));
    EXPECT_EQ(Display(matrix.BoardWorldIds[0], 1).joinChannels[0], 0);
}

TEST_F(MatrixRc, TheBoardListForgetsTheTablesOfObjectsDestroyed)
{
    const tagWallMatrix matrix = WallMatrix(29, "10.3.9", 5);
    DECRCCMatrix* pMatrix = MatrixOf(29);
    // Removing the object must also take its table off the matrix's list: 20 - 4 = 16. A table
    // left behind would still offer slot 5 to the allocation below, which has to borrow from 4.
    ASSERT_TRUE(Rcs().RemoveDecoderRcByLsh(Data(matrix.Boards[4]).LSH));
    EXPECT_EQ(pMatrix->GetBoardList()->GetBoardCount(), 4);
    EXPECT_EQ(pMatrix->GetBoardList()->GetTotalRc(), 16);
    std::vector<tagSlotChannel> pairs;
    RcEntry conflict;
    ASSERT_TRUE(BoardRc(matrix, 3)->AllocRcForDisplay(1, 6, pairs, conflict));
    EXPECT_EQ(SlotsOfPairs(pairs), (std::vector<int>{3, 3, 3, 3, 4, 4}));
    // The board's object made again registers its new table at its first use.
    Centre().AddDecoderRc(matrix.Boards[4]);
    // Asking for one resource is the first use meant here; the counts return to 5 and 20 through
    // this call.
    ASSERT_TRUE(BoardRc(matrix, 5)->AllocRcForDisplay(1, 1, pairs, conflict));
    EXPECT_EQ(pMatrix->GetBoardList()->GetBoardCount(), 5);
    EXPECT_EQ(pMatrix->GetBoardList()->GetTotalRc(), 20);
}

TEST_F(MatrixRc, WithoutItsMatrixABoardAnswersSlotError)
{
    const tagWallMatrix matrix = WallMatrix(30, "10.3.10", 5);
    // Releasing the matrix leaves the board objects registered, so BoardRc still finds board 1 and
    // the refusal, 1127, comes from the allocation.
    ASSERT_TRUE(Centre().ReleaseMatrix(30));
    std::vector<tagSlotChannel> pairs;
    RcEntry conflict;
    EXPECT_FALSE(BoardRc(matrix, 1)->AllocRcForDisplay(1, 1, pairs, conflict));
    EXPECT_EQ(Wallux::GetLastRcError(), 1127);
    ASSERT_TRUE(Centre().AddMatrixRc(matrix.Matrix));
    ASSERT_TRUE(Centre().RefreshMatrix(matrix.Matrix, 0));
    // The new matrix object logs in at its first use and takes the boards from its ability.
    EXPECT_FALSE(MatrixOf(30)->IsLoggedIn());
    EXPECT_TRUE(BoardRc(matrix, 1)->AllocRcForDisplay(1, 1, pairs, conflict));
    EXPECT_EQ(MatrixOf(30)->GetBoardList()->GetBoardCount(), 5);
    // A failing join read: 1132.
    QuadrelSim::FailNext("QDR_MatrixGetSubDecSystemJoinInfo_V40", QDR_ERR_CONNECT);
    // The same request succeeded just before, so 1132 can come from the failed join read alone.
    EXPECT_FALSE(BoardRc(matrix, 1)->AllocRcForDisplay(1, 1, pairs, conflict));
    EXPECT_EQ(Wallux::GetLastRcError(), 1132);
}

} // namespace
