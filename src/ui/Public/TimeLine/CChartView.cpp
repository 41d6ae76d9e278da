/*
 * Lays out and paints a one-row strip around margins that depend on whether the buttons are shown.
 * The same margins place the buttons and give the plot rectangle that Render passes to the chart,
 * so showing the buttons narrows the chart. A resize moves the buttons and renders the back buffer
 * again. Painting copies that buffer and draws the title, centre line and centre text over it, so
 * a change to those needs a repaint but no new render.
 */
#include "CChartView.h"

#include "Public/CDelayButton.h"

#include <QPainter>

CChartView::CChartView(QWidget* pParent) : CChartFrame(pParent)
{
    const QPixmap background(":/images/public/Timeslider/timeslider_Background.png");
    m_backgroundBrush =
        QBrush(background.scaled(background.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    // Their looks come from the style sheet, by these names.
    m_pMoveLeftBtn->setObjectName("m_pMoveLeftBtn");
    m_pMoveRightBtn->setObjectName("m_pMoveRightBtn");
    m_pZoomInBtn->setObjectName("m_pZoomInBtn");
    m_pZoomOutBtn->setObjectName("m_pZoomOutBtn");
    m_pMoveLeftBtn->setFixedSize(19, 19);
    m_pMoveRightBtn->setFixedSize(19, 19);
    m_pZoomInBtn->setFixedSize(32, 26);
    m_pZoomOutBtn->setFixedSize(32, 26);
    m_pZoomInBtn->setIconSize(QSize(32, 26));
    m_pZoomOutBtn->setIconSize(QSize(32, 26));
    // "Zoom in" lowers the level, which shows a longer stretch: its picture is the minus, and the
    // button that shows a shorter stretch carries the plus.
    m_pZoomInBtn->setIcon(QIcon(":/images/public/Timeslider/zoomout.png"));
    m_pZoomOutBtn->setIcon(QIcon(":/images/public/Timeslider/zoomin.png"));
    m_pMoveLeftBtn->move(3, 19);
    for (CPushButton* pButton : {static_cast<CPushButton*>(m_pMoveLeftBtn),
                                 static_cast<CPushButton*>(m_pMoveRightBtn), m_pZoomInBtn, m_pZoomOutBtn})
    {
        pButton->setAutoRepeat(true);
        pButton->hide();
    }
    // The frame connects the buttons already: connected again, each press moved two steps.
}

// Nothing here renders: the chart in the back buffer keeps the former margins until the next
// Render, while paintEvent already places the title and centre line by the new ones.
void CChartView::SetButtonsShown(bool bShown, int iRightMargin)
{
    m_iLeftMargin = 24;
    m_iRightMargin = iRightMargin;
    for (QWidget* pButton : {static_cast<QWidget*>(m_pMoveLeftBtn), static_cast<QWidget*>(m_pMoveRightBtn),
                             static_cast<QWidget*>(m_pZoomInBtn), static_cast<QWidget*>(m_pZoomOutBtn)})
    {
        pButton->setVisible(bShown);
    }
    PlaceButtons();
}

void CChartView::PlaceButtons()
{
    // The right margin holds three buttons side by side: at width 500 and margin 100 they start at
    // 402, 424 and 459, and the last ends short of 491.
    const int x = width() - m_iRightMargin;
    m_pMoveRightBtn->move(x + 2, 19);
    m_pZoomOutBtn->move(x + m_pMoveRightBtn->width() + 5, 17);
    m_pZoomInBtn->move(x + m_pMoveRightBtn->width() + m_pZoomOutBtn->width() + 8, 17);
}

void CChartView::ShowButtons()
{
    SetButtonsShown(true, 100);
}

void CChartView::HideButtons()
{
    SetButtonsShown(false, 8);
}

QRect CChartView::ComputePlotRect() const
{
    // The width can come out zero or negative in a narrow view; Render then draws the background
    // without the chart.
    return QRect(m_iLeftMargin, 0, width() - m_iLeftMargin - m_iRightMargin, height());
}

void CChartView::FillBackground(QPainter& painter)
{
    // Render has set the pen and brush for Draw, which uses the same painter afterwards, so they
    // are put back.
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_backgroundBrush);
    painter.drawRect(rect());
    painter.restore();
}

void CChartView::resizeEvent(QResizeEvent* pEvent)
{
    CChartFrame::resizeEvent(pEvent);
    PlaceButtons();
    Render();
}

void CChartView::paintEvent(QPaintEvent* pEvent)
{
    Q_UNUSED(pEvent);
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_backBuffer);
    painter.save();
    QFont titleFont = painter.font();
    titleFont.setPointSize(14);
    painter.setFont(titleFont);
    // Light on the dark strip.
    painter.setPen(Qt::white);
    painter.drawText(m_iLeftMargin, 16, m_strTitle);
    painter.restore();
    const QRect plot = ComputePlotRect();
    // The centre is that of the plot, not of the widget: at width 500 with margins 24 and 100 it
    // is 211, not 250.
    const int cx = plot.center().x();
    painter.setPen(QPen(Qt::yellow, 1));
    painter.drawLine(cx, 0, cx, plot.height());
    PaintCentreText(painter, cx, Qt::white);
}
