// The Log page (CRemoteLogPage, shared with the NVR dialog) and what only this dialog has of it: the
// export of the rows to XML behind a wait dialog, and the device's own log backup of the HDD page.
#include "CDeviceConfig.h"
#include "CRemoteLogPage.h"
#include "Pages/Config/Search/CRemoteLogWriteThread.h"
#include "Pages/Config/Services/CDeviceLogBackup.h"
#include "ui_DeviceWndConfig.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "Public/CLogBackup.h"
#include "Public/CWarningDlg.h"
#include "Public/OffGuiThread.h"
#include "Public/Table/CTableView.h"

#include <QCoreApplication>

#include <utility>

void CDeviceConfig::InitialControls_Log()
{
    SetHelpBanner(ROW_LOG, tr("Search and view logs."), QString());
}

void CDeviceConfig::FillLogMajorTypes()
{
    m_pLogPage->FillMajorTypes();
}

void CDeviceConfig::ShowDeviceInfo_Log()
{
    m_pLogPage->Show();
}

void CDeviceConfig::QueryRemoteLog()
{
    m_pLogPage->QueryRemoteLog();
}

void CDeviceConfig::OnSetLogInfoToView(QList<CTreeViewItem*> lstItems, int iDone, int iTotal)
{
    m_pLogPage->OnSetLogInfoToView(std::move(lstItems), iDone, iTotal);
}

void CDeviceConfig::OnSetLogInfoNullToView()
{
    m_pLogPage->OnSetLogInfoNullToView();
}

void CDeviceConfig::OnCancelFindLog()
{
    m_pLogPage->OnCancelFindLog();
}

void CDeviceConfig::QueryModeChange()
{
    m_pLogPage->QueryModeChange();
}

void CDeviceConfig::MainTypeChange()
{
    m_pLogPage->MainTypeChange();
}

void CDeviceConfig::OnClickRemoteLogBackup()
{
    if (m_pUi->m_pLogTreeView->RowCount() == 0)
    {
        CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(
            tr("No log files can be backed up."), this, false);
        return;
    }
    CLogBackup dialog(this);
    connect(&dialog, &CLogBackup::SignalAccepted, this, &CDeviceConfig::OnBackUp);
    dialog.exec();
}

void CDeviceConfig::OnBackUp(const QString& strPath)
{
    if (strPath.isEmpty())
        return;
    CRemoteLogWriteThread thread;
    thread.SetParam(CRemoteLogWriteThread::ExportPath(strPath), m_pUi->m_pLogTreeView->model());
    int iResult = 0;
    connect(&thread, &CRemoteLogWriteThread::SendWriteOver, this, [&iResult](int iOver) { iResult = iOver; });
    RunBehindWaitDialog(this, {tr("Writing...")}, static_cast<QThread&>(thread));
    QCoreApplication::sendPostedEvents(this);
    OnWriteOver(iResult);
}

void CDeviceConfig::OnWriteOver(int iResult)
{
    emit StopChase();
    if (iResult == 0)
        ShowInfoBox(tr("Error"), tr("Open file failed!"), this);
    else if (iResult == 1)
        CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(tr("Backup successful."), this,
                                                                              false);
    else
        ShowInfoBox(tr("Error"), tr("Unknown error."), this);
}

void CDeviceConfig::DeviceLogBackup()
{
    QDR_BACKUP_LOG_REQUEST request{};
    CTableView* pTable = m_pUi->m_pHDDTreeView;
    size_t nCount = 0;
    for (int iRow = 0; iRow < pTable->GetRowCount(); ++iRow)
    {
        if (pTable->GetItemData(iRow, 0, Qt::CheckStateRole).toInt() != Qt::Checked)
            continue;
        // At most the list's places: the table never holds more disks than that.
        if (nCount < std::size(request.disks))
            request.disks[nCount++] = static_cast<uint8_t>(pTable->GetItemText(iRow, 0).toInt());
    }
    if (nCount == 0)
    {
        ShowInfoBox(tr("Information"), tr("Please select one disk at least."), this);
        return;
    }
    request.diskCount = static_cast<uint8_t>(nCount);
    CDeviceLogBackup dialog(this);
    dialog.SetTitle(tr("Backup Log"));
    dialog.SetBackupParam(m_lUserID, Vexmira::RecordBytes(request).data());
    dialog.ShowSettings();
    dialog.exec();
}
