/*
 * Adds a batch of discovered items one after another on a worker thread. Run picks the device or
 * the NVR loop; for each item AddOne checks the shared login and the address, then AddDevice or
 * AddNVR registers it, logs in, queues its model row for the GUI thread and arms its alarms.
 * Results gather in members that Run copies into the Outcome at the end, so a refused item does
 * not stop those after it; only the registration limit ends the loop early. A count of live runs,
 * shared by all instances under s_mtxRunning, lets WaitForDropped block until the last one has
 * ended.
 */
#include "CAddDeviceThread.h"

#include "Alarm/Core/CAlarmMgr.h"
#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "BusinessRelated/OperationLog.h"
#include "BusinessRelated/StreamQueries.h"
#include "InfoMgr/CGroup.h"
#include "InfoMgr/CGroupMgr.h"
#include "InfoMgr/CStream.h"
#include "InfoMgr/DeviceMgr/CChannel.h"
#include "InfoMgr/DeviceMgr/CDevice.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "InfoMgr/NVRMgr/CNVR.h"
#include "InfoMgr/NVRMgr/CNVRMgr.h"
#include "Public/CErrorCodeTranslator.h"
#include "Public/CEventModel.h"
#include "Public/CSingleton.h"
#include "Public/HandOff.h"
#include "Public/Model/CGroupModel.h"
#include "Public/Model/CModelMgr.h"
#include "Public/Model/CTempSettings.h"
#include "Public/Model/DeviceModel.h"
#include "Public/Model/NVRModel.h"
#include "Public/UiUtilities.h"
#include "WalluxBridge/CWalluxBridge.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QMutexLocker>

#include <condition_variable>
#include <mutex>

using Vexmira::CHandle;
using Vexmira::CHandleException;
using Vexmira::CSingleton;

namespace
{

// Login errors worth the operator's attention: the address answers, but as something else.
constexpr uint32_t ErrNotEncoder = 0x1010A;
constexpr uint32_t ErrDeviceExists = 0x1010B;
constexpr uint32_t ErrNotNVR = 0x50109;
constexpr uint32_t ErrNVRExists = 0x5010A;

// The runs under way, counted from their making on the GUI thread to their end on the worker.
std::mutex s_mtxRunning;
std::condition_variable s_cvRunning;
// Read and changed only with s_mtxRunning held.
int s_iRunning = 0;

} // namespace

// The run is counted here and not in Run, so AnyRunning is already true while the worker has yet
// to start.
CAddDeviceThread::CAddDeviceThread(const QList<PEXD_DEVICE_INFO>& items, const QString& strUserName,
                                   const QString& strPassword, int iKind, bool bImportCameras)
    : m_items(items), m_strUserName(strUserName), m_strPassword(strPassword), m_iKind(iKind),
      m_bImportCameras(bImportCameras)
{
    std::lock_guard lock(s_mtxRunning);
    ++s_iRunning;
}

CAddDeviceThread::~CAddDeviceThread()
{
    // Covers an object destroyed without Run having been called; after a Run this does nothing.
    EndRunning();
    m_strPassword.fill(QChar(0));
}

// Gives the count back exactly once, though both Run and the destructor call it. Without the flag
// the count would drop to -1 and the wait for 0 in WaitForDropped could miss its end.
void CAddDeviceThread::EndRunning()
{
    if (!m_bRunning)
        return;
    m_bRunning = false;
    std::lock_guard lock(s_mtxRunning);
    --s_iRunning;
    s_cvRunning.notify_all();
}

// Returns once the workers are done. Model rows they queued for the GUI thread may still be
// pending then.
void CAddDeviceThread::WaitForDropped()
{
    std::unique_lock lock(s_mtxRunning);
    s_cvRunning.wait(lock, [] { return s_iRunning == 0; });
}

bool CAddDeviceThread::AnyRunning()
{
    std::lock_guard lock(s_mtxRunning);
    return s_iRunning > 0;
}

// Only sets a flag that AddOne reads as it begins an item; the item under way is finished, its
// camera import included. With five items and a stop during the second, items three to five are
// listed as failed.
void CAddDeviceThread::Stop()
{
    QMutexLocker lock(&m_mutex);
    m_bStop = true;
}

