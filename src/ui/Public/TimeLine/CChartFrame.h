#pragma once

#include "CAxisPanel.h"

#include <QFrame>
#include <QPixmap>

class CDelayButton;
class CPushButton;

// What both chart views share: the chart is rendered into a back buffer only when asked (resize, or an
// update event posted to the view), and paint events copy that buffer. Posted updates are counted, so
// a burst of changes in one turn of the event loop renders once, at the last of them. A hidden view
// (the pages made at start) renders when it is shown.
class CChartFrame : public QFrame, public CAxisPanel
{
    Q_OBJECT

public:
    explicit CChartFrame(QWidget* pParent = nullptr);

    // Posts an update event of type 1000 + code; the view renders when the last pending one arrives.
    void PostUpdate(int iCode = 0);
    void Render();
    void SetCentreText(const QString& strText) { m_strCentreText = strText; }
    const QString& CentreText() const { return m_strCentreText; }
    const QPixmap& BackBuffer() const { return m_backBuffer; }
    int RenderCount() const { return m_iRenderCount; }
    CDelayButton* MoveLeftButton() const { return m_pMoveLeftBtn; }
    CDelayButton* MoveRightButton() const { return m_pMoveRightBtn; }
    CPushButton* ZoomInButton() const { return m_pZoomInBtn; }
    CPushButton* ZoomOutButton() const { return m_pZoomOutBtn; }
    // The plot rectangle of the view's present size and margins.
    QRect CurrentPlotRect() const { return ComputePlotRect(); }

signals:
    void SignalZoomIn();
    void SignalZoomOut();
    void SignalMoveRight();
    void SignalMoveLeft();
    void SignalDelayRelease();

protected:
    virtual QRect ComputePlotRect() const = 0;
    // Fills the whole buffer; the painter comes initialised from the view's font and palette.
    virtual void FillBackground(QPainter& painter) = 0;
    // Draws the centre text with its box centred at (cx, 5).
    void PaintCentreText(QPainter& painter, int cx, const QColor& color);
    void customEvent(QEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;

    // Auto-repeating: a held button moves or zooms step by step.
    CDelayButton* m_pMoveLeftBtn;
    CDelayButton* m_pMoveRightBtn;
    CPushButton* m_pZoomInBtn;
    CPushButton* m_pZoomOutBtn;
    QPixmap m_backBuffer;
    QRect m_rcCentreText;
    QString m_strCentreText;

private:
    int m_iPendingUpdates = 0;
    bool m_bStale = false; // a render was asked for while hidden
    int m_iRenderCount = 0;
};
