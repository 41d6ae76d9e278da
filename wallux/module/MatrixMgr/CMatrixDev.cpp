/*
 * Holds one matrix's record, its single login and the ability block its boards are read from.
 * Login copies the record under the lock, talks to the device without it, then takes the lock
 * again to store the session, provided no logout or other login came in between. The ability
 * getters read single bytes of the block, which stays zero until a login has fetched it, so they
 * answer 0 before that. Changes of login or record are announced to observers with the lock held.
 */
#include "CMatrixDev.h"

#include "module/WalluxLog.h"

#include "DataProcess/CSecretStore.h"
#include <quadrel/Quadrel.h>

#include <algorithm>
#include <cstring>

namespace Wallux
{

namespace
{

constexpr uint32_t kDevModule = 2;
constexpr size_t kSubSystemsAt = 24;
constexpr size_t kSubSystemSize = 208;
constexpr size_t kSubSystems = 120;

// The ability is read as raw bytes at fixed offsets, so the build has to stop if the SDK's
// structure ever lays its fields out differently.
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
    // Logout notifies observers, and an exception that left the destructor would end the program.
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
    // The device is asked without the lock, so that a matrix that does not answer holds no caller that
    // only reads it; the session is taken under the lock once the device has answered.
    tagMatrixData rec;
    uint64_t u64Session = 0;
    bool bAskAbility = false;
    {
        KOLT_Guard guard(m_mutex);
        if (m_iUserID >= 0)
            return true;
        rec = m_struData;
        u64Session = m_u64Session;
        // Four leading zero bytes mean that no ability has been stored yet. Once one is, it
        // survives logouts and later logins do not ask for it again.
        bAskAbility =
            std::all_of(m_vecAbility.begin(), m_vecAbility.begin() + 4, [](uint8_t b) { return b == 0; });
    }
    QDR_DEVICEINFO_V30 info{};
    const int32_t iUserID = QDR_Login_V30(rec.DeviceIP, rec.Port, rec.UserName, rec.UserPwd, &info);
    Vexmira::CSecretStore::Wipe(rec.UserPwd);
    if (iUserID < 0)
    {
        const uint32_t uError = QDR_GetLastError();
        KOLT_Guard guard(m_mutex);
        SetErrorCode(kDevModule, 1, uError);
        Notify(Event::LoginFailed);
        return false;
    }
    // A failed request leaves the block zero, so the next login asks again.
    std::vector<uint8_t> vecAbility;
    if (bAskAbility)
    {
        vecAbility.assign(ABILITY_SIZE, 0);
        if (!QDR_GetDeviceAbility(iUserID, ABILITY_MATRIX, nullptr, 0, vecAbility.data(),
                                  static_cast<uint32_t>(vecAbility.size())))
            vecAbility.clear();
    }
    bool bTaken = false;
    bool bLoggedIn = false;
    {
        KOLT_Guard guard(m_mutex);
        // Logged out (or in by another caller) while the device answered: this session is not the matrix's.
        bTaken = m_iUserID < 0 && m_u64Session == u64Session;
        if (bTaken)
        {
            m_iUserID = iUserID;
            if (!vecAbility.empty())
                m_vecAbility = std::move(vecAbility);
        }
        // Read under the same lock, so a caller whose session was not taken still learns whether
        // another caller's login stands.
        bLoggedIn = m_iUserID >= 0;
    }
    // If the login began at session 4 and a logout made it 5, the new id belongs to nobody and
    // must be closed here, or it would stay open on the device.
    if (!bTaken)
    {
        QDR_Logout_V30(iUserID);
        return bLoggedIn;
    }
    // The big screens are brought up to date before observers hear of the login, and without the
    // matrix's lock held by this call.
    if (m_pBigScreenMgr->RefreshFromDevice())
        m_pBigScreenMgr->MatchSavedScreens();
    KOLT_Guard guard(m_mutex);
    Notify(Event::Login);
    return true;
}

bool CMatrixDev::Logout()
{
    KOLT_Guard guard(m_mutex);
    if (m_iUserID >= 0)
        QDR_Logout_V30(m_iUserID);
    m_iUserID = -1;
    // Counted even when nobody was logged in, because a login may be waiting for the device at
    // this moment and has to notice the logout.
    ++m_u64Session;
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
    // An offset past the end answers 0, the same as a block that was not fetched.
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
        // Entry i starts at 24 + i * 208, so entry 2 is at 440, and the last one ends at 24984,
        // within the block. No size check is needed, as the block is ABILITY_SIZE bytes long from
        // construction on.
        const uint8_t* e = m_vecAbility.data() + kSubSystemsAt + i * kSubSystemSize;
        if (e[0] != 1 || e[3] != iSlot)
            continue;
        // The order of the tests decides for a board with several kinds of output: with bytes 8
        // and 9 both set the answer is 9, not 1.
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
