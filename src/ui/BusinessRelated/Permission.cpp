#include "Permission.h"

#include "CBusinessInterfaceMgr.h"

#include "InfoMgr/CGroup.h"
#include "InfoMgr/CStream.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "Public/UiUtilities.h"

#include <QCoreApplication>

#include <vector>

using Vexmira::CGroup;
using Vexmira::CHandle;
using Vexmira::CHandleException;
using Vexmira::CSingleton;
using Vexmira::CStream;

namespace
{

struct KindMessage
{
    int m_iKind;
    const char* m_pszText;
};

constexpr KindMessage s_messages[] = {
    {1, QT_TRANSLATE_NOOP("QObject", "No preview privilege.")},
    {2, QT_TRANSLATE_NOOP("QObject", "No PTZ control privilege.")},
    {3, QT_TRANSLATE_NOOP("QObject", "No snapshot privilege.")},
    {4, QT_TRANSLATE_NOOP("QObject", "No record privilege.")},
    {5, QT_TRANSLATE_NOOP("QObject", "No camera configure privilege.")},
    {7, QT_TRANSLATE_NOOP("QObject", "No remote playback privilege.")},
    {8, QT_TRANSLATE_NOOP("QObject", "No remote download privilege.")},
    {9, QT_TRANSLATE_NOOP("QObject", "No playback video file privilege.")},
    {10, QT_TRANSLATE_NOOP("QObject", "No voice talk privilege.")},
    {12, QT_TRANSLATE_NOOP("QObject", "No synchronize time privilege.")},
    {13, QT_TRANSLATE_NOOP("QObject", "No local snapshot file backup privilege.")},
    {14, QT_TRANSLATE_NOOP("QObject", "No local record file backup privilege.")},
    {101, QT_TRANSLATE_NOOP("QObject", "No audio broadcast privilege.")},
};

constexpr int s_iPreviewKind = 1;
constexpr int s_iEmapConfigKind = 402;
constexpr int s_iClientTarget = -1;

bool UserHasRight(int iKind, int iTarget)
{
    return CSingleton<Vexmira::CUserMgr>::GetInstance()->HasRight(iKind, iTarget);
}

void Notify(const QString& strText, QWidget* pParent)
{
    CBusinessInterfaceMgr::Instance()->ShowInformation(strText, pParent);
}

} // namespace

QString g_GetStreamPermissionMessage(int iKind)
{
    for (const KindMessage& message : s_messages)
    {
        if (message.m_iKind == iKind)
            return QCoreApplication::translate("QObject", message.m_pszText);
    }
    return QString();
}

bool g_HasStreamPermission(int iKind, const CHandle<CStream>& hStream)
{
    if (hStream.IsEmpty())
        return false;
    try
    {
        Vexmira::StreamInfo info;
        hStream->GetInfo(info);
        return UserHasRight(iKind, info.LSH);
    }
    catch (const CHandleException&)
    {
        return false;
    }
}

bool g_CheckStreamPermission(int iKind, const CHandle<CStream>& hStream, QWidget* pParent, int iNotifyMode)
{
    if (g_HasStreamPermission(iKind, hStream))
        return true;
    if (iNotifyMode != NOTIFY_SHOW || hStream.IsEmpty())
        return false;
    QString strText = g_GetStreamPermissionMessage(iKind);
    try
    {
        // Read again: the camera may have gone since the right was asked.
        if (!hStream.IsEmpty())
        {
            Vexmira::StreamInfo info;
            hStream->GetInfo(info);
            strText = LocalToQString(info.Name) + QLatin1Char(' ') + strText;
        }
    }
    catch (const CHandleException&)
    {
        return false;
    }
    Notify(strText, pParent);
    return false;
}

bool g_HasPermission(int iKind)
{
    return UserHasRight(iKind, s_iClientTarget);
}

bool g_CheckPermission(int iKind, QWidget* pParent)
{
    if (g_HasPermission(iKind))
        return true;
    if (iKind == s_iEmapConfigKind)
        Notify(QCoreApplication::translate("QObject", "No Emap config privilege."), pParent);
    return false;
}

bool g_CheckPreviewPermission(const CHandle<CStream>& hStream, QWidget* pParent)
{
    if (hStream.IsEmpty())
        return false;
    if (g_HasStreamPermission(s_iPreviewKind, hStream))
        return true;
    Notify(QCoreApplication::translate("QObject", "Camera don't have preview privilege."), pParent);
    return false;
}

bool g_CheckGroupPreviewPermission(const CHandle<CGroup>& hGroup, QWidget* pParent)
{
    if (hGroup.IsEmpty())
        return false;
    std::vector<CHandle<CStream>> vecStreams;
    try
    {
        hGroup->GetStreams(vecStreams);
    }
    catch (const CHandleException&)
    {
        return false;
    }
    for (const CHandle<CStream>& hStream : vecStreams)
    {
        if (!g_HasStreamPermission(s_iPreviewKind, hStream))
        {
            Notify(QCoreApplication::translate("QObject", "Some camera don't have preview privilege."),
                   pParent);
            return false;
        }
    }
    return true;
}
