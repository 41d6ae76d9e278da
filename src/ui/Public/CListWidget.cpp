/*
 * Combines a list widget with a style of its own and filters its input events. The style replaces
 * only the drawing of the item panel and leaves all other elements to its base class. Key events
 * stop in event(), and mouse buttons other than the left are dropped in the press and release
 * handlers.
 */
#include "CListWidget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionViewItem>

void CListWidgetStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* pOption,
                                     QPainter* pPainter, const QWidget* pWidget) const
{
    if (element != PE_PanelItemViewItem)
    {
        CVexmiraStyle::drawPrimitive(element, pOption, pPainter, pWidget);
        return;
    }
    const auto* pItem = qstyleoption_cast<const QStyleOptionViewItem*>(pOption);
    // An item neither hovered nor selected gets no panel at all.
    if (pItem != nullptr && (pItem->state & (State_MouseOver | State_Selected)))
    {
        pPainter->fillRect(subElementRect(SE_ItemViewItemDecoration, pItem, pWidget), pItem->backgroundBrush);
    }
}

CListWidget::CListWidget(QWidget* pParent) : QListWidget(pParent), m_pStyle(new CListWidgetStyle)
{
    // The widget does not own a style set on it.
    setStyle(m_pStyle);
}

CListWidget::~CListWidget()
{
    // The style is detached before it is deleted, because the base class destructors still run
    // afterwards and must not find a dangling style.
    setStyle(nullptr);
    delete m_pStyle;
}

bool CListWidget::event(QEvent* pEvent)
{
    if (pEvent->type() == QEvent::KeyPress || pEvent->type() == QEvent::KeyRelease)
    {
        // Returning true marks the key as handled, so not even Tab moves the focus away from here.
        return true;
    }
    return QListWidget::event(pEvent);
}

// Qt selects on the press; only the left button may select here.
void CListWidget::mousePressEvent(QMouseEvent* pEvent)
{
    if (pEvent->button() == Qt::LeftButton)
    {
        QListWidget::mousePressEvent(pEvent);
    }
}

void CListWidget::mouseReleaseEvent(QMouseEvent* pEvent)
{
    if (pEvent->button() == Qt::LeftButton)
    {
        QListView::mouseReleaseEvent(pEvent);
    }
}

bool CListWidget::viewportEvent(QEvent* pEvent)
{
    if (pEvent->type() == QEvent::Leave)
    {
        emit LeaveWidget();
        // The event ends here; the base class does not get to handle the leave.
        return true;
    }
    return QAbstractItemView::viewportEvent(pEvent);
}

#include "moc_CListWidget.cpp"
