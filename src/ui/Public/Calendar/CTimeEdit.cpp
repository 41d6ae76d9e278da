/*
 * Turns a mouse release on the edit's text into a signal, and writes a number received from
 * outside into the section under the cursor.
 */
#include "CTimeEdit.h"

#include <QEvent>
#include <QLineEdit>

CTimeEdit::CTimeEdit(QWidget* pParent) : QTimeEdit(pParent)
{
    lineEdit()->installEventFilter(this);
}

CTimeEdit::CTimeEdit(QTime time, QWidget* pParent) : QTimeEdit(time, pParent)
{
    lineEdit()->installEventFilter(this);
}

bool CTimeEdit::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    // By the release, the press has already moved the cursor to the clicked section.
    if (pWatched == lineEdit() && pEvent->type() == QEvent::MouseButtonRelease)
        emit SignalClicked();
    // False lets the line edit handle the event as usual.
    return false;
}

// The other parts stay: 35 with the cursor on the minutes turns 14:20:05 into 14:35:05.
void CTimeEdit::OnChangeTime(int iValue)
{
    const QTime old = time();
    QTime changed;
    switch (currentSection())
    {
    case HourSection:
        changed = QTime(iValue, old.minute(), old.second(), old.msec());
        break;
    case MinuteSection:
        changed = QTime(old.hour(), iValue, old.second(), old.msec());
        break;
    case SecondSection:
        changed = QTime(old.hour(), old.minute(), iValue, old.msec());
        break;
    default:
        return;
    }
    setTime(changed);
}

#include "moc_CTimeEdit.cpp"
