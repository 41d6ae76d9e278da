// The Log page: the device-log search (opened here, read by the search thread, shown a batch at a time
// under a progress dialog), its export to XML behind a wait dialog, and the device's own log backup
// of the HDD page.
#include "CDeviceConfig.h"
#include "CDeviceLogTypes.h"
#include "Pages/Config/Search/CRemoteLogWriteThread.h"
#include "Pages/Config/Search/RemoteLogEvent.h"
#include "Pages/Config/Search/SearchTime.h"
#include "Pages/Config/Services/CDeviceLogBackup.h"
#include "ui_DeviceWndConfig.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "InfoMgr/CapabilitySet/CDeviceOperationApp.h"
#include "Public/CLogBackup.h"
#include "Public/CProgress.h"
#include "Public/CWarningDlg.h"
#include "Public/OffGuiThread.h"
#include "Public/Table/CTableView.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QDateTime>
#include <QMetaType>

namespace DevcfgLogPage
{

constexpr int MODE_ALL = 0;
constexpr int MODE_TYPE = 1;
constexpr int MODE_TIME = 2;
constexpr int MINOR_POPUP_WIDTH = 260;
constexpr int PRIVILEGE_ERRORS[] = {2, 13};

} // namespace DevcfgLogPage

void CDeviceConfig::InitialControls_Log()
{
    using namespace DevcfgLogPage;
    Ui::DeviceWndConfig& ui = *m_pUi;
    ui.m_pQueryModecomboBox->clear();
    ui.m_pQueryModecomboBox->addItem(tr("All"), MODE_ALL);
    ui.m_pQueryModecomboBox->addItem(tr("By Type"), MODE_TYPE);
    ui.m_pQueryModecomboBox->addItem(tr("By Time"), MODE_TIME);
    ui.m_pQueryModecomboBox->addItem(tr("By Type and Time"), 3);
    ui.m_pQueryModecomboBox->setCurrentIndex(0);
    ui.m_pMinorTypecomboBox->clear();
    ui.m_pMinorTypecomboBox->addItem(tr("All"), 0);
    ui.m_pMinorTypecomboBox->view()->setFixedWidth(MINOR_POPUP_WIDTH);
    ui.m_pMinorTypecomboBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    for (QWidget* pWidget :
         std::initializer_list<QWidget*>{ui.m_pMainTypecomboBox, ui.m_pMinorTypecomboBox,
                                         ui.m_pLogStartDateTimeEdit, ui.m_pLogStopDateTimeEdit})
        pWidget->setEnabled(false);
    CDeviceLogTypes::SetUpTable(ui.m_pLogTreeView);
    SetSearchToday(ui.m_pLogStartDateTimeEdit, ui.m_pLogStopDateTimeEdit);
    SetHelpBanner(ROW_LOG, tr("Search and view logs."), QString());
}

void CDeviceConfig::FillLogMajorTypes()
{
    CDeviceLogTypes::FillMajorBox(m_pUi->m_pMainTypecomboBox, DeviceType());
}

void CDeviceConfig::ShowDeviceInfo_Log()
{
    qRegisterMetaType<QList<CTreeViewItem*>>("QList<CTreeViewItem*>");
    connect(&m_logSearchThread, &RemoteLogSearchThread::SetLogInfoNullToView, this,
            &CDeviceConfig::OnSetLogInfoNullToView, Qt::UniqueConnection);
    connect(&m_logSearchThread, &RemoteLogSearchThread::SetLogInfoToView, this,
            &CDeviceConfig::OnSetLogInfoToView, Qt::UniqueConnection);
    m_logSearchThread.SetDeviceType(DeviceType());
}

