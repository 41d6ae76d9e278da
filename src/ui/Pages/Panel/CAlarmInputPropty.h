#pragma once

#include "InfoMgr/CHandle.h"

#include <vector>

namespace Vexmira
{
class CDevice;
class CStream;
} // namespace Vexmira

// One device of the alarm input list with the cameras of the watched group that lie on it.
class CAlarmInputPropty
{
public:
    explicit CAlarmInputPropty(const Vexmira::CHandle<Vexmira::CDevice>& hDevice);
    virtual ~CAlarmInputPropty();

    Vexmira::CHandle<Vexmira::CDevice> GetDevice() const { return m_hDevice; }
    // Once per camera.
    void AddStream(const Vexmira::CHandle<Vexmira::CStream>& hStream);
    // True while any of its cameras still exists.
    bool HasStream() const;
    void SetActive(bool bActive) { m_bActive = bActive; }
    bool IsActive() const { return m_bActive; }

private:
    Vexmira::CHandle<Vexmira::CDevice> m_hDevice;
    std::vector<Vexmira::CHandle<Vexmira::CStream>> m_vecStreams;
    bool m_bActive = true;
};
