/*
 * Builds log rows from an operation code, a time, a translated text and the keys of what was acted
 * on, and hands them to the local log manager. Calls that hold a camera handle go through
 * QueueStreamRow, which reads the camera's current keys, and then QueueRow, which adds the clock
 * time and the logged-in user. Calls that already hold keys, or that concern a device or a saved
 * file, skip the handle. Texts are translated when the row is built, so a row keeps the language
 * active at that moment.
 */
#include "OperationLog.h"
#include "StreamQueries.h"

#include "InfoMgr/CGroup.h"
#include "InfoMgr/CStream.h"
#include "InfoMgr/LocalLogMgr/CLocalLogMgr.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "Public/UiUtilities.h"

#include <QCoreApplication>

#include <ctime>

#include <quadrel/Quadrel.h>

using Vexmira::CGroup;
using Vexmira::CHandle;
using Vexmira::CSingleton;
using Vexmira::CStream;

namespace
{

// Pairs a code with its untranslated source text. The pointer refers to a string literal, so
// nothing has to own or free it.
struct OperationText
{
    Vexmira::OperationLogCode m_iCode;
    const char* m_pszText;
};

// QT_TRANSLATE_NOOP only marks a literal for Qt's translation tools and leaves it as it is. Its
// "QObject" context has to match the one Translate uses, otherwise the lookup finds nothing and
// the English text is shown. The order of the entries does not matter, but a new code needs an
// entry here or its text stays empty.
constexpr OperationText s_texts[] = {
    {Vexmira::OPLOG_ADD_GROUP, QT_TRANSLATE_NOOP("QObject", "Add Group")},
    {Vexmira::OPLOG_MODIFY_GROUP, QT_TRANSLATE_NOOP("QObject", "Modify Group")},
    {Vexmira::OPLOG_REMOVE_GROUP, QT_TRANSLATE_NOOP("QObject", "Remove Group")},
    {Vexmira::OPLOG_MODIFY_CAMERA, QT_TRANSLATE_NOOP("QObject", "Modify Camera")},
    {Vexmira::OPLOG_REMOVE_CAMERA, QT_TRANSLATE_NOOP("QObject", "Remove Camera")},
    {Vexmira::OPLOG_START_PREVIEW, QT_TRANSLATE_NOOP("QObject", "Start Preview")},
    {Vexmira::OPLOG_STOP_PREVIEW, QT_TRANSLATE_NOOP("QObject", "Stop Preview")},
    {Vexmira::OPLOG_PREVIEW_SNAPSHOT, QT_TRANSLATE_NOOP("QObject", "Preview Snapshot")},
    {Vexmira::OPLOG_START_PREVIEW_RECORD, QT_TRANSLATE_NOOP("QObject", "Start Preview Record")},
    {Vexmira::OPLOG_STOP_PREVIEW_RECORD, QT_TRANSLATE_NOOP("QObject", "Stop Preview Record")},
    {Vexmira::OPLOG_PTZ_CONTROL, QT_TRANSLATE_NOOP("QObject", "PTZ Control")},
    {Vexmira::OPLOG_START_VOICE_TALK, QT_TRANSLATE_NOOP("QObject", "Start Voice Talk")},
    {Vexmira::OPLOG_STOP_VOICE_TALK, QT_TRANSLATE_NOOP("QObject", "Stop Voice Talk")},
    {Vexmira::OPLOG_SYNCHRONIZE_TIME, QT_TRANSLATE_NOOP("QObject", "Synchronize Time")},
    {Vexmira::OPLOG_START_REMOTE_PLAYBACK, QT_TRANSLATE_NOOP("QObject", "Start Remote Playback")},
    {Vexmira::OPLOG_STOP_REMOTE_PLAYBACK, QT_TRANSLATE_NOOP("QObject", "Stop Remote Playback")},
    {Vexmira::OPLOG_START_PLAYBACK, QT_TRANSLATE_NOOP("QObject", "Start Playback")},
    {Vexmira::OPLOG_STOP_PLAYBACK, QT_TRANSLATE_NOOP("QObject", "Stop Playback")},
    {Vexmira::OPLOG_START_PLAYBACK_DOWNLOAD, QT_TRANSLATE_NOOP("QObject", "Start Playback Download")},
    {Vexmira::OPLOG_STOP_PLAYBACK_DOWNLOAD, QT_TRANSLATE_NOOP("QObject", "Stop Playback Download")},
    {Vexmira::OPLOG_PLAYBACK_SNAPSHOT, QT_TRANSLATE_NOOP("QObject", "Playback Snapshot")},
    {Vexmira::OPLOG_START_LOCAL_PLAYBACK, QT_TRANSLATE_NOOP("QObject", "Start Local Playback")},
    {Vexmira::OPLOG_STOP_LOCAL_PLAYBACK, QT_TRANSLATE_NOOP("QObject", "Stop Local Playback")},
    {Vexmira::OPLOG_ADD_MAP, QT_TRANSLATE_NOOP("QObject", "Add Map")},
    {Vexmira::OPLOG_MODIFY_MAP, QT_TRANSLATE_NOOP("QObject", "Modify Map")},
    {Vexmira::OPLOG_REMOVE_MAP, QT_TRANSLATE_NOOP("QObject", "Remove Map")},
    {Vexmira::OPLOG_ADD_HOTSPOT, QT_TRANSLATE_NOOP("QObject", "Add hotspot")},
    {Vexmira::OPLOG_MODIFY_HOTSPOT, QT_TRANSLATE_NOOP("QObject", "Modify hotspot")},
    {Vexmira::OPLOG_REMOVE_HOTSPOT, QT_TRANSLATE_NOOP("QObject", "Remove hotspot")},
    {Vexmira::OPLOG_ADD_HOTZONE, QT_TRANSLATE_NOOP("QObject", "Add HotZone")},
    {Vexmira::OPLOG_MODIFY_HOTZONE, QT_TRANSLATE_NOOP("QObject", "Modify HotZone")},
    {Vexmira::OPLOG_REMOVE_HOTZONE, QT_TRANSLATE_NOOP("QObject", "Remove HotZone")},
    {Vexmira::OPLOG_EMAIL_SENT, QT_TRANSLATE_NOOP("QObject", "Email send success")},
    {Vexmira::OPLOG_EMAIL_FAILED, QT_TRANSLATE_NOOP("QObject", "Email send failed")},
};

// A recording's rows share the codes of starting and stopping the view they were recorded from, with
// their own texts.
struct ClipTexts
{
    // The code pair is stored beside its texts because g_GetOperationLogText knows just one text
    // per code. For the remote codes that text is "Start Remote Playback", without the word
    // "Record".
    Vexmira::OperationLogCode m_iStartCode;
    Vexmira::OperationLogCode m_iStopCode;
    const char* m_pszStart;
    const char* m_pszStop;
};

// Here the texts are the same as the ones in s_texts for these two codes.
constexpr ClipTexts s_liveClip = {Vexmira::OPLOG_START_PREVIEW_RECORD, Vexmira::OPLOG_STOP_PREVIEW_RECORD,
                                  QT_TRANSLATE_NOOP("QObject", "Start Preview Record"),
                                  QT_TRANSLATE_NOOP("QObject", "Stop Preview Record")};
// These codes also stand for the remote playback itself, so in the log only the text tells a
// recording from a playback.
constexpr ClipTexts s_remoteClip = {Vexmira::OPLOG_START_REMOTE_PLAYBACK, Vexmira::OPLOG_STOP_REMOTE_PLAYBACK,
                                    QT_TRANSLATE_NOOP("QObject", "Start Remote Playback Record"),
                                    QT_TRANSLATE_NOOP("QObject", "Stop Remote Playback Record")};

// Expects a literal marked with QT_TRANSLATE_NOOP in the "QObject" context. Without a matching
// translation Qt returns the source text, so the result is still readable.
QString Translate(const char* pszText)
{
    return QCoreApplication::translate("QObject", pszText);
}

// Gives the key of the logged-in user, or -1 when the user manager reports no current user. It is
// asked as the row is built, so the row names whoever is logged in at that moment.
int32_t CurrentUserLSH()
{
    Vexmira::USER_DATA user;
    return CSingleton<Vexmira::CUserMgr>::GetInstance()->GetCurrentUser(user) ? user.LSH : -1;
}

// The common row: no device (the leading -1) and the present time. The time is taken here and not
// when the row is written, so a delay in the log's own thread does not shift it. The two trailing
// pairs of false and -1 mean no snapshot file and no clip file; g_AddSnapshotOperationLog and
// g_AddClipOperationLog show them filled.
void QueueRow(int32_t iGroupLSH, int32_t iStreamLSH, Vexmira::OperationLogCode iCode, const QString& strText)
{
    CSingleton<Vexmira::CLocalLogMgr>::GetInstance()->AddOperationLog(
        -1, iGroupLSH, iStreamLSH, static_cast<int64_t>(std::time(nullptr)), iCode,
        QStringToStdString(strText), CurrentUserLSH(), false, -1, false, -1);
}

// Queues a row for the camera; a camera deleted meanwhile queues nothing and still counts as done.
bool QueueStreamRow(const CHandle<CStream>& hStream, Vexmira::OperationLogCode iCode, const QString& strText)
{
    // An empty handle names no camera at all and gives false, unlike a handle whose camera has
    // since been deleted, which gives true below.
    if (hStream.IsEmpty())
    {
        return false;
    }
    Vexmira::StreamInfo info;
    // The group key comes from the record as it is now, so the row is filed under the camera's
    // present group.
    if (!g_GetStreamInfo(hStream, info))
        return true;
    QueueRow(info.GroupLSH, info.LSH, iCode, strText);
    return true;
}

} // namespace

