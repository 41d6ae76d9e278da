/*
 * Follows a matrix's login session and shares out the decoding channels of its boards. An
 * allocation first refreshes the board tables from the join information, then collects (slot,
 * channel) pairs together with a list of windows that must go dark, and clears those windows on
 * the device only once enough channels are found. The tables are a working copy: handing out a
 * pair does not mark its entry as bound, so the public allocation calls refresh before they
 * choose, while the per-slot helpers rely on their caller having done so.
 */
#include "DECRCCMatrix.h"

#include "DECRCCDecoder.h"
#include "DECRCCDecoderMgr.h"
#include "DECRCError.h"

#include "Public/CSingleton.h"
#include "module/DecoderMgr/CDecoderMgr.h"
#include "module/MatrixMgr/CMatrixMgr.h"
#include "module/TvwallCtrl/CTvwallCtrl.h"
#include "module/WalluxLog.h"
#include <quadrel/Quadrel.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <new>
#include <optional>

namespace Wallux
{

namespace
{

constexpr size_t kAbilityEntriesAt = 24;
constexpr size_t kAbilityEntrySize = 208;
constexpr size_t kJoinBoardsAt = 4;
// A board decodes a big screen's window with a group of this many resources.
constexpr int32_t kGroup = 4;
constexpr int32_t kMatrixRcWindows = 16;

// The blocks are read as raw bytes at fixed offsets, so these checks stop the build if the SDK's
// structures change size or layout.
static_assert(DECRCCMatrix::JOIN_INFO_SIZE == sizeof(QDR_MATRIX_JOIN_INFO_V40));
static_assert(DECRCCMatrix::ABILITY_MATRIX_SIZE == sizeof(QDR_MATRIX_ABILITY));
static_assert(RC_JOIN_BOARD_SIZE == sizeof(QDR_MATRIX_JOIN_BOARD));
static_assert(kAbilityEntriesAt == offsetof(QDR_MATRIX_ABILITY, subSystems) &&
              kAbilityEntrySize == sizeof(QDR_MATRIX_SUBSYSTEM));
static_assert(kJoinBoardsAt == offsetof(QDR_MATRIX_JOIN_INFO_V40, boards));

DECRCCDecoderMgr& RcMgr()
{
    return DECRCCDecoderMgr::GetInstance();
}

} // namespace

// A failed allocation leaves m_pBoards null and the object alive, which is why the methods below
// test the pointer before using the list.
DECRCCMatrix::DECRCCMatrix() : m_pBoards(new (std::nothrow) DECRCCMatrixDecoderRc)
{
    if (m_pBoards == nullptr)
        qCWarning(lcWalluxRc, "[Error]DECRCCMatrix::InitDecRc New Memory Faild");
}

DECRCCMatrix::DECRCCMatrix(const MatrixLoginRecord& rec) : DECRCCMatrix()
{
    m_struLogin = rec;
    std::memset(m_struLogin.UserPwd, 0, sizeof(m_struLogin.UserPwd));
}

// Only forgets the id; the device session is not ended here.
DECRCCMatrix::~DECRCCMatrix()
{
    m_iUserID = -1;
}

// The session is borrowed from the matrix device object, not opened separately. An id already held
// returns at once, so a caller that wants a fresh login must set m_iUserID to -1 first, as
// CurrentUserID does.
bool DECRCCMatrix::Login()
{
    if (m_iUserID >= 0)
        return true;
    CHandle<CMatrixDev> hMatrix;
    if (!Vexmira::CSingleton<CMatrixMgr>::GetInstance()->FindMatrix(m_struLogin.MatrixLsh, hMatrix))
        return false;
    const auto pMatrix = hMatrix.TryPin();
    if (!pMatrix || !pMatrix->Login())
        return false;
    const int32_t iUserID = pMatrix->GetUserID();
    TakeSession(iUserID, ReadAbility(iUserID));
    return m_iUserID >= 0;
}

// An empty vector stands for a refusal; TakeSession recognises it by its size.
std::vector<uint8_t> DECRCCMatrix::ReadAbility(int32_t iUserID)
{
    std::vector<uint8_t> vecAbility(ABILITY_MATRIX_SIZE, 0);
    if (iUserID < 0 || !QDR_GetDeviceAbility(iUserID, ABILITY_MATRIX, nullptr, 0, vecAbility.data(),
                                             static_cast<uint32_t>(vecAbility.size())))
        vecAbility.clear();
    return vecAbility;
}

std::optional<DECRCCMatrix::JoinInfo> DECRCCMatrix::ReadJoinInfo(int32_t iUserID)
{
    JoinInfo block{};
    const auto uSize = static_cast<uint32_t>(JOIN_INFO_SIZE);
    // The block's first four bytes carry its size into the call; the board records start right
    // after them.
    std::memcpy(block.data(), &uSize, sizeof(uSize));
    if (!QDR_MatrixGetSubDecSystemJoinInfo_V40(iUserID, block.data()))
    {
        qCDebug(lcWallux,
                "[Wallux][DECRCCMatrix]RefreshRcFrmDevice "
                "faild:QDR_MatrixGetSubDecSystemJoinInfo_V40,lastError:%d",
                static_cast<int>(QDR_GetLastError()));
        return std::nullopt;
    }
    return block;
}

// Uses no member of a resource object, so it can run beside the GUI thread; TakeRead applies the
// result later. Each early return leaves the parts not reached empty: UserID -1 means no session,
// a missing JoinInfo means the device refused it.
tagMatrixRcRead DECRCCMatrix::ReadForJoin(const CHandle<CMatrixDev>& hMatrix, int32_t iKnownUserID)
{
    tagMatrixRcRead read;
    const auto pMatrix = hMatrix.TryPin();
    if (!pMatrix || !pMatrix->Login())
        return read;
    read.UserID = pMatrix->GetUserID();
    if (read.UserID < 0)
        return read;
    // A session the resource object has not seen brings its boards' channel counts.
    if (read.UserID != iKnownUserID)
        read.Ability = ReadAbility(read.UserID);
    read.JoinInfo = ReadJoinInfo(read.UserID);
    return read;
}

// Starts the board list over for a new session. Each matrix board found gets its channel range
// through SetDecChannels, which also puts its table back into the list. Without a complete ability
// block the method stops after the reset and registers no board.
void DECRCCMatrix::TakeSession(int32_t iUserID, const std::vector<uint8_t>& vecAbility)
{
    m_iUserID = iUserID;
    if (m_pBoards != nullptr)
        m_pBoards->ResetBoards();
    if (vecAbility.size() != ABILITY_MATRIX_SIZE)
        return;
    for (size_t i = 0; i < SUB_SYSTEMS; ++i)
    {
        // Byte 0 is 1 for an entry to use, byte 1 the channel count, byte 2 the first channel and
        // byte 3 the slot. Entry 2 starts at 24 + 2 * 208 = 440.
        const uint8_t* e = vecAbility.data() + kAbilityEntriesAt + i * kAbilityEntrySize;
        DECRCCDecoder* pBoard = nullptr;
        if (e[0] == 1 && RcMgr().FindDecoderRcBySlot(m_struLogin.MatrixLsh, e[3], pBoard))
            pBoard->SetDecChannels(e[2], e[1]);
    }
}

int32_t DECRCCMatrix::CurrentUserID()
{
    CHandle<CMatrixDev> hMatrix;
    int32_t iNow = -1;
    if (Vexmira::CSingleton<CMatrixMgr>::GetInstance()->FindMatrix(m_struLogin.MatrixLsh, hMatrix))
    {
        if (const auto pMatrix = hMatrix.TryPin())
            iNow = pMatrix->GetUserID();
    }
    // The device's id is adopted only when both sides hold a session; otherwise the id is dropped
    // so that Login does not return early, and the boards are registered anew.
    if (iNow >= 0 && m_iUserID >= 0)
        return m_iUserID = iNow;
    m_iUserID = -1;
    Login();
    return m_iUserID;
}

// A refused logout keeps the id, so the object still counts as logged in and the call can be
// repeated.
bool DECRCCMatrix::Logout()
{
    if (m_iUserID < 0)
        return true;
    if (!QDR_Logout_V30(m_iUserID))
        return false;
    m_iUserID = -1;
    return true;
}

bool DECRCCMatrix::RefreshRcFrmDevice()
{
    if (m_pStandIn != nullptr)
        return TakeRead(*m_pStandIn);
    const int32_t iUserID = CurrentUserID();
    if (iUserID < 0)
        return SetLastRcError(RC_ERR_LOGIN_MATRIX), false;
    const std::optional<JoinInfo> block = ReadJoinInfo(iUserID);
    if (!block)
        return SetLastRcError(RC_ERR_GET_MATRIX), false;
    TakeJoinInfo(*block);
    return true;
}

bool DECRCCMatrix::TakeRead(const tagMatrixRcRead& read)
{
    CHandle<CMatrixDev> hMatrix;
    int32_t iNow = -1;
    if (Vexmira::CSingleton<CMatrixMgr>::GetInstance()->FindMatrix(m_struLogin.MatrixLsh, hMatrix))
    {
        if (const auto pMatrix = hMatrix.TryPin())
            iNow = pMatrix->GetUserID();
    }
    // Logged out (or in again) since the worker read: what it read belongs to no session of the matrix.
    if (read.UserID < 0 || read.UserID != iNow)
        return SetLastRcError(RC_ERR_LOGIN_MATRIX), false;
    // The session must be taken before the join information, because TakeJoinInfo updates only
    // tables that are already in the board list.
    if (m_iUserID != read.UserID)
        TakeSession(read.UserID, read.Ability);
    if (!read.JoinInfo)
        return SetLastRcError(RC_ERR_GET_MATRIX), false;
    TakeJoinInfo(*read.JoinInfo);
    return true;
}

// The raw block is kept for GetJoinInfo even when there is no board list. Boards without a record
// marked 1 keep the table they had.
void DECRCCMatrix::TakeJoinInfo(const JoinInfo& block)
{
    m_joinInfo = block;
    if (m_pBoards == nullptr)
        return;
    for (size_t i = 0; i < SUB_SYSTEMS; ++i)
    {
        // Byte 0 marks a record to use and byte 37 holds the board's slot. Record 3 starts at 4 +
        // 3 * 104 = 316.
        const uint8_t* pBoard = m_joinInfo.data() + kJoinBoardsAt + i * RC_JOIN_BOARD_SIZE;
        std::shared_ptr<DECRCCDecoderRc> pTable;
        if (pBoard[0] == 1 && m_pBoards->FindBoardRcBySlot(pBoard[37], pTable))
            pTable->UpdateFrmJoinInfo(pBoard);
    }
}

// A refusal by the predicate sets no error, so the callers set their own. On success the entry is
// freed in the live table at once, while the window on the device stays until ClearRcToDevice gets
// the list.
bool DECRCCMatrix::TakeFromUser(const RcEntry& e, DECRCCDecoderRc& table, std::vector<RcBoardWindow>& clear)
{
    DECRCCDecoder* pUser = nullptr;
    if (!RcMgr().FindDecoderRcBySlot(m_struLogin.MatrixLsh, e.UserSlot, pUser))
    {
        // Nobody could clear that window: taking the channel would feed two windows.
        SetLastRcError(RC_ERR_TASK_SLOT);
        return false;
    }
    if (!RcMgr().Preempt(pUser->GetDecoderLsh(), e.Display, e.Window))
        return false;
    clear.emplace_back(pUser, e.Display, e.Window);
    table.ReleaseRcByChannel(e.Channel);
    return true;
}

// Takes iCount channels of one board in table order: free ones, ones already feeding the same
// display, and ones whose window may be preempted. A refused entry is stored in conflict and the
// search goes on, so conflict ends up holding the last refusal. With four entries and one refusal,
// a request for four takes three and fails with RC_ERR_TAKEN.
bool DECRCCMatrix::AllocRcOnSlot(int32_t iSlot, int32_t iDisplay, int32_t iCount,
                                 std::vector<tagSlotChannel>& pairs, RcEntry& conflict,
                                 std::vector<RcBoardWindow>& clear)
{
    SetLastRcError(RC_ERR_NONE);
    std::shared_ptr<DECRCCDecoderRc> pTable;
    DECRCCDecoder* pOwner = nullptr;
    if (m_pBoards == nullptr || !m_pBoards->FindBoardRcBySlot(iSlot, pTable) ||
        !RcMgr().FindDecoderRcBySlot(m_struLogin.MatrixLsh, iSlot, pOwner))
        return SetLastRcError(RC_ERR_SLOT), false;
    // The loop walks a copy because the releases inside it change the live table; each entry is
    // judged by its state before the allocation.
    const RcTable table = pTable->GetRcTable();
    if (static_cast<int32_t>(table.Entries.size()) < iCount)
        return SetLastRcError(RC_ERR_NO_RESOURCE), false;
    pairs.clear();
    clear.clear();
    int32_t iTaken = 0;
    for (const RcEntry& e : table.Entries)
    {
        if (iTaken >= iCount)
            break;
        const tagSlotChannel pair{table.Slot, e.Channel};
        if (e.State == RcEntry::FREE)
        {
            pairs.push_back(pair), ++iTaken;
            continue;
        }
        if (e.State == RcEntry::BOUND && e.Display == iDisplay)
        {
            // The display is being divided anew, so all its windows from 1 to 16 are listed for
            // clearing, not just the one this entry feeds.
            for (int32_t w = 1; w <= kMatrixRcWindows; ++w)
                clear.emplace_back(pOwner, iDisplay, w);
            m_pBoards->ReleaseRcByDisplayAll(table.Slot, iDisplay);
            pairs.push_back(pair), ++iTaken;
            continue;
        }
        if (TakeFromUser(e, *pTable, clear))
            pairs.push_back(pair), ++iTaken;
        else
            conflict = e;
    }
    if (iTaken == iCount)
        return true;
    return SetLastRcError(RC_ERR_TAKEN), false;
}

// Despite the name, it also takes channels in use when the preempt predicate agrees. On a shortage
// pairs and clear keep what was found, which BorrowRc uses. The returns before the clearing leave
// both lists as the caller passed them.
bool DECRCCMatrix::AllocFreeRcOnSlot(int32_t iSlot, int32_t iCount, std::vector<tagSlotChannel>& pairs,
                                     std::vector<RcBoardWindow>& clear)
{
    std::shared_ptr<DECRCCDecoderRc> pTable;
    if (m_pBoards == nullptr || m_pBoards->GetBoardCount() == 0)
        return SetLastRcError(RC_ERR_NO_RESOURCE), false;
    if (!m_pBoards->FindBoardRcBySlot(iSlot, pTable))
        return SetLastRcError(RC_ERR_SLOT), false;
    const RcTable table = pTable->GetRcTable();
    // A board in trunk or big screen use lends nothing; no error code is set for this.
    if (table.Trunk != 0 || table.BigScreen != 0)
        return false;
    pairs.clear();
    clear.clear();
    int32_t iTaken = 0;
    for (const RcEntry& e : table.Entries)
    {
        if (iTaken >= iCount)
            break;
        const tagSlotChannel pair{table.Slot, e.Channel};
        if (e.State == RcEntry::FREE)
        {
            pairs.push_back(pair), ++iTaken;
            continue;
        }
        // Refused: the entry is skipped, not reported.
        if (TakeFromUser(e, *pTable, clear))
            pairs.push_back(pair), ++iTaken;
    }
    if (iTaken == iCount)
        return true;
    return SetLastRcError(RC_ERR_NO_RESOURCE), false;
}

// Gathers channels from the other boards until iCount is reached. For iCount 5, a first board that
// lends four leaves one to ask of the next. On failure pairs still holds the partial result.
bool DECRCCMatrix::BorrowRc(int32_t iSkipSlot, int32_t iCount, std::vector<tagSlotChannel>& pairs,
                            int32_t iDirection, std::vector<RcBoardWindow>& clear)
{
    pairs.clear();
    clear.clear();
    std::vector<std::shared_ptr<DECRCCDecoderRc>> vecBoards;
    if (m_pBoards != nullptr)
        vecBoards = m_pBoards->Boards();
    if (iDirection != 0)
        std::reverse(vecBoards.begin(), vecBoards.end());
    for (const auto& pTable : vecBoards)
    {
        const int32_t iHave = static_cast<int32_t>(pairs.size());
        if (iHave >= iCount)
            break;
        const int32_t iSlot = pTable->Table().Slot;
        if (iSlot == iSkipSlot)
            continue;
        std::vector<tagSlotChannel> vecLent;
        std::vector<RcBoardWindow> vecClear;
        // The return value is not needed: a board that cannot supply the whole rest still
        // contributes what it put in the lists. Both are new for each board, so an early return
        // adds nothing left over from the one before.
        AllocFreeRcOnSlot(iSlot, iCount - iHave, vecLent, vecClear);
        pairs.insert(pairs.end(), vecLent.begin(), vecLent.end());
        clear.insert(clear.end(), vecClear.begin(), vecClear.end());
    }
    if (static_cast<int32_t>(pairs.size()) >= iCount)
        return true;
    return SetLastRcError(RC_ERR_NO_RESOURCE), false;
}

// Allocates for a display of one board, using that board first and others after it. A negative
// iCount succeeds at once without touching pairs. On other failures pairs may be partly filled, so
// it counts only when the result is true.
bool DECRCCMatrix::AllocRcForDecoder(int32_t iDecoderLsh, int32_t iDisplay, int32_t iCount,
                                     std::vector<tagSlotChannel>& pairs, RcEntry& conflict,
                                     int32_t iDirection)
{
    if (iCount < 0)
        return true;
    SetLastRcError(RC_ERR_NONE);
    pairs.clear();
    if (!RefreshRcFrmDevice())
        return false;
    if (m_pBoards == nullptr || iCount > m_pBoards->GetTotalRc())
        return SetLastRcError(RC_ERR_NO_RESOURCE), false;
    DECRCCDecoder* pBoard = nullptr;
    if (!RcMgr().FindDecoderRc(iDecoderLsh, pBoard) || pBoard->GetRc() == nullptr)
        return SetLastRcError(RC_ERR_DECODER_LSH), false;
    // Copied after the refresh, because the trunk and big screen flags come from the join
    // information just read.
    const RcTable own = pBoard->GetRc()->GetRcTable();
    if (own.Trunk != 0)
        return SetLastRcError(RC_ERR_TRUNK), false;
    if (own.BigScreen != 0)
        return SetLastRcError(RC_ERR_BIG_SCREEN), false;
    const auto pDecoder =
        Vexmira::CSingleton<CDecoderMgr>::GetInstance()->FindDecoderByLsh(iDecoderLsh).TryPin();
    if (!pDecoder)
        return SetLastRcError(RC_ERR_DECODER_LSH), false;
    const int32_t iResolution = pDecoder->CopyDecoderData().DecodingResolution;
    int32_t iKind = -1;
    int32_t iIndex = 0;
    const bool bClassified = ClassifyDisplayChannel(iDisplay, iKind, iIndex, pBoard->Record());
    const bool bBnc = bClassified && iKind == RC_KIND_BNC;
    // A BNC output never borrows from other boards, so its own table must be large enough.
    if (bBnc && iCount > own.Count)
        return SetLastRcError(RC_ERR_NO_RESOURCE), false;
    const int32_t iSlot = own.Slot;
    std::vector<RcBoardWindow> vecKept;
    std::vector<tagSlotChannel> vecStep;
    std::vector<RcBoardWindow> vecStepClear;
    if (iResolution == 8)
    {
        // 1080P: a window takes a group of four, named by its first pair.
        if (!AllocRcOnSlot(iSlot, iDisplay, kGroup, vecStep, conflict, vecStepClear))
            return false;
        pairs.push_back(vecStep.front());
        vecKept = vecStepClear;
        // Each further window needs a full group on another board, tried from the back of the list
        // whatever iDirection says. Three windows thus use three boards and give three pairs, one
        // for each group.
        if (iCount > 1 && !bBnc)
        {
            auto vecBoards = m_pBoards->Boards();
            for (auto it = vecBoards.rbegin(); it != vecBoards.rend(); ++it)
            {
                if (static_cast<int32_t>(pairs.size()) >= iCount)
                    break;
                if ((*it)->Table().Slot == iSlot)
                    continue;
                // vecStep and vecStepClear are merged only on success, so a board that cannot give
                // all four adds neither pairs nor windows to clear.
                if (AllocFreeRcOnSlot((*it)->Table().Slot, kGroup, vecStep, vecStepClear))
                {
                    pairs.push_back(vecStep.front());
                    vecKept.insert(vecKept.end(), vecStepClear.begin(), vecStepClear.end());
                }
            }
        }
    }
    else
    {
        // The own board supplies at most four channels, the rest is borrowed: nine windows take
        // four here and five from other boards.
        if (!AllocRcOnSlot(iSlot, iDisplay, std::min(iCount, kGroup), vecStep, conflict, vecStepClear))
            return false;
        pairs = vecStep;
        vecKept = vecStepClear;
        if (iCount > kGroup && !bBnc)
        {
            if (!BorrowRc(iSlot, iCount - kGroup, vecStep, iDirection, vecStepClear))
                return false;
            pairs.insert(pairs.end(), vecStep.begin(), vecStep.end());
            vecKept.insert(vecKept.end(), vecStepClear.begin(), vecStepClear.end());
        }
    }
    // Reached with too few pairs when not enough boards could lend a group: four 1080P windows
    // with three usable boards give three pairs and fail here.
    if (static_cast<int32_t>(pairs.size()) != iCount)
        return SetLastRcError(RC_ERR_NO_RESOURCE), false;
    // Clearing comes last so that a shortage found above leaves the device's windows alone. A
    // failed clear fails the whole allocation.
    return vecKept.empty() || ClearRcToDevice(vecKept);
}

bool DECRCCMatrix::GetFreeRcForBigScreen(tagSlotChannel& pair)
{
    SetLastRcError(RC_ERR_NONE);
    return RefreshRcFrmDevice() && PickFreeRcForBigScreen(pair);
}

bool DECRCCMatrix::GetFreeRcForBigScreen(const tagMatrixRcRead& read, tagSlotChannel& pair)
{
    SetLastRcError(RC_ERR_NONE);
    return TakeRead(read) && PickFreeRcForBigScreen(pair);
}

// Looks from the back of the board list for one board that can give a whole group, and returns the
// group's first pair. With four boards or fewer it gives up without setting an error.
bool DECRCCMatrix::PickFreeRcForBigScreen(tagSlotChannel& pair)
{
    if (m_pBoards == nullptr || m_pBoards->GetBoardCount() <= 4)
        return false;
    auto vecBoards = m_pBoards->Boards();
    for (auto it = vecBoards.rbegin(); it != vecBoards.rend(); ++it)
    {
        std::vector<tagSlotChannel> vecPairs;
        std::vector<RcBoardWindow> vecClear;
        // The clear runs only after a full group is found, and an empty list clears without a
        // device call. If clearing fails, the next board is tried.
        if (AllocFreeRcOnSlot((*it)->Table().Slot, kGroup, vecPairs, vecClear) && ClearRcToDevice(vecClear))
        {
            pair = vecPairs.front();
            return true;
        }
    }
    return SetLastRcError(RC_ERR_TASK_SLOT), false;
}

// Clears the listed windows with one call for each board. (A,1,1), (B,2,1), (A,1,2) becomes A with
// two windows, then B with one. An empty list succeeds.
bool DECRCCMatrix::ClearRcToDevice(const std::vector<RcBoardWindow>& clear)
{
    // Every entry is checked before anything is cleared, so an unsuitable board stops the call
    // with the device unchanged. 102 is the type DECRCCDecoder_Matrix reports.
    for (const auto& [pBoard, iDisplay, iWindow] : clear)
    {
        if (pBoard == nullptr || pBoard->GetDecoderType() != 102)
            return false;
    }
    // The map sorts by pointer value, so this list keeps the boards in the order they first
    // appear.
    std::vector<DECRCCDecoder*> vecOrder;
    std::map<DECRCCDecoder*, std::vector<RcWindow>> mapWindows;
    for (const auto& [pBoard, iDisplay, iWindow] : clear)
    {
        if (mapWindows.count(pBoard) == 0)
            vecOrder.push_back(pBoard);
        mapWindows[pBoard].emplace_back(iDisplay, iWindow);
    }
    for (DECRCCDecoder* pBoard : vecOrder)
    {
        // Stops at the first failure; boards handled before it stay cleared.
        if (!pBoard->ClearRcToDevice(mapWindows[pBoard]))
            return false;
    }
    return true;
}

} // namespace Wallux
