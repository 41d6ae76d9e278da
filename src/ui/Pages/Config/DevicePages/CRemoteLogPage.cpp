/*
 * Turns the filter boxes into one paged search of a device's log and keeps the table in step with
 * what comes back. The search button builds the conditions, starts the job and opens a progress
 * dialog; batches then append rows, and the end handler reports a refusal or an empty result, or
 * puts the rows in time order. The vector of shown entries is the shared state: row numbers, the
 * progress count and the final sort check rest on it, so it must change together with the table.
 * Cancel, destruction and the dialog's own stop share one path.
 */
#include "CRemoteLogPage.h"

#include "CDeviceLogTypes.h"
#include "Pages/Config/Search/SearchPageSupport.h"
#include "Pages/Config/Search/SearchTime.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "Public/CDateTimeEdit.h"
#include "Public/CProgress.h"
#include "Public/CWarningDlg.h"
#include "Public/ClientConfigList.h"
#include "Public/Table/CTableView.h"
#include "Public/Table/CTreeViewItem.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace RemoteLogPage
{

// These values are the mode box's item data and also go into the search conditions as they are, so
// renumbering them affects the search as well as the page.
constexpr int MODE_ALL = 0;
constexpr int MODE_TYPE = 1;
constexpr int MODE_TIME = 2;
constexpr int MODE_TYPE_TIME = 3;
constexpr int MINOR_POPUP_WIDTH = 260;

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
    // Matches the initial mode "All", which uses neither types nor times. QueryModeChange does not
    // run for that first selection, so the state is set by hand.
    for (QWidget* pWidget : std::initializer_list<QWidget*>{m_w.pMajor, m_w.pMinor, m_w.pStart, m_w.pStop})
        pWidget->setEnabled(false);
    CDeviceLogTypes::SetUpTable(m_w.pTable);
    SetSearchToday(m_w.pStart, m_w.pStop);
    // Connected after the boxes are filled, so that setting up the mode box does not run the
    // slots.
    connect(m_w.pMode, &QComboBox::currentIndexChanged, this, &CRemoteLogPage::QueryModeChange);
    connect(m_w.pMajor, &QComboBox::currentIndexChanged, this, &CRemoteLogPage::MainTypeChange);
    connect(m_w.pSearch, &QAbstractButton::clicked, this, &CRemoteLogPage::QueryRemoteLog);
}

CRemoteLogPage::~CRemoteLogPage()
{
    // The job's handlers and the progress dialog's cancel connection refer to this page, so the
    // search is stopped before the members go.
    StopSearch();
}

// The texts are the dialog's: the catalogue keeps one message per dialog.
QString CRemoteLogPage::Tr(const char* pszText) const
{
    // QT_TRANSLATE_NOOP only marks a text for extraction; the lookup here uses the host's context,
    // and a text without an entry there comes back untranslated.
    return QCoreApplication::translate(m_host.pszContext, pszText);
}

void CRemoteLogPage::Show() {}

