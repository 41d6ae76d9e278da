/*
 * Logs a device in on a worker while a wait dialog, which the user may cancel, covers the window.
 * LoginForUse turns the result into a user ID or -1; Run starts the worker and Login does the work
 * there. Cancelling ends only the wait, so each login is counted from before its start until its
 * end, and WaitForDropped blocks until none is left.
 */
#include "CDeviceLoginJob.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "InfoMgr/DeviceMgr/CDevice.h"
#include "Public/OffGuiThread.h"
#include "Public/UiUtilities.h"

#include <condition_variable>
#include <mutex>

namespace
{

// Never destroyed: a job whose wait was cancelled may still end while the process exits.
std::mutex& s_mtxRunning = *new std::mutex;
std::condition_variable& s_cvRunning = *new std::condition_variable;
// Guarded by s_mtxRunning, like every change of it.
int s_iRunning = 0;

// A login counted while it may still run; counted off when it ended, or when it never started.
struct RunningLogin
{
    bool bEnded = false;
    RunningLogin()
    {
        std::lock_guard lock(s_mtxRunning);
        ++s_iRunning;
    }
    ~RunningLogin()
    {
        if (!bEnded)
            End();
    }
    void End()
    {
        bEnded = true;
        std::lock_guard lock(s_mtxRunning);
        --s_iRunning;
        s_cvRunning.notify_all();
    }
};

} // namespace

// Returns the user ID, logging in first if needed. A cancelled wait or a vanished device gives -1
// without a message; a failed login also shows its error.
int32_t CDeviceLoginJob::LoginForUse(const Vexmira::CHandle<Vexmira::CDevice>& hDevice, QWidget* pParent)
{
    try
    {
        const QString strName = LocalToQString(hDevice->GetInfo()->Name);
        uint64_t u64Error = 0;
        if (!hDevice->IsLogin())
        {
            const DeviceLoginOutcome outcome = Run(hDevice, pParent);
            if (!outcome.bDone || outcome.bVanished)
            {
                return -1;
            }
            u64Error = outcome.u64Error;
        }
        const int32_t iUserID = hDevice->GetUserID();
        if (iUserID < 0)
        {
            CBusinessInterfaceMgr::Instance()->ShowErrorInformation(
                u64Error != 0 ? u64Error : hDevice->GetErrorCode(), strName, tr("Login failed!"), pParent);
        }
        return iUserID;
    }
    catch (const Vexmira::CHandleException&)
    {
        // The device was deleted meanwhile, while its login ran say: there is no login to use.
        return -1;
    }
}

DeviceLoginOutcome CDeviceLoginJob::Run(const Vexmira::CHandle<Vexmira::CDevice>& hDevice, QWidget* pParent)
{
    WaitDialogOptions options{tr("Logging in...")};
    options.bCancelAllowed = true;
    // Counted before the worker starts. The lambda shares ownership, so a task discarded unrun is
    // counted off by the destructor.
    auto pRunning = std::make_shared<RunningLogin>();
    return RunBehindWaitDialog(pParent, options,
                               [hDevice, pRunning]
                               {
                                   const DeviceLoginOutcome outcome = Login(hDevice);
                                   // Login has returned and released its pin by now, so a finished
                                   // WaitForDropped means these logins hold no device.
                                   pRunning->End();
                                   return outcome;
                               })
        .value_or(DeviceLoginOutcome());
}

void CDeviceLoginJob::WaitForDropped()
{
    std::unique_lock lock(s_mtxRunning);
    s_cvRunning.wait(lock, [] { return s_iRunning == 0; });
}

DeviceLoginOutcome CDeviceLoginJob::Login(const Vexmira::CHandle<Vexmira::CDevice>& hDevice)
{
    DeviceLoginOutcome outcome;
    outcome.bDone = true;
    const Vexmira::CHandle<Vexmira::CDevice>::CPin pDevice = hDevice.TryPin();
    if (!pDevice)
    {
        outcome.bVanished = true;
        return outcome;
    }
    outcome.bLogin = pDevice->Login();
    if (!outcome.bLogin)
    {
        outcome.u64Error = pDevice->GetErrorCode();
    }
    return outcome;
}