bool CAddDeviceThread::IsStopped()
{
    QMutexLocker lock(&m_mutex);
    return m_bStop;
}

void CAddDeviceThread::OnGuiThread(std::function<void()> fn)
{
    // Not on a widget: a cancelled batch has left its dialog, and a device added before must still get
    // its row.
    Vexmira::InvokeHanded(QCoreApplication::instance(), std::move(fn));
}

// Single use: the result members are filled by one pass and not reset. A kind other than DEVICES
// and NVRS adds nothing and yields an empty outcome.
CAddDeviceThread::Outcome CAddDeviceThread::Run()
{
    if (m_iKind == DEVICES)
        AddDevices();
    else if (m_iKind == NVRS)
        AddNVRs();
    // bImportReported says that an import was asked for, not that it went well; importFailures may
    // still be empty. The results are copied before EndRunning, so a waiter is released only when
    // they are complete.
    Outcome outcome{m_addedKeys, m_failedAddresses, m_bLimitReached, m_iKind == DEVICES && m_bImportCameras,
                    m_importFailures};
    EndRunning();
    return outcome;
}

// Tries the items in list order, with the address serving as the name too. The limit is tested
// before each item: with room for one more and three items, the first can be added, the second
// sets m_bLimitReached, and neither it nor the third is listed as failed.
void CAddDeviceThread::AddDevices()
{
    Vexmira::CDeviceMgr* pDevices = CSingleton<Vexmira::CDeviceMgr>::GetInstance();
    for (const PEXD_DEVICE_INFO& item : m_items)
    {
        // The manager's count, not a view's rows: a filter on a page must not let the limit slip.
        if (pDevices->GetDeviceCount() >= static_cast<int>(Vexmira::CDeviceMgr::MAX_DEVICES))
        {
            m_bLimitReached = true;
            return;
        }
        const QString strAddress = LocalToQString(item.szIPv4Address);
        // HasUsablePort has to come first: it proves the port lies within 1 to 65535, so the cast
        // to 16 bits loses nothing.
        if (!HasUsablePort(item) || !AddOne(strAddress, strAddress, static_cast<uint16_t>(item.iPort)))
        {
            m_failedAddresses << strAddress;
            continue;
        }
        // AddDevice has just stored this number; the next device added will overwrite it.
        m_addedKeys << static_cast<uint>(m_iNewDeviceLSH);
        g_AddOperationLog(-1, -1, Vexmira::OPLOG_ADD_DEVICE, tr("Add Device"));
    }
}

// Tests the user name before the password, and emptiness before the quote, so one refusal is given
// at a time. A passing login returns the defaults, field -1 and an empty text. AddOne applies the
// same four tests again to the login the batch was made with.
CAddDeviceThread::LoginRefusal CAddDeviceThread::CheckLogin(const QString& strUser,
                                                            const QString& strPassword)
{
    const QLatin1Char quote('\'');
    if (strUser.isEmpty())
        return {0, tr("User name cannot be empty.")};
    if (strUser.contains(quote))
        return {0, tr("User name cannot contain the following symbol (').")};
    if (strPassword.isEmpty())
        return {1, tr("Password cannot be empty.")};
    if (strPassword.contains(quote))
        return {1, tr("Password cannot contain the following symbol (').")};
    return {};
}

// Builds one text from up to three parts. With the limit reached and nothing refused it reads "Add
// failed! Devices number already achieved maximum."; refused addresses follow the last sentence,
// one to a line.
void CAddDeviceThread::ReportOutcome(const QStringList& lstFailed, bool bLimitReached, QWidget* pParent)
{
    CBusinessInterfaceMgr* pNotices = CBusinessInterfaceMgr::Instance();
    if (lstFailed.isEmpty() && !bLimitReached)
    {
        pNotices->ShowInformationAtScreenRightBottom(tr("Add succeed!"), pParent, false);
        return;
    }
    QString strText = tr("Add failed!");
    if (bLimitReached)
        strText += QLatin1Char(' ') + tr("Devices number already achieved maximum.");
    // Those the limit left out were never tried and are not named.
    if (!lstFailed.isEmpty())
        strText += QLatin1Char(' ') + tr("The failed device(s) are:");
    for (const QString& strAddress : lstFailed)
        strText += QLatin1Char('\n') + strAddress;
    pNotices->ShowInformation(strText, pParent);
}

