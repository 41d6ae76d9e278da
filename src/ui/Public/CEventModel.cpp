/*
 * Gathers error texts, alarm notices and time synchronisation results from several threads into
 * one red-text table. Every source ends in a posted CErrorEvent, and customEvent alone turns those
 * into rows. Synchronisation takes one more step: TakeSyncPass queues the device lists under
 * m_mtxPasses, then OnSyncEvent takes them off and posts one entry per device. PostErrorEvent
 * reaches its list through a shared receiver pointer, which the constructor does not set, so
 * SetEventListReceiver must be called before such entries can arrive.
 */
#include "CEventModel.h"

#include "CErrorEvent.h"
#include "HandOff.h"
#include "UiUtilities.h"

#include "Alarm/Core/CAlarmMgr.h"
#include "InfoMgr/LocalLogMgr/CLocalLogMgr.h"
#include "InfoMgr/LocalLogMgr/LogCodes.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "Public/CObserverBridge.h"
#include "Public/CSingleton.h"
#include "Public/HandOff.h"
#include "SyncTimeMgr/CSyncTimeMgr.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QPointer>

namespace
{
// Held for every access to s_pReceiver, since posters may be on any thread.
std::mutex s_mtxReceiver;
QPointer<QObject> s_pReceiver;

} // namespace

void SetEventListReceiver(QObject* pReceiver)
{
    std::lock_guard<std::mutex> lock(s_mtxReceiver);
    s_pReceiver = pReceiver;
}

QObject* EventListReceiver()
{
    // Covers only the read of the pointer, which is why PostErrorEvent takes the lock itself
    // instead of calling this function.
    std::lock_guard<std::mutex> lock(s_mtxReceiver);
    return s_pReceiver.data();
}

CEventModel::CEventModel(QObject* pParent) : QStandardItemModel(0, 2, pParent)
{
    setHorizontalHeaderLabels({tr("Time"), tr("Description")});
    for (int iColumn : {0, 1})
        setHeaderData(iColumn, Qt::Horizontal, int(Qt::AlignLeft | Qt::AlignVCenter), Qt::TextAlignmentRole);
    Vexmira::CSyncTimeMgr* pSync = Vexmira::CSingleton<Vexmira::CSyncTimeMgr>::GetInstance();
    m_pSyncBridge = std::make_unique<Vexmira::CObserverBridge>(pSync, [this] { return TakeSyncPass(); });
    connect(m_pSyncBridge.get(), &Vexmira::CObserverBridge::SignalEvent, this, &CEventModel::OnSyncEvent);
    Vexmira::CSingleton<Vexmira::CAlarmMgr>::GetInstance()->SetMessageListener(this);
}

CEventModel::~CEventModel()
{
    // The alarm core delivers under its listener lock: once this returns no notice is under way.
    Vexmira::CSingleton<Vexmira::CAlarmMgr>::GetInstance()->ClearMessageListener(this);
    // The bridge's callback runs TakeSyncPass on this object, so it goes while the queue and its
    // mutex still exist.
    m_pSyncBridge.reset();
    std::lock_guard<std::mutex> lock(s_mtxReceiver);
    // Another object may have been registered since; only this model's own registration is
    // withdrawn.
    if (s_pReceiver == this)
    {
        s_pReceiver = nullptr;
    }
}

void CEventModel::PostErrorEvent(const QString& strText, const QDateTime& time)
{
    // Posting under the lock: the receiver cannot go away between the look-up and the post.
    std::lock_guard<std::mutex> lock(s_mtxReceiver);
    // Null both when no receiver was set and when the registered object has been destroyed, as
    // QPointer clears itself.
    if (s_pReceiver.isNull())
    {
        qWarning("[CEventModel::PostErrorEvent] no event list, entry dropped: %s", qPrintable(strText));
        return;
    }
    Vexmira::PostHandedEvent(s_pReceiver.data(), new CErrorEvent(time, strText));
}

