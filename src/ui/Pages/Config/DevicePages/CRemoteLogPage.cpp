#include "CRemoteLogPage.h"

#include "CDeviceLogTypes.h"
#include "Pages/Config/Search/CSearchBatchHandOff.h"
#include "Pages/Config/Search/RemoteLogEvent.h"
#include "Pages/Config/Search/SearchTime.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "InfoMgr/CapabilitySet/CDeviceOperationApp.h"
#include "Public/CDateTimeEdit.h"
#include "Public/CProgress.h"
#include "Public/CWarningDlg.h"
#include "Public/Table/CTableView.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QMetaType>

#include <initializer_list>
#include <utility>

namespace RemoteLogPage
{

constexpr int MODE_ALL = 0;
constexpr int MODE_TYPE = 1;
constexpr int MODE_TIME = 2;
constexpr int MODE_TYPE_TIME = 3;
constexpr int MINOR_POPUP_WIDTH = 260;

bool IsPrivilegeError(int iError)
{
    return iError == 13 || iError == 2;
}

} // namespace RemoteLogPage

CRemoteLogPage::CRemoteLogPage(const Widgets& widgets, Host host)
    : CConfigPage("Log"), m_w(widgets), m_host(std::move(host))
{
    using namespace RemoteLogPage;
    {
        const QSignalBlocker blocker(m_w.pMode);
        m_w.pMode->clear();
        m_w.pMode->addItem(Tr(QT_TRANSLATE_NOOP("CDeviceConfig", "All")), MODE_ALL);
        m_w.pMode->addItem(Tr(QT_TRANSLATE_NOOP("CDeviceConfig", "By Type")), MODE_TYPE);
        m_w.pMode->addItem(Tr(QT_TRANSLATE_NOOP("CDeviceConfig", "By Time")), MODE_TIME);
        m_w.pMode->addItem(Tr(QT_TRANSLATE_NOOP("CDeviceConfig", "By Type and Time")), MODE_TYPE_TIME);
        m_w.pMode->setCurrentIndex(0);
    }
    m_w.pMinor->clear();
    m_w.pMinor->addItem(Tr(QT_TRANSLATE_NOOP("CDeviceConfig", "All")), 0);
    m_w.pMinor->view()->setFixedWidth(MINOR_POPUP_WIDTH);
    m_w.pMinor->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    for (QWidget* pWidget : std::initializer_list<QWidget*>{m_w.pMajor, m_w.pMinor, m_w.pStart, m_w.pStop})
        pWidget->setEnabled(false);
    CDeviceLogTypes::SetUpTable(m_w.pTable);
    SetSearchToday(m_w.pStart, m_w.pStop);
    connect(m_w.pMode, &QComboBox::currentIndexChanged, this, &CRemoteLogPage::QueryModeChange);
    connect(m_w.pMajor, &QComboBox::currentIndexChanged, this, &CRemoteLogPage::MainTypeChange);
    connect(m_w.pSearch, &QAbstractButton::clicked, this, &CRemoteLogPage::QueryRemoteLog);
}

CRemoteLogPage::~CRemoteLogPage()
{
    StopSearch();
}

// The texts are the dialog's: the catalogue keeps one message per dialog.
QString CRemoteLogPage::Tr(const char* pszText) const
{
    return QCoreApplication::translate(m_host.pszContext, pszText);
}

void CRemoteLogPage::Show()
{
    qRegisterMetaType<QList<CTreeViewItem*>>("QList<CTreeViewItem*>");
    connect(&m_thread, &RemoteLogSearchThread::SetLogInfoNullToView, this,
            &CRemoteLogPage::OnSetLogInfoNullToView, Qt::UniqueConnection);
    connect(&m_thread, &RemoteLogSearchThread::SetLogInfoToView, this, &CRemoteLogPage::OnSetLogInfoToView,
            Qt::UniqueConnection);
    m_thread.SetDeviceType(m_host.deviceType());
}

void CRemoteLogPage::FillMajorTypes()
{
    {
        const QSignalBlocker blocker(m_w.pMajor);
        CDeviceLogTypes::FillMajorBox(m_w.pMajor, m_host.deviceType());
        m_w.pMajor->setCurrentIndex(0);
    }
    MainTypeChange();
}

void CRemoteLogPage::QueryModeChange()
{
    using namespace RemoteLogPage;
    const int iMode = m_w.pMode->currentData().toInt();
    const bool bTypes = iMode != MODE_ALL && iMode != MODE_TIME;
    const bool bTimes = iMode != MODE_ALL && iMode != MODE_TYPE;
    m_w.pMajor->setEnabled(bTypes);
    m_w.pMinor->setEnabled(bTypes);
    m_w.pStart->setEnabled(bTimes);
    m_w.pStop->setEnabled(bTimes);
}

