#pragma once

#include "IEMapPreviewMgr.h"
#include "InfoMgr/CHandle.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>

class CCameraNode;
class CEMapPreviewPlayDlg;
class QGraphicsItem;

namespace Vexmira
{
class CStream;
}

// The map's popup previews: at most four open at once, the oldest closed for a fifth, one popup per
// camera. The popups are pooled and reused; they are children of the manager's parent (the page), so
// the page's end ends them. GUI thread only.
class CEMapPreviewMgr : public QObject, public IEMapPreviewMgr
{
    Q_OBJECT

public:
    explicit CEMapPreviewMgr(QObject* pParent);
    ~CEMapPreviewMgr() override;

    // Popups made from now on hand their snapshots' file names to the receiver's
    // ShowSnapshotWndInfo(QString).
    void SetSnapshotReceiver(QObject* pReceiver);
    // Closes every popup (their videos stop); the pool stays for reuse.
    void CloseAll();
    // Hides every popup; their videos keep running.
    void HideAll();
    // Shows again the popups whose video still runs.
    void ShowPlaying();
    // Closes the camera's popup, whatever the camera's state.
    void ClosePreviewOfStream(const Vexmira::CHandle<Vexmira::CStream>& hStream);
    bool HasPreview(const CCameraNode* pNode) const;
    // The old camera's popup shows the new camera; no longer tracked when that start fails.
    void ReplaceStream(const Vexmira::CHandle<Vexmira::CStream>& hOld,
                       const Vexmira::CHandle<Vexmira::CStream>& hNew, const QString& strTitle);
    void SetPreviewTitle(const Vexmira::CHandle<Vexmira::CStream>& hStream, const QString& strTitle);

    // The cameras with an open popup, oldest first, and the popup of one of them.
    QList<Vexmira::CHandle<Vexmira::CStream>> OpenStreams() const { return m_listStream; }
    CEMapPreviewPlayDlg* DialogOf(const Vexmira::CHandle<Vexmira::CStream>& hStream) const;
    // Every popup made so far, in the order made.
    QList<CEMapPreviewPlayDlg*> Dialogs() const;

public slots:
    // Opens or reuses the popup of a camera item with its top-left corner at the screen point.
    void StartToPreview(QGraphicsItem* pItem, const QPoint& anchor) override;
    // Forgets the item's camera without closing its popup.
    void ClearCameraNode(QGraphicsItem* pItem);

private:
    void PlayWndClosed(CEMapPreviewPlayDlg* pDlg);
    CEMapPreviewPlayDlg* TakeFreeDialog();
    void Forget(const Vexmira::CHandle<Vexmira::CStream>& hStream);

    const int m_iMaxCount = 4;
    QList<QPointer<CEMapPreviewPlayDlg>> m_listDlg;
    QList<Vexmira::CHandle<Vexmira::CStream>> m_listStream;
    QMap<Vexmira::CHandle<Vexmira::CStream>, CEMapPreviewPlayDlg*> m_mapStreamDlg;
    QPointer<QObject> m_pSnapshotReceiver;
};
