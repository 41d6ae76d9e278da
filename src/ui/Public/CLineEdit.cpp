/*
 * Turns line edit events into signals. The base class handles a press first, so the position sent
 * is the one the click has just set.
 */
#include "CLineEdit.h"

CLineEdit::CLineEdit(QWidget* pParent) : QLineEdit(pParent)
{
    connect(this, &QLineEdit::editingFinished, this, &CLineEdit::OnEditingFinished);
}

void CLineEdit::OnEditingFinished()
{
    emit SignalEditingFinished(text());
}

void CLineEdit::mousePressEvent(QMouseEvent* pEvent)
{
    QLineEdit::mousePressEvent(pEvent);
    emit SignalCursorPosition(cursorPosition());
}

void CLineEdit::focusInEvent(QFocusEvent* pEvent)
{
    QLineEdit::focusInEvent(pEvent);
    emit SignalFocusIn();
}

#include "moc_CLineEdit.cpp"
