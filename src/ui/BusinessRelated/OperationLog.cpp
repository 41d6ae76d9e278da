#include "OperationLog.h"

#include "InfoMgr/CGroup.h"
#include "InfoMgr/CStream.h"
#include "InfoMgr/LocalLogMgr/CLocalLogMgr.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "Public/UiUtilities.h"

#include <QCoreApplication>

#include <ctime>

using Vexmira::CGroup;
using Vexmira::CHandle;
using Vexmira::CHandleException;
using Vexmira::CSingleton;
using Vexmira::CStream;

namespace
{

struct OperationText
{
    int m_iCode;
    const char* m_pszText;
};

constexpr int s_iPTZCode = 300;
constexpr int s_iAutoPanCommand = 29;

constexpr OperationText s_texts[] = {
    {100, QT_TRANSLATE_NOOP("QObject", "Add Group")},
    {101, QT_TRANSLATE_NOOP("QObject", "Modify Group")},
    {102, QT_TRANSLATE_NOOP("QObject", "Remove Group")},
    {104, QT_TRANSLATE_NOOP("QObject", "Modify Camera")},
    {105, QT_TRANSLATE_NOOP("QObject", "Remove Camera")},
    {200, QT_TRANSLATE_NOOP("QObject", "Start Preview")},
    {201, QT_TRANSLATE_NOOP("QObject", "Stop Preview")},
    {204, QT_TRANSLATE_NOOP("QObject", "Preview Snapshot")},
    {205, QT_TRANSLATE_NOOP("QObject", "Start Preview Record")},
    {206, QT_TRANSLATE_NOOP("QObject", "Stop Preview Record")},
    {300, QT_TRANSLATE_NOOP("QObject", "PTZ Control")},
    {400, QT_TRANSLATE_NOOP("QObject", "Start Voice Talk")},
    {401, QT_TRANSLATE_NOOP("QObject", "Stop Voice Talk")},
    {500, QT_TRANSLATE_NOOP("QObject", "Synchronize Time")},
    {800, QT_TRANSLATE_NOOP("QObject", "Start Remote Playback")},
    {801, QT_TRANSLATE_NOOP("QObject", "Stop Remote Playback")},
    {802, QT_TRANSLATE_NOOP("QObject", "Start Playback")},
    {803, QT_TRANSLATE_NOOP("QObject", "Stop Playback")},
    {804, QT_TRANSLATE_NOOP("QObject", "Start Playback Download")},
    {805, QT_TRANSLATE_NOOP("QObject", "Stop Playback Download")},
    {806, QT_TRANSLATE_NOOP("QObject", "Playback Snapshot")},
    {1500, QT_TRANSLATE_NOOP("QObject", "Add Map")},
    {1501, QT_TRANSLATE_NOOP("QObject", "Modify Map")},
    {1502, QT_TRANSLATE_NOOP("QObject", "Remove Map")},
    {1503, QT_TRANSLATE_NOOP("QObject", "Add hotspot")},
    {1504, QT_TRANSLATE_NOOP("QObject", "Modify hotspot")},
    {1505, QT_TRANSLATE_NOOP("QObject", "Remove hotspot")},
    {1506, QT_TRANSLATE_NOOP("QObject", "Add HotZone")},
    {1507, QT_TRANSLATE_NOOP("QObject", "Modify HotZone")},
    {1508, QT_TRANSLATE_NOOP("QObject", "Remove HotZone")},
    {1600, QT_TRANSLATE_NOOP("QObject", "Email send success")},
    {1601, QT_TRANSLATE_NOOP("QObject", "Email send failed")},
};

QString Translate(const char* pszText)
{
    return QCoreApplication::translate("QObject", pszText);
}

int32_t CurrentUserLSH()
{
    Vexmira::USER_DATA user;
    return CSingleton<Vexmira::CUserMgr>::GetInstance()->GetCurrentUser(user) ? user.LSH : -1;
}

void QueueRow(int32_t iGroupLSH, int32_t iStreamLSH, int iCode, const QString& strText)
{
    CSingleton<Vexmira::CLocalLogMgr>::GetInstance()->AddOperationLog(
        -1, iGroupLSH, iStreamLSH, static_cast<int64_t>(std::time(nullptr)), iCode,
        QStringToStdString(strText), CurrentUserLSH(), false, -1, false, -1);
}

// Queues a row for the camera; a camera deleted meanwhile queues nothing and still counts as done.
bool QueueStreamRow(const CHandle<CStream>& hStream, int iCode, const QString& strText)
{
    if (hStream.IsEmpty())
    {
        return false;
    }
    Vexmira::StreamInfo info;
    try
    {
        hStream->GetInfo(info);
    }
    catch (const CHandleException&)
    {
        return true;
    }
    QueueRow(info.GroupLSH, info.LSH, iCode, strText);
    return true;
}

} // namespace

