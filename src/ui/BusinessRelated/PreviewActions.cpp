/*
 * Wraps the media objects' start, seek, stop and capture calls with the steps around them: checks
 * first, then the action, then a log row or a notice. The playback start and the seek share
 * CheckPlayback, which takes the camera from the playback object and asks for the right. The
 * snapshot has the longest path: disk space, right, capture, log row, and finally the path for the
 * caller. Cameras can be deleted at any point, so their record is read afresh where a name or key
 * is needed.
 */
#include "PreviewActions.h"

#include "CBusinessInterfaceMgr.h"
#include "DiskSpace.h"
#include "OperationLog.h"
#include "Permission.h"
#include "StreamQueries.h"

#include "InfoMgr/CStream.h"
#include "Log/LogService.h"
#include "Playback/CPlaybackRemote.h"
#include "PreviewEx/Preview/Preview.h"
#include "Public/CErrorCodeTranslator.h"
#include "Public/UiUtilities.h"

#include <QCoreApplication>

using Vexmira::CHandle;
using Vexmira::CStream;

namespace
{
// Compared with the low half of the playback's error code in g_RemotePlaybackByTime, where it
// marks the one failure that is not announced.
constexpr uint32_t s_uNoFileAtTime = 16;

CBusinessInterfaceMgr* ActionNotices()
{
    return CBusinessInterfaceMgr::Instance();
}

// The high half is widened to 64 bits before the shift, because shifting a 32-bit value by 32 is
// undefined in C++. With uLow 5 and uHigh 1 the result is 4294967296 + 5 = 4294967301.
int64_t JoinTime(uint32_t uLow, uint32_t uHigh)
{
    return static_cast<int64_t>((static_cast<uint64_t>(uHigh) << 32) | uLow);
}

// The camera's key and name; false when the camera has just gone.
bool ReadCamera(const CHandle<CStream>& hStream, int32_t& iLSH, QString& strName)
{
    Vexmira::StreamInfo info;
    // On failure both outputs keep what the caller put in them, so callers initialise the key
    // first.
    if (!g_GetStreamInfo(hStream, info))
        return false;
    iLSH = info.LSH;
    strName = LocalToQString(info.Name);
    return true;
}

// Its context has to match the "PreviewActions" given in the QT_TRANSLATE_NOOP marks of the texts
// passed in.
QString ActionText(const char* pszText)
{
    return QCoreApplication::translate("PreviewActions", pszText);
}

} // namespace

bool g_StartPreview(Vexmira::CPreviewStream* pPreview, const CHandle<CStream>& hStream, void* pWindow,
                    QWidget* pParent)
{
    if (pPreview == nullptr || hStream.IsEmpty())
        return false;
    // The camera has to be set before the start, as StartPreview itself is given only the window.
    pPreview->SetStream(hStream);
    if (pPreview->StartPreview(pWindow))
    {
        // Logged only after a successful start, so a failed attempt leaves no row. The log's own
        // result is not looked at, and the preview counts as started either way.
        g_AddStreamOperationLog(Vexmira::OPLOG_START_PREVIEW, hStream);
        return true;
    }
    // The name is needed just for the error notice. If the camera has gone in the meantime, the
    // start still fails but nothing is shown.
    int32_t iLSH = 0;
    QString strName;
    if (!ReadCamera(hStream, iLSH, strName))
        return false;
    ActionNotices()->ShowObjectError(
        pPreview, strName, ActionText(QT_TRANSLATE_NOOP("PreviewActions", "starts preview failed.")),
        pParent);
    return false;
}

