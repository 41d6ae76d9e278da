/*
 * Runs operator actions on a camera: live snapshot, device and NVR login, and clock
 * synchronisation. The login and clock actions walk from stream to channel to device or NVR, and a
 * handle that dies on the way, signalled by CHandleException, ends as an ordinary false.
 * LoginStreamDevice goes through LoginDeviceRemembered, which keeps recent failures in a
 * mutex-guarded map shared by all threads; ForgetFailedStreamLogins empties it, so the next
 * attempt really tries the device. SyncStreamDeviceTime and LoginStreamNVR log in directly,
 * without that memory.
 */
#include "MainViewBusiness.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "BusinessRelated/DiskSpace.h"
#include "BusinessRelated/OperationLog.h"
#include "BusinessRelated/Permission.h"
#include "BusinessRelated/StreamQueries.h"
#include "InfoMgr/CGroup.h"
#include "InfoMgr/CGroupMgr.h"
#include "InfoMgr/CStream.h"
#include "InfoMgr/DeviceMgr/CChannel.h"
#include "InfoMgr/DeviceMgr/CDevice.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "InfoMgr/LocalLogMgr/CLocalLogMgr.h"
#include "InfoMgr/NVRMgr/CNVR.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "PreviewEx/Preview/Preview.h"
#include "Public/CErrorCodeTranslator.h"
#include "Public/CSingleton.h"
#include "Public/UiUtilities.h"

#include <QCoreApplication>

#include <chrono>
#include <ctime>
#include <map>
#include <mutex>

namespace
{

using Clock = std::chrono::steady_clock;
// How long a failed device login is answered from memory.
constexpr auto kFailedLoginMemory = std::chrono::seconds(20);

struct FailedLogin
{
    // Taken from the steady clock, so setting the system time neither stretches nor shortens the
    // memory.
    Clock::time_point when;
    uint64_t uError = 0;
};

// Logins run on the GUI thread and, for a playback search, on workers side by side.
std::mutex& FailedLoginsMutex()
{
    static std::mutex s_mutex;
    return s_mutex;
}

// Keyed by device LSH; hold FailedLoginsMutex for every access, as the map has no lock of its own.
std::map<int32_t, FailedLogin>& FailedLogins()
{
    static std::map<int32_t, FailedLogin> s_map;
    return s_map;
}

QString Tr(const char* pszText)
{
    return QCoreApplication::translate("QObject", pszText);
}

int32_t CurrentUserLSH()
{
    Vexmira::USER_DATA user;
    return Vexmira::CSingleton<Vexmira::CUserMgr>::GetInstance()->GetCurrentUser(user) ? user.LSH : -1;
}

// The device of the camera's channel; empty without camera, channel or device.
Vexmira::CHandle<Vexmira::CDevice> DeviceOfStream(const Vexmira::CHandle<Vexmira::CStream>& hStream)
{
    if (hStream.IsEmpty() || hStream->GetChannel().IsEmpty())
    {
        return {};
    }
    return Vexmira::CSingleton<Vexmira::CDeviceMgr>::GetInstance()->GetDeviceByChannel(hStream->GetChannel());
}

} // namespace

void ForgetFailedStreamLogins()
{
    std::lock_guard lock(FailedLoginsMutex());
    FailedLogins().clear();
}

