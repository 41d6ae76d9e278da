/*
 * Guards an alarm input's name and linked channels with one mutex and hands both out as copies.
 * The owning device is pinned for each access, and a changed channel list is announced once the
 * mutex is free.
 */
#include "CAlarmIn.h"

#include "CDevice.h"

namespace Vexmira
{

CAlarmIn::CAlarmIn(int32_t iNumber, const std::string& strName, int32_t iIP, CDevice* pDevice,
                   const std::vector<int32_t>& vLinkedChannels)
    : m_iNumber(iNumber), m_strName(strName), m_iIP(iIP), m_device(pDevice),
      m_vLinkedChannels(vLinkedChannels)
{
}

CAlarmIn::~CAlarmIn() = default;

std::string CAlarmIn::GetName() const
{
    KOLT_Guard guard(m_mutex);
    return m_strName;
}

void CAlarmIn::SetName(const std::string& strName)
{
    KOLT_Guard guard(m_mutex);
    m_strName = strName;
}

std::shared_ptr<const tagDeviceData> CAlarmIn::GetDeviceData() const
{
    const std::shared_ptr<CDevice> pDevice = m_device.Pin();
    // The result shares ownership with the pinned device but points at its record, which therefore
    // cannot vanish under the caller.
    return pDevice != nullptr ? std::shared_ptr<const tagDeviceData>(pDevice, pDevice->GetInfo()) : nullptr;
}

std::vector<int32_t> CAlarmIn::GetLinkedChannels() const
{
    KOLT_Guard guard(m_mutex);
    return m_vLinkedChannels;
}

bool CAlarmIn::SetLinkedChannels(const std::vector<int32_t>& vLinkedChannels)
{
    {
        KOLT_Guard guard(m_mutex);
        if (vLinkedChannels == m_vLinkedChannels)
        {
            return false;
        }
        m_vLinkedChannels = vLinkedChannels;
    }
    // Sent after the guarded block, so observers can fetch the new list from other threads.
    Notify(EVENT_LINKED_CHANNELS);
    return true;
}

} // namespace Vexmira
