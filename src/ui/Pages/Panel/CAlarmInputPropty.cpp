/*
 * Pairs a device handle with the handles of its cameras, refuses a second copy of the same camera,
 * and reports whether one of them still exists.
 */
#include "CAlarmInputPropty.h"

#include "InfoMgr/CStream.h"
#include "InfoMgr/DeviceMgr/CDevice.h"

#include <algorithm>

using namespace Vexmira;

CAlarmInputPropty::CAlarmInputPropty(const CHandle<CDevice>& hDevice) : m_hDevice(hDevice) {}

CAlarmInputPropty::~CAlarmInputPropty() = default;

void CAlarmInputPropty::AddStream(const CHandle<CStream>& hStream)
{
    if (std::find(m_vecStreams.begin(), m_vecStreams.end(), hStream) == m_vecStreams.end())
        m_vecStreams.push_back(hStream);
}

bool CAlarmInputPropty::HasStream() const
{
    // A camera's handle stays in the list after it has gone, so the size of the list is no answer.
    return std::any_of(m_vecStreams.begin(), m_vecStreams.end(),
                       [](const CHandle<CStream>& hStream) { return !hStream.IsEmpty(); });
}
