/*
 * Plays the live video of one alarm's camera and walks through the alarms that can be previewed.
 * The constructor, SetAlarm, Step and the table's change signals all end in OnUpdateState, which
 * sets the two buttons and compares m_uiCurrent, the alarm wanted, with m_uiShown, the alarm last
 * looked up. When they differ, ShowCurrentAlarm finds the row and its camera, PreviewStream binds
 * the camera and StartBound checks the right and starts it. When they are equal, the same slot
 * only retries a bound camera that is not running.
 */
#include "CAlarmPreviewWnd.h"

#include "BusinessRelated/OperationLog.h"
#include "BusinessRelated/Permission.h"
#include "BusinessRelated/PreviewActions.h"
#include "InfoMgr/CGroupMgr.h"
#include "InfoMgr/CStream.h"
#include "PreviewEx/Preview/Preview.h"
#include "Public/Table/ItemRoles.h"
#include "Public/Video/CVideoSurface.h"
#include "ui_CAlarmPreviewWnd.h"

#include <QAbstractItemModel>
#include <QCloseEvent>

#include <algorithm>
#include <chrono>

using Vexmira::CHandle;
using Vexmira::CStream;

namespace
{

uint32_t Number(const QModelIndex& index)
{
    return index.data(VxRole::AlarmNumberRole).toUInt();
}

// The steady clock does not jump when the system time is set, so the retry interval can be
// measured as a plain difference.
qint64 SteadyMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// One function object shared by all windows. While it is empty, Now falls back to SteadyMs.
CAlarmPreviewWnd::Clock& ReplacedClock()
{
    static CAlarmPreviewWnd::Clock s_clock;
    return s_clock;
}

// Set when the window has been closed: it is deleted later and must not be found meanwhile.
constexpr const char* s_pszClosed = "vxClosed";

} // namespace

CAlarmPreviewWnd::CAlarmPreviewWnd(uint32_t uiAlarm, QAbstractItemModel* pModel, QWidget* pParent)
    : CBaseDialog(pParent, Part::OkButton | Part::CancelButton),
      m_pUi(std::make_unique<Ui::CAlarmPreviewClass>()), m_pModel(pModel), m_uiCurrent(uiAlarm)
{
    setFixedSize(453, 460);
    SetCloseBtnVisible(true);
    setAttribute(Qt::WA_DeleteOnClose);
    SetTitle(tr("Preview"));
    m_pUi->setupUi(GetContentFrame());
    // Has to exist before OnUpdateState at the end of the constructor, which can already bind and
    // start a camera on it.
    m_pPreview = std::make_unique<Vexmira::CPreviewStream>();
    m_pUi->m_pPreviewFrame->setFocus();
    connect(m_pUi->m_pPreBtn, &QPushButton::clicked, this, &CAlarmPreviewWnd::OnPreBtnClicked);
    connect(m_pUi->m_pNextBtn, &QPushButton::clicked, this, &CAlarmPreviewWnd::OnNextBtnClicked);
    connect(m_pUi->m_pExitBtn, &QPushButton::clicked, this, &CBaseDialog::OnCloseBtnClicked);
    if (pModel != nullptr)
    {
        // New rows come in blocks and old ones are trimmed: each changes which steps are possible.
        connect(pModel, &QAbstractItemModel::rowsInserted, this, &CAlarmPreviewWnd::OnUpdateState);
        connect(pModel, &QAbstractItemModel::rowsRemoved, this, &CAlarmPreviewWnd::OnUpdateState);
        connect(pModel, &QAbstractItemModel::modelReset, this, &CAlarmPreviewWnd::OnUpdateState);
    }
    // m_uiShown is still 0 here, so an alarm number other than 0 counts as new and its camera is
    // looked up at once.
    OnUpdateState();
}

// Covers a window destroyed without a close event, for instance together with its parent panel.
// The child widgets are deleted only after this body, by the base class, so the video surface
// still exists while the preview stops.
CAlarmPreviewWnd::~CAlarmPreviewWnd()
{
    if (m_pPreview->IsPreviewing())
        m_pPreview->StopPreview();
}

CAlarmPreviewWnd* CAlarmPreviewWnd::Find(const QWidget* pPanel)
{
    if (pPanel == nullptr)
        return nullptr;
    for (CAlarmPreviewWnd* pWnd :
         pPanel->findChildren<CAlarmPreviewWnd*>(QString(), Qt::FindDirectChildrenOnly))
    {
        // A closed window stays a child of the panel until its deferred deletion runs. Skipping it
        // lets ShowAlarm make a new window in the meantime.
        if (!pWnd->property(s_pszClosed).toBool())
            return pWnd;
    }
    return nullptr;
}

