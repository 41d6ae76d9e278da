/*
 * Shows a camera's channel state as a short table history that a timer keeps adding to. SetStream
 * binds the camera and fills the labels, and Refresh then asks at once if the table is empty and
 * starts the timer. Both ways lead to StartQuery, which runs QueryState in the background and
 * handles its result in a callback that adds a row, keeps the error halves or clears the window.
 * StopRefresh raises m_uGeneration, and the callback compares it with the value taken at the start
 * to tell whether its answer still counts.
 */
#include "CStreamStateWnd.h"

#include "InfoMgr/CGroup.h"
#include "InfoMgr/CGroupMgr.h"
#include "InfoMgr/CStream.h"
#include "InfoMgr/DeviceMgr/CDevice.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "Public/CSingleton.h"
#include "Public/OffGuiThread.h"
#include "Public/UiUtilities.h"
#include "ui_CStreamStateClass.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QTime>
#include <QTimer>

#include <algorithm>
#include <cstring>

#include <quadrel/Quadrel.h>

using namespace Vexmira;

namespace
{

constexpr int REFRESH_MS = 10000;
// StateOf copies sizeof(state) bytes out of the record, so a size mismatch would read past its end
// or cut the state short.
static_assert(sizeof(QDR_CHANNEL_STATE_V30) == sizeof(ChannelStateRecord));

QDR_CHANNEL_STATE_V30 StateOf(const ChannelStateRecord& record)
{
    QDR_CHANNEL_STATE_V30 state{};
    std::memcpy(&state, record.data(), sizeof(state));
    return state;
}

} // namespace

CStreamStateWnd::CStreamStateWnd(QWidget* pParent)
    : CBaseDialog(pParent, Part::OkButton | Part::CancelButton),
      m_pUi(std::make_unique<Ui::CStreamStateClass>())
{
    auto* pForm = new QWidget(this);
    m_pUi->setupUi(pForm);
    SetContentWidget(pForm);
    setFixedSize(600, 420);
    CTableView* pTable = m_pUi->m_pTableStreamState;
    pTable->SetColumnCount(7);
    pTable->SetHeaderLabels({tr("Time"), tr("Record Status"), tr("Signal Status"), tr("Hardware Status"),
                             tr("Bitrate(Kbps)"), tr("Connect Number"), tr("Connected IP Camera")});
    const int aiWidths[] = {70, 90, 90, 90, 80, 60, 60};
    // A translated header wider than its column would be cut: the column grows to hold it.
    const QFontMetrics metrics(pTable->header()->font());
    // The 16 added pixels leave room around the text: a 70-pixel column whose header measures 80
    // becomes 96 wide, while one measuring 40 stays at 70.
    for (int i = 0; i < 7; ++i)
        pTable->setColumnWidth(
            i, std::max(aiWidths[i],
                        metrics.horizontalAdvance(pTable->model()->headerData(i, Qt::Horizontal).toString()) +
                            16));
    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &CStreamStateWnd::UpdateStreamState);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    SetTitle(tr("Camera State"));
    SetCloseBtnVisible(true);
    SetAutoClose(false);
    connect(this, &CBaseDialog::ClickedCloseBtnSig, this, &CStreamStateWnd::ClickedCloseBtn);
}

// Defaulted here because the unique_ptr needs the complete Ui class to delete it, and the header
// only declares that class.
CStreamStateWnd::~CStreamStateWnd() = default;

// Binding another camera stops the timer and empties the history, while binding the same one again
// keeps both and only renews the labels. Nothing is queried until Refresh is called. Both labels
// end up empty if either the camera or its group can't be pinned.
void CStreamStateWnd::SetStream(const CHandle<CStream>& hStream)
{
    if (!(hStream == m_hStream))
        StopRefresh();
    m_hStream = hStream;
    QString strCamera;
    QString strGroup;
    if (const auto pStream = hStream.TryPin())
    {
        if (const auto pGroup = CSingleton<CGroupMgr>::GetInstance()->GetGroupOfStream(hStream).TryPin())
        {
            StreamInfo info;
            pStream->GetInfo(info);
            strCamera = LocalToQString(info.Name);
            strGroup = LocalToQString(pGroup->GetInfo()->Name);
        }
    }
    m_pUi->m_pCameraNameLabel->setText(strCamera);
    m_pUi->m_pCameraNameLabel->setToolTip(strCamera.toHtmlEscaped());
    m_pUi->m_pGroupNameLabel->setText(strGroup);
    m_pUi->m_pGroupNameLabel->setToolTip(strGroup.toHtmlEscaped());
}

bool CStreamStateWnd::Refresh()
{
    if (m_hStream.IsEmpty())
    {
        ClearAll();
        return false;
    }
    // Rows already shown are kept, and the next one then comes with the timer. True means only
    // that refreshing is on, not that the device has answered.
    if (m_pUi->m_pTableStreamState->RowCount() == 0)
        StartQuery(true);
    m_pTimer->start(REFRESH_MS);
    return true;
}

bool CStreamStateWnd::IsRefreshing() const
{
    return m_pTimer->isActive();
}

