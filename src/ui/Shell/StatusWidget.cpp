/*
 * Shows a clock, a date and two load gauges, refreshed by a timer. Each timeout runs ShowStatus,
 * which takes the time from Now and the loads and memory from ReadFigures, stores the gauge levels
 * and requests a repaint. paintEvent draws only from those stored levels and from the bar
 * rectangles that resizeEvent worked out. The sampler runs from the constructor until StopSampling
 * or the destructor stops it. Hovering and OnBtnDetailClick both open the pop-up through
 * ShowMoreWidget, which refreshes it first.
 */
#include "StatusWidget.h"

#include "StatusMoreWidget.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"

#include <QDateTime>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QSpacerItem>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace
{

QFont StatusFont(int iPointSize, bool bBold, int iWeight)
{
    QFont font("Arial", iPointSize);
    // setWeight below replaces the weight set here, so iWeight decides how heavy the text is.
    font.setBold(bBold);
    // The old 0..99 weight scale: 75 bold, 60 between normal and demi-bold.
    font.setWeight(QFont::Weight(iWeight == 75 ? QFont::Bold : QFont::Medium));
    return font;
}

QLabel* MakeCaption(const QString& strText, QWidget* pParent)
{
    auto* pLabel = new QLabel(strText, pParent);
    pLabel->setFixedWidth(43);
    pLabel->setLayoutDirection(Qt::RightToLeft);
    pLabel->setFont(StatusFont(8, false, 60));
    return pLabel;
}

} // namespace

StatusWidget::StatusWidget(QWidget* pParent) : QFrame(pParent)
{
    setObjectName("StatueWidget");
    auto* pGrid = new QGridLayout(this);
    pGrid->setHorizontalSpacing(4);
    pGrid->setVerticalSpacing(0);
    // The clock's two lines take the bar's height between narrow margins.
    pGrid->setContentsMargins(14, 2, 8, 2);

    auto* pClock = new QVBoxLayout;
    pClock->setContentsMargins(0, 0, 3, 0);
    pClock->setSpacing(0);
    m_pTimeLabel = new QLabel(this);
    m_pTimeLabel->setFixedSize(60, 17);
    m_pTimeLabel->setFont(StatusFont(11, true, 75));
    m_pDateLabel = new QLabel(this);
    m_pDateLabel->setFont(StatusFont(8, false, 60));
    // The height comes from the label's font metrics, so the font has to be set before this.
    m_pDateLabel->setFixedSize(60, m_pDateLabel->fontMetrics().height());
    pClock->addWidget(m_pTimeLabel);
    pClock->addWidget(m_pDateLabel);
    pGrid->addLayout(pClock, 0, 0, 2, 1);

    m_pCpuLabel = MakeCaption(tr("CPU"), this);
    m_pNetworkLabel = MakeCaption(tr("Network"), this);
    pGrid->addWidget(m_pCpuLabel, 0, 1);
    pGrid->addWidget(m_pNetworkLabel, 1, 1);
    pGrid->addItem(new QSpacerItem(40, 20, QSizePolicy::Fixed, QSizePolicy::Fixed), 0, 2, 2, 1);

    m_pMoreWidget = new StatusMoreWidget(this);
    m_pMoreWidget->hide();

    m_pTimer = new QTimer(this);
    m_pTimer->setInterval(RefreshIntervalMs);
    connect(m_pTimer, &QTimer::timeout, this, &StatusWidget::ShowStatus);
    // The first timeout comes one interval later; until ShowStatus runs, both clock labels are
    // empty and the levels are 0.
    m_pTimer->start();
    m_sampler.Start();
}

StatusWidget::~StatusWidget()
{
    m_sampler.Stop();
}

void StatusWidget::SetMainWindow(QWidget* pMainWindow)
{
    m_pMainWindow = pMainWindow;
}

int32_t StatusWidget::StopSampling()
{
    return m_sampler.Stop();
}

// Rounds up to the next ten: 0 lights no cell, 1 to 10 light one, 11 lights two. From 81 upwards
// the result stays at 9, so the tenth cell is never lit.
int StatusWidget::LoadLevel(int iPercent)
{
    // Integer division rounds towards zero, so a negative load is clamped afterwards.
    return std::clamp((iPercent + 9) / 10, 0, 9);
}

QString StatusWidget::TimeText() const
{
    return m_pTimeLabel->text();
}

QString StatusWidget::DateText() const
{
    return m_pDateLabel->text();
}

StatusWidget::Figures StatusWidget::ReadFigures() const
{
    Figures figures;
    figures.iCpuLoad = m_sampler.GetCpuLoad();
    figures.iNetworkLoad = m_sampler.GetMaxNetworkLoad();
    figures.uMemory = m_sampler.GetMemoryUsage();
    return figures;
}

