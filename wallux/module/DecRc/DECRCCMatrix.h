#pragma once

#include "DECRCCDecoderRc.h"
#include "DECRCCMatrixDecoderRc.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

namespace Vexmira
{
template <typename T> class CHandle;
}

namespace Wallux
{

class DECRCCDecoder;

// What the resource layer keeps of a matrix. Only the key is used: the login goes through the matrix
// device, so the password bytes stay zero.
struct MatrixLoginRecord
{
    int32_t MatrixLsh = 0;
    char Address[65] = {};
    char UserName[65] = {};
    char UserPwd[65] = {};
    uint16_t Port = 0;
};

// (board's resource object, display channel, window): a window of a board to clear on the device.
using RcBoardWindow = std::tuple<DECRCCDecoder*, int32_t, int32_t>;

class CMatrixDev;

struct tagMatrixRcRead;

// The resource object of a matrix: reads from the matrix which board's resource feeds which window and
// lends resources across its boards. GUI thread only.
class DECRCCMatrix
{
public:
    static constexpr uint32_t ABILITY_MATRIX = 560;
    static constexpr size_t ABILITY_MATRIX_SIZE = 25624;
    static constexpr size_t JOIN_INFO_SIZE = 12532;
    static constexpr size_t SUB_SYSTEMS = 120;

    DECRCCMatrix();
    explicit DECRCCMatrix(const MatrixLoginRecord& rec);
    virtual ~DECRCCMatrix();
    DECRCCMatrix(const DECRCCMatrix&) = delete;
    DECRCCMatrix& operator=(const DECRCCMatrix&) = delete;

    // While one lives, the matrix's refreshes from the device take what a worker read (ReadForJoin)
    // instead, so an allocation's matrix round trip runs off the GUI thread. The read outlives it.
    class CReadStandIn
    {
    public:
        CReadStandIn(DECRCCMatrix& rc, const tagMatrixRcRead& read) : m_rc(rc), m_pOuter(rc.m_pStandIn)
        {
            m_rc.m_pStandIn = &read;
        }
        ~CReadStandIn() { m_rc.m_pStandIn = m_pOuter; }
        CReadStandIn(const CReadStandIn&) = delete;
        CReadStandIn& operator=(const CReadStandIn&) = delete;

    private:
        DECRCCMatrix& m_rc;
        const tagMatrixRcRead* m_pOuter;
    };

    bool Login();
    bool IsLoggedIn() const { return m_iUserID >= 0; }
    int32_t GetUserID() const { return m_iUserID; }
    bool Logout();
    bool RefreshRcFrmDevice();
    // iDirection 0 borrows from the front of the board list, any other value from its back.
    bool AllocRcForDecoder(int32_t iDecoderLsh, int32_t iDisplay, int32_t iCount,
                           std::vector<tagSlotChannel>& pairs, RcEntry& conflict, int32_t iDirection);
    bool AllocRcOnSlot(int32_t iSlot, int32_t iDisplay, int32_t iCount, std::vector<tagSlotChannel>& pairs,
                       RcEntry& conflict, std::vector<RcBoardWindow>& clear);
    bool AllocFreeRcOnSlot(int32_t iSlot, int32_t iCount, std::vector<tagSlotChannel>& pairs,
                           std::vector<RcBoardWindow>& clear);
    bool BorrowRc(int32_t iSkipSlot, int32_t iCount, std::vector<tagSlotChannel>& pairs, int32_t iDirection,
                  std::vector<RcBoardWindow>& clear);
    bool GetFreeRcForBigScreen(tagSlotChannel& pair);
    // The same with what a worker read (ReadForJoin): no device call but the clears of the windows the
    // main group's resources fed.
    bool GetFreeRcForBigScreen(const tagMatrixRcRead& read, tagSlotChannel& pair);
    // Any thread: logs the matrix in when it is not and reads what GetFreeRcForBigScreen needs; the
    // ability only when the session differs from iKnownUserID (the resource object's, GetUserID()).
    static tagMatrixRcRead ReadForJoin(const Vexmira::CHandle<CMatrixDev>& hMatrix, int32_t iKnownUserID);
    bool ClearRcToDevice(const std::vector<RcBoardWindow>& clear);
    std::array<uint8_t, JOIN_INFO_SIZE> GetJoinInfo() const { return m_joinInfo; }
    MatrixLoginRecord GetMatrixData() const { return m_struLogin; }
    // Null only when the list could not be made.
    DECRCCMatrixDecoderRc* GetBoardList() const { return m_pBoards.get(); }

private:
    using JoinInfo = std::array<uint8_t, JOIN_INFO_SIZE>;
    // The matrix device's login id as it has it now; logs the matrix in when it is not.
    int32_t CurrentUserID();
    // Any thread: empty when refused.
    static std::vector<uint8_t> ReadAbility(int32_t iUserID);
    static std::optional<JoinInfo> ReadJoinInfo(int32_t iUserID);
    // The session's boards are counted afresh; their channel counts come from the ability when read.
    void TakeSession(int32_t iUserID, const std::vector<uint8_t>& vecAbility);
    void TakeJoinInfo(const JoinInfo& block);
    // False, with the error set, when the read is not the matrix's session now or it has no join info.
    bool TakeRead(const tagMatrixRcRead& read);
    bool PickFreeRcForBigScreen(tagSlotChannel& pair);
    // Takes an entry that another board's window shows: false when that board has no object (1135) or
    // the preempt predicate refuses; else its window goes on the clear list and the entry is freed.
    bool TakeFromUser(const RcEntry& e, DECRCCDecoderRc& table, std::vector<RcBoardWindow>& clear);

    std::unique_ptr<DECRCCMatrixDecoderRc> m_pBoards;
    int32_t m_iUserID = -1;
    MatrixLoginRecord m_struLogin;
    std::array<uint8_t, JOIN_INFO_SIZE> m_joinInfo{};
    const tagMatrixRcRead* m_pStandIn = nullptr;
};

// What a worker read from a matrix for its resources, as a value: the session it read with (-1 when the
// matrix could not be logged in), the ability when the session was new to the resource object (empty
// otherwise or when refused) and the join information (none when refused).
struct tagMatrixRcRead
{
    int32_t UserID = -1;
    std::vector<uint8_t> Ability;
    std::optional<std::array<uint8_t, DECRCCMatrix::JOIN_INFO_SIZE>> JoinInfo;
};

} // namespace Wallux
