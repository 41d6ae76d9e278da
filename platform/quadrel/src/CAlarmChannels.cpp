/*
 * Keeps a table from alarm handle to login, next to the last setup block and the SDK's log and
 * local settings, all under one mutex. Whether a login is live, and on which device, is asked of
 * the world each time and not stored here. CloseLogin arrives with the world locked and then takes
 * this mutex, so the other methods must not call the world while holding it. They ask before
 * locking, or copy the table and ask afterwards.
 */
#include "CAlarmChannels.h"

#include "CSimWorld.h"

#include <algorithm>

namespace QuadrelSim
{

CAlarmChannels& CAlarmChannels::Instance()
{
    // The world is made first, so it outlives the table.
    CSimWorld::Instance();
    static CAlarmChannels channels;
    return channels;
}

int32_t CAlarmChannels::Open(int32_t userId, const std::vector<uint8_t>& block, uint32_t* error)
{
    // The world is asked before m_mtx is taken, to keep the lock order. On an error no handle is
    // used up and the last block stays as it was. One login may open several channels, each with
    // its own handle.
    int deviceId = -1;
    if ((*error = CSimWorld::Instance().AlarmSource(userId, &deviceId)) != QDR_ERR_NONE)
        return -1;
    std::lock_guard<std::mutex> lock(m_mtx);
    const int32_t handle = m_iNextHandle++;
    m_mapUserOf[handle] = userId;
    m_vecLastBlock = block;
    return handle;
}

uint32_t CAlarmChannels::Close(int32_t handle)
{
    std::lock_guard<std::mutex> lock(m_mtx);
    // Closing the same handle twice gives QDR_ERR_PARAMETER the second time.
    return m_mapUserOf.erase(handle) ? static_cast<uint32_t>(QDR_ERR_NONE)
                                     : static_cast<uint32_t>(QDR_ERR_PARAMETER);
}

int CAlarmChannels::OpenCount()
{
    // A copy, so that the world can be asked with m_mtx released.
    std::map<int32_t, int32_t> open;
    {
        std::lock_guard<std::mutex> lock(m_mtx);
        open = m_mapUserOf;
    }
    int count = 0;
    for (const auto& [handle, userId] : open)
        count += CSimWorld::Instance().DeviceOfSession(userId) >= 0 ? 1 : 0;
    return count;
}

std::vector<int32_t> CAlarmChannels::OpenLoginsOf(int deviceId)
{
    std::vector<int32_t> users;
    {
        std::lock_guard<std::mutex> lock(m_mtx);
        users.reserve(m_mapUserOf.size());
        for (const auto& [handle, user] : m_mapUserOf)
            users.push_back(user);
    }
    // Sorted, not searched per login: a site of a thousand logins raised each alarm in quadratic time.
    std::sort(users.begin(), users.end());
    // A login with two channels must appear once, because RaiseAlarm posts one message per entry:
    // 7, 4, 7 becomes 4, 7.
    users.erase(std::unique(users.begin(), users.end()), users.end());
    std::vector<int32_t> open;
    for (int32_t user : users)
        if (CSimWorld::Instance().DeviceOfSession(user) == deviceId)
            open.push_back(user);
    return open;
}

void CAlarmChannels::CloseLogin(int32_t userId)
{
    std::lock_guard<std::mutex> lock(m_mtx);
    // Erasing invalidates the iterator, so the loop goes on from the one erase returns.
    for (auto it = m_mapUserOf.begin(); it != m_mapUserOf.end();)
        it = it->second == userId ? m_mapUserOf.erase(it) : std::next(it);
}

bool CAlarmChannels::IsOpen(int32_t userId)
{
    if (CSimWorld::Instance().DeviceOfSession(userId) < 0)
        return false;
    std::lock_guard<std::mutex> lock(m_mtx);
    for (const auto& [handle, user] : m_mapUserOf)
        if (user == userId)
            return true;
    return false;
}

std::vector<uint8_t> CAlarmChannels::LastBlock()
{
    std::lock_guard<std::mutex> lock(m_mtx);
    return m_vecLastBlock;
}

void CAlarmChannels::SetLog(const SdkLogSetting& setting)
{
    std::lock_guard<std::mutex> lock(m_mtx);
    m_log = setting;
}

SdkLogSetting CAlarmChannels::Log()
{
    std::lock_guard<std::mutex> lock(m_mtx);
    return m_log;
}

void CAlarmChannels::SetLocalConfig(const std::vector<uint8_t>& block)
{
    std::lock_guard<std::mutex> lock(m_mtx);
    m_vecLocalConfig = block;
}

std::vector<uint8_t> CAlarmChannels::LocalConfig()
{
    std::lock_guard<std::mutex> lock(m_mtx);
    return m_vecLocalConfig;
}

void CAlarmChannels::Reset()
{
    std::lock_guard<std::mutex> lock(m_mtx);
    // m_iNextHandle is left alone, so a handle from before the reset cannot close a channel opened
    // after it.
    m_mapUserOf.clear();
    m_vecLastBlock.clear();
    m_log = SdkLogSetting();
    m_vecLocalConfig.clear();
}

// ---- the world's side -------------------------------------------------------------------------

uint32_t CSimWorld::AlarmSource(int32_t userId, int* deviceId)
{
    int id = -1;
    // Declared here so that a lock taken for the lookup lasts until the return and no longer. The
    // device id is therefore a snapshot. It is written only on success.
    std::unique_lock<std::recursive_mutex> lock;
    if (const uint32_t error = LockedSessionDevice(userId, &id, lock))
        return error;
    *deviceId = id;
    return QDR_ERR_NONE;
}

// ---- SimControl -------------------------------------------------------------------------------

int AlarmChannelCount()
{
    return CAlarmChannels::Instance().OpenCount();
}

bool IsAlarmChannelOpen(int32_t userId)
{
    return CAlarmChannels::Instance().IsOpen(userId);
}

std::vector<uint8_t> LastAlarmSetupBlock()
{
    return CAlarmChannels::Instance().LastBlock();
}

SdkLogSetting SdkLog()
{
    return CAlarmChannels::Instance().Log();
}

std::vector<uint8_t> SdkLocalConfig()
{
    return CAlarmChannels::Instance().LocalConfig();
}

} // namespace QuadrelSim
