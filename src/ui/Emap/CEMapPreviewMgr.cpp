/*
 * Opens camera popups from a pool and tracks which camera each one shows. StartToPreview reuses
 * the camera's popup or takes a free one, after closing the oldest when the limit is reached.
 * m_listStream keeps the age order and m_mapStreamDlg the popup of each camera; both change
 * together, while m_listDlg holds the pool and only grows. A popup's ClosedSignal comes back
 * through PlayWndClosed, which releases its camera.
 */
#include "CEMapPreviewMgr.h"

#include "BusinessRelated/Permission.h"
#include "CCameraNode.h"
#include "CEMapPreviewPlayDlg.h"
#include "InfoMgr/UserMgr/RightKind.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace
{

// The popup's top-left corner at the point, moved back inside the point's screen where it would reach
// past an edge: a frameless popup off the screen cannot be dragged back.
void EmapMoveOnScreen(QWidget* pPopup, const QPoint& point)
{
    QScreen* pScreen = QGuiApplication::screenAt(point);
    // The point may lie on no screen, for instance in a gap between monitors.
    if (pScreen == nullptr)
    {
        pScreen = QGuiApplication::primaryScreen();
    }
    if (pScreen == nullptr)
    {
        pPopup->move(point);
        return;
    }
    const QRect room = pScreen->availableGeometry();
    const QSize size = pPopup->frameGeometry().size();
    // QRect::right() is the last pixel inside, hence the + 1. On a screen 0 to 1919 wide, a popup
    // of 400 asked for at 1800 moves to 1520. The inner max keeps the upper bound from falling
    // below the lower one, which std::clamp forbids, when the popup is larger than the screen; it
    // then sits at the left edge.
    const int x = std::clamp(point.x(), room.left(), std::max(room.left(), room.right() + 1 - size.width()));
    const int y = std::clamp(point.y(), room.top(), std::max(room.top(), room.bottom() + 1 - size.height()));
    pPopup->move(x, y);
}

} // namespace

CEMapPreviewMgr::CEMapPreviewMgr(QObject* pParent) : QObject(pParent) {}

CEMapPreviewMgr::~CEMapPreviewMgr()
{
    // Popups of a manager without a page widget have no parent to end them.
    for (const QPointer<CEMapPreviewPlayDlg>& pDlg : std::as_const(m_listDlg))
    {
        if (pDlg != nullptr && pDlg->parent() == nullptr)
        {
            delete pDlg.data();
        }
    }
}

void CEMapPreviewMgr::SetSnapshotReceiver(QObject* pReceiver)
{
    m_pSnapshotReceiver = pReceiver;
}

CEMapPreviewPlayDlg* CEMapPreviewMgr::DialogOf(const Vexmira::CHandle<Vexmira::CStream>& hStream) const
{
    return m_mapStreamDlg.value(hStream, nullptr);
}

QList<CEMapPreviewPlayDlg*> CEMapPreviewMgr::Dialogs() const
{
    QList<CEMapPreviewPlayDlg*> dialogs;
    for (const QPointer<CEMapPreviewPlayDlg>& pDlg : m_listDlg)
    {
        if (pDlg != nullptr)
        {
            dialogs << pDlg.data();
        }
    }
    return dialogs;
}

void CEMapPreviewMgr::StartToPreview(QGraphicsItem* pItem, const QPoint& anchor)
{
    auto* pNode = qgraphicsitem_cast<CCameraNode*>(pItem);
    if (pNode == nullptr)
    {
        return;
    }
    const Vexmira::CHandle<Vexmira::CStream> hStream = pNode->GetStream();
    const QString strName = pNode->GetName();
    if (!g_CheckStreamPermission(Vexmira::RIGHT_PREVIEW, hStream, nullptr, NOTIFY_SHOW))
    {
        return;
    }
    // A camera already tracked restarts in its own popup and keeps its place in the age order.
    if (m_listStream.contains(hStream))
    {
        CEMapPreviewPlayDlg* pDlg = DialogOf(hStream);
        if (pDlg != nullptr)
        {
            EmapMoveOnScreen(pDlg, anchor);
            if (pDlg->StartPreview(hStream))
            {
                pDlg->SetTitle(strName);
                pDlg->show();
            }
        }
        return;
    }
    while (m_listStream.size() >= m_iMaxCount)
    {
        // A copy, since Forget removes the list element it came from.
        const Vexmira::CHandle<Vexmira::CStream> hOldest = m_listStream.first();
        if (CEMapPreviewPlayDlg* pOldest = DialogOf(hOldest))
        {
            pOldest->close();
        }
        // Forgetting here, whatever close() has triggered, makes sure the list shrinks and the
        // loop ends.
        Forget(hOldest);
    }
    CEMapPreviewPlayDlg* pDlg = TakeFreeDialog();
    pDlg->SetTitle(strName);
    // The camera is recorded only after a successful start; otherwise the popup stays unassigned
    // in the pool.
    if (!pDlg->StartPreview(hStream))
    {
        return;
    }
    EmapMoveOnScreen(pDlg, anchor);
    pDlg->show();
    m_listStream.append(hStream);
    m_mapStreamDlg.insert(hStream, pDlg);
}

