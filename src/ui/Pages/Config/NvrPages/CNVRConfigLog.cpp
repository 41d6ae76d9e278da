// The Log page of the NVR configuration dialog: the NVR's own log searched by mode, type and time, read
// (with the S.M.A.R.T. entries) by the device-log search thread and shown a batch at a time under a
// progress dialog.
#include "CNVRConfig.h"
#include "ui_NVRWndConfig.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "InfoMgr/CapabilitySet/CDeviceOperationApp.h"
#include "Pages/Config/DevicePages/CDeviceLogTypes.h"
#include "Pages/Config/Search/RemoteLogEvent.h"
#include "Pages/Config/Search/SearchTime.h"
#include "Public/CDateTimeEdit.h"
#include "Public/CProgress.h"
#include "Public/CWarningDlg.h"
#include "Public/Table/CTableView.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QMetaType>

namespace NVRConfigLogPage
{

constexpr int MODE_ALL = 0;
constexpr int MODE_TYPE = 1;
constexpr int MODE_TIME = 2;
constexpr int MODE_TYPE_TIME = 3;
constexpr int MINOR_POPUP_WIDTH = 260;

} // namespace NVRConfigLogPage

void CNVRConfig::InitialControls_Log()
{
    using namespace NVRConfigLogPage;
    Ui::NVRWndConfig& ui = *m_pUi;
    {
        const QSignalBlocker blocker(ui.m_pQueryModecomboBox);
        ui.m_pQueryModecomboBox->clear();
        ui.m_pQueryModecomboBox->addItem(tr("All"), MODE_ALL);
        ui.m_pQueryModecomboBox->addItem(tr("By Type"), MODE_TYPE);
        ui.m_pQueryModecomboBox->addItem(tr("By Time"), MODE_TIME);
        ui.m_pQueryModecomboBox->addItem(tr("By Type and Time"), MODE_TYPE_TIME);
        ui.m_pQueryModecomboBox->setCurrentIndex(0);
    }
    InitialMainType();
    ui.m_pMinorTypecomboBox->view()->setFixedWidth(MINOR_POPUP_WIDTH);
    ui.m_pMinorTypecomboBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    for (QWidget* pWidget :
         std::initializer_list<QWidget*>{ui.m_pMainTypecomboBox, ui.m_pMinorTypecomboBox,
                                         ui.m_pLogStartDateTimeEdit, ui.m_pLogStopDateTimeEdit})
        pWidget->setEnabled(false);
    CDeviceLogTypes::SetUpTable(ui.m_pLogTreeView);
    SetSearchToday(ui.m_pLogStartDateTimeEdit, ui.m_pLogStopDateTimeEdit);
}

void CNVRConfig::InitialMainType()
{
    {
        const QSignalBlocker blocker(m_pUi->m_pMainTypecomboBox);
        CDeviceLogTypes::FillMajorBox(m_pUi->m_pMainTypecomboBox, DeviceType());
        m_pUi->m_pMainTypecomboBox->setCurrentIndex(0);
    }
    MainTypeChange();
}

bool CNVRConfig::GetDeviceConfig_Log()
{
    return true;
}

void CNVRConfig::ShowDeviceInfo_Log()
{
    qRegisterMetaType<QList<CTreeViewItem*>>("QList<CTreeViewItem*>");
    connect(&m_RemoteLogSearchThread, &RemoteLogSearchThread::SetLogInfoNullToView, this,
            &CNVRConfig::OnSetLogInfoNullToView, Qt::UniqueConnection);
    connect(&m_RemoteLogSearchThread, &RemoteLogSearchThread::SetLogInfoToView, this,
            &CNVRConfig::OnSetLogInfoToView, Qt::UniqueConnection);
}

void CNVRConfig::QueryModeChange()
{
    using namespace NVRConfigLogPage;
    Ui::NVRWndConfig& ui = *m_pUi;
    const int iMode = ui.m_pQueryModecomboBox->currentData().toInt();
    const bool bTypes = iMode != MODE_ALL && iMode != MODE_TIME;
    const bool bTimes = iMode != MODE_ALL && iMode != MODE_TYPE;
    ui.m_pMainTypecomboBox->setEnabled(bTypes);
    ui.m_pMinorTypecomboBox->setEnabled(bTypes);
    ui.m_pLogStartDateTimeEdit->setEnabled(bTimes);
    ui.m_pLogStopDateTimeEdit->setEnabled(bTimes);
}