QString g_GetOperationLogText(int iCode)
{
    for (const OperationText& text : s_texts)
    {
        if (text.m_iCode == iCode)
        {
            return Translate(text.m_pszText);
        }
    }
    return {};
}

bool g_AddStreamOperationLog(int iCode, const CHandle<CStream>& hStream)
{
    // Only the camera codes carry their text here; any other code is written with an empty one.
    const bool bCameraCode = iCode >= 200 && iCode < 1000;
    return QueueStreamRow(hStream, iCode, bCameraCode ? g_GetOperationLogText(iCode) : QString());
}

bool g_AddPTZOperationLog(const CHandle<CStream>& hStream, int iCommand, bool bStart)
{
    if (hStream.IsEmpty())
    {
        return false;
    }
    QString strText;
    if (iCommand == s_iAutoPanCommand)
    {
        strText = bStart ? Translate(QT_TRANSLATE_NOOP("QObject", "Start auto turn"))
                         : Translate(QT_TRANSLATE_NOOP("QObject", "Stop auto turn"));
    }
    else if (bStart)
    {
        strText = g_GetOperationLogText(s_iPTZCode);
    }
    else
    {
        return false;
    }
    return QueueStreamRow(hStream, s_iPTZCode, strText);
}

bool g_AddPresetOperationLog(const CHandle<CStream>& hStream, int)
{
    return QueueStreamRow(hStream, s_iPTZCode,
                          Translate(QT_TRANSLATE_NOOP("QObject", "PTZ Preset Operation")));
}

bool g_AddTrackOperationLog(const CHandle<CStream>& hStream, int)
{
    return QueueStreamRow(hStream, s_iPTZCode,
                          Translate(QT_TRANSLATE_NOOP("QObject", "PTZ Track Operation")));
}

bool g_AddCruiseOperationLog(const CHandle<CStream>& hStream, int)
{
    return QueueStreamRow(hStream, s_iPTZCode,
                          Translate(QT_TRANSLATE_NOOP("QObject", "PTZ Cruise Operation")));
}

bool g_AddHotspotOperationLog(int iCode, const CHandle<CStream>& hStream)
{
    const bool bHotspotCode = iCode >= 1503 && iCode <= 1505;
    return QueueStreamRow(hStream, iCode, bHotspotCode ? g_GetOperationLogText(iCode) : QString());
}

bool g_AddEmapOperationLog(int iCode, const CHandle<CGroup>& hGroup)
{
    if (hGroup.IsEmpty())
    {
        return false;
    }
    const bool bMapCode = (iCode >= 1500 && iCode <= 1502) || (iCode >= 1506 && iCode <= 1508);
    int32_t iGroupLSH = -1;
    try
    {
        iGroupLSH = hGroup->GetInfo()->LSH;
    }
    catch (const CHandleException&)
    {
        return true;
    }
    QueueRow(iGroupLSH, -1, iCode, bMapCode ? g_GetOperationLogText(iCode) : QString());
    return true;
}

void g_AddOperationLog(int32_t iGroupLSH, int32_t iStreamLSH, int iCode, const QString& strText)
{
    QueueRow(iGroupLSH, iStreamLSH, iCode, strText);
}

void g_AddDeviceOperationLog(int32_t iDeviceLSH, int iCode, const QString& strText)
{
    CSingleton<Vexmira::CLocalLogMgr>::GetInstance()->AddOperationLog(
        iDeviceLSH, -1, -1, static_cast<int64_t>(std::time(nullptr)), iCode, QStringToStdString(strText),
        CurrentUserLSH(), false, -1, false, -1);
}

void g_AddSnapshotOperationLog(int iCode, int32_t iGroupLSH, int32_t iStreamLSH, int64_t i64HappenTime,
                               const QString& strText, int32_t iSnapshotFileLSH)
{
    CSingleton<Vexmira::CLocalLogMgr>::GetInstance()->AddOperationLog(
        -1, iGroupLSH, iStreamLSH, i64HappenTime, iCode, QStringToStdString(strText), CurrentUserLSH(), true,
        iSnapshotFileLSH, false, -1);
}

void g_AddEmailOperationLog(bool bSent)
{
    const int iCode = bSent ? 1600 : 1601;
    QueueRow(-1, -1, iCode, g_GetOperationLogText(iCode));
}
