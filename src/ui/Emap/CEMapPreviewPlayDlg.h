#pragma once

#include "InfoMgr/CHandle.h"
#include "PlayWnd/CPreviewPlayDlg.h"
#include "PlayWnd/CZoomArea.h"

#include <QPen>
#include <QPoint>
#include <QRectF>

#include <cstdint>

class CEMapPreviewBottom;
class CPTZControlWnd;
class QMouseEvent;
class QPainter;

namespace Vexmira
{
class CPreviewStream;
class CStream;
} // namespace Vexmira

// A map camera's popup live video: its tool bar over the bottom of the picture, its own PTZ panel
// beside it, and the mouse on the picture steering the camera (a 3 × 3 grid in PTZ mode), zooming into
// a dragged rectangle, or sending that rectangle to the camera for 3D positioning.
class CEMapPreviewPlayDlg : public CPreviewPlayDlg
{
    Q_OBJECT

public:
    explicit CEMapPreviewPlayDlg(QWidget* pParent = nullptr);
    ~CEMapPreviewPlayDlg() override;

    bool StartPreview(const Vexmira::CHandle<Vexmira::CStream>& hStream)
    {
        return StartStreamPreview(hStream);
    }
    bool IsPlaying() const;
    void UpdateToolBarState();
    void SetPTZCtrlMode(bool bOn) { m_bPTZCtrl = bOn; }
    bool IsPTZCtrlMode() const { return m_bPTZCtrl; }
    bool IsEZoomOn() const { return m_bEZoom; }
    // The display region last asked of the player as left, top, right, bottom fractions.
    QRectF LastDisplayRegion() const { return m_lastRegion; }
    Vexmira::CPreviewStream* Preview() const;
    CEMapPreviewBottom* Bottom() const { return m_pBottom; }
    CPTZControlWnd* PTZWnd() const { return m_pPTZWnd; }

    // The player's draw hook: user is the dialog; the player's thread may call it.
    static void DrawZoomRectCallback(int32_t iPort, QPainter* pPainter, void* pUser);

signals:
    void SnapshotSig(const QString& strFileName);

public slots:
    void Snapshot();
    void PreviewRecord();
    void VoiceTalk();
    void OnEZoom();
    void ShowStreamConfig();
    void ShowPTZ();
    void VoiceCtrl();
    void SetZoomOpen(bool bOn);
    void ClosePTZ();
    void OnOpen3DPos();
    void MouseEnter();
    void MouseLeave();
    void UpdatePreviewState(int iState, uint uStreamLsh);
    void VoidTalkChanged(int iState, uint uStreamLsh);

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void hideEvent(QHideEvent* pEvent) override;

private:
    void HandlePlayAreaMouse(QEvent::Type type, const QMouseEvent& event);
    void PTZControlByMouse(const QMouseEvent& event);
    void SetPTZCursor(const QMouseEvent& event);
    void DrawZoomRect(QPainter& painter) const;
    void SetDisplayRegion(float fLeft, float fTop, float fRight, float fBottom);
    // The rectangle the player's thread draws: the two corners as fractions of the play area.
    void PublishRect();
    QString CameraName() const;
    bool Is3DPositionOn() const;

    CEMapPreviewBottom* m_pBottom = nullptr;
    CPTZControlWnd* m_pPTZWnd = nullptr;
    QPoint m_ptStart;
    QPoint m_ptEnd;
    bool m_bEZoom = false;
    QPen m_hPenStart;
    QPen m_hPenEnd;
    bool m_bPTZCtrl = false;
    // The move the last press started, so its release stops that move; -1 when none.
    int m_iPressCommand = -1;
    CZoomArea m_drawRect;
    QRectF m_lastRegion;
};