void CNVRConfig::MainTypeChange()
{
    QComboBox* pMinor = m_pUi->m_pMinorTypecomboBox;
    const int iMajor = CDeviceLogTypes::CurrentCode(m_pUi->m_pMainTypecomboBox);
    if (CDeviceLogTypes::MinorTypes(iMajor).empty())
    {
        pMinor->clear();
        pMinor->addItem(tr("All"), 0);
    }
    CDeviceLogTypes::FillMinorBox(pMinor, iMajor);
}

void CNVRConfig::QueryRemoteLog()
{
    using namespace NVRConfigLogPage;
    Ui::NVRWndConfig& ui = *m_pUi;
    // A search still being read keeps the NVR's searches: none is opened beside it.
    if (m_RemoteLogSearchThread.isRunning())
        return;
    ui.m_pLogTreeView->Clear();
    const int iMode = ui.m_pQueryModecomboBox->currentData().toInt();
    const int iMajor = CDeviceLogTypes::CurrentCode(ui.m_pMainTypecomboBox);
    const int iMinor = CDeviceLogTypes::CurrentCode(ui.m_pMinorTypecomboBox);
    const QDateTime start = ui.m_pLogStartDateTimeEdit->dateTime();
    const QDateTime stop = ui.m_pLogStopDateTimeEdit->dateTime();
    if ((iMode == MODE_TIME || iMode == MODE_TYPE_TIME) && start > stop)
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
    if (iNormal < 0 && IsPrivilegeError(Vexmira::CDeviceOperationApp::LastError()))
    {
        ShowInfoBox(tr("Information"), tr("No query log privilege."), this);
        return;
    }
    const int32_t iSmart = ops.FindDVRLog(m_lUserID, iMode, static_cast<uint32_t>(iMajor),
                                          static_cast<uint32_t>(iMinor), &struStart, &struStop, true);
    CProgress progress(this);
    connect(this, &CNVRConfig::SetProgressChanged, &progress,
            qOverload<ProgressInfo>(&CProgress::OnProgressChanged));
    connect(&progress, &CProgress::SignalCancel, this, &CNVRConfig::OnCancelFindLog);
    m_RemoteLogSearchThread.SetSearchParam(iNormal, iSmart, iMode, iMajor, iMinor);
    m_RemoteLogSearchThread.start(QThread::InheritPriority);
    progress.exec();
    FinishSearchThread(m_RemoteLogSearchThread);
}

void CNVRConfig::OnSetLogInfoToView(QList<CTreeViewItem*> lstItems, int iDone, int iTotal)
{
    // Rows of a search already given up were dropped by the thread.
    if (!m_RemoteLogSearchThread.TakeHandOff(lstItems))
        return;
    QCoreApplication::postEvent(this, new RemoteLogEvent(lstItems, iDone, iTotal));
}

void CNVRConfig::OnSetLogInfoNullToView()
{
    emit SetProgressChanged(ProgressInfo{1, 1});
    CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(tr("No log found!"), this, false);
}

bool CNVRConfig::CustomEvent_Log(QEvent* pEvent)
{
    if (pEvent->type() != RemoteLogEvent::TYPE)
        return false;
    const ProgressInfo progress = AppendSearchRows(pEvent, m_pUi->m_pLogTreeView);
    m_RemoteLogSearchThread.WakeUp();
    emit SetProgressChanged(progress);
    return true;
}

void CNVRConfig::OnCancelFindLog()
{
    StopLogSearch();
    // A batch sent before the stop is taken now: its rows stay and none is left in the queue.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    QCoreApplication::sendPostedEvents(this, RemoteLogEvent::TYPE);
}

void CNVRConfig::StopLogSearch()
{
    m_RemoteLogSearchThread.Stop();
    m_RemoteLogSearchThread.wait();
}