// Works as AddDevices does, against the NVR limit, but records no keys: addedKeys stays empty for
// this kind.
void CAddDeviceThread::AddNVRs()
{
    Vexmira::CNVRMgr* pNVRs = CSingleton<Vexmira::CNVRMgr>::GetInstance();
    for (const PEXD_DEVICE_INFO& item : m_items)
    {
        if (pNVRs->GetNVRCount() >= Vexmira::CNVRMgr::MAX_NVRS)
        {
            m_bLimitReached = true;
            return;
        }
        const QString strAddress = LocalToQString(item.szIPv4Address);
        if (!HasUsablePort(item) || !AddOne(strAddress, strAddress, static_cast<uint16_t>(item.iPort)))
        {
            m_failedAddresses << strAddress;
            continue;
        }
        g_AddOperationLog(-1, -1, Vexmira::OPLOG_ADD_NVR, tr("Add NVR"));
    }
}

bool CAddDeviceThread::HasUsablePort(const PEXD_DEVICE_INFO& item)
{
    // Checked, never narrowed: 73536 must not become 8000.
    return item.byValid && item.iPort >= 1 && item.iPort <= 65535;
}

// The gate every item passes before the managers are touched. A stopped batch fails here, which is
// how the remaining items reach the failed list without any network traffic.
bool CAddDeviceThread::AddOne(const QString& strName, const QString& strAddress, uint16_t wPort)
{
    const QChar quote(QLatin1Char('\''));
    if (IsStopped() || strAddress.isEmpty() || strAddress.contains(quote) || m_strUserName.isEmpty() ||
        m_strUserName.contains(quote) || m_strPassword.isEmpty() || m_strPassword.contains(quote) ||
        wPort == 0)
        return false;
    const std::string strStdName = QStringToStdString(strName);
    const std::string strStdAddress = QStringToStdString(strAddress);
    // Whatever is not DEVICES is treated as an NVR; Run lets only the two kinds get this far.
    return m_iKind == DEVICES ? AddDevice(strStdName, strStdAddress, wPort)
                              : AddNVR(strStdName, strStdAddress, wPort);
}

// True means the device is registered, not that it is online: a failed login still leaves it in
// the manager with a row and armed alarms. Only a name in use, a bad address, a refusal by the
// manager or a deletion on the way counts as failure.
bool CAddDeviceThread::AddDevice(const std::string& strName, const std::string& strAddress, uint16_t wPort)
{
    Vexmira::CDeviceMgr* pDevices = CSingleton<Vexmira::CDeviceMgr>::GetInstance();
    // A name in use fails this item alone; the other items still get their cameras imported.
    if (!pDevices->GetDeviceByName(strName).IsEmpty())
        return false;
    const QString strQAddress = QString::fromStdString(strAddress);
    if (!IsValidIPv4(strQAddress) && !IsValidIPv6(strQAddress))
        return false;
    std::string strPassword = QStringToStdString(m_strPassword);
    const CHandle<Vexmira::CDevice> hDevice = pDevices->AddDeviceByAddress(
        strName, strAddress, wPort, QStringToStdString(m_strUserName), strPassword, std::string());
    // Cleared before the result is looked at, so the early return below is covered as well.
    std::fill(strPassword.begin(), strPassword.end(), '\0');
    if (hDevice.IsEmpty())
        return false;
    try
    {
        const bool bLogin = hDevice->Login();
        if (!bLogin)
        {
            // The low 32 bits hold the error number and the high 32 bits its origin, so only the
            // low half is compared. Other login errors are not posted; the device is added all the
            // same.
            const uint64_t uError = hDevice->GetErrorCode();
            const uint32_t uLow = static_cast<uint32_t>(uError);
            if (uLow == ErrNotEncoder || uLow == ErrDeviceExists)
                PostError(uError);
        }
        // The handle is captured by value, so the queued task does not depend on this object,
        // which may be gone when it runs. A missing model makes the cast null and the row is
        // skipped.
        OnGuiThread(
            [hDevice]
            {
                if (auto* pModel = qobject_cast<DeviceModel*>(
                        CSingleton<CModelMgr>::GetInstance()->GetModel(CModelMgr::DeviceModelKey)))
                    pModel->AddDevice(hDevice);
            });
        CSingleton<Vexmira::CAlarmMgr>::GetInstance()->ArmDevice(hDevice);
        // Kept for AddDevices, which reports it as the key of the added device.
        m_iNewDeviceLSH = hDevice->GetInfo()->LSH;
        CTempSettings* pRemembered = CSingleton<CTempSettings>::GetInstance();
        // The login is remembered after every registered device, even when the device refused it.
        pRemembered->SetValue(CTempSettings::KeyDeviceUser, m_strUserName);
        pRemembered->SetValue(CTempSettings::KeyDevicePassword, m_strPassword);
        if (m_bImportCameras)
        {
            // Set before the import, since CreateGroup and CanAddCamera put it in front of each
            // failure they record; that tells the operator which device a line belongs to.
            m_strPrefix = QString::fromStdString(strAddress) + QStringLiteral(": ");
            if (bLogin)
                ImportCameras(hDevice);
            else
                m_importFailures << m_strPrefix + tr("Failed to connect to the device.");
        }
    }
    catch (const CHandleException&)
    {
        // The new device was deleted meanwhile, during its login say: its address is listed as failed.
        return false;
    }
    return true;
}