namespace
{

// Steps shared by the starts of a remote playback: the camera and right 7. False when refused.
bool CheckPlayback(Vexmira::CPlaybackRemote* pPlayback, QWidget* pParent, int32_t& iLSH)
{
    if (pPlayback == nullptr)
        return false;
    // The camera comes from the playback object and not from a parameter, so callers must have set
    // it there beforehand.
    const CHandle<CStream> hStream = pPlayback->GetStream();
    if (hStream.IsEmpty())
        return false;
    // A failed read does not end the check. The key serves only the trace lines, where 0 then
    // stands for unknown, and the right is asked through the handle anyway.
    QString strName;
    if (!ReadCamera(hStream, iLSH, strName))
        iLSH = 0;
    return g_CheckStreamPermission(Vexmira::RIGHT_PLAYBACK_REMOTE_FILE, hStream, pParent, NOTIFY_SHOW);
}

// Kept as a marked literal and translated by ActionText at each use, since a static initialiser
// would run before a translator is installed.
const char* const s_pszPlaybackFailed = QT_TRANSLATE_NOOP("PreviewActions", "Start remote playback failed!");

} // namespace

bool g_StartRemotePlayback(Vexmira::CPlaybackRemote* pPlayback, void* pWindow, uint32_t uTimeLow,
                           uint32_t uTimeHigh, QWidget* pParent)
{
    int32_t iLSH = 0;
    // A refusal ends here before the first trace line, so each "[In]" line belongs to an attempt
    // that passed the checks.
    if (!CheckPlayback(pPlayback, pParent, iLSH))
        return false;
    WriteLog(LOG_INF, __FILE__, __LINE__, "[wun][g_StartRemotePlayback]Start Remote Playback [In] %d", iLSH);
    if (pPlayback->StartPlayback(pWindow, JoinTime(uTimeLow, uTimeHigh)))
    {
        WriteLog(LOG_INF, __FILE__, __LINE__,
                 "[wun][g_StartRemotePlayback]Start Remote Playback [Out] Success %d", iLSH);
        return true;
    }
    ActionNotices()->ShowObjectError(pPlayback, ActionText(s_pszPlaybackFailed), QString(), pParent);
    WriteLog(LOG_INF, __FILE__, __LINE__, "[wun][g_StartRemotePlayback]Start Remote Playback [Out] Fail %d",
             iLSH);
    return false;
}

// Moves a playback to another time with SetPlaybackTime instead of starting one in a window, which
// is why it takes no window handle. The right is asked again for each move.
bool g_RemotePlaybackByTime(Vexmira::CPlaybackRemote* pPlayback, uint32_t uTimeLow, uint32_t uTimeHigh,
                            QWidget* pParent)
{
    int32_t iLSH = 0;
    if (!CheckPlayback(pPlayback, pParent, iLSH))
        return false;
    WriteLog(LOG_INF, __FILE__, __LINE__, "[wun][g_RemotePlaybackByTime]Remote Playback by time[In] %d",
             iLSH);
    if (pPlayback->SetPlaybackTime(JoinTime(uTimeLow, uTimeHigh)))
    {
        WriteLog(LOG_INF, __FILE__, __LINE__,
                 "[wun][g_RemotePlaybackByTime]Remote Playback by time[Out] Success %d", iLSH);
        return true;
    }
    // The error packs two 32-bit codes, the first in the high half. An error of 0x0000000500000010
    // splits into uCode1 = 5 and uCode2 = 16, and the 16 makes the call return false without a
    // notice.
    const uint64_t u64Error = pPlayback->GetErrorCode();
    const auto uCode1 = static_cast<uint32_t>(u64Error >> 32);
    const auto uCode2 = static_cast<uint32_t>(u64Error);
    // Only the low half decides, whatever the high half says. The caller gets the same false as
    // for a real error.
    if (uCode2 == s_uNoFileAtTime)
        return false;
    ActionNotices()->ShowErrorInformation(uCode1, uCode2, QString(), ActionText(s_pszPlaybackFailed),
                                          pParent);
    WriteLog(LOG_INF, __FILE__, __LINE__, "[wun][g_RemotePlaybackByTime]Remote Playback by time[Out] Fail %d",
             iLSH);
    return false;
}

