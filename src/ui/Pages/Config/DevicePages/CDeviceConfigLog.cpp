// What only this dialog has of the Log page (CRemoteLogPage, shared with the NVR dialog): the export of
// the rows to XML behind a wait dialog.
#include "CDeviceConfig.h"
#include "CRemoteLogPage.h"
#include "Pages/Config/DevicePages/DeviceWndConfigForm.h"
#include "Pages/Config/Search/RemoteLogExport.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "Public/CLogBackup.h"
#include "Public/CWarningDlg.h"
#include "Public/OffGuiThread.h"
#include "Public/Table/CTableView.h"

#include <optional>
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
    // The worker writes copies of the rows: it never reads the table.
    const std::optional<bool> written =
        RunBehindWaitDialog(this, {tr("Writing...")},
                            [strFile = RemoteLogExport::ExportPath(strPath),
                             lstRows = RemoteLogExport::RowsOf(m_pUi->m_pLogTreeView->model())]
                            { return WriteRemoteLogFile(strFile, lstRows); });
    OnWriteOver(written.value_or(false) ? 1 : 0);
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
