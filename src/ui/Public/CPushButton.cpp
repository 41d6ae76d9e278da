/*
 * Turns Qt's enter and leave events into signals, each sent before QPushButton gets the event,
 * which is still passed on so the button's own hover handling keeps working.
 */
#include "CPushButton.h"

CPushButton::CPushButton(QWidget* pParent) : QPushButton(pParent) {}

CPushButton::CPushButton(const QString& strText, QWidget* pParent) : QPushButton(strText, pParent) {}

CPushButton::CPushButton(const QIcon& icon, const QString& strText, QWidget* pParent)
    : QPushButton(icon, strText, pParent)
{
}

void CPushButton::enterEvent(QEnterEvent* pEvent)
{
    emit SignalMouseEnter();
    QPushButton::enterEvent(pEvent);
}

void CPushButton::leaveEvent(QEvent* pEvent)
{
    emit SignalMouseLeave();
    QPushButton::leaveEvent(pEvent);
}

#include "moc_CPushButton.cpp"
