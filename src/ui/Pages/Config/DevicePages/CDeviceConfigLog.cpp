// What only this dialog has of the Log page (CRemoteLogPage, shared with the NVR dialog): the export of
// the rows to XML behind a wait dialog.
#include "CDeviceConfig.h"
#include "CRemoteLogPage.h"
#include "Pages/Config/Search/CRemoteLogWriteThread.h"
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
