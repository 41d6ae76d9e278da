/*
 * Answers whether the logged-in user holds a right by passing its kind and a target to the user
 * manager. The target is a camera's key or, for rights of the whole client, -1. The Has functions
 * return the bare answer; the Check functions build on them and may show a notice on refusal. A
 * camera that no longer exists counts as refused.
 */
#include "Permission.h"

#include "CBusinessInterfaceMgr.h"
#include "StreamQueries.h"

#include "InfoMgr/CGroup.h"
#include "InfoMgr/CStream.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "Public/UiUtilities.h"

#include <QCoreApplication>

#include <vector>

using Vexmira::CGroup;
using Vexmira::CHandle;
using Vexmira::CSingleton;
using Vexmira::CStream;

namespace
{

struct KindMessage
{
    Vexmira::RightKind m_iKind;
    const char* m_pszText;
};

// The "Permission" context has to match the one used in g_GetStreamPermissionMessage. A kind
// missing here has no text, so a refusal shown by g_CheckStreamPermission would consist of the
// camera's name alone.
constexpr KindMessage s_messages[] = {
    {Vexmira::RIGHT_PREVIEW, QT_TRANSLATE_NOOP("Permission", "No preview privilege.")},
    {Vexmira::RIGHT_PTZ_CONTROL, QT_TRANSLATE_NOOP("Permission", "No PTZ control privilege.")},
    {Vexmira::RIGHT_SNAPSHOT, QT_TRANSLATE_NOOP("Permission", "No snapshot privilege.")},
    {Vexmira::RIGHT_RECORD, QT_TRANSLATE_NOOP("Permission", "No record privilege.")},
    {Vexmira::RIGHT_CAMERA_CONFIGURATION, QT_TRANSLATE_NOOP("Permission", "No camera configure privilege.")},
    {Vexmira::RIGHT_PLAYBACK_REMOTE_FILE, QT_TRANSLATE_NOOP("Permission", "No remote playback privilege.")},
    {Vexmira::RIGHT_DOWNLOAD_REMOTE_FILE, QT_TRANSLATE_NOOP("Permission", "No remote download privilege.")},
    {Vexmira::RIGHT_REMOTE_RECORD, QT_TRANSLATE_NOOP("Permission", "No playback video file privilege.")},
    {Vexmira::RIGHT_VOICE_TALK, QT_TRANSLATE_NOOP("Permission", "No voice talk privilege.")},
    {Vexmira::RIGHT_SYNCHRONIZE_TIME, QT_TRANSLATE_NOOP("Permission", "No synchronize time privilege.")},
    {Vexmira::RIGHT_BACKUP_LOCAL_SNAPSHOT,
     QT_TRANSLATE_NOOP("Permission", "No local snapshot file backup privilege.")},
    {Vexmira::RIGHT_BACKUP_LOCAL_RECORD,
     QT_TRANSLATE_NOOP("Permission", "No local record file backup privilege.")},
    {Vexmira::RIGHT_BROADCAST, QT_TRANSLATE_NOOP("Permission", "No audio broadcast privilege.")},
};
// Passed where a camera's key would otherwise stand, for rights that belong to no single camera.
constexpr int s_iClientTarget = -1;

bool UserHasRight(Vexmira::RightKind iKind, int iTarget)
{
    return CSingleton<Vexmira::CUserMgr>::GetInstance()->HasRight(iKind, iTarget);
}

// Single way out for this file's notices, so each refusal is shown in the same manner.
void Notify(const QString& strText, QWidget* pParent)
{
    CBusinessInterfaceMgr::Instance()->ShowInformation(strText, pParent);
}

} // namespace

// Looks the kind up in s_messages and translates it on each call, so the text follows the current
// language.
QString g_GetStreamPermissionMessage(Vexmira::RightKind iKind)
{
    for (const KindMessage& message : s_messages)
    {
        if (message.m_iKind == iKind)
            return QCoreApplication::translate("Permission", message.m_pszText);
    }
    return QString();
}

bool g_HasStreamPermission(Vexmira::RightKind iKind, const CHandle<CStream>& hStream)
{
    // Only the key: the preview threads ask while the camera settings write the rest of the record.
    const auto pStream = hStream.TryPin();
    // The pin is tested first: without a camera there is no key to ask about, and the answer is
    // no.
    return pStream && UserHasRight(iKind, pStream->GetLSH());
}

bool g_CheckStreamPermission(Vexmira::RightKind iKind, const CHandle<CStream>& hStream, QWidget* pParent,
                             int iNotifyMode)
{
    if (g_HasStreamPermission(iKind, hStream))
        return true;
    // Other notify modes refuse silently, and so does an empty handle, which has no name to show.
    if (iNotifyMode != NOTIFY_SHOW || hStream.IsEmpty())
        return false;
    // Read again: the camera may have gone since the right was asked.
    Vexmira::StreamInfo info;
    if (!g_GetStreamInfo(hStream, info))
        return false;
    // The name goes in front of the text: a camera called "Gate" refused RIGHT_SNAPSHOT reads
    // "Gate No snapshot privilege."
    Notify(LocalToQString(info.Name) + QLatin1Char(' ') + g_GetStreamPermissionMessage(iKind), pParent);
    return false;
}

bool g_HasPermission(Vexmira::RightKind iKind)
{
    return UserHasRight(iKind, s_iClientTarget);
}

bool g_CheckPermission(Vexmira::RightKind iKind, QWidget* pParent)
{
    if (g_HasPermission(iKind))
        return true;
    // Other client kinds are refused without a word here, so their callers have to tell the
    // operator themselves, as g_SendSnapshotEmail does.
    if (iKind == Vexmira::RIGHT_EMAP_CONFIGURATION)
        Notify(QCoreApplication::translate("Permission", "No Emap config privilege."), pParent);
    return false;
}

// Shows a general text without the camera's name. An empty handle is refused silently, while a
// camera deleted meanwhile fails the right and does bring up the notice.
bool g_CheckPreviewPermission(const CHandle<CStream>& hStream, QWidget* pParent)
{
    if (hStream.IsEmpty())
        return false;
    if (g_HasStreamPermission(Vexmira::RIGHT_PREVIEW, hStream))
        return true;
    Notify(QCoreApplication::translate("Permission", "Camera don't have preview privilege."), pParent);
    return false;
}

bool g_CheckGroupPreviewPermission(const CHandle<CGroup>& hGroup, QWidget* pParent)
{
    std::vector<CHandle<CStream>> vecStreams;
    // When the group's cameras cannot be listed, the answer is no and nothing is shown.
    if (!g_GetGroupStreams(hGroup, vecStreams))
        return false;
    for (const CHandle<CStream>& hStream : vecStreams)
    {
        // The first camera without the right ends the search, so the operator gets one notice
        // however many cameras lack it. A camera deleted after the list was made also counts as
        // lacking it.
        if (!g_HasStreamPermission(Vexmira::RIGHT_PREVIEW, hStream))
        {
            Notify(QCoreApplication::translate("Permission", "Some camera don't have preview privilege."),
                   pParent);
            return false;
        }
    }
    return true;
}
