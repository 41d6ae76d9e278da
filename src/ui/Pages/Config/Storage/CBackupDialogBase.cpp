/*
 * Lists a device's backup disks and follows one running backup to its end. A started handle is
 * wrapped in a CPolledHandle that the dialog and its poll worker share; each timer tick starts one
 * background query, whose answer passes through OnBackupPolled to OnBackupValue, which moves the
 * bar or ends the backup. EndBackup is the common way out and unlocks the controls again.
 * SetBackupWidgets has to run first, since the widget pointers are used without a null check, and
 * m_lUserID has to hold a login before the disk list can be read.
 */
#include "CBackupDialogBase.h"

#include "InfoMgr/CapabilitySet/CDeviceOperationApp.h"
#include "Pages/Config/DevicePages/PolledHandle.h"
#include "Public/CPushButton.h"
#include "Public/OffGuiThread.h"

#include <QComboBox>
#include <QDebug>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>

#include <optional>
#include <tuple>
#include <utility>

namespace
{

// Given to each CPolledHandle as its way to end a handle. It can run on a worker, so it must not
// touch the dialog or its widgets.
void StopBackup(int32_t lHandle)
{
    if (!Vexmira::CDeviceOperationApp().StopBackup(lHandle))
        qDebug() << QString::asprintf("---------close handle failed:%d",
                                      Vexmira::CDeviceOperationApp::LastError());
    else
        qDebug() << "---------close handle";
}

} // namespace

CBackupDialogBase::CBackupDialogBase(QWidget* pParent) : CBaseDialog(pParent)
{
    SetCloseBtnVisible(true);
    SetAutoClose(false);
    connect(CloseButton(), &QAbstractButton::clicked, this, &CBackupDialogBase::OnClose);
    // Drops every receiver of the OK click, including any the base class connected, so that OK
    // runs only OnSlotSettings, which refuses while a backup runs.
    disconnect(OkButton(), &QAbstractButton::clicked, nullptr, nullptr);
    connect(OkButton(), &QAbstractButton::clicked, this, &CBackupDialogBase::OnSlotSettings);
}

CBackupDialogBase::~CBackupDialogBase()
{
    if (m_pBackup)
        CPolledHandle::Abandon(m_pBackup);
}

bool CBackupDialogBase::ReadDiskList(StorageBackup::DiskList* pList, int* pError)
{
    const int32_t lUserID = m_lUserID;
    // The job captures the login by value and fills a list of its own, so the worker never reaches
    // into the dialog or the caller's pList.
    const auto read = RunBehindWaitDialog(this, WaitDialogOptions{tr("Processing...")},
                                          [lUserID]
                                          {
                                              auto pRead = std::make_shared<StorageBackup::DiskList>();
                                              int iError = 0;
                                              const bool bRead =
                                                  StorageBackup::ReadDiskList(lUserID, pRead.get(), &iError);
                                              return std::make_tuple(bRead, iError, pRead);
                                          });
    // Without a result both outputs keep what the caller put in them. With one they are
    // overwritten even when the read failed, so the return value decides whether the list counts.
    if (!read)
        return false;
    *pError = std::get<1>(*read);
    *pList = *std::get<2>(*read);
    return std::get<0>(*read);
}

void CBackupDialogBase::SetBackupWidgets(QComboBox* pDisks, QLabel* pFreeSpace, QProgressBar* pProgress)
{
    m_pDisks = pDisks;
    m_pFreeSpace = pFreeSpace;
    m_pProgress = pProgress;
    m_pProgress->setRange(0, 100);
    m_pProgress->setValue(0);
    m_pFreeSpace->hide();
    connect(m_pDisks, &QComboBox::currentIndexChanged, this, &CBackupDialogBase::OnDiskChange);
}

bool CBackupDialogBase::RefreshDiskList()
{
    // Clearing and refilling the combo fires OnDiskChange. Only item 0 or no item is current then,
    // so ChosenEntry() gives -1 and the free space label is hidden, with no lookup in the emptied
    // list.
    m_list = {};
    m_pDisks->clear();
    m_pDisks->addItem(QCoreApplication::translate("QObject", "Select backup device"));
    m_pDisks->setCurrentIndex(0);
    if (m_lUserID < 0)
    {
        ReportListFailure();
        return false;
    }
    int iError = 0;
    if (!ReadDiskList(&m_list, &iError))
    {
        qDebug() << QString::asprintf("---------GetDiskInfo--------error = %d", iError);
        ReportListFailure();
        return false;
    }
    for (uint32_t i = 0; i < m_list.Count(); ++i)
    {
        // The item carries its entry index as data because item 0 is the prompt: entry 0 becomes
        // item 1, entry 1 item 2.
        m_pDisks->addItem(m_list.Description(i), i);
        m_pDisks->setItemData(m_pDisks->count() - 1, m_list.Description(i), Qt::ToolTipRole);
    }
    return true;
}

