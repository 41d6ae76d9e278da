#pragma once

#include "InfoMgr/CHandle.h"

#include <QCoreApplication>

#include <cstdint>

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

// Logs one device in off the GUI thread, behind the wait dialog, so that a device that does not answer
// never blocks the GUI for the connect time-out. A cancelled login runs on to its end; its result is
// dropped.
class CDeviceLoginJob
{
    Q_DECLARE_TR_FUNCTIONS(CDeviceLoginJob)

public:
    // Runs the login behind a modal wait dialog on the parent; Cancel returns at once.
    static DeviceLoginOutcome Run(const Vexmira::CHandle<Vexmira::CDevice>& hDevice, QWidget* pParent);
    // The device's login id, logging it in behind the wait dialog first when it is not logged in; -1
    // after the notice "<name> Login failed! <reason>", or silently when the wait was cancelled or the
    // device went meanwhile.
    static int32_t LoginForUse(const Vexmira::CHandle<Vexmira::CDevice>& hDevice, QWidget* pParent);
    // Waits for the logins whose results were dropped (shut-down and tests).
    static void WaitForDropped();

private:
    static DeviceLoginOutcome Login(const Vexmira::CHandle<Vexmira::CDevice>& hDevice);
};
