#include "CEventModel.h"

#include "CErrorEvent.h"

#include <QCoreApplication>
#include <QPointer>

#include <mutex>

namespace
{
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
    std::lock_guard<std::mutex> lock(s_mtxReceiver);
    return s_pReceiver.data();
}

CEventModel::CEventModel(QObject* pParent) : QStandardItemModel(0, 2, pParent) {}

CEventModel::~CEventModel()
{
    std::lock_guard<std::mutex> lock(s_mtxReceiver);
    if (s_pReceiver == this)
    {
        s_pReceiver = nullptr;
    }
}

void CEventModel::PostErrorEvent(const QString& strText, const QDateTime& time)
{
    // Posting under the lock: the receiver cannot go away between the look-up and the post.
    std::lock_guard<std::mutex> lock(s_mtxReceiver);
    if (s_pReceiver.isNull())
    {
        qWarning("[CEventModel::PostErrorEvent] no event list, entry dropped: %s", qPrintable(strText));
        return;
    }
    QCoreApplication::postEvent(s_pReceiver.data(), new CErrorEvent(time, strText));
}

void CEventModel::customEvent(QEvent* pEvent)
{
    auto* pError = dynamic_cast<CErrorEvent*>(pEvent);
    if (pError == nullptr)
    {
        QStandardItemModel::customEvent(pEvent);
        return;
    }
    if (rowCount() >= MaxRows)
    {
        removeRow(rowCount() - 1);
    }
    auto* pTime = new QStandardItem(pError->GetTime().toString("yyyy-MM-dd hh:mm:ss"));
    auto* pText = new QStandardItem(pError->GetText().simplified());
    pText->setToolTip(pError->GetText());
    for (QStandardItem* pItem : {pTime, pText})
    {
        pItem->setEditable(false);
        pItem->setForeground(QColor(255, 0, 0));
    }
    insertRow(0, {pTime, pText});
}

#include "moc_CEventModel.cpp"