// Searches the table from the top and translates the first match.
QString g_GetOperationLogText(Vexmira::OperationLogCode iCode)
{
    for (const OperationText& text : s_texts)
    {
        if (text.m_iCode == iCode)
        {
            return Translate(text.m_pszText);
        }
    }
    // A code without an entry gives a null QString. The callers pass it on as an empty text and
    // still queue the row.
    return {};
}

// The range test relies on the numeric order of the enum: it takes in OPLOG_START_PREVIEW and
// stops just before OPLOG_START_LOCAL_PLAYBACK. A new camera code has to be numbered inside that
// range, and listed in s_texts, to get its text here.
bool g_AddStreamOperationLog(Vexmira::OperationLogCode iCode, const CHandle<CStream>& hStream)
{
    // Only the camera codes carry their text here; any other code is written with an empty one.
    const bool bCameraCode =
        iCode >= Vexmira::OPLOG_START_PREVIEW && iCode < Vexmira::OPLOG_START_LOCAL_PLAYBACK;
    // The result is QueueStreamRow's: false just for an empty handle, true also when the camera is
    // gone and no row was queued.
    return QueueStreamRow(hStream, iCode, bCameraCode ? g_GetOperationLogText(iCode) : QString());
}

// Auto pan is logged at both ends, other commands only at their start. A start followed by a stop
// therefore leaves two rows for auto pan and one for another command.
bool g_AddPTZOperationLog(const CHandle<CStream>& hStream, int iCommand, bool bStart)
{
    if (hStream.IsEmpty())
    {
        return false;
    }
    QString strText;
    if (iCommand == QDR_PTZ_AUTO_PAN)
    {
        strText = bStart ? Translate(QT_TRANSLATE_NOOP("QObject", "Start auto turn"))
                         : Translate(QT_TRANSLATE_NOOP("QObject", "Stop auto turn"));
    }
    else if (bStart)
    {
        strText = g_GetOperationLogText(Vexmira::OPLOG_PTZ_CONTROL);
    }
    else
    {
        // This false looks the same to the caller as the one for an empty handle; here it means
        // that the stop is deliberately not logged.
        return false;
    }
    // Both auto pan texts are written under the general PTZ code, so a search by code finds them
    // together with the other PTZ rows.
    return QueueStreamRow(hStream, Vexmira::OPLOG_PTZ_CONTROL, strText);
}