CEMapPreviewPlayDlg* CEMapPreviewMgr::TakeFreeDialog()
{
    for (const QPointer<CEMapPreviewPlayDlg>& pDlg : std::as_const(m_listDlg))
    {
        // A hidden page hides open popups too: those are not free.
        if (pDlg != nullptr && !pDlg->isVisible() && m_mapStreamDlg.key(pDlg.data()).IsEmpty())
        {
            return pDlg.data();
        }
    }
    // The cast gives null when the manager's parent is not a widget; such popups are deleted by
    // the destructor.
    auto* pDlg = new CEMapPreviewPlayDlg(qobject_cast<QWidget*>(parent()));
    m_listDlg.append(pDlg);
    connect(pDlg, &CPreviewPlayDlg::ClosedSignal, this, [this, pDlg] { PlayWndClosed(pDlg); });
    if (m_pSnapshotReceiver != nullptr)
    {
        // Guarded, because the receiver may be destroyed while pooled popups still hold this
        // connection.
        const QPointer<QObject> pReceiver = m_pSnapshotReceiver;
        connect(pDlg, &CEMapPreviewPlayDlg::SnapshotSig, this,
                [pReceiver](const QString& strFile)
                {
                    if (pReceiver != nullptr)
                    {
                        // Called by name, so the receiver must declare ShowSnapshotWndInfo as a
                        // slot or invokable method.
                        QMetaObject::invokeMethod(pReceiver, "ShowSnapshotWndInfo", Q_ARG(QString, strFile));
                    }
                });
    }
    return pDlg;
}

void CEMapPreviewMgr::PlayWndClosed(CEMapPreviewPlayDlg* pDlg)
{
    // Switches zoom and mouse PTZ off, so that the popup's next camera does not inherit them.
    pDlg->OnOpen3DPos();
    const Vexmira::CHandle<Vexmira::CStream> hStream = m_mapStreamDlg.key(pDlg);
    if (!hStream.IsEmpty())
    {
        Forget(hStream);
    }
}

void CEMapPreviewMgr::Forget(const Vexmira::CHandle<Vexmira::CStream>& hStream)
{
    // Both containers are changed here so they stay in step; a handle that is not tracked is
    // ignored.
    m_listStream.removeOne(hStream);
    m_mapStreamDlg.remove(hStream);
}

void CEMapPreviewMgr::ClearCameraNode(QGraphicsItem* pItem)
{
    if (const auto* pNode = qgraphicsitem_cast<CCameraNode*>(pItem))
    {
        Forget(pNode->GetStream());
    }
}

void CEMapPreviewMgr::CloseAll()
{
    // Closing may run PlayWndClosed, which changes the stream containers but not m_listDlg, so the
    // iteration stays valid.
    for (const QPointer<CEMapPreviewPlayDlg>& pDlg : std::as_const(m_listDlg))
    {
        if (pDlg != nullptr)
        {
            pDlg->close();
        }
    }
    m_listStream.clear();
    m_mapStreamDlg.clear();
}

void CEMapPreviewMgr::HideAll()
{
    // The cameras stay tracked, so TakeFreeDialog does not give a hidden popup away.
    for (const QPointer<CEMapPreviewPlayDlg>& pDlg : std::as_const(m_listDlg))
    {
        if (pDlg != nullptr)
        {
            pDlg->hide();
        }
    }
}

void CEMapPreviewMgr::ShowPlaying()
{
    for (const QPointer<CEMapPreviewPlayDlg>& pDlg : std::as_const(m_listDlg))
    {
        if (pDlg != nullptr && pDlg->IsPlaying())
        {
            pDlg->show();
        }
    }
}

void CEMapPreviewMgr::ClosePreviewOfStream(const Vexmira::CHandle<Vexmira::CStream>& hStream)
{
    // Closed whether the camera is online or not: its hot spot is gone, so nothing could reach the popup.
    if (hStream.IsEmpty() || !m_mapStreamDlg.contains(hStream))
    {
        return;
    }
    if (CEMapPreviewPlayDlg* pDlg = DialogOf(hStream))
    {
        pDlg->close();
    }
    Forget(hStream);
}

bool CEMapPreviewMgr::HasPreview(const CCameraNode* pNode) const
{
    return pNode != nullptr && m_mapStreamDlg.contains(pNode->GetStream());
}

void CEMapPreviewMgr::ReplaceStream(const Vexmira::CHandle<Vexmira::CStream>& hOld,
                                    const Vexmira::CHandle<Vexmira::CStream>& hNew, const QString& strTitle)
{
    CEMapPreviewPlayDlg* pDlg = DialogOf(hOld);
    if (pDlg == nullptr || hNew.IsEmpty())
    {
        return;
    }
    // One popup per camera: when the new camera has its own already, the old one's just closes.
    if (!(hNew == hOld) && m_mapStreamDlg.contains(hNew))
    {
        pDlg->close();
        Forget(hOld);
        return;
    }
    // Dropped before the start, so a failure leaves no entry behind; on success the new camera is
    // appended as the youngest.
    Forget(hOld);
    if (pDlg->StartPreview(hNew))
    {
        pDlg->SetTitle(strTitle);
        m_listStream.append(hNew);
        m_mapStreamDlg.insert(hNew, pDlg);
    }
}

void CEMapPreviewMgr::SetPreviewTitle(const Vexmira::CHandle<Vexmira::CStream>& hStream,
                                      const QString& strTitle)
{
    if (CEMapPreviewPlayDlg* pDlg = DialogOf(hStream))
    {
        pDlg->SetTitle(strTitle);
    }
}
