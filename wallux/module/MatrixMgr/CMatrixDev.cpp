#include "CMatrixDev.h"

#include "module/WalluxLog.h"
#include <quadrel/Quadrel.h>

#include <cstring>

namespace Wallux
{

namespace
{

constexpr uint32_t kDevModule = 2;
constexpr size_t kSubSystemsAt = 24;
constexpr size_t kSubSystemSize = 208;
constexpr size_t kSubSystems = 120;

static_assert(CMatrixDev::ABILITY_SIZE == sizeof(QDR_MATRIX_ABILITY));
static_assert(kSubSystemsAt == offsetof(QDR_MATRIX_ABILITY, subSystems) &&
              kSubSystemSize == sizeof(QDR_MATRIX_SUBSYSTEM));
static_assert(offsetof(QDR_MATRIX_ABILITY, bigScreens) == 11 &&
              offsetof(QDR_MATRIX_ABILITY, sceneFlag) == 17 &&
              offsetof(QDR_MATRIX_ABILITY, autoMainSlot) == 24987);

} // namespace

CMatrixDev::CMatrixDev(const tagMatrixData& rec)
    : m_struData(rec), m_iKey(rec.Lsh), m_vecAbility(ABILITY_SIZE, 0),
      m_pBigScreenMgr(std::make_unique<CBigScreenMgr_Matrix>())
{
    m_pBigScreenMgr->Init(rec.Lsh);
}

CMatrixDev::~CMatrixDev()
{
    try
    {
        Logout();
    }
    catch (...)
    {
        qCWarning(lcWallux, "[Wallux][CMatrixDev]an observer failed while the matrix logged out");
    }
    std::memset(m_struData.UserPwd, 0, sizeof(m_struData.UserPwd));
}

bool CMatrixDev::Login()
{
    KOLT_Guard guard(m_mutex);
    if (m_iUserID >= 0)
        return true;
    QDR_DEVICEINFO_V30 info{};
    const int32_t iUserID =
        QDR_Login_V30(m_struData.DeviceIP, m_struData.Port, m_struData.UserName, m_struData.UserPwd, &info);
    if (iUserID < 0)
    {
        SetErrorCode(kDevModule, 1, QDR_GetLastError());
        Notify(Event::LoginFailed);
        return false;
    }
    m_iUserID = iUserID;
    if (m_vecAbility[0] == 0 && m_vecAbility[1] == 0 && m_vecAbility[2] == 0 && m_vecAbility[3] == 0)
    {
        // A failed request leaves the block zero, so the next login asks again.
        if (!QDR_GetDeviceAbility(m_iUserID, ABILITY_MATRIX, nullptr, 0, m_vecAbility.data(),
                                  static_cast<uint32_t>(m_vecAbility.size())))
            std::fill(m_vecAbility.begin(), m_vecAbility.end(), 0);
    }
    if (m_pBigScreenMgr->RefreshFromDevice())
        m_pBigScreenMgr->MatchSavedScreens();
    Notify(Event::Login);
    return true;
}

bool CMatrixDev::Logout()
{
    KOLT_Guard guard(m_mutex);
    if (m_iUserID >= 0)
        QDR_Logout_V30(m_iUserID);
    m_iUserID = -1;
    Notify(Event::Logout);
    return true;
}

bool CMatrixDev::IsLoggedIn() const
{
    return GetUserID() >= 0;
}

int32_t CMatrixDev::GetUserID() const
{
    KOLT_Guard guard(m_mutex);
    return m_iUserID;
}

int32_t CMatrixDev::GetKey() const
{
    return m_iKey.load();
}

tagMatrixData CMatrixDev::GetMatrixData() const
{
    KOLT_Guard guard(m_mutex);
    return m_struData;
}

void CMatrixDev::SetMatrixData(const tagMatrixData& rec)
{
    KOLT_Guard guard(m_mutex);
    m_struData = rec;
    m_iKey = rec.Lsh;
    Notify(Event::Changed);
}

int32_t CMatrixDev::AbilityByte(size_t uAt) const
{
    KOLT_Guard guard(m_mutex);
    return uAt < m_vecAbility.size() ? m_vecAbility[uAt] : 0;
}

int32_t CMatrixDev::GetBigScreenCount() const
{
    return AbilityByte(11);
}

int32_t CMatrixDev::IsSceneSupported() const
{
    return AbilityByte(17);
}

int32_t CMatrixDev::IsBigScreenMainSlotAuto() const
{
    return AbilityByte(24987);
}

int32_t CMatrixDev::GetAbilityByte20() const
{
    return AbilityByte(20);
}

int32_t CMatrixDev::GetDisplayChannelStart(int32_t iSlot) const
{
    KOLT_Guard guard(m_mutex);
    for (size_t i = 0; i < kSubSystems; ++i)
    {
        const uint8_t* e = m_vecAbility.data() + kSubSystemsAt + i * kSubSystemSize;
        if (e[0] != 1 || e[3] != iSlot)
            continue;
        if (e[9] != 0)
            return 9;
        if (e[8] != 0)
            return 1;
        if (e[10] != 0)
            return 25;
        if (e[11] != 0)
            return 29;
        return 0;
    }
    return 0;
}

} // namespace Wallux
