/*
 * Lays out a chart strip whose rows scroll vertically. A change of the scroll bar moves the
 * vertical axis to a 124-unit window starting at the bar's value and renders again, while a resize
 * puts the right-hand buttons and the bar back at fixed distances from the right edge. Painting
 * copies the back buffer to the widget and draws the centre text over it.
 */
#include "CMultiChartView.h"

#include "Public/CDelayButton.h"

#include <QPainter>
#include <QScrollBar>

namespace
{
constexpr int ViewRowHeight = 24;
constexpr int ViewVisibleRows = 4;
} // namespace

CMultiChartView::CMultiChartView(QWidget* pParent)
    : CChartFrame(pParent), m_pScrollBar(new QScrollBar(Qt::Vertical, this))
{
    const std::pair<CPushButton*, const char*> buttons[] = {
        {m_pMoveLeftBtn, ":/images/public/Timeslider/MultiMoveLeft.png"},
        {m_pMoveRightBtn, ":/images/public/Timeslider/MultiMoveRight.png"},
        {m_pZoomInBtn, ":/images/public/Timeslider/MultiZoomout.png"},
        {m_pZoomOutBtn, ":/images/public/Timeslider/MultiZoomin.png"}};
    for (const auto& [pButton, pszIcon] : buttons)
    {
        pButton->setFixedSize(19, 19);
        pButton->setIcon(QIcon(pszIcon));
    }
    m_pMoveLeftBtn->move(77, 4);
    m_pScrollBar->setSingleStep(ViewRowHeight);
    m_pScrollBar->hide();
    // Here every click of a move button also ends the move, between the repeats of a held one.
    connect(m_pMoveLeftBtn, &QPushButton::clicked, this, &CMultiChartView::SignalDelayRelease);
    connect(m_pMoveRightBtn, &QPushButton::clicked, this, &CMultiChartView::SignalDelayRelease);
    connect(m_pScrollBar, &QScrollBar::valueChanged, this, &CMultiChartView::OnSlotValueChanged);
}

void CMultiChartView::SetRowCount(int iRows)
{
    m_iRowCount = iRows;
    // From a scrolled position this also takes the vertical axis back to 0..124, through
    // valueChanged.
    m_pScrollBar->setValue(0);
    if (iRows > ViewVisibleRows)
    {
        // The range is the height of the rows that do not fit: 16 rows give (16 - 4) * 24 = 288.
        m_pScrollBar->setRange(0, (iRows - ViewVisibleRows) * ViewRowHeight);
        m_pScrollBar->show();
    }
    else
    {
        m_pScrollBar->hide();
    }
}

void CMultiChartView::OnSlotValueChanged(int iValue)
{
    VerticalAxis().SetRange(iValue, iValue + 124);
    Render();
}

QRect CMultiChartView::ComputePlotRect() const
{
    // Leaves 112 pixels on the left and 101 on the right, so a view 1000 pixels wide gets a plot
    // of 787.
    return QRect(112, 0, width() - 213, height());
}

void CMultiChartView::FillBackground(QPainter& painter)
{
    // The pen and brush stay for the series painted next.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(31, 29, 30));
    painter.drawRect(rect());
}

void CMultiChartView::resizeEvent(QResizeEvent* pEvent)
{
    CChartFrame::resizeEvent(pEvent);
    m_pMoveRightBtn->move(width() - 86, 4);
    m_pZoomOutBtn->move(width() - 61, 4);
    m_pZoomInBtn->move(width() - 36, 4);
    m_pScrollBar->setGeometry(width() - 13, 28, 13, height() - 28);
    // In a 126-pixel strip four rows need 4 * 24 + 26 = 122 and the bar stays hidden; a fifth
    // makes 146 and shows it.
    m_pScrollBar->setVisible(m_iRowCount * ViewRowHeight + 26 > height());
    Render();
}

void CMultiChartView::paintEvent(QPaintEvent* pEvent)
{
    Q_UNUSED(pEvent);
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_backBuffer);
    PaintCentreText(painter, ComputePlotRect().center().x(), QColor(213, 59, 57));
}