CAlarmPreviewWnd* CAlarmPreviewWnd::ShowAlarm(QWidget* pPanel, QAbstractItemModel* pModel, uint32_t uiAlarm,
                                              bool bRetarget)
{
    CAlarmPreviewWnd* pWnd = Find(pPanel);
    if (pWnd != nullptr)
    {
        if (!bRetarget)
            return pWnd;
        pWnd->SetAlarm(uiAlarm);
    }
    else
    {
        pWnd = new CAlarmPreviewWnd(uiAlarm, pModel, pPanel);
    }
    pWnd->show();
    return pWnd;
}

QModelIndexList CAlarmPreviewWnd::PreviewAlarms(const QAbstractItemModel* pModel)
{
    QModelIndexList alarms;
    if (pModel == nullptr || pModel->columnCount() <= PreviewColumn)
        return alarms;
    const int iRows = pModel->rowCount();
    for (int iRow = 0; iRow < iRows; ++iRow)
    {
        const QModelIndex cell = pModel->index(iRow, PreviewColumn);
        if (cell.data(VxRole::ButtonRole).toBool())
            alarms << cell;
    }
    // The walk follows alarm numbers, whatever the row order of the table. Rows with equal numbers
    // keep their table order.
    std::stable_sort(alarms.begin(), alarms.end(),
                     [](const QModelIndex& left, const QModelIndex& right)
                     { return Number(left) < Number(right); });
    return alarms;
}

void CAlarmPreviewWnd::SetAlarm(uint32_t uiAlarm)
{
    m_uiCurrent = uiAlarm;
    OnUpdateState();
}

CHandle<CStream> CAlarmPreviewWnd::BoundStream() const
{
    return m_pPreview->GetStream();
}

bool CAlarmPreviewWnd::IsPreviewing() const
{
    return m_pPreview->IsPreviewing();
}

CVideoSurface* CAlarmPreviewWnd::Surface() const
{
    return m_pUi->m_pSurface;
}

QPushButton* CAlarmPreviewWnd::PreviousButton() const
{
    return m_pUi->m_pPreBtn;
}

QPushButton* CAlarmPreviewWnd::NextButton() const
{
    return m_pUi->m_pNextBtn;
}

QPushButton* CAlarmPreviewWnd::ExitButton() const
{
    return m_pUi->m_pExitBtn;
}

QLabel* CAlarmPreviewWnd::AddressLabel() const
{
    return m_pUi->m_pInfoLable;
}

QLabel* CAlarmPreviewWnd::TypeLabel() const
{
    return m_pUi->m_pTypeLable;
}

void CAlarmPreviewWnd::SetClock(Clock clock)
{
    ReplacedClock() = std::move(clock);
}

qint64 CAlarmPreviewWnd::Now()
{
    return ReplacedClock() ? ReplacedClock()() : SteadyMs();
}

void CAlarmPreviewWnd::OnUpdateState()
{
    // Number 0 stands for no alarm. A table that has been destroyed resets the current alarm to 0
    // as well.
    if (m_pModel.isNull() || m_uiCurrent == 0)
    {
        m_pUi->m_pPreBtn->setEnabled(false);
        m_pUi->m_pNextBtn->setEnabled(false);
        m_uiCurrent = 0;
        return;
    }
    const QModelIndexList alarms = PreviewAlarms(m_pModel);
    // The current alarm is kept and not yet marked as shown, so it is still looked up once a row
    // that can be previewed arrives.
    if (alarms.isEmpty())
    {
        m_pUi->m_pPreBtn->setEnabled(false);
        m_pUi->m_pNextBtn->setEnabled(false);
        return;
    }
    // With alarms 3, 7 and 9, current 7 enables both buttons and current 9 only Previous. The
    // current alarm need not be listed: 5 enables both, and NoAlarm, the largest value, never
    // enables Next.
    m_pUi->m_pPreBtn->setEnabled(Number(alarms.first()) < m_uiCurrent);
    m_pUi->m_pNextBtn->setEnabled(Number(alarms.last()) > m_uiCurrent);
    // No timer drives the retry; it is tested only when this slot runs. After a start at 20000 ms,
    // a table change at 24000 does nothing and one at 25000 starts the camera again.
    if (m_uiCurrent != m_uiShown)
    {
        ShowCurrentAlarm(alarms);
    }
    else if (!m_pPreview->IsPreviewing() && !m_bRefused && !BoundStream().IsEmpty() &&
             Now() - m_i64LastStartMs >= RetryIntervalMs)
    {
        StartBound();
    }
}