// The unnamed number is ignored, so the row says that a preset was used but not which one. The
// text is given directly because the table holds just "PTZ Control" for this code.
bool g_AddPresetOperationLog(const CHandle<CStream>& hStream, int)
{
    return QueueStreamRow(hStream, Vexmira::OPLOG_PTZ_CONTROL,
                          Translate(QT_TRANSLATE_NOOP("QObject", "PTZ Preset Operation")));
}

// Works like the preset row, with its own text under the same code.
bool g_AddTrackOperationLog(const CHandle<CStream>& hStream, int)
{
    return QueueStreamRow(hStream, Vexmira::OPLOG_PTZ_CONTROL,
                          Translate(QT_TRANSLATE_NOOP("QObject", "PTZ Track Operation")));
}

// Shares the PTZ code as well; the text alone sets a cruise apart from a preset or a track.
bool g_AddCruiseOperationLog(const CHandle<CStream>& hStream, int)
{
    return QueueStreamRow(hStream, Vexmira::OPLOG_PTZ_CONTROL,
                          Translate(QT_TRANSLATE_NOOP("QObject", "PTZ Cruise Operation")));
}

bool g_AddHotspotOperationLog(Vexmira::OperationLogCode iCode, const CHandle<CStream>& hStream)
{
    // Both ends are included, so this needs the hotspot codes to be numbered together from add to
    // remove. Another code is still queued, with an empty text.
    const bool bHotspotCode = iCode >= Vexmira::OPLOG_ADD_HOTSPOT && iCode <= Vexmira::OPLOG_REMOVE_HOTSPOT;
    return QueueStreamRow(hStream, iCode, bHotspotCode ? g_GetOperationLogText(iCode) : QString());
}