// Answers in a fixed order: an empty handle gives false with error 0, an existing login gives
// true, a recent failure gives its stored error, and only then is a login tried.
DeviceLoginResult LoginDeviceRemembered(const Vexmira::CHandle<Vexmira::CDevice>& hDevice)
{
    DeviceLoginResult result;
    try
    {
        if (hDevice.IsEmpty())
            return result;
        if (hDevice->IsLogin())
        {
            result.bLogin = true;
            return result;
        }
        const int32_t iDeviceLSH = hDevice->GetInfo()->LSH;
        {
            // The lock covers only the lookup and is released before Login, so a slow device does
            // not hold up other threads' logins.
            std::lock_guard lock(FailedLoginsMutex());
            const auto it = FailedLogins().find(iDeviceLSH);
            // A failure at second 0 is still the answer at 19 s but no longer at 20 s. A
            // remembered answer does not renew the time, so repeated asking cannot postpone the
            // next real attempt.
            if (it != FailedLogins().end() && Clock::now() - it->second.when < kFailedLoginMemory)
            {
                result.u64Error = it->second.uError;
                return result;
            }
        }
        // Another thread may have logged the same device in meanwhile; the second check counts
        // that as success.
        result.bLogin = hDevice->Login() || hDevice->IsLogin();
        std::lock_guard lock(FailedLoginsMutex());
        if (result.bLogin)
        {
            // Drops an expired failure left by an earlier attempt.
            FailedLogins().erase(iDeviceLSH);
            return result;
        }
        result.u64Error = hDevice->GetErrorCode();
        FailedLogins()[iDeviceLSH] = FailedLogin{Clock::now(), result.u64Error};
    }
    catch (const Vexmira::CHandleException&)
    {
        // The device was deleted meanwhile, during its login say: not logged in, and no failure kept.
        result.bLogin = false;
    }
    return result;
}

// The checks run before Capture, so a refused snapshot leaves neither picture nor log row, and
// strFilePath is written only after success.
bool PreviewSnapshot(Vexmira::CBasePreview* pPreview, QString& strFilePath, QWidget* pParent)
{
    if (pParent == nullptr || pPreview == nullptr)
    {
        return false;
    }
    try
    {
        const Vexmira::CHandle<Vexmira::CStream> hStream = pPreview->GetStream();
        const Vexmira::CHandle<Vexmira::CGroup> hGroup =
            Vexmira::CSingleton<Vexmira::CGroupMgr>::GetInstance()->GetGroupOfStream(hStream);
        Vexmira::StreamInfo stream;
        hStream->GetInfo(stream);
        // Fetched before capturing, so a group that has gone ends the action while there is still
        // no picture to log.
        const int32_t iGroupLSH = hGroup->GetInfo()->LSH;
        if (!g_CheckStreamPermission(Vexmira::RIGHT_SNAPSHOT, hStream, pParent, NOTIFY_SHOW))
        {
            return false;
        }
        if (const QString strRefusal = g_StorageFolderRefusal(false); !strRefusal.isEmpty())
        {
            CBusinessInterfaceMgr::Instance()->ShowInformation(strRefusal, pParent);
            return false;
        }
        // Zero lets the snapshot go on; another value is itself an error code that the translator
        // turns into the notice.
        const int iSpace = g_CheckPictureDiskSpace(QString());
        if (iSpace != 0)
        {
            CBusinessInterfaceMgr::Instance()->ShowInformation(
                Vexmira::CSingleton<CErrorCodeTranslator>::GetInstance()->GetLocalErrorText(iSpace), pParent);
            return false;
        }
        if (!pPreview->Capture())
        {
            CBusinessInterfaceMgr::Instance()->ShowObjectError(pPreview, LocalToQString(stream.Name),
                                                               Tr("Snapshot failed."), pParent);
            return false;
        }
        // The returned path and the log row both come from this one record, so they describe the
        // same picture.
        const Vexmira::SnapshotFileInfo shot = pPreview->GetLastSnapshot();
        strFilePath = LocalToQString(shot.FilePath);
        Vexmira::CSingleton<Vexmira::CLocalLogMgr>::GetInstance()->AddOperationLog(
            -1, iGroupLSH, shot.StreamLSH, shot.CreateTime, Vexmira::OPLOG_PREVIEW_SNAPSHOT,
            QStringToStdString(g_GetOperationLogText(Vexmira::OPLOG_PREVIEW_SNAPSHOT)), CurrentUserLSH(),
            true, shot.LSH, false, -1);
        return true;
    }
    catch (const Vexmira::CHandleException&)
    {
        // The camera or its group was deleted meanwhile: no snapshot is taken or logged.
        return false;
    }
}