QDateTime StatusWidget::Now() const
{
    return QDateTime::currentDateTime();
}

void StatusWidget::ShowStatus()
{
    const QDateTime now = Now();
    m_pTimeLabel->setText(now.time().toString("hh:mm:ss"));
    m_pDateLabel->setText(now.date().toString("yyyy-MM-dd"));
    // m_lastDate starts out invalid, so the first refresh also emits the signal, not just a change
    // at midnight.
    if (now.date() != m_lastDate)
    {
        m_lastDate = now.date();
        emit SignalCurrentDateChange(m_lastDate);
    }
    const Figures figures = ReadFigures();
    m_iCpuLevel = LoadLevel(figures.iCpuLoad);
    m_iNetworkLevel = LoadLevel(figures.iNetworkLoad);
    // The signal goes out on every refresh at or above the limit; the flag holds back only the
    // notice and is cleared once the figure drops below the limit.
    if (figures.uMemory >= MemoryLimit)
    {
        emit SignalMemNotEnough();
        if (!m_bMemNoticeGiven)
        {
            // Set before the notice is shown, so a refresh arriving while it is up cannot raise a
            // second one.
            m_bMemNoticeGiven = true;
            if (CBusinessInterfaceMgr* pNotices = CBusinessInterfaceMgr::Instance())
                pNotices->ShowInformation(tr("System resource not enough, all preview will stopped."), this);
        }
    }
    else
    {
        m_bMemNoticeGiven = false;
    }
    update();
}

void StatusWidget::OnBtnDetailClick()
{
    if (m_pMoreWidget->isVisible())
    {
        m_pMoreWidget->hide();
        return;
    }
    ShowMoreWidget();
}

void StatusWidget::ShowMoreWidget()
{
    m_pMoreWidget->Refresh();
    // The position below depends on the pop-up's width, so it is fitted to the refreshed texts
    // first.
    m_pMoreWidget->adjustSize();
    m_pMoreWidget->show();
    // geometry() is in the parent's coordinates, hence the mapping through the parent. With the
    // right edge at 499 and a pop-up 200 wide, x is 299 before mapping.
    const QRect rc = geometry();
    const QPoint at(rc.right() - m_pMoreWidget->width(), rc.bottom());
    m_pMoreWidget->move(parentWidget() != nullptr ? parentWidget()->mapToGlobal(at) : at);
}

void StatusWidget::enterEvent(QEnterEvent* pEvent)
{
    QFrame::enterEvent(pEvent);
    if (m_pMoreWidget->isVisible())
        return;
    // The QPointer becomes null when the main window is destroyed; the check is then skipped.
    if (m_pMainWindow != nullptr && m_pMainWindow->isMinimized())
        return;
    ShowMoreWidget();
}

void StatusWidget::leaveEvent(QEvent* pEvent)
{
    QFrame::leaveEvent(pEvent);
    if (m_pMoreWidget->isVisible())
        m_pMoreWidget->hide();
}

void StatusWidget::resizeEvent(QResizeEvent* pEvent)
{
    QFrame::resizeEvent(pEvent);
    // A label whose right edge is 120 gets a bar from 122 to 162, which is 41 pixels with both
    // ends counted; paintEvent divides that into cells 4 wide.
    const auto barBeside = [](const QLabel* pLabel)
    {
        const QRect rc = pLabel->geometry();
        return QRect(QPoint(rc.right() + 2, rc.top()), QPoint(rc.right() + 2 + 40, rc.bottom()));
    };
    m_rcCpuBar = barBeside(m_pCpuLabel);
    m_rcNetworkBar = barBeside(m_pNetworkLabel);
}

void StatusWidget::PaintBar(QPainter& painter, const QRect& rcBar, int iCellWidth, int iLevel) const
{
    for (int i = 0; i < 10; ++i)
    {
        // The outline reaches one pixel past the cell's width, so neighbouring cells share a
        // border line.
        const QRect rcCell(rcBar.left() + i * iCellWidth, rcBar.top() + 3, iCellWidth, rcBar.height() - 6);
        if (i < iLevel)
        {
            painter.setPen(QColor(5, 6, 1));
            painter.setBrush(QColor(248, 8, 9));
        }
        else
        {
            painter.setPen(QColor(20, 38, 6));
            painter.setBrush(QColor(134, 183, 66));
        }
        painter.drawRect(rcCell);
    }
}

void StatusWidget::paintEvent(QPaintEvent* pEvent)
{
    QFrame::paintEvent(pEvent);
    QPainter painter(this);
    const int iCellWidth = m_rcCpuBar.width() / 10;
    PaintBar(painter, m_rcCpuBar, iCellWidth, m_iCpuLevel);
    PaintBar(painter, m_rcNetworkBar, iCellWidth, m_iNetworkLevel);
}

#include "moc_StatusWidget.cpp"