bool g_StopRemotePlayback(Vexmira::CPlaybackRemote* pPlayback)
{
    if (pPlayback == nullptr)
        return false;
    // The outcome of the stop is not examined, so true says just that there was an object to stop.
    pPlayback->StopPlayback();
    return true;
}

// On each refusal or failure strPath is left as the caller passed it; it is set only at the very
// end.
bool g_RemotePlaybackSnapshot(Vexmira::CPlaybackRemote* pPlayback, QString& strPath, QWidget* pParent)
{
    if (pPlayback == nullptr)
        return false;
    // Disk space is checked before anything else, so a full disk is reported even to a user who
    // lacks the snapshot right.
    const int iDisk = g_CheckPictureDiskSpace(QString());
    if (iDisk != DISK_SPACE_ENOUGH)
    {
        // The disk check's result doubles as a local error code, so it can be turned straight into
        // the operator's text.
        ActionNotices()->ShowInformation(
            Vexmira::CSingleton<CErrorCodeTranslator>::GetInstance()->GetLocalErrorText(
                static_cast<uint32_t>(iDisk)),
            pParent);
        return false;
    }
    const CHandle<CStream> hStream = pPlayback->GetStream();
    if (hStream.IsEmpty())
        return false;
    if (!g_CheckStreamPermission(Vexmira::RIGHT_SNAPSHOT, hStream, pParent, NOTIFY_SHOW))
        return false;
    int32_t iLSH = 0;
    QString strName;
    // Reads the name before the capture so that a failure can be reported with it. A camera
    // already gone ends the call before a picture is taken.
    if (!ReadCamera(hStream, iLSH, strName))
        return false;
    if (!pPlayback->Capture())
    {
        ActionNotices()->ShowObjectError(
            pPlayback, strName, ActionText(QT_TRANSLATE_NOOP("PreviewActions", "Snapshot failed.")), pParent);
        return false;
    }
    // The row takes its camera key, time and file key from the captured file's own record, so it
    // matches the picture and not the moment of logging.
    const Vexmira::SnapshotFileInfo file = pPlayback->GetFileInfo();
    // A camera deleted since the capture logs without its group.
    Vexmira::StreamInfo info;
    // ReadCamera does not return the group, hence this second read. Its failure costs only the
    // group key, because the picture already exists.
    const int32_t iGroupLSH = g_GetStreamInfo(hStream, info) ? info.GroupLSH : -1;
    g_AddSnapshotOperationLog(Vexmira::OPLOG_PLAYBACK_SNAPSHOT, iGroupLSH, file.StreamLSH, file.CreateTime,
                              QCoreApplication::translate("QObject", "Remote Playback Snapshot"), file.LSH);
    strPath = LocalToQString(pPlayback->GetSnapshotPath().c_str());
    return true;
}

// Returns false whether or not a notice was shown, including when the camera has just gone and has
// no name to show.
bool g_ShowPlaybackException(const CHandle<CStream>& hStream, int iKind, QWidget* pParent)
{
    if (hStream.IsEmpty())
        return true;
    int32_t iLSH = 0;
    QString strName;
    if (!ReadCamera(hStream, iLSH, strName))
        return false;
    // The name is put in after translation, so each language can place %1 where its grammar needs
    // it. Kind 0 with a camera "Gate" gives "Exception occurs while camera Gate playback, stop
    // playback!"
    QString strText;
    if (iKind == 0)
        strText = ActionText(QT_TRANSLATE_NOOP("PreviewActions",
                                               "Exception occurs while camera %1 playback, stop playback!"))
                      .arg(strName);
    else if (iKind == 1)
        strText = ActionText(QT_TRANSLATE_NOOP("PreviewActions",
                                               "Exception occurs while camera %1 download, stop download!"))
                      .arg(strName);
    ActionNotices()->ShowInformation(strText, pParent);
    return false;
}