// A failed login ends in a notice, remembered failures included; a missing camera, channel or
// device returns false silently.
bool LoginStreamDevice(const Vexmira::CHandle<Vexmira::CStream>& hStream, QWidget* pParent)
{
    try
    {
        const Vexmira::CHandle<Vexmira::CDevice> hDevice = DeviceOfStream(hStream);
        if (hDevice.IsEmpty())
        {
            return false;
        }
        if (hDevice->IsLogin())
        {
            return true;
        }
        // A dead device costs the connect time-out once, not once per camera of a page being filled.
        const DeviceLoginResult result = LoginDeviceRemembered(hDevice);
        if (!result.bLogin)
            CBusinessInterfaceMgr::Instance()->ShowErrorInformation(
                result.u64Error, LocalToQString(hDevice->GetInfo()->Name),
                QCoreApplication::translate("CPreviewPlayWnd", "logins failed."), pParent);
        return result.bLogin;
    }
    catch (const Vexmira::CHandleException&)
    {
        // The camera or its device was deleted meanwhile: there is nothing to log in to.
        return false;
    }
}

// Unlike the device login, this shows no notice and remembers no failure, so each call on a
// logged-out NVR tries again.
bool LoginStreamNVR(const Vexmira::CHandle<Vexmira::CStream>& hStream)
{
    try
    {
        if (hStream.IsEmpty() || hStream->GetChannel().IsEmpty())
        {
            return false;
        }
        const Vexmira::CHandle<Vexmira::CNVR> hNVR = hStream->GetChannel()->GetNVR();
        if (hNVR.IsEmpty())
        {
            return false;
        }
        if (!hNVR->IsLogin())
        {
            hNVR->Login();
        }
        // The state is asked afresh instead of relying on Login's return value, so a login
        // completed elsewhere counts too.
        return hNVR->IsLogin();
    }
    catch (const Vexmira::CHandleException&)
    {
        // The camera, its channel or its NVR was deleted meanwhile: there is nothing to log in to.
        return false;
    }
}

bool SyncStreamDeviceTime(const Vexmira::CHandle<Vexmira::CStream>& hStream, QWidget* pParent)
{
    try
    {
        // Emptiness is tested first, so the permission check is not given an empty handle.
        if (hStream.IsEmpty() ||
            !g_CheckStreamPermission(Vexmira::RIGHT_SYNCHRONIZE_TIME, hStream, pParent, NOTIFY_SHOW))
        {
            return false;
        }
        const Vexmira::CHandle<Vexmira::CDevice> hDevice = DeviceOfStream(hStream);
        if (hDevice.IsEmpty())
        {
            return false;
        }
        // The login's result is not looked at here: the sync call below runs either way, and its
        // outcome decides what is reported.
        if (!hDevice->IsLogin())
        {
            hDevice->Login();
        }
        Vexmira::StreamInfo info;
        hStream->GetInfo(info);
        // The operation log row is written only for a sync that worked; a failure shows the
        // device's error instead.
        if (hDevice->SyncTimeChecked(info.LSH))
        {
            g_AddDeviceOperationLog(hDevice->GetInfo()->LSH, Vexmira::OPLOG_SYNCHRONIZE_TIME,
                                    g_GetOperationLogText(Vexmira::OPLOG_SYNCHRONIZE_TIME));
            return true;
        }
        CBusinessInterfaceMgr::Instance()->ShowErrorInformation(hDevice->GetErrorCode(),
                                                                LocalToQString(hDevice->GetInfo()->Name),
                                                                Tr("Synchronize time failed."), pParent);
        return false;
    }
    catch (const Vexmira::CHandleException&)
    {
        // The camera or its device was deleted meanwhile: there is no clock to set.
        return false;
    }
}