void CEventModel::OnMessage(const std::string& text)
{
    // To this model itself: the notice is the listener's, whichever list takes the posters' entries.
    Vexmira::PostHandedEvent(this,
                             new CErrorEvent(QDateTime::currentDateTime(), LocalToQString(text.c_str())));
}

int32_t CEventModel::TakeSyncPass()
{
    Vexmira::CSyncTimeMgr* pSync = Vexmira::CSingleton<Vexmira::CSyncTimeMgr>::GetInstance();
    const int32_t iEvent = pSync->GetEventType();
    if (iEvent == 1)
    {
        // Copied and queued before the event number is returned, so OnSyncEvent finds the pass
        // waiting.
        SyncPass pass{pSync->GetSucceededDevices(), pSync->GetFailedDevices()};
        std::lock_guard<std::mutex> lock(m_mtxPasses);
        m_passes.push_back(std::move(pass));
    }
    return iEvent;
}

void CEventModel::OnSyncEvent(int iEvent)
{
    // Other events queue no pass; going on for them would consume one that belongs to a different
    // event.
    if (iEvent != 1)
        return;
    SyncPass pass;
    {
        std::lock_guard<std::mutex> lock(m_mtxPasses);
        if (m_passes.empty())
            return;
        pass = std::move(m_passes.front());
        m_passes.pop_front();
    }
    Vexmira::USER_DATA user;
    // The pass is already off the queue, so without a current user it leaves neither rows nor log
    // entries.
    if (!Vexmira::CSingleton<Vexmira::CUserMgr>::GetInstance()->GetCurrentUser(user))
        return;
    const QDateTime now = QDateTime::currentDateTime();
    const std::string strContent = QStringToStdString(tr("Synchronize Time"));
    for (const Vexmira::tagDeviceData& device : pass.vecSucceeded)
    {
        Vexmira::PostHandedEvent(this, new CErrorEvent(now, tr("Device ") + FixedNameToQString(device.Name) +
                                                                tr(" synchronize time Successful.")));
        // Only successes reach the operation log; a failed device gets just its row.
        Vexmira::CSingleton<Vexmira::CLocalLogMgr>::GetInstance()->AddOperationLog(
            device.LSH, -1, -1, now.toSecsSinceEpoch(), Vexmira::OPLOG_SYNCHRONIZE_TIME, strContent, user.LSH,
            false, -1, false, -1);
    }
    for (const Vexmira::tagDeviceData& device : pass.vecFailed)
    {
        Vexmira::PostHandedEvent(this, new CErrorEvent(now, tr("Device ") + FixedNameToQString(device.Name) +
                                                                tr(" synchronize time failed.")));
    }
}

void CEventModel::customEvent(QEvent* pEvent)
{
    // Rows are built on the posting threads.
    Vexmira::TakeHandedEvent(pEvent);
    auto* pError = dynamic_cast<CErrorEvent*>(pEvent);
    // The object's class decides, not its event type; anything else goes to the base model.
    if (pError == nullptr)
    {
        QStandardItemModel::customEvent(pEvent);
        return;
    }
    // Built by the thread that reported it.
    Vexmira::TakeHandedEvent(pError);
    // Rows are newest first, so the last is the oldest: at 1000 rows it goes, leaving 999 before
    // the insert restores 1000.
    if (rowCount() >= MaxRows)
    {
        removeRow(rowCount() - 1);
    }
    auto* pTime = new QStandardItem(pError->GetTime().toString("yyyy-MM-dd hh:mm:ss"));
    // Line breaks and runs of spaces collapse to single spaces to keep the row on one line; the
    // tooltip is built from the unchanged text.
    auto* pText = new QStandardItem(pError->GetText().simplified());
    pText->setToolTip(PlainToolTip(pError->GetText()));
    for (QStandardItem* pItem : {pTime, pText})
    {
        pItem->setEditable(false);
        pItem->setForeground(QColor(255, 0, 0));
    }
    // The model takes ownership of both items.
    insertRow(0, {pTime, pText});
}

#include "moc_CEventModel.cpp"