// Stricter than AddDevice about duplicates and addresses: an NVR with the same address and port is
// refused even under another name, and only IPv4 is taken. The rest is alike: a failed login
// leaves the NVR registered and still returns true.
bool CAddDeviceThread::AddNVR(const std::string& strName, const std::string& strAddress, uint16_t wPort)
{
    Vexmira::CNVRMgr* pNVRs = CSingleton<Vexmira::CNVRMgr>::GetInstance();
    if (!pNVRs->GetNVRByName(strName).IsEmpty() || !pNVRs->GetNVRByAddress(strAddress, wPort).IsEmpty())
        return false;
    if (!IsValidIPv4(QString::fromStdString(strAddress)))
        return false;
    std::string strPassword = QStringToStdString(m_strPassword);
    const CHandle<Vexmira::CNVR> hNVR =
        pNVRs->AddNVRByAddress(strName, strAddress, wPort, QStringToStdString(m_strUserName), strPassword);
    std::fill(strPassword.begin(), strPassword.end(), '\0');
    if (hNVR.IsEmpty())
        return false;
    try
    {
        if (!hNVR->Login())
        {
            const uint64_t uError = hNVR->GetErrorCode();
            const uint32_t uLow = static_cast<uint32_t>(uError);
            if (uLow == ErrNotNVR || uLow == ErrNVRExists)
                PostError(uError);
        }
        OnGuiThread(
            [hNVR]
            {
                if (auto* pModel = qobject_cast<NVRModel*>(
                        CSingleton<CModelMgr>::GetInstance()->GetModel(CModelMgr::NVRModelKey)))
                    pModel->AddNVR(hNVR);
            });
        CSingleton<Vexmira::CAlarmMgr>::GetInstance()->ArmNVR(hNVR);
        CTempSettings* pRemembered = CSingleton<CTempSettings>::GetInstance();
        // Stored under keys of their own, so an NVR batch does not replace the login remembered
        // for devices.
        pRemembered->SetValue(CTempSettings::KeyNVRUser, m_strUserName);
        pRemembered->SetValue(CTempSettings::KeyNVRPassword, m_strPassword);
    }
    catch (const CHandleException&)
    {
        // The new NVR was deleted meanwhile, during its login say: its address is listed as failed.
        return false;
    }
    return true;
}

// Splits the code into its halves for the translator: 0x000000020001010A is looked up as 2 and
// 0x1010A.
void CAddDeviceThread::PostError(uint64_t uError)
{
    const QString strText = CSingleton<CErrorCodeTranslator>::GetInstance()->GetErrorText(
        static_cast<uint32_t>(uError >> 32), static_cast<int32_t>(static_cast<uint32_t>(uError)));
    CEventModel::PostErrorEvent(strText, QDateTime::currentDateTime());
}

