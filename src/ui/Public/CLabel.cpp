/*
 * Emits a signal for a double click, then gives the event to QWidget.
 */
#include "CLabel.h"

CLabel::CLabel(QWidget* pParent) : QLabel(pParent) {}

void CLabel::mouseDoubleClickEvent(QMouseEvent* pEvent)
{
    emit SignalDoubleClicked();
    QWidget::mouseDoubleClickEvent(pEvent);
}

#include "moc_CLabel.cpp"
