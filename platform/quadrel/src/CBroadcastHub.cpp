/*
 * Tracks one audio capture and a table from handle to login, all guarded by one mutex. Start opens
 * the capture, AddDevice then fills the table, and Stop empties it, so the table holds entries
 * only while capturing. No method keeps the mutex while it calls into the world.
 */
#include "CBroadcastHub.h"

#include "CSimWorld.h"
#include <quadrel/Quadrel.h>

namespace QuadrelSim
{

CBroadcastHub& CBroadcastHub::Instance()
{
    static CBroadcastHub s_hub;
    return s_hub;
}

uint32_t CBroadcastHub::Start()
{
    std::lock_guard<std::mutex> lock(m_mtx);
    // The microphone is looked at only here, so SetMicrophone(false) does not end a capture that
    // already runs.
    if (!m_bMicrophone)
        return QDR_ERR_AUDIO_CAPTURE;
    if (m_bCapturing)
        return QDR_ERR_ORDER;
    m_bCapturing = true;
    return QDR_ERR_NONE;
}

uint32_t CBroadcastHub::Stop()
{
    std::lock_guard<std::mutex> lock(m_mtx);
    if (!m_bCapturing)
        return QDR_ERR_ORDER;
    m_bCapturing = false;
    m_mapDevices.clear();
    return QDR_ERR_NONE;
}

int32_t CBroadcastHub::AddDevice(int32_t userId, int32_t voiceChannel, uint32_t* error)
{
    {
        // An early check that spares the device a query when nothing captures; its result may be
        // stale once the lock is released.
        std::lock_guard<std::mutex> lock(m_mtx);
        if (!m_bCapturing)
        {
            *error = QDR_ERR_ORDER;
            return -1;
        }
    }
    if (voiceChannel < 1)
    {
        *error = QDR_ERR_CHANNEL;
        return -1;
    }
    // Outside our lock: the device answers over the world's clock.
    int deviceId = -1;
    if ((*error = CSimWorld::Instance().TalkSource(userId, &deviceId)) != QDR_ERR_NONE)
        return -1;
    std::lock_guard<std::mutex> lock(m_mtx);
    // Checked again because Stop may have run while the device was being asked; without this a
    // device could enter the table with no capture.
    if (!m_bCapturing)
    {
        *error = QDR_ERR_ORDER;
        return -1;
    }
    // Stop does not restart the numbering, so a handle from an ended capture never names a device
    // of the next one; only Reset goes back to 0.
    const int32_t handle = m_iNextHandle++;
    m_mapDevices.emplace(handle, userId);
    return handle;
}

uint32_t CBroadcastHub::RemoveDevice(int32_t handle)
{
    std::lock_guard<std::mutex> lock(m_mtx);
    return m_mapDevices.erase(handle) != 0 ? QDR_ERR_NONE : QDR_ERR_PARAMETER;
}

void CBroadcastHub::SetMicrophone(bool present)
{
    std::lock_guard<std::mutex> lock(m_mtx);
    m_bMicrophone = present;
}

bool CBroadcastHub::IsCapturing() const
{
    std::lock_guard<std::mutex> lock(m_mtx);
    return m_bCapturing;
}

int CBroadcastHub::DeviceCount() const
{
    std::lock_guard<std::mutex> lock(m_mtx);
    return static_cast<int>(m_mapDevices.size());
}

void CBroadcastHub::Reset()
{
    std::lock_guard<std::mutex> lock(m_mtx);
    m_bMicrophone = true;
    m_bCapturing = false;
    m_iNextHandle = 0;
    m_mapDevices.clear();
}

} // namespace QuadrelSim
