#include "CPasswordLineEdit.h"

#include <QKeyEvent>

CPasswordLineEdit::CPasswordLineEdit(QWidget* pParent) : QLineEdit(pParent)
{
    setEchoMode(QLineEdit::Password);
    // The context menu offers paste and drops insert text: both would bypass the key filter.
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(false);
}

void CPasswordLineEdit::keyPressEvent(QKeyEvent* pEvent)
{
    if (pEvent->matches(QKeySequence::Paste) || pEvent->matches(QKeySequence::Copy) ||
        pEvent->matches(QKeySequence::Cut))
    {
        return;
    }
    QLineEdit::keyPressEvent(pEvent);
}

#include "moc_CPasswordLineEdit.cpp"
