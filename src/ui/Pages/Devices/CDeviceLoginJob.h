#pragma once

#include "InfoMgr/CHandle.h"

#include <QThread>

#include <cstdint>
#include <memory>

class QWidget;

namespace Vexmira
{
class CDevice;
} // namespace Vexmira

// What a login behind the wait dialog came to.
struct DeviceLoginOutcome
{
    bool bDone = false;     // false: cancelled, the result was dropped
    bool bLogin = false;    // the device is logged in
    bool bVanished = false; // the device was removed meanwhile
    uint64_t u64Error = 0;  // the device's last error after a failed login
};

// Logs one device in on a thread of its own, so that a device that does not answer never blocks the
// GUI for the connect time-out. A cancelled login runs on to its end and the job then deletes itself.
class CDeviceLoginJob : public QThread
{
    Q_OBJECT

public:
    // Runs the login behind a modal wait dialog on the parent; Cancel returns at once.
    static DeviceLoginOutcome Run(const Vexmira::CHandle<Vexmira::CDevice>& hDevice, QWidget* pParent);
    // The device's login id, logging it in behind the wait dialog first when it is not logged in; -1
    // after the notice "<name> Login failed! <reason>", or silently when the wait was cancelled or the
    // device went meanwhile.
    static int32_t LoginForUse(const Vexmira::CHandle<Vexmira::CDevice>& hDevice, QWidget* pParent);
    // Waits for the logins whose results were dropped (shut-down and tests).
    static void WaitForDropped();

    ~CDeviceLoginJob() override;

protected:
    void run() override;

private:
    struct Shared;
    CDeviceLoginJob(const Vexmira::CHandle<Vexmira::CDevice>& hDevice, std::shared_ptr<Shared> pShared);

    Vexmira::CHandle<Vexmira::CDevice> m_hDevice;
    std::shared_ptr<Shared> m_pShared;
};