// Puts the device's online channels into the group bearing the device's name. AddDevice ignores
// the returned value; what the operator learns comes from m_importFailures.
bool CAddDeviceThread::ImportCameras(const CHandle<Vexmira::CDevice>& hDevice)
{
    if (hDevice.IsEmpty())
        return false;
    try
    {
        const std::string strName = hDevice->GetInfo()->Name;
        CHandle<Vexmira::CGroup> hGroup =
            CSingleton<Vexmira::CGroupMgr>::GetInstance()->GetGroupByName(strName);
        // An existing group of that name is filled further instead of a second one being made.
        if (hGroup.IsEmpty())
            hGroup = CreateGroup(strName);
        if (hGroup.IsEmpty())
            return false;
        std::vector<CHandle<Vexmira::CChannel>> channels;
        hDevice->GetOnlineChannels(channels);
        const int32_t iGroupLSH = hGroup->GetInfo()->LSH;
        for (const CHandle<Vexmira::CChannel>& hChannel : channels)
        {
            // Asked anew for each channel because every added stream raises both counts. Once a
            // limit is hit the remaining channels are not tried, so it is recorded once per
            // device.
            if (!CanAddCamera(hGroup))
                return true;
            // Keeps a camera from entering the group twice when the device is imported again.
            if (g_IsChannelInGroup(hGroup, hChannel))
                continue;
            const CHandle<Vexmira::CStream> hStream = hGroup->AddStream(hChannel, static_cast<unsigned>(-1));
            if (hStream.IsEmpty())
                continue;
            // The log entry needs the new stream's own number, which exists only after AddStream.
            Vexmira::StreamInfo info;
            hStream->GetInfo(info);
            g_AddOperationLog(iGroupLSH, info.LSH, Vexmira::OPLOG_IMPORT_CAMERA, tr("Import Camera"));
        }
    }
    catch (const CHandleException&)
    {
        // The device, its group or a camera just made went meanwhile: the import stops there.
        return false;
    }
    return false;
}

// Makes the group in the manager at once and leaves the models, the log and the wall to the GUI
// thread. The caller can therefore add streams before the group shows in any view. Each refusal
// records its reason and returns an empty handle.
CHandle<Vexmira::CGroup> CAddDeviceThread::CreateGroup(const std::string& strName)
{
    Vexmira::CGroupMgr* pGroups = CSingleton<Vexmira::CGroupMgr>::GetInstance();
    if (pGroups->GetGroupCount() >= Vexmira::CGroupMgr::MAX_GROUPS)
    {
        m_importFailures << m_strPrefix + tr("Group number already achieved maximum.");
        return {};
    }
    const CHandle<Vexmira::CGroup> hGroup = pGroups->AddGroup(strName);
    if (hGroup.IsEmpty())
    {
        m_importFailures << m_strPrefix + tr("Create group failed!");
        return {};
    }
    const QString strAddGroup = tr("Add Group");
    OnGuiThread(
        [hGroup, strAddGroup]
        {
            // A group deleted before it reached the models is neither logged nor sent to the wall.
            const auto pGroup = hGroup.TryPin();
            // The pin keeps the group alive through this block. The models come first: only a
            // group they accepted is logged and announced to the wall.
            if (pGroup && CSingleton<CModelMgr>::GetInstance()->AddGroupToModels(hGroup))
            {
                const int32_t iGroupLSH = pGroup->GetInfo()->LSH;
                g_AddOperationLog(iGroupLSH, -1, Vexmira::OPLOG_ADD_GROUP, strAddGroup);
                CSingleton<CWalluxBridge>::GetInstance()->UpdateGroup(
                    Wallux::WallOperation::Add, Wallux::WallGroupKind::CameraGroup, iGroupLSH);
            }
        });
    return hGroup;
}

// Checks the group's own limit, then the limit over all groups, and records the one that was hit.
// A group deleted meanwhile refuses too, but without a recorded reason.
bool CAddDeviceThread::CanAddCamera(const CHandle<Vexmira::CGroup>& hGroup)
{
    const auto pGroup = hGroup.TryPin();
    if (!pGroup)
        return false;
    if (pGroup->GetStreamCount() >= Vexmira::CGroupMgr::MAX_GROUP_STREAMS)
    {
        m_importFailures << m_strPrefix + tr("This group has maximum cameras.");
        return false;
    }
    if (CSingleton<Vexmira::CGroupMgr>::GetInstance()->GetAllStreamCount() <
        Vexmira::CGroupMgr::MAX_ALL_STREAMS)
        return true;
    m_importFailures << m_strPrefix + tr("Already has maximum cameras.");
    return false;
}