// Logs against a group instead of a camera, so the row's camera key is -1.
bool g_AddEmapOperationLog(Vexmira::OperationLogCode iCode, const CHandle<CGroup>& hGroup)
{
    if (hGroup.IsEmpty())
    {
        return false;
    }
    // Maps and hot zones are tested as two separate ranges, because hotspots have codes of their
    // own and are logged against their camera by g_AddHotspotOperationLog.
    const bool bMapCode = (iCode >= Vexmira::OPLOG_ADD_MAP && iCode <= Vexmira::OPLOG_REMOVE_MAP) ||
                          (iCode >= Vexmira::OPLOG_ADD_HOTZONE && iCode <= Vexmira::OPLOG_REMOVE_HOTZONE);
    // A handle can be non-empty while its group is already gone. The pin is therefore tested
    // before use, and a missing group counts as done, as a missing camera does in QueueStreamRow.
    const auto pGroup = hGroup.TryPin();
    if (!pGroup)
        return true;
    QueueRow(pGroup->GetInfo()->LSH, -1, iCode, bMapCode ? g_GetOperationLogText(iCode) : QString());
    return true;
}

// Queues both rows together once the recording is over. Their times come from the caller and not
// from the clock, so they show when the recording ran and not when it was logged.
void g_AddRecordOperationLogs(bool bRemote, int32_t iGroupLSH, int32_t iStreamLSH, int64_t i64Start,
                              int64_t i64Stop, int32_t iClipFileLSH)
{
    const ClipTexts& texts = bRemote ? s_remoteClip : s_liveClip;
    // The user is read once for both rows, so a change of login between the two calls cannot split
    // the pair.
    const int32_t iUser = CurrentUserLSH();
    Vexmira::CLocalLogMgr* pLog = CSingleton<Vexmira::CLocalLogMgr>::GetInstance();
    pLog->AddOperationLog(-1, iGroupLSH, iStreamLSH, i64Start, texts.m_iStartCode,
                          QStringToStdString(Translate(texts.m_pszStart)), iUser, false, -1, false, -1);
    // Only the stop row carries the clip flag and the file's key; the start row passes false and
    // -1.
    pLog->AddOperationLog(-1, iGroupLSH, iStreamLSH, i64Stop, texts.m_iStopCode,
                          QStringToStdString(Translate(texts.m_pszStop)), iUser, false, -1, true,
                          iClipFileLSH);
}

