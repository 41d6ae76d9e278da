#pragma once

#include "module/DecoderMgr/CDecoder.h"
#include "module/ResourceData/CMatrixDataProcess.h"
#include "module/ScreenMgr/CBigScreenMgr_Base.h"

#include "InfoMgr/CHandleOwner.h"
#include "Public/CEventObservable.h"
#include "Public/CNoncopyable.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace Vexmira
{
template <typename T> class CSingleton;
}

namespace Wallux
{

// A matrix's board in one slot: its sub-system type and the first output of each display kind.
struct tagMatrixBoard
{
    int32_t Slot = 0;
    int32_t SubSysType = 0;
    int32_t BncCount = 0;
    int32_t VgaCount = 0;
    int32_t HdmiCount = 0;
    int32_t DviCount = 0;
};

// Subject base of the matrices.
class CObservableMatrix : public Vexmira::CEventObservable<CObservableMatrix>
{
};

// A video matrix: its record, its login and the boards its ability names. Every member takes the
// matrix's lock.
class CMatrixDev : public CObservableMatrix
{
public:
    // Size of the matrix ability answer.
    static constexpr uint32_t ABILITY_MATRIX = 560;

    explicit CMatrixDev(const tagMatrixData& rec);
    ~CMatrixDev();
    CMatrixDev(const CMatrixDev&) = delete;
    CMatrixDev& operator=(const CMatrixDev&) = delete;

    bool Login();
    void Logout();
    bool IsLogin() const;
    int32_t GetUserID() const;
    int32_t GetKey() const;
    // The record; valid while the matrix lives.
    const tagMatrixData* GetMatrixData() const;
    bool GetJoinAbilityFlag() const;
    void SetJoinAbilityFlag(bool bFlag);
    // 9 with BNC outputs, else 1 VGA, 25 HDMI, 29 DVI; 0 for an unknown slot or none of these.
    int32_t GetDefaultDisplayNo(int32_t iSlot) const;
    std::vector<tagMatrixBoard> GetBoards() const;
    CBigScreenMgr_Base* GetBigScreenMgr() const;

private:
    bool ReadAbility();

    mutable std::recursive_mutex m_mutex;
    tagMatrixData m_struData;
    int32_t m_iUserID = -1;
    bool m_bJoinAbility = false;
    std::vector<tagMatrixBoard> m_vecBoards;
    std::unique_ptr<CBigScreenMgr_Base> m_pBigScreenMgr;
};

// The wall's matrices. Reached through Vexmira::CSingleton<CMatrixMgr>.
class CMatrixMgr : public Vexmira::CNoncopyable
{
    friend class Vexmira::CSingleton<CMatrixMgr>;

public:
    CHandle<CMatrixDev> AddMatrix(const tagMatrixData& rec);
    bool FindMatrix(int32_t iLsh, CHandle<CMatrixDev>& out) const;
    bool RemoveMatrix(int32_t iLsh);
    void Clear();

private:
    CMatrixMgr() = default;

    mutable std::mutex m_mutex;
    Vexmira::CHandleOwner<CMatrixDev> m_owner;
    std::vector<CHandle<CMatrixDev>> m_vecMatrices;
};

} // namespace Wallux
