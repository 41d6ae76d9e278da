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

constexpr uint kNone = 4294967295u;

} // namespace

void OpenLogAttachment(QWidget* pOwner, const QModelIndex& index, const QString& strMissing, bool bFileIds)
{
    const QModelIndex action = index.siblingAtColumn(kLocalLogActionColumn);
    if (!action.data(VxRole::ButtonRole).toBool())
        return;
    const uint uClip = action.data(VxRole::ClipKeyRole).toUInt();
    const uint uCapture = action.data(VxRole::CaptureKeyRole).toUInt();
    if (uClip == kNone && uCapture == kNone)
        return;
    Vexmira::CFileMgr* pFiles = CSingleton<Vexmira::CFileMgr>::GetInstance();
    QString strPath;
    bool bFound = false;
    if (uClip == kNone)
    {
        Vexmira::SnapshotFileInfo record;
        bFound = pFiles->GetSnapshotFileByLSH(record, static_cast<int32_t>(uCapture));
        if (bFound)
            strPath = LocalToQString(record.FilePath);
    }
    else
    {
        Vexmira::CLIPFILE_DATA record;
        bFound = pFiles->GetClipFileByLSH(record, static_cast<int32_t>(uClip));
        if (bFound)
            strPath = LocalToQString(record.FilePath);
    }
    if (!bFound || !QFileInfo::exists(strPath))
    {
        CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(strPath + strMissing, pOwner,
                                                                              false);
        return;
    }
    if (uClip == kNone)
    {
        auto* pDialog = pOwner->findChild<SnapShotDialog*>(QString(), Qt::FindDirectChildrenOnly);
        if (!pDialog)
            pDialog = new SnapShotDialog(pOwner);
        pDialog->SetFilePath(strPath);
        pDialog->show();
        return;
    }
    auto* pPlayer = pOwner->findChild<CBasePlayWnd*>(QString(), Qt::FindDirectChildrenOnly);
    if (!pPlayer)
        pPlayer = new CBasePlayWnd(pOwner, true);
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
