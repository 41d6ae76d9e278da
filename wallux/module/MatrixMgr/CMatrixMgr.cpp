#include "CMatrixMgr.h"

#include "Public/CSingleton.h"
#include <quadrel/Quadrel.h>

#include <QDebug>

#include <algorithm>
#include <cstring>

namespace Wallux
{

namespace
{

// The big screens of a matrix: those stored in the library's table; the device's are read by the matrix
// pages.
class CBigScreenMgr_Matrix : public CBigScreenMgr_Base
{
public:
    bool ReadFromDevice() override { return false; }
    bool Reconcile() override { return true; }

protected:
    void LoadStored(int32_t iOwnerLsh, std::vector<tagBigScreenInfoData>& out) const override
    {
        CBigScreenInfoDataProcess::SelectByDevice(iOwnerLsh, 0, out);
    }
};

} // namespace

CMatrixDev::CMatrixDev(const tagMatrixData& rec)
    : m_struData(rec), m_pBigScreenMgr(std::make_unique<CBigScreenMgr_Matrix>())
{
}

CMatrixDev::~CMatrixDev()
{
    Logout();
    std::memset(m_struData.UserPwd, 0, sizeof(m_struData.UserPwd));
}

bool CMatrixDev::Login()
{
    std::lock_guard lock(m_mutex);
    if (m_iUserID >= 0)
        return true;
    QDR_DEVICEINFO_V30 info{};
    m_iUserID =
        QDR_Login_V30(m_struData.DeviceIP, m_struData.Port, m_struData.UserName, m_struData.UserPwd, &info);
    if (m_iUserID < 0)
    {
        qDebug("[Wallux][CMatrixDev]Login faild:QDR_Login_V30,lastError:%d",
               static_cast<int>(QDR_GetLastError()));
        return false;
    }
    if (!ReadAbility())
        qDebug("[Wallux][CMatrixDev]Login:QDR_GetDeviceAbility,lastError:%d",
               static_cast<int>(QDR_GetLastError()));
    return true;
}

void CMatrixDev::Logout()
{
    std::lock_guard lock(m_mutex);
    if (m_iUserID >= 0)
        QDR_Logout_V30(m_iUserID);
    m_iUserID = -1;
}

bool CMatrixDev::ReadAbility()
{
    QDR_MATRIX_ABILITY ability{};
    if (!QDR_GetDeviceAbility(m_iUserID, ABILITY_MATRIX, nullptr, 0, &ability, sizeof(ability)))
        return false;
    m_bJoinAbility = ability.joinAbility != 0;
    m_vecBoards.clear();
    const int iCount = std::min<int>(ability.boardCount, 32);
    for (int i = 0; i < iCount; ++i)
    {
        const QDR_MATRIX_BOARD& board = ability.boards[i];
        m_vecBoards.push_back(
            {board.slot, board.subSysType, board.bncCount, board.vgaCount, board.hdmiCount, board.dviCount});
    }
    return true;
}

bool CMatrixDev::IsLogin() const
{
    return GetUserID() >= 0;
}

int32_t CMatrixDev::GetUserID() const
{
    std::lock_guard lock(m_mutex);
    return m_iUserID;
}

int32_t CMatrixDev::GetKey() const
{
    std::lock_guard lock(m_mutex);
    return m_struData.Lsh;
}

const tagMatrixData* CMatrixDev::GetMatrixData() const
{
    return &m_struData;
}

bool CMatrixDev::GetJoinAbilityFlag() const
{
    std::lock_guard lock(m_mutex);
    return m_bJoinAbility;
}

void CMatrixDev::SetJoinAbilityFlag(bool bFlag)
{
    std::lock_guard lock(m_mutex);
    m_bJoinAbility = bFlag;
}

int32_t CMatrixDev::GetDefaultDisplayNo(int32_t iSlot) const
{
    std::lock_guard lock(m_mutex);
    const auto it = std::find_if(m_vecBoards.begin(), m_vecBoards.end(),
                                 [iSlot](const tagMatrixBoard& board) { return board.Slot == iSlot; });
    if (it == m_vecBoards.end())
        return 0;
    if (it->BncCount > 0)
        return 9;
    if (it->VgaCount > 0)
        return 1;
    if (it->HdmiCount > 0)
        return 25;
    if (it->DviCount > 0)
        return 29;
    return 0;
}

std::vector<tagMatrixBoard> CMatrixDev::GetBoards() const
{
    std::lock_guard lock(m_mutex);
    return m_vecBoards;
}

CBigScreenMgr_Base* CMatrixDev::GetBigScreenMgr() const
{
    return m_pBigScreenMgr.get();
}

CHandle<CMatrixDev> CMatrixMgr::AddMatrix(const tagMatrixData& rec)
{
    std::lock_guard lock(m_mutex);
    for (const auto& hMatrix : m_vecMatrices)
    {
        const auto pMatrix = hMatrix.TryPin();
        if (pMatrix && pMatrix->GetKey() == rec.Lsh)
            return {};
    }
    CHandle<CMatrixDev> hMatrix = m_owner.Create(rec);
    m_vecMatrices.push_back(hMatrix);
    return hMatrix;
}

bool CMatrixMgr::FindMatrix(int32_t iLsh, CHandle<CMatrixDev>& out) const
{
    std::lock_guard lock(m_mutex);
    for (const auto& hMatrix : m_vecMatrices)
    {
        const auto pMatrix = hMatrix.TryPin();
        if (pMatrix && pMatrix->GetKey() == iLsh)
        {
            out = hMatrix;
            return true;
        }
    }
    return false;
}

bool CMatrixMgr::RemoveMatrix(int32_t iLsh)
{
    CHandle<CMatrixDev> hGone;
    {
        std::lock_guard lock(m_mutex);
        const auto it = std::find_if(m_vecMatrices.begin(), m_vecMatrices.end(),
                                     [iLsh](const auto& hMatrix)
                                     {
                                         const auto pMatrix = hMatrix.TryPin();
                                         return pMatrix && pMatrix->GetKey() == iLsh;
                                     });
        if (it == m_vecMatrices.end())
            return false;
        hGone = *it;
        m_vecMatrices.erase(it);
    }
    m_owner.Destroy(hGone);
    return true;
}

void CMatrixMgr::Clear()
{
    std::vector<CHandle<CMatrixDev>> vecGone;
    {
        std::lock_guard lock(m_mutex);
        vecGone.swap(m_vecMatrices);
    }
    m_owner.DestroyAll(vecGone);
}

} // namespace Wallux
