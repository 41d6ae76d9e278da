/*
 * Starts a quick array creation on the device and follows it to its end with a 100 ms timer. OnOK
 * starts the job behind a wait dialog and stores it in m_pJob, whose presence is the running state
 * that blocks a second start and OnClose. Each tick sends one progress query to a worker unless
 * one is still out, and the answer comes back through OnPolled. EndJob handles success, an
 * abnormal end and giving up alike: it drops the job, stops the timer and reports the result.
 */
#include "CArrayQuickConfigDlg.h"

#include "ui_CArrayQuickConfigDlgClass.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "InfoMgr/CapabilitySet/CDeviceOperationApp.h"
#include "Pages/Config/DevicePages/PolledHandle.h"
#include "Public/CRegExpValidator.h"
#include "Public/CToolTip.h"
#include "Public/UiUtilities.h"

#include <QKeyEvent>
#include <QTimer>

#include <optional>
#include <utility>

namespace
{

constexpr int kQuickPollMs = 100;
constexpr int kQuickNameBytes = 11;
constexpr size_t kQuickNameBuffer = 128;
// The poll treats any progress of 100 or more as the end. EndJob then tells them apart: 100 is
// success, 400 an abnormal end, and another value such as 250 is reported as a failure.
constexpr uint32_t kQuickDone = 100;
constexpr uint32_t kQuickAbnormal = 400;

void CloseJob(int32_t lHandle)
{
    Vexmira::CDeviceOperationApp().CloseFastConfig(lHandle);
}

} // namespace

// One progress query, read on a worker with its error.
struct CArrayQuickConfigDlg::Progress
{
    bool bAnswered = false;
    uint32_t nProgress = 0;
    int iError = 0;
};

CArrayQuickConfigDlg::CArrayQuickConfigDlg(int32_t lUserID, QWidget* pParent)
    : CBaseDialog(pParent), m_pUi(std::make_unique<Ui::CArrayQuickConfigDlgClass>()), m_lUserID(lUserID)
{
    auto* pForm = new QWidget(this);
    m_pUi->setupUi(pForm);
    SetContentWidget(pForm);
    setFixedSize(400, 300);
    SetCloseBtnVisible(true);
    SetAutoClose(false);
    SetOkBtnEnable(true);
    m_pUi->m_pNameEdit->setValidator(new CRegExpValidator(kQuickNameBytes, m_pUi->m_pNameEdit));
    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &CArrayQuickConfigDlg::OnQuickTimer);
    // The earlier click connections of OK and Cancel are removed, so that these buttons act only
    // through OnOK and OnClose, which check for a running job first.
    disconnect(OkButton(), &QAbstractButton::clicked, nullptr, nullptr);
    connect(OkButton(), &QAbstractButton::clicked, this, &CArrayQuickConfigDlg::OnOK);
    disconnect(CancelButton(), &QAbstractButton::clicked, nullptr, nullptr);
    connect(CancelButton(), &QAbstractButton::clicked, this, &CArrayQuickConfigDlg::OnClose);
    connect(CloseButton(), &QAbstractButton::clicked, this, &CArrayQuickConfigDlg::OnClose);
}

// A job still running goes on without a listener; its handle is closed on a worker.
CArrayQuickConfigDlg::~CArrayQuickConfigDlg()
{
    // EndJob empties m_pJob, so a job found here is one that has not been ended yet.
    if (m_pJob)
        CPolledHandle::Abandon(m_pJob);
}

void CArrayQuickConfigDlg::OnClose()
{
    if (!IsRunning())
        reject();
}

void CArrayQuickConfigDlg::keyPressEvent(QKeyEvent* pEvent)
{
    switch (pEvent->key())
    {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        // A disabled OK button means that a job is running. The key is swallowed even then and
        // does not reach the base class.
        if (OkButton()->isEnabled())
            OnOK();
        return;
    default:
        CBaseDialog::keyPressEvent(pEvent);
    }
}