void CDeviceConfig::QueryRemoteLog()
{
    using namespace DevcfgLogPage;
    Ui::DeviceWndConfig& ui = *m_pUi;
    // A search still being read keeps the device's searches: none is opened beside it.
    if (m_logSearchThread.isRunning())
        return;
    ui.m_pLogTreeView->Clear();
    const int iMode = ui.m_pQueryModecomboBox->currentData().toInt();
    const int iMajor = CDeviceLogTypes::CurrentCode(ui.m_pMainTypecomboBox);
    const int iMinor = CDeviceLogTypes::CurrentCode(ui.m_pMinorTypecomboBox);
    const QDateTime start = ui.m_pLogStartDateTimeEdit->dateTime();
    const QDateTime stop = ui.m_pLogStopDateTimeEdit->dateTime();
    if ((iMode == MODE_TIME || iMode == 3) && start > stop)
    {
        CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(
            QCoreApplication::translate("QObject", "The start time should be earlier than end time."), this,
            false);
        return;
    }
    const QDR_TIME struStart = SearchTimeOf(start);
    const QDR_TIME struStop = SearchTimeOf(stop);
    const Vexmira::CDeviceOperationApp ops;
    const int32_t iNormal = ops.FindDVRLog(m_lUserID, iMode, static_cast<uint32_t>(iMajor),
                                           static_cast<uint32_t>(iMinor), &struStart, &struStop, false);
    m_logSearchThread.SetDeviceType(DeviceType());
    if (iNormal < 0)
    {
        const int iError = Vexmira::CDeviceOperationApp::LastError();
        if (std::find(std::begin(PRIVILEGE_ERRORS), std::end(PRIVILEGE_ERRORS), iError) !=
            std::end(PRIVILEGE_ERRORS))
            CBusinessInterfaceMgr::Instance()->ShowInformation(
                GetDeviceName() + QLatin1Char(' ') + tr("No query log privilege."), this);
        return;
    }
    const int32_t iSmart = ops.FindDVRLog(m_lUserID, iMode, static_cast<uint32_t>(iMajor),
                                          static_cast<uint32_t>(iMinor), &struStart, &struStop, true);
    auto* pProgress = new CProgress(this);
    pProgress->setAttribute(Qt::WA_DeleteOnClose);
    connect(this, &CDeviceConfig::SetProgressChanged, pProgress,
            qOverload<ProgressInfo>(&CProgress::OnProgressChanged));
    connect(pProgress, &CProgress::SignalCancel, this, &CDeviceConfig::OnCancelFindLog);
    m_logSearchThread.SetSearchParam(iNormal, iSmart, iMode, iMajor, iMinor);
    m_logSearchThread.start(QThread::InheritPriority);
    pProgress->exec();
    FinishSearchThread(m_logSearchThread);
}

void CDeviceConfig::OnSetLogInfoToView(QList<CTreeViewItem*> lstItems, int iDone, int iTotal)
{
    // Rows of a search already given up were dropped by the thread.
    if (!m_logSearchThread.TakeHandOff(lstItems))
        return;
    QCoreApplication::postEvent(this, new RemoteLogEvent(lstItems, iDone, iTotal));
}

void CDeviceConfig::OnSetLogInfoNullToView()
{
    emit SetProgressChanged(ProgressInfo{1, 1});
    CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(tr("No log found!"), this, false);
}

void CDeviceConfig::OnCancelFindLog()
{
    m_logSearchThread.Stop();
    m_logSearchThread.wait();
    // A batch sent before the stop is taken now: its rows stay and none is left in the queue.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    QCoreApplication::sendPostedEvents(this, RemoteLogEvent::TYPE);
}

void CDeviceConfig::QueryModeChange()
{
    Ui::DeviceWndConfig& ui = *m_pUi;
    const int iMode = ui.m_pQueryModecomboBox->currentData().toInt();
    const bool bTypes = iMode != 0 && iMode != 2;
    const bool bTimes = iMode != 0 && iMode != 1;
    ui.m_pMainTypecomboBox->setEnabled(bTypes);
    ui.m_pMinorTypecomboBox->setEnabled(bTypes);
    ui.m_pLogStartDateTimeEdit->setEnabled(bTimes);
    ui.m_pLogStopDateTimeEdit->setEnabled(bTimes);
}

void CDeviceConfig::MainTypeChange()
{
    CDeviceLogTypes::FillMinorBox(m_pUi->m_pMinorTypecomboBox,
                                  CDeviceLogTypes::CurrentCode(m_pUi->m_pMainTypecomboBox));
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