// The keys are passed on unchecked, which suits callers that know them without holding a handle.
void g_AddOperationLog(int32_t iGroupLSH, int32_t iStreamLSH, Vexmira::OperationLogCode iCode,
                       const QString& strText)
{
    QueueRow(iGroupLSH, iStreamLSH, iCode, strText);
}

// Calls the log manager directly because QueueRow has no parameter for a device. Group and camera
// are -1.
void g_AddDeviceOperationLog(int32_t iDeviceLSH, Vexmira::OperationLogCode iCode, const QString& strText)
{
    CSingleton<Vexmira::CLocalLogMgr>::GetInstance()->AddOperationLog(
        iDeviceLSH, -1, -1, static_cast<int64_t>(std::time(nullptr)), iCode, QStringToStdString(strText),
        CurrentUserLSH(), false, -1, false, -1);
}

// Takes its text from the table for whatever code it gets, without the range tests of the
// handle-based calls. A code not listed there gives an empty text.
void g_AddFileOperationLog(int32_t iDeviceLSH, int32_t iGroupLSH, int32_t iStreamLSH,
                           Vexmira::OperationLogCode iCode)
{
    CSingleton<Vexmira::CLocalLogMgr>::GetInstance()->AddOperationLog(
        iDeviceLSH, iGroupLSH, iStreamLSH, static_cast<int64_t>(std::time(nullptr)), iCode,
        QStringToStdString(g_GetOperationLogText(iCode)), CurrentUserLSH(), false, -1, false, -1);
}

// Uses the caller's time, so the row can carry the moment of the picture and not that of the
// logging. The pair true and file key sits in the snapshot position, and the clip pair stays
// unset.
void g_AddSnapshotOperationLog(Vexmira::OperationLogCode iCode, int32_t iGroupLSH, int32_t iStreamLSH,
                               int64_t i64HappenTime, const QString& strText, int32_t iSnapshotFileLSH)
{
    CSingleton<Vexmira::CLocalLogMgr>::GetInstance()->AddOperationLog(
        -1, iGroupLSH, iStreamLSH, i64HappenTime, iCode, QStringToStdString(strText), CurrentUserLSH(), true,
        iSnapshotFileLSH, false, -1);
}

// The mirror image of the snapshot row: the snapshot pair stays unset and the last pair carries
// the clip file's key.
void g_AddClipOperationLog(Vexmira::OperationLogCode iCode, int32_t iGroupLSH, int32_t iStreamLSH,
                           const QString& strText, int32_t iClipFileLSH)
{
    CSingleton<Vexmira::CLocalLogMgr>::GetInstance()->AddOperationLog(
        -1, iGroupLSH, iStreamLSH, static_cast<int64_t>(std::time(nullptr)), iCode,
        QStringToStdString(strText), CurrentUserLSH(), false, -1, true, iClipFileLSH);
}

void g_AddEmailOperationLog(bool bSent)
{
    // The code chosen here also selects the text: with bSent false the row gets OPLOG_EMAIL_FAILED
    // and "Email send failed".
    const Vexmira::OperationLogCode iCode = bSent ? Vexmira::OPLOG_EMAIL_SENT : Vexmira::OPLOG_EMAIL_FAILED;
    QueueRow(-1, -1, iCode, g_GetOperationLogText(iCode));
}
