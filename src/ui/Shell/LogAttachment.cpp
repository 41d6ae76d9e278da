/*
 * Resolves the keys of a log row to a recorded file and opens it in a viewer that belongs to the
 * owner widget. OpenLogAttachment reads the keys from the row's action cell and either plays the
 * clip or hands the snapshot key to OpenSnapshotFile. Both look the record up in the file manager
 * and pass it through ExistingPath, which shows the notice and returns an empty path when there is
 * nothing to open.
 */
#include "LogAttachment.h"

#include "LogFileFormat.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "DataProcess/CClipFileDataProcess.h"
#include "DataProcess/CSnapshotFileDataProcess.h"
#include "InfoMgr/FileMgr/CFileMgr.h"
#include "PlayWnd/CBasePlayWnd.h"
#include "Public/SnapShotDialog.h"
#include "Public/Table/ItemRoles.h"
#include "Public/UiUtilities.h"

#include <QFileInfo>
#include <QWidget>

using Vexmira::CSingleton;

namespace
{

// The key that means no file. Cast to int32_t it is -1, the value OpenSnapshotFile ignores.
constexpr uint kNone = 4294967295u;

// The record's path when it was found and its file exists; otherwise the notice and an empty path.
template <typename Record>
QString ExistingPath(bool bFound, const Record& record, QWidget* pOwner, const QString& strMissing)
{
    const QString strPath = bFound ? LocalToQString(record.FilePath) : QString();
    if (!strPath.isEmpty() && QFileInfo::exists(strPath))
        return strPath;
    CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(strPath + strMissing, pOwner,
                                                                          false);
    return QString();
}

} // namespace

void OpenSnapshotFile(QWidget* pOwner, int32_t iSnapshotLSH, const QString& strMissing)
{
    if (iSnapshotLSH == -1)
        return;
    Vexmira::SnapshotFileInfo record;
    const bool bFound =
        CSingleton<Vexmira::CFileMgr>::GetInstance()->GetSnapshotFileByLSH(record, iSnapshotLSH);
    const QString strPath = ExistingPath(bFound, record, pOwner, strMissing);
    if (strPath.isEmpty())
        return;
    // Only direct children are searched, so a viewer nested in some other child widget is not
    // reused.
    auto* pDialog = pOwner->findChild<SnapShotDialog*>(QString(), Qt::FindDirectChildrenOnly);
    if (!pDialog)
        pDialog = new SnapShotDialog(pOwner);
    pDialog->SetFilePath(strPath);
    pDialog->show();
}

void OpenLogAttachment(QWidget* pOwner, const QModelIndex& index, const QString& strMissing, bool bFileIds)
{
    // The click may come from any column; the keys are in the action cell of the same row.
    const QModelIndex action = index.siblingAtColumn(kLocalLogActionColumn);
    if (!action.data(VxRole::ButtonRole).toBool())
        return;
    const uint uClip = action.data(VxRole::ClipKeyRole).toUInt();
    const uint uCapture = action.data(VxRole::CaptureKeyRole).toUInt();
    if (uClip == kNone && uCapture == kNone)
        return;
    // A clip takes precedence: clip 12 with capture 40 opens the clip, and the snapshot opens only
    // when there is no clip. A key of 0 is not treated as missing and is looked up.
    if (uClip == kNone)
    {
        OpenSnapshotFile(pOwner, static_cast<int32_t>(uCapture), strMissing);
        return;
    }
    Vexmira::CLIPFILE_DATA record;
    const bool bFound =
        CSingleton<Vexmira::CFileMgr>::GetInstance()->GetClipFileByLSH(record, static_cast<int32_t>(uClip));
    const QString strPath = ExistingPath(bFound, record, pOwner, strMissing);
    if (strPath.isEmpty())
        return;
    auto* pPlayer = pOwner->findChild<CBasePlayWnd*>(QString(), Qt::FindDirectChildrenOnly);
    if (!pPlayer)
        pPlayer = new CBasePlayWnd(pOwner, true);
    // The keys are handed over before playback starts, so they are in place for snapshots taken
    // from the first picture on.
    if (bFileIds)
    {
        LocalFileIds ids;
        ids.iDeviceLSH = static_cast<int32_t>(action.data(VxRole::DeviceKeyRole).toUInt());
        ids.iGroupLSH = static_cast<int32_t>(action.data(VxRole::GroupKeyRole).toUInt());
        ids.iStreamLSH = static_cast<int32_t>(action.data(VxRole::StreamKeyRole).toUInt());
        pPlayer->SetFileIds(ids);
    }
    pPlayer->SetFileName(strPath);
    pPlayer->OnStartPlay();
    pPlayer->show();
}
