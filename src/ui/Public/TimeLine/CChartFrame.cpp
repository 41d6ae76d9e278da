#include "CChartFrame.h"

#include "CUpdateEvent.h"
#include "Public/CDelayButton.h"

#include <QCoreApplication>
#include <QPainter>

CChartFrame::CChartFrame(QWidget* pParent)
    : QFrame(pParent), m_pMoveLeftBtn(new CDelayButton(this)), m_pMoveRightBtn(new CDelayButton(this)),
      m_pZoomInBtn(new CPushButton(this)), m_pZoomOutBtn(new CPushButton(this))
{
    setMouseTracking(true);
    for (CPushButton* pButton : {static_cast<CPushButton*>(m_pMoveLeftBtn),
                                 static_cast<CPushButton*>(m_pMoveRightBtn), m_pZoomInBtn, m_pZoomOutBtn})
    {
        pButton->setAutoRepeat(true);
    }
    // The level names count the other way round from what the operator sees: "zoom in" shows more time.
    m_pZoomInBtn->setToolTip(tr("Zoom out"));
    m_pZoomOutBtn->setToolTip(tr("Zoom in"));
    connect(m_pZoomInBtn, &QPushButton::pressed, this, &CChartFrame::SignalZoomIn);
    connect(m_pZoomOutBtn, &QPushButton::pressed, this, &CChartFrame::SignalZoomOut);
    connect(m_pMoveRightBtn, &QPushButton::pressed, this, &CChartFrame::SignalMoveRight);
    connect(m_pMoveLeftBtn, &QPushButton::pressed, this, &CChartFrame::SignalMoveLeft);
    connect(m_pMoveLeftBtn, &CDelayButton::SignalDelayRelease, this, &CChartFrame::SignalDelayRelease);
    connect(m_pMoveRightBtn, &CDelayButton::SignalDelayRelease, this, &CChartFrame::SignalDelayRelease);
    m_rcCentreText =
        fontMetrics().boundingRect(QRect(), Qt::AlignLeft, QStringLiteral("2010-07-29 00:00:00"));
}

void CChartFrame::PostUpdate(int iCode)
{
    ++m_iPendingUpdates;
    QCoreApplication::postEvent(this, new Vexmira::CUpdateEvent(iCode));
}

void CChartFrame::customEvent(QEvent* pEvent)
{
    Q_UNUSED(pEvent);
    // Events posted by others are not counted and always render.
    if (m_iPendingUpdates > 0 && --m_iPendingUpdates > 0)
    {
        return;
    }
    Render();
}

void CChartFrame::Render()
{
    if (!isVisible())
    {
        m_bStale = true;
        return;
    }
    if (size().isEmpty())
    {
        return;
    }
    m_bStale = false;
    const qreal dRatio = devicePixelRatioF();
    const QSize pixels = size() * dRatio;
    // The background covers the whole buffer, so one of the same size is painted over.
    if (m_backBuffer.size() != pixels || m_backBuffer.devicePixelRatio() != dRatio)
    {
        m_backBuffer = QPixmap(pixels);
        m_backBuffer.setDevicePixelRatio(dRatio);
    }
    SetPlotRect(ComputePlotRect());
    QPainter painter(&m_backBuffer);
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    painter.setBrush(palette().brush(backgroundRole()));
    FillBackground(painter);
    // A view narrower than its margins has no plot: only its chrome is drawn.
    if (PlotWidth() > 0)
    {
        Draw(&painter);
    }
    painter.end();
    ++m_iRenderCount;
    update();
}

void CChartFrame::showEvent(QShowEvent* pEvent)
{
    QFrame::showEvent(pEvent);
    if (m_bStale)
        Render();
}

void CChartFrame::PaintCentreText(QPainter& painter, int cx, const QColor& color)
{
    QRect box = m_rcCentreText;
    box.moveCenter(QPoint(cx, 5));
    painter.setPen(color);
    painter.drawText(box, Qt::AlignLeft, m_strCentreText);
}