void CAlarmPreviewWnd::ShowCurrentAlarm(const QModelIndexList& alarms)
{
    // Marked before the lookup, so an alarm without a matching row or camera is not searched for
    // again at each table change.
    m_uiShown = m_uiCurrent;
    const auto found = std::find_if(alarms.begin(), alarms.end(),
                                    [this](const QModelIndex& cell) { return Number(cell) == m_uiCurrent; });
    if (found == alarms.end())
        return;
    const int iChannelLSH = static_cast<int>(found->data(VxRole::ChannelKeyRole).toUInt());
    // The first camera in group order: a channel shown in several groups is started once.
    CHandle<Vexmira::CGroup> hGroup;
    CHandle<CStream> hStream;
    if (!Vexmira::CSingleton<Vexmira::CGroupMgr>::GetInstance()->FindStreamByChannelLSH(hGroup, hStream,
                                                                                        iChannelLSH))
    {
        return;
    }
    PreviewStream(hStream);
    SetAlarmText(found->data(VxRole::AlarmSourceTextRole).toString(),
                 found->data(VxRole::AlarmTypeNameRole).toString());
}

void CAlarmPreviewWnd::PreviewStream(const CHandle<CStream>& hStream)
{
    const bool bRunning = m_pPreview->IsPreviewing();
    const CHandle<CStream> hBound = BoundStream();
    // Two alarms of the same camera share one running preview: stepping between them does not
    // interrupt the video.
    if (!hBound.IsEmpty() && hBound == hStream)
    {
        // A camera that failed is not hammered: at most one start per interval.
        if (!bRunning && !m_bRefused && Now() - m_i64LastStartMs >= RetryIntervalMs)
            StartBound();
        return;
    }
    // The old camera is logged and stopped while it is still the bound one; SetStream below
    // replaces it.
    if (bRunning)
    {
        g_AddStreamOperationLog(Vexmira::OPLOG_STOP_PREVIEW, hBound);
        m_pPreview->StopPreview();
    }
    m_pPreview->SetStream(hStream);
    // A refusal belongs to the camera that was bound before, so the new one gets its own
    // permission check in StartBound.
    m_bRefused = false;
    Surface()->Clear();
    StartBound();
}

void CAlarmPreviewWnd::StartBound()
{
    const CHandle<CStream> hStream = BoundStream();
    // Taken before the attempt, so the retry interval runs from its beginning whether or not it
    // succeeds.
    m_i64LastStartMs = Now();
    // Without the preview right the camera stays bound but is never started; the operator is told once.
    if (!g_CheckPreviewPermission(hStream, this))
    {
        m_bRefused = true;
        return;
    }
    // Writes the start entry, or tells the operator why the start failed.
    Surface()->setUpdatesEnabled(g_StartPreview(m_pPreview.get(), hStream, Surface()->WindowHandle(), this));
}

void CAlarmPreviewWnd::SetAlarmText(const QString& strAddress, const QString& strType)
{
    // Device and channel names are outside text: shown as typed, never read as markup.
    m_pUi->m_pInfoLable->setText(strAddress);
    m_pUi->m_pInfoLable->setToolTip(strAddress.toHtmlEscaped());
    m_pUi->m_pTypeLable->setText(strType);
}

void CAlarmPreviewWnd::OnPreBtnClicked()
{
    Step(-1);
}

void CAlarmPreviewWnd::OnNextBtnClicked()
{
    Step(1);
}

void CAlarmPreviewWnd::Step(int iDirection)
{
    const QModelIndexList alarms = PreviewAlarms(m_pModel);
    if (alarms.isEmpty())
    {
        OnUpdateState();
        return;
    }
    // Not listed: Previous goes to the newest, Next to the oldest. Past either end: no alarm.
    uint32_t uiNew = Number(iDirection < 0 ? alarms.last() : alarms.first());
    for (qsizetype i = 0; i < alarms.size(); ++i)
    {
        if (Number(alarms[i]) == m_uiCurrent)
        {
            // With alarms 3, 7 and 9 and current 7, a step of 1 goes from index 1 to 2 and gives
            // 9. From 9 it reaches index 3, which is outside the list, and gives NoAlarm.
            const qsizetype iTo = i + iDirection;
            uiNew = iTo >= 0 && iTo < alarms.size() ? Number(alarms[iTo]) : NoAlarm;
            break;
        }
    }
    m_uiCurrent = uiNew;
    OnUpdateState();
}

void CAlarmPreviewWnd::closeEvent(QCloseEvent* pEvent)
{
    const CHandle<CStream> hStream = BoundStream();
    if (!hStream.IsEmpty())
        g_AddStreamOperationLog(Vexmira::OPLOG_STOP_PREVIEW, hStream);
    // Stopped here because the deletion comes later; the destructor then finds nothing running.
    if (m_pPreview->IsPreviewing())
        m_pPreview->StopPreview();
    Surface()->Clear();
    setProperty(s_pszClosed, true);
    CBaseDialog::closeEvent(pEvent);
}

#include "moc_CAlarmPreviewWnd.cpp"