void CArrayQuickConfigDlg::OnOK()
{
    if (IsRunning())
        return;
    QLineEdit* pName = m_pUi->m_pNameEdit;
    const QString strName = pName->text().trimmed();
    if (strName.isEmpty())
    {
        pName->setFocus();
        CToolTip::ShowText(pName->mapToGlobal(QPoint(0, 0)), tr("Name cannot be empty."), pName);
        return;
    }
    std::string strBytes = QStringToStdString(strName, true);
    // Keeps the name below the buffer size: 128 bytes or more are cut to 127.
    if (strBytes.size() >= kQuickNameBuffer)
        strBytes.resize(kQuickNameBuffer - 1);
    const int32_t lUserID = m_lUserID;
    // A null job means either a failed start or one the operator cancelled; this flag keeps the
    // error notice away from the second case.
    bool bCancelled = false;
    std::shared_ptr<CPolledHandle> pJob = StartBehindWaitDialog(
        this, tr("Device is quick-creating array now..."), &CloseJob,
        [lUserID, strBytes] { return Vexmira::CDeviceOperationApp().RaidFastConfig(lUserID, strBytes); },
        &bCancelled);
    if (!pJob)
    {
        if (!bCancelled)
            CBusinessInterfaceMgr::Instance()->ShowInformation(
                tr("Failed to quick create array.") + QLatin1Char(' ') + GetOperationErrorText(), this);
        return;
    }
    // From here IsRunning is true. Both counters must be back at zero before the timer starts, or
    // the misses of an earlier job would shorten the patience for this one.
    m_pJob = std::move(pJob);
    m_iFailedPolls = 0;
    m_iTicksUnanswered = 0;
    OkButton()->setEnabled(false);
    m_pTimer->start(kQuickPollMs);
}

void CArrayQuickConfigDlg::OnQuickTimer()
{
    if (!IsRunning())
        return;
    // A job whose query stays unanswered as many ticks as failed polls end it ends the same way.
    if (m_call.IsPending())
    {
        // Fifty ticks of 100 ms give a silent query about five seconds. The zero passed to EndJob
        // is neither 100 nor 400 and so selects the failure message.
        if (++m_iTicksUnanswered >= MAX_FAILED_POLLS)
            EndJob(0, 0);
        return;
    }
    // The worker holds its own reference, so the job outlives a dialog that is destroyed or gives
    // up during the query.
    std::shared_ptr<CPolledHandle> pJob = m_pJob;
    m_call = RunInBackground(
        [pJob]
        {
            // An ended job has its handle closed on the worker.
            return pJob->Poll(
                [](int32_t lHandle)
                {
                    Progress progress;
                    // The error is cleared before the query and read straight after it, then
                    // travels with the answer it belongs to.
                    ResetOperationError();
                    progress.bAnswered =
                        Vexmira::CDeviceOperationApp().FastConfigProcess(lHandle, &progress.nProgress);
                    progress.iError = OperationError();
                    return progress;
                },
                [](const Progress& progress)
                { return progress.bAnswered && progress.nProgress >= kQuickDone; });
        },
        [this](const std::optional<Progress>& progress)
        {
            m_iTicksUnanswered = 0;
            // Without a result neither a success nor a failed poll is counted, and the next tick
            // asks again.
            if (progress)
                OnPolled(*progress);
        });
}

void CArrayQuickConfigDlg::OnPolled(const Progress& progress)
{
    if (!IsRunning())
        return;
    if (!progress.bAnswered)
    {
        // A job the device no longer answers for ends as failed instead of holding the dialog for good.
        if (++m_iFailedPolls >= MAX_FAILED_POLLS)
            EndJob(0, 0);
        return;
    }
    // Only failures in a row count: after 49 of them one answer starts the count again from zero.
    m_iFailedPolls = 0;
    if (progress.nProgress < kQuickDone)
    {
        m_pUi->m_pStatusLabel->setText(tr("Device is quick-creating array now..."));
        m_pUi->m_pConfigProgressBar->setValue(static_cast<int>(progress.nProgress));
        return;
    }
    EndJob(progress.nProgress, progress.iError);
}

void CArrayQuickConfigDlg::EndJob(uint32_t nProgress, int iError)
{
    // Fetched before the job is given up; the text is shown only for an abnormal end.
    const QString strError = iError != 0 ? GetErrorText(iError) : GetSDKErrorText();
    // A job that ended on the device had its handle closed by the poll; any other is given up.
    m_call.Cancel();
    // The member is emptied and the timer stopped before a notice is shown, so a tick or a close
    // request arriving meanwhile finds no job running.
    CPolledHandle::Abandon(std::exchange(m_pJob, nullptr));
    if (m_pTimer->isActive())
        m_pTimer->stop();
    m_pUi->m_pConfigProgressBar->setValue(0);
    OkButton()->setEnabled(true);
    CBusinessInterfaceMgr* pNotices = CBusinessInterfaceMgr::Instance();
    QString strStatus;
    if (nProgress == kQuickDone)
    {
        strStatus = tr("Quick create array successfully.");
        pNotices->ShowInformationAtScreenRightBottom(strStatus, this, false);
    }
    else if (nProgress == kQuickAbnormal)
    {
        strStatus = tr("Quick create array abnormally.");
        pNotices->ShowInformation(strStatus + QLatin1Char(' ') + strError, this);
    }
    else
    {
        strStatus = tr("Failed to quick create array.");
        pNotices->ShowInformation(strStatus, this);
    }
    m_pUi->m_pStatusLabel->setText(strStatus);
}
