#include "CDeviceLoginJob.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "InfoMgr/DeviceMgr/CDevice.h"
#include "Public/ChaseDialog.h"
#include "Public/HandOff.h"
#include "Public/UiUtilities.h"

#include <QTimer>

#include <condition_variable>
#include <mutex>

namespace
{

// Never destroyed: a job whose wait was cancelled may still end while the process exits.
std::mutex& s_mtxRunning = *new std::mutex;
std::condition_variable& s_cvRunning = *new std::condition_variable;
int s_iRunning = 0;

} // namespace

struct CDeviceLoginJob::Shared
{
    std::mutex mutex;
    DeviceLoginOutcome outcome;
};

CDeviceLoginJob::CDeviceLoginJob(const Vexmira::CHandle<Vexmira::CDevice>& hDevice,
                                 std::shared_ptr<Shared> pShared)
    : m_hDevice(hDevice), m_pShared(std::move(pShared))
{
    Vexmira::MarkThreadEnd(this);
}

CDeviceLoginJob::~CDeviceLoginJob()
{
    Vexmira::WaitJoined(this);
}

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
        return -1;
    }
}

DeviceLoginOutcome CDeviceLoginJob::Run(const Vexmira::CHandle<Vexmira::CDevice>& hDevice, QWidget* pParent)
{
    auto pShared = std::make_shared<Shared>();
    auto* pJob = new CDeviceLoginJob(hDevice, pShared);
    // The job outlives a cancelled wait: it goes when its login has returned.
    connect(pJob, &QThread::finished, pJob, &QObject::deleteLater);
    ChaseDialog chase(pParent, QStringLiteral(":/images/Loading.gif"), tr("Logging in..."), true);
    connect(pJob, &QThread::finished, &chase, &ChaseDialog::OnImmediatelyStopChase, Qt::QueuedConnection);
    bool bStarted = false;
    // Started from inside the wait's loop: an end reported before exec() would be lost.
    QTimer::singleShot(0, &chase,
                       [pJob, &bStarted]
                       {
                           {
                               std::lock_guard lock(s_mtxRunning);
                               ++s_iRunning;
                           }
                           bStarted = true;
                           pJob->start(QThread::InheritPriority);
                       });
    const int iResult = chase.exec();
    if (!bStarted)
    {
        delete pJob;
        return DeviceLoginOutcome();
    }
    if (iResult != QDialog::Accepted)
    {
        return DeviceLoginOutcome();
    }
    std::lock_guard lock(pShared->mutex);
    return pShared->outcome;
}

void CDeviceLoginJob::WaitForDropped()
{
    std::unique_lock lock(s_mtxRunning);
    s_cvRunning.wait(lock, [] { return s_iRunning == 0; });
}

void CDeviceLoginJob::run()
{
    DeviceLoginOutcome outcome;
    outcome.bDone = true;
    try
    {
        const Vexmira::CHandle<Vexmira::CDevice>::CPin pDevice = m_hDevice.Pin();
        outcome.bLogin = pDevice->Login();
        if (!outcome.bLogin)
        {
            outcome.u64Error = pDevice->GetErrorCode();
        }
    }
    catch (const Vexmira::CHandleException&)
    {
        outcome.bVanished = true;
    }
    {
        std::lock_guard lock(m_pShared->mutex);
        m_pShared->outcome = outcome;
    }
    std::lock_guard lock(s_mtxRunning);
    --s_iRunning;
    s_cvRunning.notify_all();
}

#include "moc_CDeviceLoginJob.cpp"
