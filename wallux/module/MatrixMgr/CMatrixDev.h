#pragma once

#include "CObservableMatrix.h"

#include "module/DecoderMgr/CDecoder.h"
#include "module/ResourceData/CMatrixDataProcess.h"
#include "module/ScreenMgr/CBigScreenMgr_Matrix.h"

#include "Public/CErrorCode.h"
#include <kolt/Kolt.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

namespace Wallux
{

// A video matrix: its TMatrix record, its one device login and the ability that describes its boards.
// Every member takes the matrix's re-entrant lock unless it says otherwise; notifications are sent with
// it held. A login calls the device without it.
class CMatrixDev : public CObservableMatrix, public Vexmira::CBaseErrorCode
{
public:
    // What a matrix tells its observers.
    enum class Event : int32_t
    {
        Login = 1,
        Logout = 2,
        Removed = 3,
        LoginFailed = 4,
        Changed = 5,
    };
    using CObservableMatrix::Notify;
    bool Notify(Event event) { return Notify(static_cast<int32_t>(event)); }
    static constexpr uint32_t ABILITY_MATRIX = 560;
    static constexpr size_t ABILITY_SIZE = 25624;

    explicit CMatrixDev(const tagMatrixData& rec);
    ~CMatrixDev() override;
    CMatrixDev(const CMatrixDev&) = delete;
    CMatrixDev& operator=(const CMatrixDev&) = delete;

    // Any thread. A logout while the device answers wins: the new session is closed again.
    bool Login();
    bool Logout();
    bool IsLoggedIn() const;
    int32_t GetUserID() const;
    int32_t GetKey() const;
    // A copy: the record may be replaced while the caller reads it.
    tagMatrixData GetMatrixData() const;
    void SetMatrixData(const tagMatrixData& rec);
    CBigScreenMgr_Matrix* GetBigScreenMgr() const { return m_pBigScreenMgr.get(); }
    int32_t GetBigScreenCount() const;
    int32_t IsSceneSupported() const;
    int32_t IsBigScreenMainSlotAuto() const;
    int32_t GetAbilityByte20() const;
    // The board's first display channel: 9 with BNC outputs, else 1 VGA, 25 HDMI, 29 DVI; 0 for a slot
    // the ability does not name.
    int32_t GetDisplayChannelStart(int32_t iSlot) const;

private:
    int32_t AbilityByte(size_t uAt) const;

    mutable KOLT_Mutex m_mutex;
    tagMatrixData m_struData;
    // Read without the lock: the manager looks matrices up by key under its own lock.
    std::atomic<int32_t> m_iKey;
    int32_t m_iUserID = -1;
    // Counts logouts, so that a login that began before one does not take the matrix.
    uint64_t m_u64Session = 0;
    std::vector<uint8_t> m_vecAbility;
    std::unique_ptr<CBigScreenMgr_Matrix> m_pBigScreenMgr;
};

} // namespace Wallux