// A major type without minor types offers "All" only: the minor types of the last one would be searched.
void CRemoteLogPage::MainTypeChange()
{
    const int iMajor = CDeviceLogTypes::CurrentCode(m_w.pMajor);
    if (CDeviceLogTypes::MinorTypes(iMajor).empty())
    {
        m_w.pMinor->clear();
        m_w.pMinor->addItem(Tr(QT_TRANSLATE_NOOP("CDeviceConfig", "All")), 0);
    }
    CDeviceLogTypes::FillMinorBox(m_w.pMinor, iMajor);
}

void CRemoteLogPage::QueryRemoteLog()
{
    using namespace RemoteLogPage;
    // A search still being read keeps the device's searches: none is opened beside it.
    if (m_thread.isRunning())
        return;
    m_w.pTable->Clear();
    const int iMode = m_w.pMode->currentData().toInt();
    const int iMajor = CDeviceLogTypes::CurrentCode(m_w.pMajor);
    const int iMinor = CDeviceLogTypes::CurrentCode(m_w.pMinor);
    const QDateTime start = m_w.pStart->dateTime();
    const QDateTime stop = m_w.pStop->dateTime();
    if ((iMode == MODE_TIME || iMode == MODE_TYPE_TIME) && start > stop)
    {
        CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(
            QCoreApplication::translate("QObject", "The start time should be earlier than end time."),
            m_host.pDialog, false);
        return;
    }
    const QDR_TIME struStart = SearchTimeOf(start);
    const QDR_TIME struStop = SearchTimeOf(stop);
    const int32_t lUserID = m_host.userID();
    const Vexmira::CDeviceOperationApp ops;
    const int32_t iNormal = ops.FindDVRLog(lUserID, iMode, static_cast<uint32_t>(iMajor),
                                           static_cast<uint32_t>(iMinor), &struStart, &struStop, false);
    m_thread.SetDeviceType(m_host.deviceType());
    if (iNormal < 0)
    {
        const bool bPrivilege = IsPrivilegeError(Vexmira::CDeviceOperationApp::LastError());
        const QString strText = Tr(QT_TRANSLATE_NOOP("CDeviceConfig", "No query log privilege."));
        if (m_host.bRefusalNamesDevice)
        {
            if (bPrivilege)
                CBusinessInterfaceMgr::Instance()->ShowInformation(
                    m_host.deviceName() + QLatin1Char(' ') + strText, m_host.pDialog);
            return;
        }
        if (bPrivilege)
        {
            ShowInfoBox(Tr(QT_TRANSLATE_NOOP("CDeviceConfig", "Information")), strText, m_host.pDialog);
            return;
        }
    }
    const int32_t iSmart = ops.FindDVRLog(lUserID, iMode, static_cast<uint32_t>(iMajor),
                                          static_cast<uint32_t>(iMinor), &struStart, &struStop, true);
    CProgress progress(m_host.pDialog);
    connect(this, &CRemoteLogPage::SetProgressChanged, &progress,
            qOverload<ProgressInfo>(&CProgress::OnProgressChanged));
    connect(&progress, &CProgress::SignalCancel, this, &CRemoteLogPage::OnCancelFindLog);
    m_thread.SetSearchParam(iNormal, iSmart, iMode, iMajor, iMinor);
    m_thread.start(QThread::InheritPriority);
    progress.exec();
    FinishSearchThread(m_thread);
}

void CRemoteLogPage::OnSetLogInfoToView(QList<CTreeViewItem*> lstItems, int iDone, int iTotal)
{
    // Rows of a search already given up were dropped by the thread.
    if (!m_thread.TakeHandOff(lstItems))
        return;
    QCoreApplication::postEvent(this, new RemoteLogEvent(lstItems, iDone, iTotal));
}

void CRemoteLogPage::OnSetLogInfoNullToView()
{
    emit SetProgressChanged(ProgressInfo{1, 1});
    CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(
        Tr(QT_TRANSLATE_NOOP("CDeviceConfig", "No log found!")), m_host.pDialog, false);
}

void CRemoteLogPage::customEvent(QEvent* pEvent)
{
    if (pEvent->type() != RemoteLogEvent::TYPE)
    {
        CConfigPage::customEvent(pEvent);
        return;
    }
    const ProgressInfo progress = AppendSearchRows(pEvent, m_w.pTable);
    m_thread.WakeUp();
    emit SetProgressChanged(progress);
}

void CRemoteLogPage::OnCancelFindLog()
{
    StopSearch();
    // A batch sent before the stop is taken now: its rows stay and none is left in the queue.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    QCoreApplication::sendPostedEvents(this, RemoteLogEvent::TYPE);
}

void CRemoteLogPage::StopSearch()
{
    m_thread.Stop();
    m_thread.wait();
}

#include "moc_CRemoteLogPage.cpp"
