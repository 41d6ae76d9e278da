// The decoder configuration's Log page: the device log search, opened, read and closed by a paged
// search job on a worker; the rows come 50 at a time under a progress dialog whose Cancel frees the
// dialog at once.
#include "CDecoderConfig.h"
#include "CDecoderLogModel.h"
#include "CLogSearchProgress.h"

#include "Pages/Config/Search/SearchPageSupport.h"
#include "ui/TvWall/CInfoPopup.h"
#include "ui_DecodeWndConfig.h"

#include "InfoMgr/CapabilitySet/CDeviceOperationApp.h"
#include "Public/ClientConfigList.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QMetaType>

#include <algorithm>
#include <iterator>
#include <memory>
#include <span>
#include <utility>

namespace Wallux
{

namespace
{

// These values are the query mode box's item data and go to the device unchanged as the search
// mode. A box with no current item reads as 0, which is MODE_ALL.
constexpr int MODE_ALL = 0;
constexpr int MODE_TYPE = 1;
constexpr int MODE_TIME = 2;
constexpr int MODE_TYPE_TIME = 3;
// Compared in OnLogEnd with the error the search ended on, to tell a refused user from an empty
// log.
constexpr int ERR_NO_RIGHT = 13;

// One entry of the minor type box. The text is marked for translation here and translated by tr()
// in MainTypeChange, so the context in the macro has to stay the class's own name or the lookup
// falls back to English.
struct MinorType
{
    // Becomes the item's data and comes back in QueryRemoteLog as the minor type to search for. 0
    // is taken by the "All" item, so no row may use it.
    int iCode;
    const char* pszText;
};

// The order of the rows is the order shown in the box.
constexpr MinorType ALARM_TYPES[] = {
    {1, QT_TRANSLATE_NOOP("Wallux::CDecoderConfig", "Alarm Input")},
    {2, QT_TRANSLATE_NOOP("Wallux::CDecoderConfig", "Alarm Output")},
    {3, QT_TRANSLATE_NOOP("Wallux::CDecoderConfig", "Motion Detection Starts")},
    {4, QT_TRANSLATE_NOOP("Wallux::CDecoderConfig", "Motion Detection Stops")},
    {5, QT_TRANSLATE_NOOP("Wallux::CDecoderConfig", "Video Tampering Starts")},
    {6, QT_TRANSLATE_NOOP("Wallux::CDecoderConfig", "Video Tampering Stops")},
};

constexpr MinorType EXCEPTION_TYPES[] = {
    {33, QT_TRANSLATE_NOOP("Wallux::CDecoderConfig", "Signal Lost")},
    {34, QT_TRANSLATE_NOOP("Wallux::CDecoderConfig", "Illegal Access")},
    {35, QT_TRANSLATE_NOOP("Wallux::CDecoderConfig", "HDD Full")},
    {36, QT_TRANSLATE_NOOP("Wallux::CDecoderConfig", "HDD Fault")},
    {37, QT_TRANSLATE_NOOP("Wallux::CDecoderConfig", "DCD Lost")},
    {38, QT_TRANSLATE_NOOP("Wallux::CDecoderConfig", "IP Address Conflict")},
    {39, QT_TRANSLATE_NOOP("Wallux::CDecoderConfig", "Network Broken")},
    {40, QT_TRANSLATE_NOOP("Wallux::CDecoderConfig", "Record Fault")},
    {41, QT_TRANSLATE_NOOP("Wallux::CDecoderConfig", "IPC Link Disconnect")},
    {42, QT_TRANSLATE_NOOP("Wallux::CDecoderConfig", "Video Input Exception")},
    {43, QT_TRANSLATE_NOOP("Wallux::CDecoderConfig", "IP camera has duplicated IP address")},
};

// The codes have gaps, from 68 to 80 and from 108 to 112, so a code can't be worked out from a
// row's position and each row carries its own.
constexpr MinorType OPERATION_TYPES[] = {
    {65, QT_TRANSLATE_NOOP("Wallux::CDecoderConfig", "Turn On")},
    {66, QT_TRANSLATE_NOOP("Wallux::CDecoderConfig", "Turn Off")},
    {67, QT_TRANSLATE_NOOP("Wallux::CDecoderConfig", "Illegal Shutdown")},
    {68, QT_TRANSLATE_NOOP("Wallux::CDecoderConfig", "Local Reboot Device")},
    {80, QT_TRANSLATE_NOOP("Wallux::CDecoderConfig", "Local Login")},
    {81, QT_TRANSLATE_NOOP("Wallux::CDecoderConfig", "Local Logout")},
    {82, QT_TRANSLATE_NOOP("Wallux::CDecoderConfig", "Local Settings")},
    {83, QT_TRANSLATE_NOOP("Wallux::CDecoderConfig", "Local Playback by File")},
    {84, QT_TRANSLATE_NOOP("Wallux::CDecoderConfig", "Local Playback by Time")},
    {85, QT_TRANSLATE_NOOP("Wallux::CDecoderConfig", "Local Start Recording")},
    {86, QT_TRANSLATE_NOOP("Wallux::CDecoderConfig", "Local Stop Recording")},
    {87, QT_TRANSLATE_NOOP("Wallux::CDecoderConfig", "Local PTZ Control")},
    {88, QT_TRANSLATE_NOOP("Wallux::CDecoderConfig", "Local Preview")},
    {89, QT_TRANSLATE_NOOP("Wallux::CDecoderConfig", "Local Time Configuration")},
    {90, QT_TRANSLATE_NOOP("Wallux::CDecoderConfig", "Local Upgrade")},
    {91, QT_TRANSLATE_NOOP("Wallux::CDecoderConfig", "Local Export Recording Files")},
    {92, QT_TRANSLATE_NOOP("Wallux::CDecoderConfig", "Local Formatting HDD")},
    {93, QT_TRANSLATE_NOOP("Wallux::CDecoderConfig", "Local Export Config File")},
    {94, QT_TRANSLATE_NOOP("Wallux::CDecoderConfig", "Local Import Config File")},
    {95, QT_TRANSLATE_NOOP("Wallux::CDecoderConfig", "Local Backup File")},
    {96, QT_TRANSLATE_NOOP("Wallux::CDecoderConfig", "Local Lock Recording Files")},
    {97, QT_TRANSLATE_NOOP("Wallux::CDecoderConfig", "Local Unlock Recording Files")},
    {98, QT_TRANSLATE_NOOP("Wallux::CDecoderConfig", "Manually Clear and Trigger Alarm Locally")},
    {99, QT_TRANSLATE_NOOP("Wallux::CDecoderConfig", "Local Add IPC")},
    {100, QT_TRANSLATE_NOOP("Wallux::CDecoderConfig", "Local Delete IPC")},
    {101, QT_TRANSLATE_NOOP("Wallux::CDecoderConfig", "Local Configure IPC")},
    {102, QT_TRANSLATE_NOOP("Wallux::CDecoderConfig", "Local Start Backup")},
    {103, QT_TRANSLATE_NOOP("Wallux::CDecoderConfig", "Local Stop Backup")},
    {104, QT_TRANSLATE_NOOP("Wallux::CDecoderConfig", "Local Backup Start Time")},
    {105, QT_TRANSLATE_NOOP("Wallux::CDecoderConfig", "Local Backup End Time")},
    {106, QT_TRANSLATE_NOOP("Wallux::CDecoderConfig", "Add Local Net Disk")},
    {107, QT_TRANSLATE_NOOP("Wallux::CDecoderConfig", "Delete Local Net Disk")},
    {108, QT_TRANSLATE_NOOP("Wallux::CDecoderConfig", "Configure Local Net Disk")},
    {112, QT_TRANSLATE_NOOP("Wallux::CDecoderConfig", "Remote Login")},
    {113, QT_TRANSLATE_NOOP("Wallux::CDecoderConfig", "Remote Logout")},
    {114, QT_TRANSLATE_NOOP("Wallux::CDecoderConfig", "Remote Start Recording")},
    {115, QT_TRANSLATE_NOOP("Wallux::CDecoderConfig", "Remote Stop Recording")},
    {116, QT_TRANSLATE_NOOP("Wallux::CDecoderConfig", "Establish Transparent Channel")},
    {117, QT_TRANSLATE_NOOP("Wallux::CDecoderConfig", "Disconnect Transparent Channel")},
    {118, QT_TRANSLATE_NOOP("Wallux::CDecoderConfig", "Get Parameters Remotely")},
    {119, QT_TRANSLATE_NOOP("Wallux::CDecoderConfig", "Set Parameters Remotely")},
    {120, QT_TRANSLATE_NOOP("Wallux::CDecoderConfig", "Get Status Remotely")},
    {121, QT_TRANSLATE_NOOP("Wallux::CDecoderConfig", "Arm Software Remotely")},
    {122, QT_TRANSLATE_NOOP("Wallux::CDecoderConfig", "Disarm Software Remotely")},
    {123, QT_TRANSLATE_NOOP("Wallux::CDecoderConfig", "Remote Reboot")},
    {124, QT_TRANSLATE_NOOP("Wallux::CDecoderConfig", "Voice Talking Starts")},
    {125, QT_TRANSLATE_NOOP("Wallux::CDecoderConfig", "Voice Talking Ends")},
    {126, QT_TRANSLATE_NOOP("Wallux::CDecoderConfig", "Remote Upgrade")},
    {127, QT_TRANSLATE_NOOP("Wallux::CDecoderConfig", "Playback by File Remotely")},
    {128, QT_TRANSLATE_NOOP("Wallux::CDecoderConfig", "Playback by Time Remotely")},
    {129, QT_TRANSLATE_NOOP("Wallux::CDecoderConfig", "PTZ Control Remotely")},
    {130, QT_TRANSLATE_NOOP("Wallux::CDecoderConfig", "Remote Format HDD")},
    {131, QT_TRANSLATE_NOOP("Wallux::CDecoderConfig", "Remote Shutdown")},
    {132, QT_TRANSLATE_NOOP("Wallux::CDecoderConfig", "Remote Lock File")},
    {133, QT_TRANSLATE_NOOP("Wallux::CDecoderConfig", "Remote Unlock File")},
    {134, QT_TRANSLATE_NOOP("Wallux::CDecoderConfig", "Remote Export Config File")},
    {135, QT_TRANSLATE_NOOP("Wallux::CDecoderConfig", "Remote Import Config File")},
    {136, QT_TRANSLATE_NOOP("Wallux::CDecoderConfig", "Export Recording Files Remotely")},
    {137, QT_TRANSLATE_NOOP("Wallux::CDecoderConfig", "Remote Manual Alarm")},
    {138, QT_TRANSLATE_NOOP("Wallux::CDecoderConfig", "Remote Add IPC")},
    {139, QT_TRANSLATE_NOOP("Wallux::CDecoderConfig", "Remote Delete IPC")},
    {140, QT_TRANSLATE_NOOP("Wallux::CDecoderConfig", "Remote Configure IPC")},
    {141, QT_TRANSLATE_NOOP("Wallux::CDecoderConfig", "Intelligent LIB Restart")},
    {142, QT_TRANSLATE_NOOP("Wallux::CDecoderConfig", "Add Net Disk Remotely")},
    {143, QT_TRANSLATE_NOOP("Wallux::CDecoderConfig", "Delete Net Disk Remotely")},
    {144, QT_TRANSLATE_NOOP("Wallux::CDecoderConfig", "Configure Net Disk Remotely")},
};

constexpr MinorType INFORMATION_TYPES[] = {
    {161, QT_TRANSLATE_NOOP("Wallux::CDecoderConfig", "HDD Information")},
    {162, QT_TRANSLATE_NOOP("Wallux::CDecoderConfig", "SMART Information")},
    {163, QT_TRANSLATE_NOOP("Wallux::CDecoderConfig", "Start Recording")},
    {164, QT_TRANSLATE_NOOP("Wallux::CDecoderConfig", "Stop Recording")},
    {165, QT_TRANSLATE_NOOP("Wallux::CDecoderConfig", "Recording Timeout")},
    {166, QT_TRANSLATE_NOOP("Wallux::CDecoderConfig", "Device Connect the front-end (IPC, etc.)")},
    {167, QT_TRANSLATE_NOOP("Wallux::CDecoderConfig", "Device Disconnect the front-end (IPC, etc.)")},
    {168, QT_TRANSLATE_NOOP("Wallux::CDecoderConfig", "Network HDD Information")},
    {169, QT_TRANSLATE_NOOP("Wallux::CDecoderConfig", "Raid Information")},
};

// Guards the tables against a lost or doubled row: 6 + 11 + 66 + 9 rows make 92, and 5 more make
// 97. Adding or removing a row stops the build until the total is changed with it.
static_assert(5 + std::size(ALARM_TYPES) + std::size(EXCEPTION_TYPES) + std::size(OPERATION_TYPES) +
                  std::size(INFORMATION_TYPES) ==
              97);

// Returns a view of a table with static storage, so the span stays valid after the call. A major
// type outside 1 to 4, 0 included, gives an empty span, which callers can loop over without a
// check.
std::span<const MinorType> MinorTypes(int iMajor)
{
    switch (iMajor)
    {
    case 1:
        return ALARM_TYPES;
    case 2:
        return EXCEPTION_TYPES;
    case 3:
        return OPERATION_TYPES;
    case 4:
        return INFORMATION_TYPES;
    default:
        return {};
    }
}

// Copies the date and time fields as displayed, with no time zone conversion. Fractions of a
// second are dropped: 14:07:09.250 becomes 14, 7 and 9. The braces zero whatever the assignments
// don't set.
QDR_TIME TimeOf(const QDateTime& time)
{
    QDR_TIME record{};
    record.year = static_cast<uint32_t>(time.date().year());
    record.month = static_cast<uint32_t>(time.date().month());
    record.day = static_cast<uint32_t>(time.date().day());
    record.hour = static_cast<uint32_t>(time.time().hour());
    record.minute = static_cast<uint32_t>(time.time().minute());
    record.second = static_cast<uint32_t>(time.time().second());
    return record;
}

} // namespace

void CDecoderConfig::ShowDeviceInfo_Log() {}

// Enables just the filters that the chosen mode uses. The disabled ones keep their values, and
// QueryRemoteLog still reads and passes them along with the mode.
void CDecoderConfig::QueryModeChange()
{
    Ui_DecodeWndConfig& ui = *m_pUi;
    const int iMode = ui.m_pQueryModecomboBox->currentData().toInt();
    // Both tests exclude modes rather than list them: MODE_TYPE enables the types alone, MODE_TIME
    // the times alone, and MODE_TYPE_TIME passes both tests.
    const bool bTypes = iMode != MODE_ALL && iMode != MODE_TIME;
    const bool bTimes = iMode != MODE_ALL && iMode != MODE_TYPE;
    ui.m_pMainTypecomboBox->setEnabled(bTypes);
    ui.m_pMinorTypecomboBox->setEnabled(bTypes);
    ui.m_pLogStartDateTimeEdit->setEnabled(bTimes);
    ui.m_pLogStopDateTimeEdit->setEnabled(bTimes);
}

// Rebuilds the minor type box for the chosen major type, taking the rows from MinorTypes.
void CDecoderConfig::MainTypeChange()
{
    QComboBox* pMinor = m_pUi->m_pMinorTypecomboBox;
    const int iMajor = m_pUi->m_pMainTypecomboBox->currentData().toInt();
    // A major type out of range leaves the minor box as it was. 0 passes: its table is empty, so
    // "All" remains the single choice.
    if (iMajor < 0 || iMajor > 4)
        return;
    // Cleared first, as the new rows would otherwise be added after those of the previous major
    // type.
    pMinor->clear();
    // The data 0 is what QueryRemoteLog sends as the minor type when no single one is chosen.
    pMinor->addItem(tr("All"), 0);
    for (const MinorType& type : MinorTypes(iMajor))
        pMinor->addItem(tr(type.pszText), type.iCode);
    pMinor->setCurrentIndex(0);
}

// Starts a search and returns without waiting for it. The rows arrive later through OnLogBatch,
// and the search finishes in OnLogEnd or is given up in OnCancelFindLog.
void CDecoderConfig::QueryRemoteLog()
{
    Ui_DecodeWndConfig& ui = *m_pUi;
    // A search still being opened or read keeps the device's searches: none is opened beside it.
    if (m_logJob.IsWorkerRunning())
        return;
    // The old rows go before the time range is checked, so a refused range also leaves an empty
    // list.
    m_pLogModel->Clear();
    // This counter numbers the rows and tells OnLogEnd whether anything was found, so it has to
    // restart together with the model.
    m_iLogRows = 0;
    // The widgets are read here, on the UI thread, and the worker gets copies of the values, since
    // widgets must not be touched from another thread.
    const int iMode = ui.m_pQueryModecomboBox->currentData().toInt();
    const int iMajor = ui.m_pMainTypecomboBox->currentData().toInt();
    const int iMinor = ui.m_pMinorTypecomboBox->currentData().toInt();
    const QDateTime start = ui.m_pLogStartDateTimeEdit->dateTime();
    const QDateTime stop = ui.m_pLogStopDateTimeEdit->dateTime();
    // The range matters just in the two modes that search by time; in the others the disabled time
    // fields may hold anything. Equal times pass.
    if ((iMode == MODE_TIME || iMode == MODE_TYPE_TIME) && start > stop)
    {
        ShowPopupInformation(tr("The start time should be earlier than end time."), this);
        return;
    }
    // Each search gets a new dialog that deletes itself on closing. Its signal connections go with
    // it, so repeated searches don't pile up receivers.
    auto* pProgress = new CLogSearchProgress(this);
    pProgress->setAttribute(Qt::WA_DeleteOnClose);
    // Lets Qt carry the type by name through a queued signal. Registering it again on a later
    // search does no harm.
    qRegisterMetaType<ProgressInfo>("ProgressInfo");
    connect(this, &CDecoderConfig::SetProgressChanged, pProgress, &CLogSearchProgress::OnProgressChanged);
    connect(pProgress, &CLogSearchProgress::OnCancel, this, &CDecoderConfig::OnCancelFindLog);
    // Kept so that CloseLogProgress can reach the dialog from either way a search finishes.
    m_pLogProgress = pProgress;
    // The device opens the search on the worker too, so that a slow device leaves the dialog answering.
    DeviceLogJob::Handlers handlers;
    // Both handlers update widgets and the model, so they have to run on the UI thread, and they
    // use this object, which must still exist when they are called.
    handlers.batch = [this](std::vector<DeviceLogEntry> vecEntries) { OnLogBatch(std::move(vecEntries)); };
    handlers.end = [this](PagedSearchEnd eEnd, int iError) { OnLogEnd(eEnd, iError); };
    // The first argument is the call that opens the search. It returns the handle and hands back
    // its error through iError, and the job takes over reading and closing from there.
    m_logJob.Start(DeviceLogSearch::CallsOfOne(
                       [iUserID = m_lUserID, iMode, iMajor, iMinor, struStart = TimeOf(start),
                        struStop = TimeOf(stop)](int& iError)
                       {
                           // Made inside the lambda, so the worker uses its own object and shares
                           // none with the UI thread.
                           const Vexmira::CDeviceOperationApp ops;
                           const int32_t iHandle =
                               ops.FindDVRLog(iUserID, iMode, static_cast<uint32_t>(iMajor),
                                              static_cast<uint32_t>(iMinor), &struStart, &struStop, false);
                           // The SDK keeps its error per thread: read here, on the worker.
                           iError = Vexmira::CDeviceOperationApp::LastError();
                           return iHandle;
                       }),
                   {DeviceLogSearch::BATCH, DeviceLogSearch::BUSY_PAUSE_MS}, std::move(handlers));
    // The button is tied to the job rather than to the dialog: after Cancel the dialog is gone
    // while the worker may still be busy, and a press then would be ignored by the check at the
    // top.
    HoldSearchUntilWorkerEnds(m_logJob, ui.m_pLogSearchBtn);
    // open() returns at once, unlike exec(), so the batches are handled by the normal event loop
    // while the dialog is up.
    pProgress->open();
}

// Turns one batch into tree rows and adds them in a single call, so the view is updated per batch
// and not per row.
void CDecoderConfig::OnLogBatch(std::vector<DeviceLogEntry> vecEntries)
{
    QTextCodec* pCodec = ClientConfigList::GetLanguageCodec();
    QList<CTreeViewItem*> lstItems;
    lstItems.reserve(static_cast<qsizetype>(vecEntries.size()));
    // The counter runs on across batches: after a first batch of 50, the next one starts at row
    // 51.
    for (const DeviceLogEntry& entry : vecEntries)
        lstItems << DeviceLogSearch::MakeRow(entry, ++m_iLogRows, -1, pCodec);
    m_pLogModel->AppendItems(lstItems);
    // Keeps the newest rows in sight while the list grows.
    m_pUi->m_pLogTreeView->scrollToBottom();
    // The total is known only at the end: the bar waits for it.
    emit SetProgressChanged(ProgressInfo{m_iLogRows, 0});
}

// Completes the progress, closes the dialog, and then reports an empty result if there is one.
void CDecoderConfig::OnLogEnd(PagedSearchEnd eEnd, int iError)
{
    // With 120 rows this sends 120 of 120. With none it sends 1 of 1, because a total of 0 is what
    // OnLogBatch sends while the total is still unknown.
    emit SetProgressChanged(ProgressInfo{std::max(1, m_iLogRows), std::max(1, m_iLogRows)});
    // Closed before a message appears, so that the user isn't left with two dialogs at once.
    CloseLogProgress();
    // The privilege message needs an empty list as well as the error. Rows that came in before an
    // error stay without any message, and another error with no rows is reported as no log found.
    if (eEnd == PagedSearchEnd::DeviceError && m_iLogRows == 0 && iError == ERR_NO_RIGHT)
        ShowPopupInformation(tr("No query log privilege."), this);
    else if (m_iLogRows == 0)
        ShowPopupInformation(QCoreApplication::translate("QObject", "No log found!"), this);
}

// Shared by OnLogEnd and OnCancelFindLog. The dialog's cancel signal leads to OnCancelFindLog,
// which calls this method again, hence CloseUnheard with this object as the listener instead of a
// plain close.
void CDecoderConfig::CloseLogProgress()
{
    CloseUnheard(m_pLogProgress, this);
}

// Gives up the search without waiting for the worker. The rows already shown stay, and
// QueryRemoteLog refuses a new search for as long as the worker still runs.
void CDecoderConfig::OnCancelFindLog()
{
    m_logJob.Cancel();
    CloseLogProgress();
}

} // namespace Wallux
