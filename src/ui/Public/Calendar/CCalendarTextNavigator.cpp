/*
 * Lets the user type a date over a calendar widget by filtering its key events. The first
 * printable key builds a frame, a label and a date entry; later keys go to that entry, and each
 * one restarts the accept timer. A non-null m_pDateFrame means that typing is in progress.
 * CommitDate has to run before CloseDateLabel, which deletes the entry it reads.
 */
#include "CCalendarTextNavigator.h"

#include "CCalendarDateEntry.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QTimerEvent>
#include <QVBoxLayout>

CCalendarTextNavigator::CCalendarTextNavigator(QObject* pParent)
    : QObject(pParent), m_date(QDate::currentDate())
{
}

CCalendarTextNavigator::~CCalendarTextNavigator()
{
    // The frame is a child of the calendar widget and the label a child of the frame, so just the
    // entry needs deleting.
    delete m_pDateEntry;
}

bool CCalendarTextNavigator::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (m_pWidget == nullptr || (pEvent->type() != QEvent::KeyPress && pEvent->type() != QEvent::KeyRelease))
        return QObject::eventFilter(pWatched, pEvent);
    auto* pKeyEvent = static_cast<QKeyEvent*>(pEvent);
    const QString strText = pKeyEvent->text();
    // While the label is open every key is taken, including Backspace and Return. With no label
    // open, Return has no printable text and passes on.
    const bool bTaken = (!strText.isEmpty() && strText.at(0).isPrint()) || m_pDateFrame != nullptr;
    if (!bTaken)
        return QObject::eventFilter(pWatched, pEvent);
    const int iKey = pKeyEvent->key();
    if (iKey == Qt::Key_Return || iKey == Qt::Key_Enter || iKey == Qt::Key_Select)
    {
        CommitDate();
        emit editingFinished();
        CloseDateLabel();
    }
    else if (iKey == Qt::Key_Escape)
    {
        CloseDateLabel();
    }
    else if (pEvent->type() == QEvent::KeyPress)
    {
        ShowDateLabel();
        m_pDateEntry->HandleKeyEvent(pKeyEvent);
        RefreshDateLabel();
    }
    // Releases of taken keys end here too, so the watched widget sees neither half of the key
    // stroke.
    pKeyEvent->accept();
    return true;
}

void CCalendarTextNavigator::ShowDateLabel()
{
    if (m_pDateFrame != nullptr)
        return;
    m_pDateFrame = new QFrame(m_pWidget);
    auto* pLayout = new QVBoxLayout(m_pDateFrame);
    m_pDateLabel = new QLabel(m_pDateFrame);
    m_pDateLabel->setTextFormat(Qt::RichText);
    pLayout->addWidget(m_pDateLabel);
    m_pDateFrame->setFrameShadow(QFrame::Plain);
    m_pDateFrame->setFrameShape(QFrame::Box);
    m_pDateEntry = new CCalendarDateEntry;
    m_pDateEntry->SetLocale(m_pWidget->locale());
    m_pDateEntry->SetFormat(m_pWidget->locale().dateFormat(QLocale::ShortFormat));
    m_pDateEntry->ResetToDate(m_date);
    m_pDateFrame->setAutoFillBackground(true);
    m_pDateFrame->setBackgroundRole(QPalette::Window);
}

void CCalendarTextNavigator::RefreshDateLabel()
{
    if (m_pWidget == nullptr || m_pDateFrame == nullptr)
        return;
    // Starting a running timer begins the delay anew, so it counts from the last key typed.
    m_acceptTimer.start(m_iAcceptDelay, this);
    m_pDateLabel->setText(m_pDateEntry->GetText());
    const QSize size = m_pDateFrame->sizeHint();
    m_pDateFrame->setGeometry((m_pWidget->width() - size.width()) / 2,
                              (m_pWidget->height() - size.height()) / 2, size.width(), size.height());
    QPalette palette = m_pDateFrame->palette();
    palette.setBrush(QPalette::Window, m_pDateFrame->window()->palette().brush(QPalette::Window));
    m_pDateFrame->setPalette(palette);
    m_pDateFrame->raise();
    m_pDateFrame->show();
}

void CCalendarTextNavigator::CommitDate()
{
    if (m_pDateEntry == nullptr)
        return;
    const QDate date = m_pDateEntry->GetCurrentDate();
    if (date == m_date)
        return;
    m_date = date;
    emit dateChanged(date);
}

void CCalendarTextNavigator::CloseDateLabel()
{
    if (m_pDateFrame == nullptr)
        return;
    m_acceptTimer.stop();
    m_pDateFrame->hide();
    // The frame goes once control is back in the event loop and takes the label with it. The
    // pointers are cleared at once, so the next key builds a new set.
    m_pDateFrame->deleteLater();
    delete m_pDateEntry;
    m_pDateEntry = nullptr;
    m_pDateFrame = nullptr;
    m_pDateLabel = nullptr;
}

void CCalendarTextNavigator::timerEvent(QTimerEvent* pEvent)
{
    if (pEvent->timerId() != m_acceptTimer.timerId())
        return;
    // A timeout takes the date over without editingFinished, which belongs to the Return branch.
    CommitDate();
    CloseDateLabel();
}

#include "moc_CCalendarTextNavigator.cpp"
