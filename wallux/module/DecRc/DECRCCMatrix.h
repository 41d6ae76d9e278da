#pragma once

#include "DECRCCDecoderRc.h"
#include "DECRCCMatrixDecoderRc.h"

#include <array>
#include <cstdint>
#include <memory>
#include <tuple>
#include <vector>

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
    bool ClearRcToDevice(const std::vector<RcBoardWindow>& clear);
    std::array<uint8_t, JOIN_INFO_SIZE> GetJoinInfo() const { return m_joinInfo; }
    MatrixLoginRecord GetMatrixData() const { return m_struLogin; }
    // Null only when the list could not be made.
    DECRCCMatrixDecoderRc* GetBoardList() const { return m_pBoards.get(); }

private:
    // The matrix device's login id as it has it now; logs the matrix in when it is not.
    int32_t CurrentUserID();
    // Takes an entry that another board's window shows: false when that board has no object (1135) or
    // the preempt predicate refuses; else its window goes on the clear list and the entry is freed.
    bool TakeFromUser(const RcEntry& e, DECRCCDecoderRc& table, std::vector<RcBoardWindow>& clear);

    std::unique_ptr<DECRCCMatrixDecoderRc> m_pBoards;
    int32_t m_iUserID = -1;
    MatrixLoginRecord m_struLogin;
    std::array<uint8_t, JOIN_INFO_SIZE> m_joinInfo{};
};

} // namespace Wallux