int CBackupDialogBase::ChosenEntry() const
{
    // Index -1 (empty combo) and index 0 (the prompt) both mean that nothing is chosen.
    const int iItem = m_pDisks->currentIndex();
    return iItem <= 0 ? -1 : m_pDisks->itemData(iItem).toInt();
}

const uint8_t* CBackupDialogBase::ChosenDescription() const
{
    // With nothing chosen, -1 is raised to 0 and entry 0 is asked for. The result does not tell
    // the two cases apart, so check ChosenEntry() first where that matters.
    return m_list.DescriptionBytes(static_cast<uint32_t>(std::max(0, ChosenEntry())));
}

void CBackupDialogBase::ShowFreeSpace(uint32_t nFreeMb)
{
    m_pFreeSpace->setText(tr("Free Space(MB):") + QString::asprintf("%uMB", nFreeMb));
    m_pFreeSpace->show();
}

void CBackupDialogBase::OnDiskChange()
{
    const int iEntry = ChosenEntry();
    if (iEntry < 0)
        m_pFreeSpace->hide();
    else
        ShowFreeSpace(m_list.FreeMb(static_cast<uint32_t>(iEntry)));
}

bool CBackupDialogBase::UpdateFreeSpace()
{
    const int iEntry = ChosenEntry();
    if (iEntry < 0)
    {
        m_pFreeSpace->hide();
        return false;
    }
    StorageBackup::DiskList fresh;
    int iError = 0;
    if (!ReadDiskList(&fresh, &iError))
    {
        qDebug() << QString::asprintf("---------GetDisSpace--------error = %d", iError);
        // Reads the list a second time and rebuilds the combo, so the choice is lost; if that read
        // fails too, the subclass reports it.
        RefreshDiskList();
        return false;
    }
    // The device may list fewer disks than when the combo was filled. With entry 2 chosen and two
    // disks left, 2 >= 2 holds, so the combo is rebuilt instead of reading past the list.
    if (static_cast<uint32_t>(iEntry) >= fresh.Count())
    {
        RefreshDiskList();
        return false;
    }
    ShowFreeSpace(fresh.FreeMb(static_cast<uint32_t>(iEntry)));
    return true;
}

void CBackupDialogBase::SetRunning(bool bRunning)
{
    m_bRunning = bRunning;
    SetControlsEnabled(!bRunning);
    OkButton()->setEnabled(!bRunning);
    CancelButton()->setEnabled(!bRunning);
    CloseButton()->setEnabled(!bRunning);
}

void CBackupDialogBase::BeginBackup(int32_t lHandle)
{
    if (lHandle < 0)
        return;
    auto pBackup = std::make_shared<CPolledHandle>(&StopBackup);
    pBackup->Adopt(lHandle);
    PollBackup(std::move(pBackup));
}

std::optional<std::pair<int32_t, int>> CBackupDialogBase::StartBackupBehindWait(
    const QString& strTitle, std::function<int32_t()> start)
{
    // The holder exists before start() runs, so a Cancel can abandon it while the worker still
    // waits for the device to answer.
    auto pBackup = std::make_shared<CPolledHandle>(&StopBackup);
    const std::optional<std::pair<int32_t, int>> started =
        RunBehindWaitDialog(this, WaitDialogOptions{strTitle, true},
                            [pBackup, start = std::move(start)]
                            {
                                // The error code is taken in the same job as the failed start and
                                // travels back with the handle, so later device calls cannot
                                // change it.
                                const int32_t lHandle = start();
                                if (lHandle < 0)
                                    return std::make_pair(lHandle, Vexmira::CDeviceOperationApp::LastError());
                                pBackup->Adopt(lHandle);
                                return std::make_pair(lHandle, 0);
                            });
    if (!started)
    {
        CPolledHandle::Abandon(pBackup);
        return std::nullopt;
    }
    if (started->first >= 0)
        PollBackup(std::move(pBackup));
    return started;
}