void CStreamStateWnd::StopRefresh()
{
    if (m_pTimer->isActive())
        m_pTimer->stop();
    // A query still out belongs to what was shown: its answer is dropped.
    m_job = CBackgroundJob();
    // A query started at generation 4 finds 5 when its callback runs, and returns without touching
    // the window.
    ++m_uGeneration;
    m_pUi->m_pTableStreamState->Clear();
}

void CStreamStateWnd::ClearAll()
{
    StopRefresh();
    for (QLabel* pLabel : {m_pUi->m_pCameraNameLabel, m_pUi->m_pGroupNameLabel})
    {
        pLabel->clear();
        pLabel->setToolTip(QString());
    }
}

void CStreamStateWnd::GetDeviceErrorCode(int& iHigh, int& iLow) const
{
    iHigh = m_iErrorHigh;
    iLow = m_iErrorLow;
}

void CStreamStateWnd::UpdateStreamState()
{
    StartQuery(false);
}

// Static and working on its own handle, so the background run reads no member of the window.
CStreamStateWnd::QueryResult CStreamStateWnd::QueryState(const CHandle<CStream>& hStream)
{
    QueryResult result;
    try
    {
        const CHandle<CChannel> hChannel = hStream->GetChannel();
        const CHandle<CDevice> hDevice = CSingleton<CDeviceMgr>::GetInstance()->GetDeviceByChannel(hChannel);
        if (hChannel.IsEmpty() || hDevice.IsEmpty())
        {
            result.bGone = true;
            return result;
        }
        result.bDone = hDevice->GetChannelWorkState(result.record, hChannel);
        if (!result.bDone)
        {
            const uint64_t u64Error = hDevice->GetErrorCode();
            // The 64-bit code is split into halves: 0x0000000700000003 gives 7 as high and 3 as
            // low.
            result.iHigh = static_cast<int>(u64Error >> 32);
            result.iLow = static_cast<int>(static_cast<uint32_t>(u64Error));
        }
    }
    catch (const CHandleException&)
    {
        // The camera, its channel or its device was deleted meanwhile: the window shows it as gone.
        result.bGone = true;
    }
    return result;
}

void CStreamStateWnd::StartQuery(bool bFirst)
{
    // A device slower than the timer's interval just misses ticks, so queries don't pile up.
    if (m_job.IsPending())
        return;
    if (m_hStream.IsEmpty())
    {
        ClearAll();
        return;
    }
    const uint64_t uGeneration = m_uGeneration;
    // The handle is captured by value, so a later SetStream can't change which camera this query
    // asks about.
    m_job = RunInBackground([hStream = m_hStream] { return QueryState(hStream); },
                            [this, bFirst, uGeneration](const QueryResult& result)
                            {
                                if (uGeneration != m_uGeneration)
                                    return;
                                if (result.bGone)
                                {
                                    ClearAll();
                                    return;
                                }
                                if (result.bDone)
                                {
                                    m_iErrorHigh = m_iErrorLow = 0;
                                    AddStateRow(result.record);
                                    return;
                                }
                                m_iErrorHigh = result.iHigh;
                                m_iErrorLow = result.iLow;
                                // Later failures only update the stored halves: the timer runs on,
                                // and a listener isn't told again at each tick.
                                if (bFirst)
                                    emit SignalQueryFailed(result.iHigh, result.iLow);
                            });
}

void CStreamStateWnd::AddStateRow(const ChannelStateRecord& record)
{
    CTableView* pTable = m_pUi->m_pTableStreamState;
    // Dropping the oldest row before inserting keeps the count at the limit: with 10 rows, 9
    // remain and the new one makes 10.
    if (pTable->RowCount() >= m_iHistoryLimit)
        pTable->RemoveLastRow();
    const int iRow = pTable->InsertRowAtTop();
    const QDR_CHANNEL_STATE_V30 state = StateOf(record);
    const uint32_t uBitRate = state.bitRate;
    // Small non-zero rates are raised to 1 so that they don't look like no traffic: 0 gives 0, 500
    // gives 1, 2047 gives 1 and 2048 gives 2.
    const uint32_t uKbps = uBitRate >= 1 && uBitRate <= 1023 ? 1 : uBitRate / 1024;
    pTable->SetItemText(iRow, 0, QTime::currentTime().toString(QStringLiteral("hh:mm:ss")));
    pTable->SetItemText(iRow, 1, state.recordStatus ? tr("Record") : tr("No Record"));
    pTable->SetItemText(iRow, 2, state.signalStatus ? tr("Loss") : tr("Normal"));
    pTable->SetItemText(iRow, 3, state.hardwareStatus ? tr("Exception") : tr("Normal"));
    pTable->SetItemText(iRow, 4, QString::number(uKbps));
    pTable->SetItemText(iRow, 5, QString::number(state.linkCount));
    pTable->SetItemText(iRow, 6, QString::number(state.ipLinkCount));
}

void CStreamStateWnd::ClickedCloseBtn()
{
    // Without this the timer would go on querying the device for a hidden window. The camera stays
    // bound, so a later Refresh finds an empty table and asks at once.
    StopRefresh();
    hide();
}

void CStreamStateWnd::keyPressEvent(QKeyEvent* pEvent)
{
    KeyPressClosingOnEscape(pEvent);
}