void CRemoteLogPage::FillMajorTypes()
{
    {
        // Filling and selecting would otherwise fire MainTypeChange along the way. The one
        // explicit call below refreshes the minor types after the box is complete.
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
    // Each flag is found by ruling out the modes that don't use it: MODE_TYPE (1) gives types true
    // and times false, while MODE_TYPE_TIME (3) passes both tests.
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
    if (m_job.IsWorkerRunning())
        return;
    // Cleared together because the next row number comes from the vector's size. This precedes the
    // time check, so a rejected range also leaves an empty table.
    m_w.pTable->Clear();
    m_vecShown.clear();
    DeviceLogSearch::Conditions conditions;
    conditions.iMode = m_w.pMode->currentData().toInt();
    conditions.iMajor = CDeviceLogTypes::CurrentCode(m_w.pMajor);
    conditions.iMinor = CDeviceLogTypes::CurrentCode(m_w.pMinor);
    const QDateTime start = m_w.pStart->dateTime();
    const QDateTime stop = m_w.pStop->dateTime();
    // The range matters only in the modes that search by time; equal start and stop times are
    // accepted.
    if ((conditions.iMode == MODE_TIME || conditions.iMode == MODE_TYPE_TIME) && start > stop)
    {
        CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(
            QCoreApplication::translate("QObject", "The start time should be earlier than end time."),
            m_host.pDialog, false);
        return;
    }
    conditions.start = SearchTimeOf(start);
    conditions.stop = SearchTimeOf(stop);
    conditions.lUserID = m_host.userID();
    // The NVR dialog still reads the S.M.A.R.T. search when the ordinary one fails for another reason.
    conditions.bAnyRefusalEnds = m_host.bRefusalNamesDevice;
    // Taken once per search, so that later batches and the rows rebuilt after sorting are made
    // with the same device type and codec.
    m_iDeviceType = m_host.deviceType();
    m_pCodec = ClientConfigList::GetLanguageCodec();
    auto* pProgress = new CProgress(m_host.pDialog);
    // The dialog deletes itself on closing; m_pProgress is a QPointer and turns null then instead
    // of dangling.
    pProgress->setAttribute(Qt::WA_DeleteOnClose);
    connect(this, &CRemoteLogPage::SetProgressChanged, pProgress,
            qOverload<ProgressInfo>(&CProgress::OnProgressChanged));
    connect(pProgress, &CProgress::SignalCancel, this, &CRemoteLogPage::OnCancelFindLog);
    m_pProgress = pProgress;
    DeviceLogJob::Handlers handlers;
    handlers.batch = [this](std::vector<DeviceLogEntry> vecEntries) { OnBatch(std::move(vecEntries)); };
    handlers.end = [this](PagedSearchEnd eEnd, int iError) { OnEnd(eEnd, iError); };
    m_job.Start(DeviceLogSearch::CallsFor(conditions),
                {DeviceLogSearch::BATCH, DeviceLogSearch::BUSY_PAUSE_MS}, std::move(handlers));
    HoldSearchUntilWorkerEnds(m_job, m_w.pSearch);
    pProgress->open();
}

void CRemoteLogPage::OnBatch(std::vector<DeviceLogEntry> vecEntries)
{
    QList<CTreeViewItem*> lstItems;
    lstItems.reserve(static_cast<qsizetype>(vecEntries.size()));
    for (DeviceLogEntry& entry : vecEntries)
    {
        // Numbering continues across batches: with 50 entries shown, the next row is 51. The row
        // is made before the entry is moved away on the following step.
        lstItems << DeviceLogSearch::MakeRow(entry, static_cast<int>(m_vecShown.size()) + 1, m_iDeviceType,
                                             m_pCodec);
        m_vecShown.push_back(std::move(entry));
    }
    AppendAndShowLast(m_w.pTable, lstItems);
    // The total is known only at the end: the bar waits for it.
    emit SetProgressChanged(ProgressInfo{static_cast<int>(m_vecShown.size()), 0});
}

void CRemoteLogPage::OnEnd(PagedSearchEnd eEnd, int iError)
{
    using namespace RemoteLogPage;
    // An error after some rows have arrived is handled like a normal end, so those rows stay and
    // are sorted. An error code of 0 with no rows ends in the "No log found!" notice.
    if (eEnd == PagedSearchEnd::DeviceError && m_vecShown.empty() && iError != 0)
    {
        CloseProgress();
        const bool bPrivilege = DeviceLogSearch::IsPrivilegeError(iError);
        const QString strText = Tr(QT_TRANSLATE_NOOP("CDeviceConfig", "No query log privilege."));
        if (m_host.bRefusalNamesDevice)
        {
            if (bPrivilege)
                CBusinessInterfaceMgr::Instance()->ShowInformation(
                    m_host.deviceName() + QLatin1Char(' ') + strText, m_host.pDialog);
        }
        else if (bPrivilege)
            ShowInfoBox(Tr(QT_TRANSLATE_NOOP("CDeviceConfig", "Information")), strText, m_host.pDialog);
        return;
    }
    if (m_vecShown.empty())
    {
        emit SetProgressChanged(ProgressInfo{1, 1});
        CloseProgress();
        CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(
            Tr(QT_TRANSLATE_NOOP("CDeviceConfig", "No log found!")), m_host.pDialog, false);
        return;
    }
    // The ordinary and the S.M.A.R.T. entries came one search after the other: shown oldest first.
    std::vector<DeviceLogEntry> vecSorted = m_vecShown;
    // Sorting a copy leaves m_vecShown in the table's present order, which the comparison below
    // needs.
    DeviceLogSearch::SortEntries(vecSorted);
    const auto sameTime = [](const DeviceLogEntry& a, const DeviceLogEntry& b)
    { return std::equal(a.aTime, a.aTime + 6, b.aTime); };
    // Compares the six time fields position by position. Arrivals at 10:00, 12:00, 09:00 differ
    // from the sorted order at the first place, so the table is rebuilt and renumbered from 1;
    // arrivals at 10:00, 10:00, 12:00 match, and the rows stay untouched.
    if (!std::equal(vecSorted.begin(), vecSorted.end(), m_vecShown.begin(), sameTime))
    {
        m_w.pTable->Clear();
        QList<CTreeViewItem*> lstItems;
        for (size_t i = 0; i < vecSorted.size(); ++i)
            lstItems << DeviceLogSearch::MakeRow(vecSorted[i], static_cast<int>(i) + 1, m_iDeviceType,
                                                 m_pCodec);
        m_w.pTable->AppendItems(lstItems);
        // Moved only after the rows are built from it, and it restores the rule that the vector
        // follows the table's order.
        m_vecShown = std::move(vecSorted);
    }
    const int iRows = static_cast<int>(m_vecShown.size());
    emit SetProgressChanged(ProgressInfo{iRows, iRows});
    CloseProgress();
}

void CRemoteLogPage::CloseProgress()
{
    // The pointer may be null here, since StopSearch and the destructor come this way even when no
    // search was started.
    CloseUnheard(m_pProgress, this);
}

void CRemoteLogPage::OnCancelFindLog()
{
    StopSearch();
}

void CRemoteLogPage::StopSearch()
{
    // Rows already shown are left in place; the next accepted click on search clears them.
    m_job.Cancel();
    CloseProgress();
}

#include "moc_CRemoteLogPage.cpp"