// Expects no other backup to be running, because an earlier m_pBackup would be replaced here
// without being abandoned. Both failure counters restart at zero before the first tick.
void CBackupDialogBase::PollBackup(std::shared_ptr<CPolledHandle> pBackup)
{
    m_pBackup = std::move(pBackup);
    m_iPollFailures = 0;
    m_iTicksUnanswered = 0;
    SetRunning(true);
    m_pProgress->setValue(0);
    // Deleting the old timer also removes its connection, so a second backup is not polled by two
    // timers.
    delete m_pTimer;
    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &CBackupDialogBase::OnBackupOnTimer);
    m_pTimer->start(StorageBackup::PollMs());
}

void CBackupDialogBase::OnBackupOnTimer()
{
    if (!m_pBackup)
        return;
    // A query unanswered as many ticks as failed reads end a backup ends it the same way.
    if (m_poll.IsPending())
    {
        if (++m_iTicksUnanswered >= StorageBackup::POLL_FAILURES)
            OnBackupValue(400);
        return;
    }
    // The job holds its own reference, so the handle object outlives a dialog that goes while the
    // query is still out.
    std::shared_ptr<CPolledHandle> pBackup = m_pBackup;
    m_poll = RunInBackground(
        [pBackup]
        {
            // The handle is stopped by the dialog, never by the poll.
            return pBackup->Poll(
                [](int32_t lHandle)
                {
                    uint32_t nValue = 0;
                    const bool bRead = Vexmira::CDeviceOperationApp().GetBackupProgress(lHandle, &nValue);
                    return std::make_pair(bRead, nValue);
                },
                [](const std::pair<bool, uint32_t>&) { return false; });
        },
        [this](const std::optional<std::pair<bool, uint32_t>>& polled)
        {
            // Any answer clears the tick count, even an empty one, which neither moves the
            // progress nor counts as a failed read.
            m_iTicksUnanswered = 0;
            if (polled)
                OnBackupPolled(polled->first, polled->second);
        });
}

void CBackupDialogBase::OnBackupPolled(bool bRead, uint32_t nValue)
{
    // Once EndBackup has let go of m_pBackup, an answer no longer counts.
    if (!m_pBackup)
        return;
    // A device that no longer answers would read 0 % for ever: enough failures in a row end it.
    m_iPollFailures = bRead ? 0 : m_iPollFailures + 1;
    // Failures below the limit pass as 0. With a limit of 3, two failures and then a good read put
    // the count back to 0, and only three in a row produce 400.
    if (!bRead)
        nValue = m_iPollFailures >= StorageBackup::POLL_FAILURES ? 400 : 0;
    OnBackupValue(nValue);
}

void CBackupDialogBase::OnBackupValue(uint32_t nValue)
{
    qDebug() << QString::asprintf("==bexmor== BackupOnTimer ----------dwstate = %u", nValue);
    switch (StorageBackup::ProgressOf(nValue))
    {
    case StorageBackup::Progress::Complete:
        qDebug() << "---------success";
        // The timer stops before UpdateFreeSpace, which shows the wait dialog: ticks arriving
        // during that wait could start further queries on a backup that is already over.
        m_pTimer->stop();
        UpdateFreeSpace();
        EndBackup();
        // Reported last, when the controls are unlocked and m_bRunning is false, so the subclass
        // finds the dialog idle.
        ReportComplete();
        return;
    case StorageBackup::Progress::Abnormal:
        m_pTimer->stop();
        UpdateFreeSpace();
        EndBackup();
        ReportAbnormal();
        return;
    case StorageBackup::Progress::Percent:
        m_pProgress->setValue(static_cast<int>(nValue));
        return;
    case StorageBackup::Progress::Unchanged:
        return;
    }
}

void CBackupDialogBase::EndBackup()
{
    m_pProgress->setValue(0);
    SetRunning(false);
    // Stopped on a worker once no query uses it.
    m_poll.Cancel();
    // The member is emptied before the handle is abandoned, so OnClose and late ticks already see
    // no backup.
    if (m_pBackup)
        CPolledHandle::Abandon(std::exchange(m_pBackup, nullptr));
    if (m_pTimer != nullptr && m_pTimer->isActive())
        m_pTimer->stop();
}

void CBackupDialogBase::StopRunningBackup()
{
    if (m_bRunning)
        EndBackup();
}

void CBackupDialogBase::OnClose()
{
    // Tests the handle rather than m_bRunning: closing is refused as long as the dialog still
    // holds one.
    if (!m_pBackup)
        close();
}

void CBackupDialogBase::OnSlotSettings()
{
    if (!m_bRunning)
        accept();
}
