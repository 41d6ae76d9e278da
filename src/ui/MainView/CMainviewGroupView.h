#pragma once

#include "InfoMgr/CHandle.h"
#include "Public/Model/CGroupTreeView.h"

#include <QPoint>

#include <cstdint>
#include <functional>

class CMainViewMulit;
class ILiveViewHost;
class QAction;
class QDragEnterEvent;
class QMenu;

namespace Vexmira
{
class CStream;
}

// The camera tree beside the live view: drags a camera or a group onto the play windows, takes play
// windows dropped back, and offers the camera and group menus. The live view acts on the menus'
// signals; only the stream-type entries change the cameras themselves.
class CMainviewGroupView : public CMainTreeView
{
    Q_OBJECT

public:
    using StreamHandle = Vexmira::CHandle<Vexmira::CStream>;
    using StreamQuery = std::function<bool(const StreamHandle&)>;

    // What the menus ask of the live view and the talk service.
    struct LiveQueries
    {
        StreamQuery fnPreviewing;
        StreamQuery fnRecording;
        StreamQuery fnTalking;
    };

    // What the camera menu shows for one camera.
    struct CameraMenuState
    {
        uint32_t uStream = static_cast<uint32_t>(-1);
        bool bZeroChannel = false;
        bool bPreviewing = false;
        bool bRecording = false;
        bool bTalking = false;
        int iStreamType = 0;
    };

    explicit CMainviewGroupView(QWidget* pParent = nullptr);

    void SetMainView(CMainViewMulit* pMainView) { m_pMainView = pMainView; }
    // The live view's answers on cameras come from the host; none without one.
    void SetHost(ILiveViewHost* pHost);
    CMainViewMulit* GetMainView() const { return m_pMainView; }
    void SetLiveQueries(LiveQueries queries) { m_queries = std::move(queries); }

    void EnablePreviewActions(uint32_t uStream);
    void DisablePreviewActions(uint32_t uStream);
    void SetTalkState(bool bTalking, uint32_t uStream);
    void SetRecordState(bool bRecording, uint32_t uStream);

    // Sets the entries of the menu the selection calls for and returns it; null when none opens.
    QMenu* PrepareMenu();
    // Sets the camera menu's entries for the camera and makes it the menu's camera.
    void ApplyCameraMenuState(const CameraMenuState& state);
    // The payload and picture of a drag from the row; false for a row that starts no drag.
    bool BuildDragPayload(const QModelIndex& index, QByteArray& bytes, QString& strPixmap) const;
    uint32_t GetMenuStream() const { return m_uMenuStream; }
    QMenu* CameraMenu() const { return m_pCameraMenu; }
    QMenu* GroupMenu() const { return m_pGroupMenu; }

signals:
    void PressedSig(QModelIndex index);
    void DropSig(int iParentRow, int iRow, void* pSource);
    void SignalMenuSnapshot(uint uStream);
    void SignalMenuRecord(uint uStream);
    void SignalMenuVoiceTalk(uint uStream);
    void SignalMenuShowState(uint uStream);
    void SignalMenuShowConfig(uint uStream);
    void SignalMenuCheckTime(uint uStream);

public slots:
    void OnShowMenu(QPoint pos);
    void OnMenuTriggered();

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void dragEnterEvent(QDragEnterEvent* pEvent) override;
    void dragMoveEvent(QDragMoveEvent* pEvent) override;
    void dropEvent(QDropEvent* pEvent) override;
    void startDrag(Qt::DropActions supportedActions) override;

    // The handlers with the drag's source given: the toolkit knows it only while a drag runs.
    void HandleDragEnter(QDragEnterEvent* pEvent, QObject* pSource);
    void HandleDragMove(QDragMoveEvent* pEvent, QObject* pSource);
    void HandleDrop(QDropEvent* pEvent, QObject* pSource);

private:
    void CreateMenus();
    QAction* AddAction(QMenu* pMenu, const QString& strText, const QString& strIcon, bool bEnabled);
    void PrepareCameraMenu(const StreamHandle& hStream);
    void PrepareGroupMenu(const QModelIndex& group);
    void SetStreamTypeOfSelected(int iStreamType);
    void SetStreamTypeOfGroup(int iStreamType);
    void ExpandAll(bool bExpand);
    QModelIndex SingleSelectedRow() const;

    CMainViewMulit* m_pMainView = nullptr;
    QMenu* m_pCameraMenu = nullptr;
    QAction* m_pSnapshotAction = nullptr;
    QAction* m_pRecordAction = nullptr;
    QAction* m_pTalkAction = nullptr;
    QAction* m_pStateAction = nullptr;
    QAction* m_pConfigAction = nullptr;
    QAction* m_pSyncTimeAction = nullptr;
    QAction* m_pMainStreamAction = nullptr;
    QAction* m_pSubStreamAction = nullptr;
    QMenu* m_pGroupMenu = nullptr;
    QAction* m_pAllExpandAction = nullptr;
    QAction* m_pAllShrinkAction = nullptr;
    QAction* m_pAllMainStreamAction = nullptr;
    QAction* m_pAllSubStreamAction = nullptr;
    QPoint m_pressPos;
    uint32_t m_uMenuStream = static_cast<uint32_t>(-1);
    LiveQueries m_queries;
};
